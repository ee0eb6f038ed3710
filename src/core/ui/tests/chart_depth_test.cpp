// A flat chart drawn with depth keeps its stacking, totals, axis, labels and titles: the faces only
// add each column's top and sides (each area's top, each pie's rim), on screen and when printed.
#include "core/ui/chart_depth.h"

#include "core/ui/chart_capture.h"

#include <QApplication>
#include <QImage>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::core {
namespace {

struct ShownChart {
    QChartView view;
    QChart* chart = new QChart;
    ShownChart()
    {
        chart->setAnimationOptions(QChart::NoAnimation);
        view.setChart(chart);
        view.resize(700, 450);
        view.show();
    }
    void Settle() const { QApplication::processEvents(); }
};

// Bars of the series over the categories, with a value axis up to what they need.
void attachAxes(QChart* aChart, QAbstractSeries* aSeries, const QStringList& aCategories, bool aHorizontal)
{
    aChart->addSeries(aSeries);
    auto* cats = new QBarCategoryAxis;
    cats->append(aCategories);
    auto* values = new QValueAxis;
    aChart->addAxis(cats, aHorizontal ? Qt::AlignLeft : Qt::AlignBottom);
    aChart->addAxis(values, aHorizontal ? Qt::AlignBottom : Qt::AlignLeft);
    aSeries->attachAxis(cats);
    aSeries->attachAxis(values);
}

QBarSet* barSet(const QString& aName, const QColor& aColour, std::initializer_list<double> aValues)
{
    auto* set = new QBarSet(aName);
    set->setColor(aColour);
    for (const double v : aValues)
        *set << v;
    return set;
}

TEST(ChartDepthTest, StackedColumnsKeepTheirTotalsLabelsAxisAndSubtitleOnScreenAndPrinted)
{
    ShownChart c;
    const QString title = QStringLiteral("<b>Retirement years</b><br>Estimated Total Balances: $17,000");
    c.chart->setTitle(title);
    auto* bars = new QStackedBarSeries;
    bars->append(barSet(QStringLiteral("Plan"), Qt::darkBlue, {8500, 12000, 0, 3000}));
    bars->append(barSet(QStringLiteral("Social Security"), Qt::darkGreen, {8500, 5000, 9000, 0}));
    const QStringList categories{QStringLiteral("65/63"), QStringLiteral("66/64"), QStringLiteral("--/88"), QStringLiteral("68/66")};
    attachAxes(c.chart, bars, categories, false);
    auto* values = qobject_cast<QValueAxis*>(c.chart->axes(Qt::Vertical).front());
    values->setRange(0, 20000);
    c.Settle();
    QImage flat(700, 450, QImage::Format_ARGB32_Premultiplied);
    DrawChartToGraphic(c.chart, flat.rect(), &flat, false);

    TChartDepth* depth = TChartDepth::Set(c.chart, true);
    ASSERT_TRUE(depth);
    EXPECT_EQ(TChartDepth::Of(c.chart), depth);
    c.Settle();
    // The chart itself is unchanged: its stacks, axis, one label a category, title and subtitle.
    EXPECT_EQ(c.chart->title(), title);
    EXPECT_EQ(values->max(), 20000);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(c.chart->axes(Qt::Horizontal).front())->categories(), categories);
    ASSERT_EQ(c.chart->series().size(), 1);
    // Each column's top face stands on the column's flat total, one a column.
    const double totals[] = {17000, 17000, 9000, 3000};
    const std::vector<TChartDepth::TFace> faces = depth->Faces();
    const int segments = 6;
    ASSERT_EQ(faces.size(), std::size_t(segments + 4));
    for (int i = 0; i < 4; ++i) {
        const QPolygonF& top = faces[std::size_t(segments + i)].Polygon;
        const QPointF at = c.chart->mapToPosition(QPointF(i, totals[i]), bars);
        EXPECT_NEAR(top[0].y(), at.y(), 0.5) << categories[i].toStdString();
        EXPECT_NEAR((top[0].x() + top[1].x()) / 2, at.x(), 0.5);
        EXPECT_LT(top[2].y(), top[1].y()); // up and to the right of the column
        EXPECT_GT(top[2].x(), top[1].x());
    }
    // Printed the same way.
    QImage deep(700, 450, QImage::Format_ARGB32_Premultiplied);
    DrawChartToGraphic(c.chart, deep.rect(), &deep, false);
    EXPECT_NE(deep, flat);
    EXPECT_EQ(TChartDepth::Set(c.chart, false), nullptr);
    EXPECT_EQ(TChartDepth::Of(c.chart), nullptr);
}

