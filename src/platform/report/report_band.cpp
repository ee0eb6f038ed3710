// Bands and their owned objects.
#include "platform/report/report_band.h"

#include <algorithm>

namespace qarn::report {

namespace {
struct KindName {
    BandKind kind;
    const char* name;
};
constexpr KindName kKindNames[] = {{BandKind::PageStyle, "pagestyle"}, {BandKind::Title, "title"},     {BandKind::Header, "header"},
                                   {BandKind::Detail, "detail"},       {BandKind::Summary, "summary"}, {BandKind::Footer, "footer"}};
} // namespace

QString BandKindName(BandKind kind)
{
    for (const KindName& k : kKindNames)
        if (k.kind == kind)
            return QLatin1String(k.name);
    return {};
}

bool BandKindFromName(const QString& name, BandKind& kind)
{
    for (const KindName& k : kKindNames)
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) {
            kind = k.kind;
            return true;
        }
    return false;
}

ReportComponent& ReportBand::add(ComponentClass cls, const QString& userName)
{
    return add(std::make_unique<ReportComponent>(cls, userName));
}

ReportComponent& ReportBand::add(std::unique_ptr<ReportComponent> component)
{
    component->band_ = this;
    objects_.push_back(std::move(component));
    return *objects_.back();
}

bool ReportBand::remove(const ReportComponent* component)
{
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& c) { return c.get() == component; });
    if (it == objects_.end())
        return false;
    objects_.erase(it);
    return true;
}

void ReportBand::sendToBack(const ReportComponent* component)
{
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& c) { return c.get() == component; });
    if (it != objects_.end())
        std::rotate(objects_.begin(), it, it + 1);
}

ReportComponent* ReportBand::object(int index) const
{
    return index >= 0 && index < objectCount() ? objects_[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace qarn::report
