// The sections of a generated document: one item per template added, with its place in the
// table of contents and the pages it printed on.
#pragma once

#include "core/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::report {
class Report;
}

namespace qarn::reports {

class TChildReportItem {
public:
    core::Variant ReportID;
    bool IncludeInTOC = false;
    QString Category;
    QString ReportName;
    report::Report* ChildReport = nullptr; // not owned
    int StartPage = 0;
    int EndPage = 0;

    void UpdatePages(int aPageNumber);
    // "pending" before any page, "3" for one page, "2 - 7" for several.
    QString PageDescrip() const;
    bool HasCategory() const { return !Category.isEmpty(); }
};

class TChildReportItems {
public:
    TChildReportItem* Add(const core::Variant& aReportID, report::Report* aChildReport, const QString& aReportName,
                          const QString& aCategory, bool aIncludeInTOC);
    int Count() const { return static_cast<int>(items_.size()); }
    TChildReportItem* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    int IndexOfChildReport(const report::Report* aChildReport) const;
    int IndexOfReportID(const core::Variant& aReportID) const;
    int TOCCount() const;
    TChildReportItem* TOCItems(int i) const;
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TChildReportItem>> items_;
};

} // namespace qarn::reports
