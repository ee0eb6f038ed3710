// The common chart look: which axis gets the grid, the two colour schemes, series outlines by kind,
// the font zoom and the gap-chart pass-through.
#include "settings/ui/chart_config.h"

#include "core/ui/skin_colors.h"
#include "settings/gap_chart_config.h"
#include "settings/report_defs.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

namespace qarn::settings {
namespace {

TEST(ChartConfig, FontZoomFollowsThePixelsPerInch)
{
    struct Case {
        int ppi, zoom;
    };
    for (const Case c : {Case{96, 100}, Case{120, 125}, Case{144, 150}, Case{100, 104}})
        EXPECT_EQ(TChartConfig::FontZoom(c.ppi), c.zoom) << c.ppi;
}

TEST(ChartConfig, FixedColoursAndTheStoredColourForm)
{
    EXPECT_EQ(TChartConfig::MarksBackColor(), QColor(211, 228, 236));
    EXPECT_EQ(TChartConfig::MarkFontColor(), QColor(Qt::black));
    EXPECT_EQ(TChartConfig::GetFontColor(TChartColorType::cctPrinting), QColor(Qt::black));
    EXPECT_EQ(TChartConfig::GetFontColor(TChartColorType::cctDisplay), core::SkinColorMgr().ContentTextColor());
    EXPECT_EQ(ChartColor(0x5C8A45), QColor(0x45, 0x8A, 0x5C));
}

// Four axes as a window might attach them, with the screen defaults that the look replaces.
struct AxesChart {
    QChart chart;
    QValueAxis* left = new QValueAxis;
    QValueAxis* bottom = new QValueAxis;
    QValueAxis* right = new QValueAxis;
    QValueAxis* top = new QValueAxis;

