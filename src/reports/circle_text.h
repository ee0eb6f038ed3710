// Text set inside a circle on a report paint box: a header and a body (main circle) or one
// centred text, lines fitted to the circle's chords, started where the text sits best.
#pragma once

#include <QString>

namespace qarn::report {
class Report;
class ReportComponent;
} // namespace qarn::report

namespace qarn::reports {

void PMaxDrawMainCircle(const report::Report& aReport, report::ReportComponent& aPB, int aHeaderFontSize, int aBodyFontSize,
                        const QString& aHeader, const QString& aBody);
void PMaxCircleVCenterText(const report::Report& aReport, report::ReportComponent& aPB, const QString& aBody);

} // namespace qarn::reports
