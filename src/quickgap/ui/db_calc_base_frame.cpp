#include "quickgap/ui/db_calc_base_frame.h"

#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"
#include "db/db_dataset.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/gap_text_tags.h"
#include "quickgap/ui/db_calc_page_settings.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/system_setup.h"

#include <algorithm>

namespace qarn::quickgap {

void TfrmDBCalcBaseFrame::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(this, PageClass()->PageDisplayName()); }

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

TfrmDBCalcBaseFrame::TfrmDBCalcBaseFrame(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                         TdmDBCalcs* aDBCalcs)
    : core::TQARNBaseForm(aOwner), FdmDBCalcs(aDBCalcs), FRetireCalcs(aRetireCalcs), FdmPenData(aPenData), FAdvanced(aAdvanced)
{}

QString TfrmDBCalcBaseFrame::GetSettingsSection() const { return QStringLiteral("Gap Analysis: ") + PageClass()->PageName; }

void TfrmDBCalcBaseFrame::LoadSettings()
{
    core::MemIni& ini = settings::Config()->INIFile();
    // Options stored under the former section name are dropped, not taken over.
    ini.EraseSection(QStringLiteral("Pension Overview: ") + PageClass()->PageName);
    ++FLoadingSettings;
    try {
        LoadDBCalcPageControls(ini, GetSettingsSection(), PageClass()->ClassName, FControlArray);
    } catch (...) {
        --FLoadingSettings;
        throw;
    }
    --FLoadingSettings;
}

void TfrmDBCalcBaseFrame::SaveSettings()
{
    SaveDBCalcPageControls(settings::Config()->INIFile(), GetSettingsSection(), PageClass()->ClassName, FControlArray);
}

void TfrmDBCalcBaseFrame::DoCalcValueChanged(TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType,
                                             const QString& aActUniqueName)
{
    if (OnCalcValueChanged)
        OnCalcValueChanged(this, aAction, aDataType, aActUniqueName);
}

QString TfrmDBCalcBaseFrame::GetPersonFirstName(TClientSpouse aCS) const
{
    const QString fallback = aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
    const QString name = FdmPenData.Master().PersonsFirstName(aCS, fallback).trimmed();
    return name.isEmpty() ? fallback : name;
}

void TfrmDBCalcBaseFrame::GetTagValue(TClientSpouse aCS, const QString& aTag, QString& aValue, TVariableParameters& aParams) const
{
    GetGapTagValue(TagPerson(aCS), aTag, aValue, aParams);
}

TGapTagPerson TfrmDBCalcBaseFrame::TagPerson(TClientSpouse aCS) const
{
    TGapTagPerson person;
    person.Calcs = &FRetireCalcs;
    person.CS = aCS;
    person.FirstName = FdmPenData.Master().PersonsFirstName(aCS, QString());
    person.AllowGenderPronouns = settings::Config()->Get<settings::TSystemSetup>().AllowGenderPronouns;
    if (FdmPenData.Master().PersonID(aCS) > 0) {
        const db::TDBField gender = FdmPenData.Master().GetCSDataset(aCS).FieldByName(QStringLiteral("Gender_Id"));
        if (!gender.IsNull())
            person.Gender = gender.AsInteger() == 1 ? core::TGender::geMale : core::TGender::geFemale;
    }
    return person;
}

QString TfrmDBCalcBaseFrame::GetAddSavingsCaption(TClientSpouse aCS) const
{
    return quickgap::GetAddSavingsCaption(settings::Config()->Get<settings::TPensionConfig>().AddSavingsFreq, aCS,
                                          FRetireCalcs.Person(aCS).PayPerYear());
}

QString TfrmDBCalcBaseFrame::GetAddSavingsStartCaption(TClientSpouse aCS, bool aIncludeCaption, int aMonths) const
{
    return quickgap::GetAddSavingsStartCaption(settings::Config()->Get<settings::TPensionConfig>().AddSavingsFreq, aCS,
                                               FRetireCalcs.Person(aCS).PayPerYear(), aIncludeCaption, aMonths);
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

int TfrmDBCalcBaseFrames::IndexByClass(TfrmDBCalcBaseFrameClass aClass) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->PageClass() == aClass)
            return i;
    return -1;
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::GetByClassName(const QString& aClassName) const
{
    for (TfrmDBCalcBaseFrame* p : items_)
        if (p->PageClass()->ClassName.compare(aClassName, Qt::CaseInsensitive) == 0)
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
        if (c->PageDisplayName().compare(aName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

int IndexByClass(TfrmDBCalcBaseFrameClass aClass)
{
    const auto& r = registry();
    const auto it = std::find(r.begin(), r.end(), aClass);
    return it == r.end() ? -1 : static_cast<int>(it - r.begin());
}

TfrmDBCalcBaseFrameClass GetByClassName(const QString& aName)
{
    for (auto c : registry())
        if (c->ClassName.compare(aName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

} // namespace qarn::quickgap
