// The "Retirement Years" result page: for every year (or month) of retirement the income needed
// and where the income comes from, or the accounts' balances, as stacked bars over the years or as
// a pie of one year; beside it the withdrawal-order editor, the display options and the chart
// configuration. The page also draws the report pictures of incomes and balances.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

#include <QColor>
#include <QStringList>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QWidget;
QT_END_NAMESPACE

namespace qarn::core {
class TChartDepth;
}
namespace qarn::engine {
class TRetireAccount;
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;
} // namespace qarn::engine

namespace qarn::quickgap {

class TframeActDistPriorityEditor;
class TfrmPensionMonthlyValues;
class TGapSidePanels;
class TdmPensionMonthlyValuesPrint;

enum class TRetirementValuesView { rvvIncomes, rvvBalances, rvvBoth };
enum class TRetireChartVertAxis { rvAvgMonthly, rvAnnual, rvMonthly };
enum class TRetireChartLegendPos { rclpBottom, rclpRight, rclpTop, rclpLeft };
enum class TRetireIncomesBottomAxisType { ribatDate, ribatAges, ribatCalendarYear, ribatRetireYear };

class TfrmDBCalcRetirementYears : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcRetirementYears(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                              TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcRetirementYears() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }

    void UpdateDisplay(bool aState) override;
    void GetCapture(clients::TCaptureList& aCapture) override;
    void Display() override;
    void DeactivatePage() override;
    void LoadSettings() override;
    void SaveSettings() override;
    void SaveData() override;
    bool GetDataChanged() const override { return FDataChanged; }
    void SkinChanged() override;
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) override;
    std::vector<report::DataPipeline*> ReportPipelines() const override;
    bool ShowReport(const QStringList& aProperties) override;
    // "Gap_RetireIncomes" or "Gap_RetireBalances" (also with the "imgLive" prefix) drawn in printing
    // colours; the page's own view comes back afterwards. False for any other name.
    bool DrawReportGraphic(const QString& aName, QPainter& aPainter, const QRect& aRect);

    // --- the charts ---
    void UpdateIncomeSourceChart();
    // The period list the charts and the year slider use.
    engine::TRetireValuesTimePeriods& GetChartPeriods();
    QString PeriodCaption(int aIndex, const engine::TRetireValuesTimePeriod& aPeriod) const;
    // A bar clicked: that period as a pie.
    void SelectYear(int aIndex);
    void ShowMultiYear();

    // --- state, for the host and tests ---
    TRetirementValuesView ValuesView() const { return FRetireValuesView; }
    void SetValuesView(TRetirementValuesView aValue);
    TRetireChartVertAxis VertAxis() const { return FChartVertAxis; }
    void SetVertAxis(TRetireChartVertAxis aValue);
    TRetireIncomesBottomAxisType HorzAxis() const { return FChartHorzAxis; }
    void SetHorzAxis(TRetireIncomesBottomAxisType aValue);
    TRetireChartLegendPos LegendPos() const { return FChartLegendPos; }
    int YearIdx() const { return FYearIdx; }
    QChart* Chart1() const { return FChart1; }
    QChart* Chart2() const { return FChart2; }
    QChartView* ChartView1() const { return FView1; }
    QChartView* ChartView2() const { return FView2; }
    QCheckBox* View3D() const { return lcbView3D; }
    // The depth drawn on the chart while "View 3-D" is on; nil while it is off.
    core::TChartDepth* DepthChart(int aIndex) const;
    TframeActDistPriorityEditor& DistPriority() const { return *FfrmActDistPriority; }
    TGapSidePanels& Panels() const { return *FPanels; }
    QTabWidget* Tabs() const { return lgTabs; }
    // The Grid tab's monthly-values view; nil until that tab is first shown.
    TfrmPensionMonthlyValues* MonthlyValues() const { return ffrmMonthlyValues; }
    TdmPensionMonthlyValuesPrint& PrintData() const { return *FdmPensionMonthlyValues; }
    QCheckBox* IncludeExcessIncome() const { return lcbIncludeExcessIncome; }
    QCheckBox* IncludeIncomeNeedLine() const { return lcbIncludeIncomeNeedLine; }
    QWidget* VertAxisGroup() const { return lgVertAxis; }
    QWidget* ExcessIncomeNote() const { return lgExcessIncomeNotShown; }
    QSlider* PieYear() const { return tbrPieYear; }
    // Period indexes whose caption a shortfall marks (when that option is on), from the last rebuild.
    const std::vector<int>& ShortfallCaptions() const { return FRedIndexes; }
    QStringList Captions() const { return FCaptions; }
    // The charted periods where a custom withdrawal order starts, when the advanced window
    // highlights them; the bars there get a band of kDistOrderBandColour behind them.
    std::vector<int> DistOrderChangeIndexes();
    static inline const QColor kDistOrderBandColour = QColor(0xFF, 0x80, 0x00, 0x80);
    QCheckBox* HighlightActDistChanges() const { return lcbHighlightActDistChanges; }

    static TRetireChartLegendPos ReadLegendPos(int aValue);
    static TRetireChartVertAxis ReadVertAxis(int aValue);
    static TRetireIncomesBottomAxisType ReadHorzAxis(int aValue);
    static TRetirementValuesView ReadValuesView(int aValue);

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void buildOptions();
    void syncOptionControls();
    void applyChartView();
    void optionChanged();
    void chartMultiYear(int aValues, QChart* aChart);
    void chartSingleYearIncome(int aValues, QChart* aChart);
    QChart* clearChart(QChartView* aView);
    // "View 3-D" shows this chart's depth look in its place.
    // Each shown chart flat or in depth, the depth chart fed from the flat one.
    void showDepthCharts();
    void actDistOrderChanged();
    bool gridTabActive() const;
    void checkGridTab();
    void createGridView();
    void showTabPanels();

    std::unique_ptr<TdmPensionMonthlyValuesPrint> FdmPensionMonthlyValues;
    TframeActDistPriorityEditor* FfrmActDistPriority = nullptr;
    TGapSidePanels* FPanels = nullptr;
    bool FDataChanged = false;
    int FYearIdx = -1;
    TRetirementValuesView FRetireValuesView = TRetirementValuesView::rvvIncomes;
    TRetireChartVertAxis FChartVertAxis = TRetireChartVertAxis::rvAvgMonthly;
    TRetireIncomesBottomAxisType FChartHorzAxis = TRetireIncomesBottomAxisType::ribatAges;
    TRetireChartLegendPos FChartLegendPos = TRetireChartLegendPos::rclpBottom;
    int FLoading = 0;
    std::vector<int> FRedIndexes;
    QStringList FCaptions;

    QTabWidget* lgTabs = nullptr;
    QWidget* lgGridGroup = nullptr;
    TfrmPensionMonthlyValues* ffrmMonthlyValues = nullptr;
    QChart* FChart1 = nullptr;
    QChart* FChart2 = nullptr;
    QChartView* FView1 = nullptr;
    QChartView* FView2 = nullptr;
    bool FChart2Shown = false;
    QPushButton* btnMulltiYear = nullptr;
    QWidget* lgExcessIncomeNotShown = nullptr;
    QWidget* lgPieYear = nullptr;
    QSlider* tbrPieYear = nullptr;
    QCheckBox *lcbIncludeExcessIncome = nullptr, *lcbView3D = nullptr, *lcbIncludeIncomeNeedLine = nullptr,
              *lcbHighlightActDistChanges = nullptr, *lcbSingleYearChartIncludeTotalIncome = nullptr, *lcbShowShortfallYearsInRed = nullptr,
              *chkUseAreaSeries = nullptr, *chkShowCheckBoxesInLegend = nullptr;
    QRadioButton *lrbDisplayValueIncome = nullptr, *lrbDisplayValueBalances = nullptr, *lrbDisplayValueBoth = nullptr;
    QRadioButton *lrbDisplayModeIncomeByAct = nullptr, *lrbDisplayModeSimplified = nullptr;
    QRadioButton *lrbChartTypeMultiYear = nullptr, *lrbChartTypeSingleYear = nullptr;
    QRadioButton *lrbVertAxisAvgMonthly = nullptr, *lrbVertAxisAnnualIncome = nullptr, *lrbVertAxisMonthlyIncome = nullptr;
    QRadioButton *lrbHorzAxisAge = nullptr, *lrbHorzAxisDate = nullptr, *lrbHorzAxisCalendarYear = nullptr,
                 *lrbHorzAxisRetireYear = nullptr;
    QRadioButton *lrbLegendPosTop = nullptr, *lrbLegendPosLeft = nullptr, *lrbLegendPosRight = nullptr, *lrbLegendPosBottom = nullptr;
    QWidget* lgDisplayMode = nullptr;
    QWidget* lgVertAxis = nullptr;
};

} // namespace qarn::quickgap
