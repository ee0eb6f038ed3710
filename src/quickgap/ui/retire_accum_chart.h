// The accumulation chart of the Account Accumulation page: each account's projected balance up
// to retirement, stacked, one area per account in its chart colour. An account whose balance
// falls to zero (moved out at retirement, or drawn down) drops vertically at that date; balances
// may go on after the first retirement until both have retired, and the first of two different
// retirement dates is marked with a line and a caption.
#pragma once

#include "core/date_time.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QAction;
class QActionGroup;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QMenu;
class QPainter;
QT_END_NAMESPACE

namespace qarn::core {
class TChartDepth;
}
namespace qarn::engine {
class TRetireAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

// Dates of one chart, each whole day once, in order.
class TChartDateValues {
public:
    // The index of the day, added when missing.
    int Add(core::DateTime aDate);
    int IndexOf(core::DateTime aDate) const;
    void Sort();
    void Insert(int aIndex, core::DateTime aDate) { FDates.insert(FDates.begin() + aIndex, aDate); }
    int Count() const { return static_cast<int>(FDates.size()); }
    core::DateTime operator[](int i) const { return FDates.at(static_cast<std::size_t>(i)); }

private:
    std::vector<core::DateTime> FDates;
};

// What the chart plots, before it becomes series: the x positions (a date twice where an account
// steps down) and, per account, a value or a gap at each position.
struct TAccumChartSeries {
    QString Name;
    QColor Color;
    std::vector<std::optional<double>> Values;
};
struct TAccumChartData {
    std::vector<core::DateTime> Dates;
    std::vector<TAccumChartSeries> Series;
    bool Bars = false; // a single date is drawn as stacked bars
};

class TframeRetireAccumChart : public QWidget {
    Q_OBJECT
public:
    TframeRetireAccumChart(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs);

    std::function<QColor(engine::TRetireAccount* aAct)> OnGetActColor;
    bool ShowBalancesUntilSecondRetire = true;

    // Rebuilds the chart from these accounts.
    void UpdateDisplay(const std::vector<engine::TRetireAccount*>& aActs);
    // The points the chart plots for these accounts.
    TAccumChartData BuildChartData(const std::vector<engine::TRetireAccount*>& aActs);
    // Legend place from the pressed legend button (Bottom when none is).
    void UpdateChart();
    void SkinChanged();
    // Draws the chart in printing colours into aRect.
    void GetReportGraphic(QPainter& aPainter, const QRect& aRect);

    QChart* Chart() const { return chrtAccumValues; }
    QChartView* ChartView() const { return FView; }
    // The depth drawn on the chart while "View 3D" is on; nil while it is off.
    core::TChartDepth* DepthChart() const;
    QMenu* PopupMenu() const { return dxpumChart; }
    // The 3-D and legend buttons, kept as the page's view options.
    std::vector<QObject*> MenuActions() const;
    // The retirement marker's caption, empty when it is not shown.
    QString RetirementMarkerCaption() const;

private:
    void collectAccountDates(TChartDateValues& aDates, engine::TRetireAccount* aAct, core::DateTime aEndDate);
    void updateRetirementMarker();

    engine::TRetireCalcs& FRetireCalcs;
    QChart* chrtAccumValues = nullptr;
    QChartView* FView = nullptr;
    QMenu* dxpumChart = nullptr;
    QAction* dxbbView3D = nullptr;
    QActionGroup* FLegendGroup = nullptr;
    QAction *dxbbLegendLeft = nullptr, *dxbbLegendTop = nullptr, *dxbbLegendRight = nullptr, *dxbbLegendBottom = nullptr;
    QGraphicsSimpleTextItem* anntoolRetirement = nullptr;
    core::DateTime FMarkerDate;
    QString FMarkerCaption;
};

} // namespace qarn::quickgap
