#include "reports/print/child_report_items.h"

namespace qarn::reports {

void TChildReportItem::UpdatePages(int aPageNumber)
{
    if (StartPage < 1) {
        StartPage = EndPage = aPageNumber;
        return;
    }
    if (aPageNumber < StartPage)
        StartPage = aPageNumber;
    if (aPageNumber > EndPage)
        EndPage = aPageNumber;
}

QString TChildReportItem::PageDescrip() const
{
    if (StartPage < 1)
        return QStringLiteral("pending");
    if (StartPage >= EndPage)
        return QString::number(StartPage);
    return QStringLiteral("%1 - %2").arg(StartPage).arg(EndPage);
}

TChildReportItem* TChildReportItems::Add(const core::Variant& aReportID, report::Report* aChildReport, const QString& aReportName,
                                         const QString& aCategory, bool aIncludeInTOC)
{
    auto item = std::make_unique<TChildReportItem>();
    item->ReportID = aReportID;
    item->ChildReport = aChildReport;
    item->ReportName = aReportName;
    item->Category = aCategory;
    item->IncludeInTOC = aIncludeInTOC;
    items_.push_back(std::move(item));
    return items_.back().get();
}

int TChildReportItems::IndexOfChildReport(const report::Report* aChildReport) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ChildReport == aChildReport)
            return i;
    return -1;
}

int TChildReportItems::IndexOfReportID(const core::Variant& aReportID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ReportID.toString() == aReportID.toString())
            return i;
    return -1;
}

int TChildReportItems::TOCCount() const
{
    int n = 0;
    for (const auto& item : items_)
        n += item->IncludeInTOC ? 1 : 0;
    return n;
}

TChildReportItem* TChildReportItems::TOCItems(int i) const
{
    for (const auto& item : items_)
        if (item->IncludeInTOC && i-- == 0)
            return item.get();
    return nullptr;
}

} // namespace qarn::reports
