// Layout helpers report templates call: detail columns of sub-reports, the header line
// position, and sharing a band's width among four rich texts by their text length.
#pragma once

#include <QString>

namespace qarn::report {
class Report;
class ReportComponent;
} // namespace qarn::report

namespace qarn::reports {

void ConfigBPReportColumns(report::Report& aReport, const QString& aSubReportName, int aColumnCount, double aWidth);
void ConfigRetireAccumBandClmHeader(report::ReportComponent& aReport, double aWidth, int aBand2ClmCount, int aBand3ClmCount,
                                    int aBand4ClmCount);
void ConfigContribAnalysisBandClmHeader(report::ReportComponent& aReport, report::ReportComponent& aReportDescrip, double aWidth,
                                        int aBand2ClmCount, int aBand3ClmCount, int aBand4ClmCount);
void AssignReportColumns(report::Report& aReport, double aColumnWith, const QString& aColumnWidthCommaText);
// Throws EReportError for no columns.
double GetContribAnalysisColumnWidth(int aColumns);
void ConfigReportHeader(const report::ReportComponent& aHeader, report::ReportComponent& aLine, report::ReportComponent* aCustomer,
                        report::ReportComponent& aDate);
void BGBalanceRichTexts(report::ReportComponent* const aRichTexts[4], report::ReportComponent* const aDividers[3], double aHMargin);
int GetPageBottom(const report::Report& aReport);
int ppMMToScrrenPixels(int aMMValue, const report::Report& aReport);

} // namespace qarn::reports
