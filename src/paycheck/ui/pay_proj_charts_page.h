// The "Accumulation && Distribution Charts" page: the projected balances of the person's
// workplace and savings accounts as stacked areas over the years before retirement and after
// it, the retirement date, and the share of the income at retirement the accounts will pay. It
// draws the report charts "PayProjGrowth", "PayProjPayout" and "PayProjGrowthPayout".
#pragma once

#include "paycheck/ui/pay_proj_calc_page.h"

#include <QColor>
#include <QString>

#include <vector>

class QAction;
class QCategoryAxis;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QMenu;
class QSplitter;
class QTimer;
class QValueAxis;

namespace qarn::paycheck::ui {

// One stacked series: its values at every point of the chart's x grid (0 where it has none).
struct TPayProjChartSeries {
    QString Name;
    QColor Colour;
    std::vector<double> Values;
};

class TframePayProjCalcAccumDistChart : public TframePayProjBaseCalc {
    Q_OBJECT
public:
    TframePayProjCalcAccumDistChart(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc);
    ~TframePayProjCalcAccumDistChart() override;

    static QString PageTitle() { return QStringLiteral("Accumulation && Distribution Charts"); }
    static int DefaultDisplayOrder() { return 1; }

    void UpdateDisplay() override;
    void ShowConfigMenu() override;
    bool GetGraphic(core::TQARNReportGraphic& aRG) override;
    void SkinChanged() override;

    QChart* OneChart() const { return chrtOneChart; }
    QChart* AccumChart() const { return chrtAccum; }
    QChart* DistChart() const { return chrtDist; }
    QMenu* ConfigMenu() const { return FConfigMenu; }
    QAction* OneChartAction() const { return actOneChart; }
    QAction* GroupSavingsAction() const { return actGroupSavings; }
    QAction* GroupDistAction() const { return actGroupDist; }
    DateTime RetireDate() const { return FRetireDate; }
    DateTime MidRetireDate() const { return FMidRetireDate; }
    QString IncomeAnnotation() const { return FIncomeText; }
    // The stacked series last drawn on a chart (0 one chart, 1 accumulation, 2 distribution).
    const std::vector<TPayProjChartSeries>& DrawnSeries(int aChart) const { return FDrawn[static_cast<std::size_t>(aChart)]; }
    int ColourCount() const { return static_cast<int>(FColours.size()); }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    // The tool items a chart carries: the retirement line and its caption, the income note. They
    // live and die with the page, which owns the charts they belong to.
    struct TPayProjChartTools {
        // Kept from drawing to drawing: the chart deletes a removed axis's items only later, and a
        // report picture drawn at once would show them.
        QValueAxis* X = nullptr;
        QCategoryAxis* Y = nullptr;
        QLineSeries* Line = nullptr;
        QGraphicsSimpleTextItem* Retirement = nullptr;
        QGraphicsSimpleTextItem* Income = nullptr;
        double RetireX = 0, MidX = 0, MaxY = 0;
    };
    TPayProjChartTools& toolsOf(QChart* aChart);
    void ShowOneChartLayout();
    void placeTools(QChart* aChart);
    void drawChart(QChart* aChart, const std::vector<double>& aXs, std::vector<TPayProjChartSeries>& aSeries, const QString& aLeftTitle);
    double xOf(DateTime aDate) const;

    QChart *chrtOneChart = nullptr, *chrtAccum = nullptr, *chrtDist = nullptr;
    QChartView *FOneView = nullptr, *FAccumView = nullptr, *FDistView = nullptr;
    QSplitter* FTwoCharts = nullptr;
    QMenu* FConfigMenu = nullptr;
    QAction *actOneChart = nullptr, *actGroupSavings = nullptr, *actGroupDist = nullptr;
    QAction *actAxisYear = nullptr, *actAxisAge = nullptr, *actAxisCalendar = nullptr;
    QTimer* tmrResetChart = nullptr;
    DateTime FRetireDate, FMidRetireDate;
    QString FIncomeText;
    double FFirstLabel = 1;
    DateTime FLabelDate;
    std::vector<int> FColours;
    std::vector<TPayProjChartSeries> FDrawn[3];
    TPayProjChartTools FTools[3]; // one chart, accumulation, distribution
};

TframePayProjBaseCalcClass PayProjChartsPageClass();

} // namespace qarn::paycheck::ui