    explicit AxesChart(QAbstractSeries* series)
    {
        chart.addSeries(series);
        chart.addAxis(left, Qt::AlignLeft);
        chart.addAxis(bottom, Qt::AlignBottom);
        chart.addAxis(right, Qt::AlignRight);
        chart.addAxis(top, Qt::AlignTop);
        for (QValueAxis* a : {left, bottom, right, top}) {
            a->setGridLineVisible(true);
            a->setMinorTickCount(3);
            a->setMinorGridLineVisible(true);
            QFont bold = a->titleFont();
            bold.setBold(true);
            a->setTitleFont(bold);
        }
        chart.setDropShadowEnabled(true);
        chart.setBackgroundRoundness(6);
    }
};

TEST(ChartConfig, TheValueAxisAloneHasTheDottedGreyGridWithOrWithoutSwappedAxes)
{
    for (bool swap : {false, true}) {
        AxesChart c(swap ? static_cast<QAbstractSeries*>(new QHorizontalBarSeries) : new QLineSeries);
        QChartView view(&c.chart);
        view.setRubberBand(QChartView::RectangleRubberBand);
        TChartConfig::ConfigChart(&c.chart, swap);

        QValueAxis* value = swap ? c.bottom : c.left;
        QValueAxis* category = swap ? c.left : c.bottom;
        EXPECT_TRUE(value->isGridLineVisible()) << swap;
        EXPECT_EQ(value->gridLinePen().style(), Qt::DotLine) << swap;
        EXPECT_EQ(value->gridLineColor(), QColor(0xC0, 0xC0, 0xC0)) << swap;
        EXPECT_FALSE(category->isGridLineVisible()) << swap;
        for (QValueAxis* a : {value, category}) {
            EXPECT_TRUE(a->isVisible());
            EXPECT_FALSE(a->isMinorGridLineVisible());
            EXPECT_EQ(a->minorTickCount(), 0);
            EXPECT_EQ(a->linePen().width(), 1);
            EXPECT_FALSE(a->titleFont().bold());
            EXPECT_EQ(a->titleFont().family(), QStringLiteral("Segoe UI"));
            EXPECT_EQ(a->titleBrush().color(), QColor(Qt::black));
        }
        EXPECT_FALSE(c.right->isVisible());
        EXPECT_FALSE(c.top->isVisible());
        EXPECT_EQ(c.right->labelsFont().family(), QStringLiteral("Segoe UI"));

        EXPECT_EQ(c.chart.titleFont().family(), QStringLiteral("Segoe UI Light"));
        EXPECT_FALSE(c.chart.isDropShadowEnabled());
        EXPECT_EQ(c.chart.backgroundRoundness(), 0);
        EXPECT_EQ(c.chart.backgroundBrush().color(), QColor(Qt::white));
        EXPECT_FALSE(c.chart.isPlotAreaBackgroundVisible());
        EXPECT_FALSE(c.chart.legend()->isBackgroundVisible());
        EXPECT_EQ(c.chart.legend()->markerShape(), QLegend::MarkerShapeRectangle);
        EXPECT_EQ(view.rubberBand(), QChartView::NoRubberBand);
        view.setChart(new QChart); // the test owns the chart
    }
}

TEST(ChartConfig, TheGapChartSettingsPassTheLookThrough)
{
    AxesChart c(new QHorizontalBarSeries);
    const TGapChartConfig gap(nullptr);
    ConfigChart(gap, &c.chart, true);
    EXPECT_TRUE(c.bottom->isGridLineVisible());
    EXPECT_FALSE(c.left->isGridLineVisible());
}

TEST(ChartConfig, PrintingColoursComeFromTheReportDefinitionOnAWhiteBackground)
{
    const TReportDef def = TReportDefs().ActiveDef();
    struct Case {
        TChartColorType type;
        QColor text, title, axisTitle, background, lines;
    };
    const core::TSkinColorMgr& skin = core::SkinColorMgr();
    const Case cases[] = {
        {TChartColorType::cctPrinting, ChartColor(def.CaptionFontColor), ChartColor(def.TitleFontColor), ChartColor(def.SubHeaderFontColor),
         QColor(Qt::white), ChartColor(def.VertLineColor)},
        {TChartColorType::cctDisplay, skin.ContentTextColor(), skin.ContentTextColor(), skin.ContentTextColor(), skin.ContentColor(),
         skin.GridLine()},
    };
    for (const Case& k : cases) {
        AxesChart c(new QLineSeries);
        c.chart.setBackgroundBrush(QColor(30, 30, 30));
        TChartConfig::ConfigureChartColors(k.type, &c.chart);
        const int type = static_cast<int>(k.type);
        EXPECT_EQ(c.chart.backgroundBrush().color(), k.background) << type;
        EXPECT_EQ(c.chart.titleBrush().color(), k.title) << type;
        EXPECT_EQ(c.chart.backgroundPen().color(), k.lines) << type;
        EXPECT_EQ(c.chart.legend()->labelColor(), k.text) << type;
        EXPECT_EQ(c.left->labelsColor(), k.text) << type;
        EXPECT_EQ(c.bottom->titleBrush().color(), k.axisTitle) << type;
        EXPECT_EQ(c.left->minorGridLineColor(), k.lines) << type;
    }
}

TEST(ChartConfig, SeriesOutlinesAndLabelColoursFollowTheSeriesKind)
{
    QChart chart;
    auto* line = new QLineSeries;
    line->setColor(Qt::green);
    line->setPointLabelsColor(Qt::red);
    auto* points = new QScatterSeries;
    points->setBorderColor(Qt::red);
    auto* pie = new QPieSeries;
    QPieSlice* slice = pie->append(QStringLiteral("Pension"), 1);
    slice->setBorderColor(Qt::red);
    slice->setLabelColor(Qt::red);
    auto* bars = new QBarSeries;
    auto* set = new QBarSet(QStringLiteral("Savings"));
    *set << 1 << 2;
    set->setBorderColor(Qt::red);
    set->setLabelColor(Qt::red);
    bars->append(set);
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{line, points, pie, bars})
        chart.addSeries(s);

    TChartConfig::ConfigChartSeries(TChartColorType::cctDisplay, &chart);
    const QColor grey(0x80, 0x80, 0x80);
    EXPECT_EQ(line->pointLabelsColor(), QColor(Qt::black));
    EXPECT_EQ(line->color(), QColor(Qt::green)) << "the line keeps its colour";
    EXPECT_EQ(points->borderColor(), QColor(Qt::black));
    EXPECT_EQ(slice->borderColor(), grey);
    EXPECT_EQ(slice->labelColor(), QColor(Qt::black));
    EXPECT_EQ(set->borderColor(), grey);
    EXPECT_EQ(set->labelColor(), QColor(Qt::black));
}

} // namespace
} // namespace qarn::settings
