// The print data of the Retirement Years page: whether its grid or summary report is chosen,
// the titles of the printed pages, and the pictures of the incomes and balances charts that the
// page draws for the report.
#pragma once

#include "core/ui/printable_form.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {
class TRetireCalcs;
} // namespace qarn::engine
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::quickgap {

class TdmPensionMonthlyValuesPrint {
public:
    explicit TdmPensionMonthlyValuesPrint(engine::TRetireCalcs& aRetireCalcs);
    ~TdmPensionMonthlyValuesPrint();

    // The grid ("1364") and its summary ("1467").
    static const char* const ReportIds[2];
    // True when the grid or the summary is chosen for printing; false without a callback.
    static bool GetNeededForReport(const core::TQARNReportInfoProc& aGetReportInfo);
    // Titles and names for the pages about to print.
    void PreparePrint(const core::TQARNReportInfoProc& aGetReportInfo);

    // "Annual", "Average Monthly" or "Monthly", by the grid's display-values setting.
    static QString PeriodText();
    QString ReportTitle() const { return FReportTitle; }
    QString SummaryReportTitle() const { return FSummaryReportTitle; }
    double AvailableWidth() const { return FAvailableWidth; }

    // The page draws the pictures "Gap_RetireIncomes" and "Gap_RetireBalances".
    std::function<QByteArray(const QString& aName)> DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    engine::TRetireCalcs& FRetireCalcs;
    QString FReportTitle, FSummaryReportTitle, FClientFirstName, FSpouseFirstName;
    double FAvailableWidth = 0;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
