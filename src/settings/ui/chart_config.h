// The one flat look of every chart (result pages, paycheck and calculator charts, report pictures)
// and its two colour schemes: the skin's colours on screen, the report layout's colours on paper.
//
// How the look's roles map onto Qt Charts:
// - value axis: the axis aligned left (bottom when the axes are swapped for horizontal bars), with
//   the dotted light-grey grid; category axis: the one aligned bottom (left when swapped), no grid;
//   axes aligned right or top are hidden;
// - chart colour and panel gradient: the chart's background brush; bevels: the background pen and
//   rounded corners; shadow: the drop shadow; back wall: the plot-area background (hidden);
// - legend: transparent and frameless is a legend without background; square symbols are the
//   rectangle marker shape, their pen the markers' pen;
// - marks: the series' point, slice and bar labels; zooming by the mouse: the rubber band of the
//   chart's views;
// - colours C, T, S, B, L: C the legend and axis labels, T the chart title, S the axis titles,
//   B the background, L the border pen, minor grids and the legend's border.
// Skipped because Qt Charts has no such element: 3D and its walls, sub-title, foot and sub-foot, the
// legend title, text outlines, embossing and shadows, the marks' call-out pens (Qt draws pie arms in
// the label colour), line outlines and point pens of line series (the line is the series' pen),
// label separation and separate tick visibility (ticks are part of the axis line). The font zoom is
// applied by Qt itself: fonts are sized in points, which Qt converts through the screen's DPI.
#pragma once

#include "core/colour_blend.h"

#include <QColor>

QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QChart;
QT_END_NAMESPACE

namespace qarn::settings {

class TGapChartConfig;

enum class TChartColorType { cctDisplay, cctPrinting };

// A stored 0x00BBGGRR colour as Qt's colour.
QColor ChartColor(core::TColor aColor);

class TChartConfig {
public:
    TChartConfig() = delete;

    // The colours of the roles: text, titles, axis titles, background, lines.
    struct TChartColors {
        QColor C, T, S, B, L;
    };
    static TChartColors ChartColors(TChartColorType aConfigFor);

    // aSwapAxis: the values run along the bottom axis (horizontal bars).
    static void ConfigChart(QChart* aChart, bool aSwapAxis);
    static void ConfigureChartColors(TChartColorType aConfigFor, QChart* aChart);
    // Label colours and series outlines by series kind; the same for both colour types.
    static void ConfigChartSeries(TChartColorType aConfigFor, QChart* aChart);
    // Qt draws series labels without a box, so marks are always transparent; kept so that every
    // chart configures its marks in one place.
    static void ConfigMarks(QChart* aChart);
    static void ConfigMarks(QAbstractSeries* aMarks);

    static QColor GetFontColor(TChartColorType aConfigFor);
    static QColor MarkFontColor() { return Qt::black; }
    static constexpr int MarkFontSize1 = 9;
    static QColor MarksBackColor() { return ChartColor(0xECE4D3); }
    // Pixels per inch × 100 / 96, so that pixel-sized chart elements follow the screen's scaling.
    static constexpr int FontZoom(int aPixelsPerInch) { return aPixelsPerInch * 100 / 96; }
};

// The gap-chart settings pass chart set-up through to the common look; aScaleFonts is not used.
void ConfigChart(const TGapChartConfig& aConfig, QChart* aChart, bool aSwapAxis);
void ConfigMarks(const TGapChartConfig& aConfig, QAbstractSeries* aMarks, bool aScaleFonts);

} // namespace qarn::settings