TEST(ChartDepthTest, EachKindOfChartGetsItsFacesWhereTheDepthShows)
{
    const struct {
        const char* Kind;
        std::function<void(QChart*)> Fill;
        std::size_t Faces;
        std::function<void(QChart*, const TChartDepth::TFace&)> Check;
    } cases[] = {
        {"lying stacked bars",
         [](QChart* ch) {
             auto* bars = new QHorizontalStackedBarSeries;
             bars->append(barSet(QStringLiteral("A"), Qt::red, {100, 0, 300}));
             bars->append(barSet(QStringLiteral("B"), Qt::blue, {0, 200, 0}));
             attachAxes(ch, bars, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, true);
         },
         6,
         {}},
        {"bars side by side",
         [](QChart* ch) {
             auto* bars = new QBarSeries;
             bars->append(barSet(QStringLiteral("A"), Qt::red, {100, 50}));
             bars->append(barSet(QStringLiteral("B"), Qt::blue, {80, 0}));
             attachAxes(ch, bars, {QStringLiteral("a"), QStringLiteral("b")}, false);
         },
         6,
         {}},
        {"a value past the last category draws no bar and gets no faces",
         [](QChart* ch) {
             auto* bars = new QStackedBarSeries;
             bars->append(barSet(QStringLiteral("A"), Qt::red, {100, 200, 300}));
             attachAxes(ch, bars, {QStringLiteral("a"), QStringLiteral("b")}, false);
         },
         4,
         {}},
        {"stacked areas: the lower one shows only its end",
         [](QChart* ch) {
             auto* lowUpper = new QLineSeries;
             auto* highLower = new QLineSeries;
             auto* highUpper = new QLineSeries;
             for (int x = 0; x < 4; ++x) {
                 lowUpper->append(x, 100 + x);
                 highLower->append(x, 100 + x);
                 highUpper->append(x, 300 + x);
             }
             auto* low = new QAreaSeries(lowUpper);
             auto* high = new QAreaSeries(highUpper, highLower);
             ch->addSeries(low);
             ch->addSeries(high);
             ch->createDefaultAxes();
         },
         3 + 2,
         {}},
        {"pie: the rim below it",
         [](QChart* ch) {
             auto* pie = new QPieSeries;
             pie->append(QStringLiteral("A"), 1);
             pie->append(QStringLiteral("B"), 1);
             pie->append(QStringLiteral("C"), 2);
             ch->addSeries(pie);
         },
         2,
         [](QChart* ch, const TChartDepth::TFace& f) {
             const QRectF r = ch->plotArea();
             for (const QPointF& p : f.Polygon)
                 EXPECT_GE(p.y(), r.center().y() - 0.5);
         }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.Kind);
        ShownChart c;
        tc.Fill(c.chart);
        c.Settle();
        const std::vector<TChartDepth::TFace> faces = TChartDepth::Set(c.chart, true)->Faces();
        EXPECT_EQ(faces.size(), tc.Faces);
        for (const TChartDepth::TFace& f : faces) {
            EXPECT_GE(f.Polygon.size(), 4);
            if (tc.Check)
                tc.Check(c.chart, f);
        }
    }
}

} // namespace
} // namespace qarn::core
