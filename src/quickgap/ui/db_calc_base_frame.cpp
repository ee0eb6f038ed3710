#include "quickgap/ui/db_calc_base_frame.h"

#include <algorithm>

namespace qarn::quickgap {

QString TDBCalcPageClassInfo::PageDisplayName() const
{
    const int bar = PageName.indexOf(QLatin1Char('|'));
    return bar < 0 ? PageName : PageName.mid(bar + 1);
}

QString TDBCalcPageClassInfo::ImageName(TCalcImageSize aSize) const
{
    static const char* const sizes[] = {"16", "32", "48", "128"};
    return ImageBase + QLatin1Char('_') + QString::fromLatin1(sizes[static_cast<int>(aSize)]);
}

TfrmDBCalcBaseFrame::TfrmDBCalcBaseFrame(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced)
    : core::TQARNBaseForm(aOwner), FRetireCalcs(aRetireCalcs), FdmPenData(aPenData), FAdvanced(aAdvanced)
{
}

TfrmDBCalcBaseFrame::~TfrmDBCalcBaseFrame() = default;

void TfrmDBCalcBaseFrame::SetWorkingWith(TClientSpouse aValue)
{
    if (!FDirty && aValue != FClientSpouse)
        SetDirty(true);
    FClientSpouse = aValue;
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::GetByClass(TfrmDBCalcBaseFrameClass aClass) const
{
    for (TfrmDBCalcBaseFrame* p : items_)
        if (p->PageClass() == aClass)
            return p;
    return nullptr;
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::ByCaption(const QString& aCaption) const
{
    for (TfrmDBCalcBaseFrame* p : items_)
        if (p->PageClass()->PageDisplayName().compare(aCaption, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

void TfrmDBCalcBaseFrames::DirtyPages()
{
    for (TfrmDBCalcBaseFrame* p : items_)
        p->SetDirty(true);
}

namespace {
std::vector<TfrmDBCalcBaseFrameClass>& registry()
{
    static std::vector<TfrmDBCalcBaseFrameClass> classes;
    return classes;
}
} // namespace

void RegisterDBCalcForm(TfrmDBCalcBaseFrameClass aClass)
{
    auto& r = registry();
    r.push_back(aClass);
    std::stable_sort(r.begin(), r.end(), [](auto a, auto b) { return a->PageOrder < b->PageOrder; });
}

const std::vector<TfrmDBCalcBaseFrameClass>& DBCalcBaseFrameClasses() { return registry(); }

TfrmDBCalcBaseFrameClass GetByPageName(const QString& aName)
{
    for (auto c : registry())
        if (c->PageName.compare(aName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TfrmDBCalcBaseFrameClass GetByClassName(const QString& aName)
{
    for (auto c : registry())
        if (c->ClassName.compare(aName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

} // namespace qarn::quickgap
