// The frame two chart result pages share: the chart filling the page with a note under it, and
// its options in a panel at the right that a "Chart Options" button shows and hides.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractBarSeries;
class QChart;
class QChartView;
class QLabel;
class QPaintDevice;
class QRect;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace qarn::core {
class TQARNReportGraphic;
}
namespace qarn::report {
class JitPipeline;
}

namespace qarn::quickgap {

struct TResultChartFrame {
    QChartView* View = nullptr;
    QLabel* Note = nullptr;
    QToolButton* OptionsButton = nullptr;
    QWidget* OptionsPanel = nullptr;
    // The options' layout, inside the panel.
    QVBoxLayout* Options = nullptr;
};

// Lays the frame out on aPage (which must have no layout yet); the chart view's object name is aChartName.
TResultChartFrame BuildResultChartFrame(QWidget* aPage, const QString& aChartName, int aPanelWidth = 290);
// Widens the options panel, once its options are in, to its widest option (never below the width
// it was built with), so that no caption is cut.
void FitResultChartOptions(TResultChartFrame& aFrame);
// The text broken into lines of about aWidth characters at blanks, joined by "<br>".
QString WrapChartLabel(const QString& aText, int aWidth);
// Puts a new chart into the view and frees the old one with its series and axes.
QChart* ReplaceResultChart(QChartView* aView);
// One bar set per value, holding the value at its own category and nothing elsewhere, so that each
// bar of a stacked series has its own colour; aNames names the sets (for the legend) when given.
void AppendOwnColourBars(QAbstractBarSeries* aSeries, const std::vector<std::pair<double, QColor>>& aBars, const QStringList& aNames = {});
// The label format of the result charts' money axes: whole dollars with thousands separators.
inline const QString kResultChartMoneyFormat = QStringLiteral("$%'.0f");
// The category axis of aCategories and a money axis from 0 to a tenth above aTop (rounded), both
// attached to aSeries: categories along the bottom for vertical bars, along the left for horizontal.
void AttachBarAndMoneyAxes(QChart* aChart, QAbstractBarSeries* aSeries, const QStringList& aCategories, double aTop, bool aHorizontalBars);
// Draws the chart into a report's picture (as core::DrawChartToGraphic) with the note the page
// shows under it in a line of its own at the bottom; without a note the chart fills the picture.
void DrawResultChartWithNote(QChart* aChart, const QString& aNote, const QRect& aRect, QPaintDevice* aPicture);
// A one-record pipeline whose picture field aField the page draws (7.5 by 5 inches) through aDraw.
std::unique_ptr<report::JitPipeline> MakeResultPicturePipeline(const QString& aPipeline, const QString& aField,
                                                               std::function<bool(core::TQARNReportGraphic&)> aDraw);

} // namespace qarn::quickgap
