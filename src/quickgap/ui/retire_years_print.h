// The print data of the Retirement Years page: the printed year-by-year grid of needs and incomes
// by account ("1364") and its summary of need, income and shortfall ("1467"). It builds the
// columns of both from the projection, splits the grid's account columns into groups that fit
// the page width, answers the templates' pipelines, and hands on the pictures of the incomes and
// balances charts that the page draws.
#pragma once

#include "core/ui/printable_form.h"
#include "quickgap/monthly_values_report_columns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    // Builds the columns, groups and header lines of the chosen reports.
    void PreparePrint(const core::TQARNReportInfoProc& aGetReportInfo);
    // The layout for aRecordCount periods: the grid's groups for the width aWidth (inches).
    void LayoutColumns(int aRecordCount, bool aGrid, bool aSummary, double aWidth);

    // "Annual", "Average Monthly" or "Monthly", by the grid's display-values setting.
    static QString PeriodText();
    QString ReportTitle() const { return FReportTitle; }
    QString SummaryReportTitle() const { return FSummaryReportTitle; }
    double AvailableWidth() const { return FAvailableWidth; }
    // The legend of shortened header names, rebuilt when the report shortened more of them.
    QString TruncatedNames();

    const TRetireRecordReportBaseColumnList& RecordDescripClms() const { return FRecordDescripClms; }
    const TRetireRecordBaseActColumns& AccountValueItems() const { return FAccountValueItems; }
    const TRetireActGroupRecordInfoList& ActGroupInfo() const { return FActGroupInfo; }
    const TRetireRecordReportBaseColumnList& SummaryClms() const { return FSummaryClms; }
    const TReirtActGroupHeaderInfoList& GroupHeaderLine(int aLine) const;

    // The page draws the pictures "Gap_RetireIncomes" and "Gap_RetireBalances".
    std::function<QByteArray(const QString& aName)> DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    void buildSummaryColumns(engine::TRetireValuesTimePeriods* aPeriods, bool aIncludeExcess);
    void buildGridColumns(engine::TRetireValuesTimePeriods* aPeriods, bool aIncludeExcess);
    void colourColumns();
    // Header cells of aColumns; answers their total width and left edges.
    double summariseColumns(bool aIsSummaryReport, const TRetireRecordReportBaseColumnList& aColumns, TRetireActBaseHeader& aHeader1,
                            TRetireActBaseHeader& aHeader2, TRetireActBaseHeader& aHeader3, QStringList* aNames,
                            std::vector<double>& aStarts);
    // The grid's row descriptions, account blocks and header lines at the columns' current widths.
    void layoutGrid(int aRecordCount, double aWidth);
    void splitAccountColumns(double aWidth);
    void buildAccountHeaders();
    void repeatRowDescripHeaders(int aCells1, int aCells2, int aCells3);
    void createPipelines();
    const TRetireActGroupRecordInfo* groupOfValue(int aIndex) const;
    // Points every column at the projection's current period list (pages recalculate the
    // projection while the reports print, which replaces its lists).
    void followPeriods();

    engine::TRetireCalcs& FRetireCalcs;
    plans::TRetireGridDisplayValues FDisplayValues = plans::TRetireGridDisplayValues::rgdvMonthlyAvgs;
    engine::TRetireValuesTimePeriods* FPeriods = nullptr;
    QStringList FActNames;
    TRetireRecordReportBaseColumnList FRecordDescripClms;
    TRetireRecordBaseActColumns FAccountValueItems;
    TRetireActGroupRecordInfoList FActGroupInfo;
    TReirtActGroupHeaderInfoList FGroupHeaderLine1, FGroupHeaderLine2, FGroupHeaderLine3;
    TRetireRecordReportBaseColumnList FSummaryClms;
    TReirtActSummaryHeaderInfoList FSummaryHeaderLine1, FSummaryHeaderLine2, FSummaryHeaderLine3;
    int FRecordCount = 0;
    int FRowDescripClmCount = 0;
    QString FRowDescripClmWidthsCommaText;
    double FRowDescripTotalWidth = 0;
    double FRowDescripClmWidth = 0;
    unsigned FRowBackColor = 0;
    bool FRowBoldFont = false;
    bool FColorTheme = false;
    unsigned FHeaderFontColor = 0, FGroupHeaderFontColor = 0;
    QString FTrucatedNames;
    int FLastTruncNameCount = 0;
    QString FReportTitle, FSummaryReportTitle, FClientFirstName, FSpouseFirstName;
    double FAvailableWidth = 0;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
