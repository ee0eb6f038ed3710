// A band of a report: title, header, detail, summary, footer or page style, owning its objects.
#pragma once

#include "platform/report/report_component.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::report {

class Report;

// Declared in print order of a page: the page style first, the footer last. Group bands
// belong to their report's groups, not to its band list.
enum class BandKind { PageStyle, Title, Header, GroupHeader, Detail, GroupFooter, Summary, Footer };
QString BandKindName(BandKind kind);
bool BandKindFromName(const QString& name, BandKind& kind);

class ReportBand {
public:
    ReportBand(BandKind kind, Report* report) : kind_(kind), report_(report) {}
    BandKind kind() const { return kind_; }
    Report* report() const { return report_; }

    double height = 0; // microns
    bool visible = true;
    // A dynamic band grows to hold stretching memos and child sub-reports.
    bool dynamicHeight = false;
    // A band that may not be split moves whole to the next page (a stretching memo or rich
    // text otherwise continues there).
    bool keepTogether = false;
    // Starts a new page before it prints (a page that holds nothing yet is kept).
    bool newPage = false;
    // A band that does not fit on the page takes the band printed before it along to the next
    // page, so that a footnote or a disclaimer never stands on a page of its own.
    bool keepWithPrevious = false;
    PropertyBindings bindings; // "visible", "height"
    EventCalls calls;          // before each printing

    ReportComponent& add(ComponentClass cls, const QString& userName = {});
    // Takes ownership; returns the object.
    ReportComponent& add(std::unique_ptr<ReportComponent> component);
    // Frees the object; false when it is not in this band.
    bool remove(const ReportComponent* component);
    void sendToBack(const ReportComponent* component);
    const std::vector<std::unique_ptr<ReportComponent>>& objects() const { return objects_; }
    int objectCount() const { return static_cast<int>(objects_.size()); }
    ReportComponent* object(int index) const;

    std::function<void(ReportBand&)> beforePrint;
    std::function<void(ReportBand&)> afterPrint;

private:
    BandKind kind_;
    Report* report_;
    std::vector<std::unique_ptr<ReportComponent>> objects_;
};

} // namespace qarn::report
