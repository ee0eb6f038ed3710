// Text measurement and fitting for report templates: label sizes in report units, memo line
// counts and heights, and shortening with "..." recorded in the truncated-name lists.
#pragma once

#include <QString>

namespace qarn::report {
class Report;
class ReportComponent;
struct ReportFont;
} // namespace qarn::report

namespace qarn::reports {

// The text a label shows now: its caption, or a data text's current value.
QString CurrentLabelText(const report::ReportComponent& aLabel);
int ppGetSpTextWidth(const report::ReportFont& aFont, const QString& aCaption);
double ppGetLabelWidth(const report::ReportComponent& aLabel);
double ppGetLabelHeight(const report::ReportComponent& aLabel);
int GetMemoLineCount(const report::ReportComponent& aMemo);
void AdjustFooterMemo(report::ReportComponent& aMemo);
QString FormatTextWithEllipse(const report::Report& aReport, const report::ReportComponent& aLabel, const QString& aText);
QString FormatNamedTextWithEllipse(const report::Report& aReport, const report::ReportComponent& aLabel, const QString& aName,
                                   const QString& aText);
void ResetTruncatedLabels();

} // namespace qarn::reports
