// Report templates in memory: bands, lookups and traversal.
#include "platform/report/report.h"

#include "platform/report/text_measurer.h"

#include <algorithm>

namespace qarn::report {

Report::Report() = default;
Report::~Report() = default;

ReportGroup::ReportGroup(Report* report)
    : header(std::make_unique<ReportBand>(BandKind::GroupHeader, report)),
      footer(std::make_unique<ReportBand>(BandKind::GroupFooter, report))
{}

ReportGroup& Report::addGroup()
{
    groups.push_back(std::make_unique<ReportGroup>(this));
    return *groups.back();
}

std::vector<ReportBand*> Report::allBands() const
{
    std::vector<ReportBand*> result;
    bool grouped = false;
    auto addGroups = [&] {
        for (const auto& g : groups)
            result.push_back(g->header.get());
        for (auto g = groups.rbegin(); g != groups.rend(); ++g)
            result.push_back((*g)->footer.get());
        grouped = true;
    };
    for (const auto& b : bands_) {
        if (!grouped && b->kind() > BandKind::Detail)
            addGroups();
        result.push_back(b.get());
    }
    if (!grouped)
        addGroups();
    return result;
}

ReportBand* Report::band(BandKind kind) const
{
    for (const auto& b : bands_)
        if (b->kind() == kind)
            return b.get();
    return nullptr;
}

ReportBand& Report::addBand(BandKind kind)
{
    if (ReportBand* existing = band(kind))
        return *existing;
    auto it = std::find_if(bands_.begin(), bands_.end(), [&](const auto& b) { return b->kind() > kind; });
    return **bands_.insert(it, std::make_unique<ReportBand>(kind, this));
}

void Report::removeBand(BandKind kind)
{
    bands_.erase(std::remove_if(bands_.begin(), bands_.end(), [&](const auto& b) { return b->kind() == kind; }), bands_.end());
}

std::vector<ReportBand*> Report::bands() const
{
    std::vector<ReportBand*> result;
    for (const auto& b : bands_)
        result.push_back(b.get());
    return result;
}

ReportComponent* Report::findUserObject(const QString& userName) const
{
    for (const ReportBand* b : allBands())
        for (const auto& c : b->objects()) {
            if (c->userName.compare(userName, Qt::CaseInsensitive) == 0)
                return c.get();
            if (c->subReport())
                if (ReportComponent* found = c->subReport()->findUserObject(userName))
                    return found;
        }
    return nullptr;
}

void Report::forEachComponent(const std::function<void(ReportComponent&)>& visit) const
{
    for (const ReportBand* b : allBands())
        for (const auto& c : b->objects()) {
            visit(*c);
            if (c->subReport())
                c->subReport()->forEachComponent(visit);
        }
}

Report* Report::rootReport()
{
    Report* r = this;
    while (r->owner_ && r->owner_->band() && r->owner_->band()->report())
        r = r->owner_->band()->report();
    return r;
}

TextMeasurer& Report::textMeasurer() const
{
    if (measurer_)
        return *measurer_;
    if (owner_ && owner_->band() && owner_->band()->report())
        return owner_->band()->report()->textMeasurer();
    return QtTextMeasurer::shared();
}

double Report::pageBottom() const
{
    double bottom = page.pageHeight() - page.marginBottom;
    if (const ReportBand* footer = band(BandKind::Footer); footer && footer->visible)
        bottom -= footer->height;
    return bottom;
}

} // namespace qarn::report
