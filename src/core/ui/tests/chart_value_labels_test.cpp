// Value labels over the bars in the program's money form: one per bar of side-by-side series, one
// per stack (its total) of a stacked series, and beyond the bar's end for horizontal bars.
#include "core/ui/chart_value_labels.h"

#include "core/format.h"
#include "core/money.h"
#include "core/ui/chart_depth.h"

#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::core {
namespace {

QString money(double aValue) { return Format(QStringLiteral("%.0m"), {Money::fromDouble(aValue)}); }

TEST(ChartValueLabels, EachBarOrStackReadsItsValueInTheMoneyFormBeyondItsEnd)
{
    const std::vector<double> values = {355539, 1234567, 48000};
    struct Case {
        const char* name;
        std::function<QAbstractBarSeries*()> make;
        bool horizontal;
    };
    // Bars of their own colours stack one set per bar, the other sets 0 there.
    auto ownColours = [&values](QAbstractBarSeries* aSeries) {
        for (std::size_t s = 0; s < values.size(); ++s) {
            auto* set = new QBarSet(QString::number(s));
            for (std::size_t i = 0; i < values.size(); ++i)
                set->append(i == s ? values[i] : 0.0);
            aSeries->append(set);
        }
        return aSeries;
    };
    const Case cases[] = {
        {"bars of one set",
         [&values] {
             auto* series = new QBarSeries;
             auto* set = new QBarSet(QStringLiteral("Balances"));
             for (double v : values)
                 set->append(v);
             series->append(set);
             return static_cast<QAbstractBarSeries*>(series);
         },
         false},
        {"stacked bars of their own colours", [&] { return ownColours(new QStackedBarSeries); }, false},
        {"horizontal stacked bars of their own colours", [&] { return ownColours(new QHorizontalStackedBarSeries); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QChartView view;
        auto* chart = new QChart;
        view.setChart(chart);
        QAbstractBarSeries* series = c.make();
        chart->addSeries(series);
        auto* names = new QBarCategoryAxis;
        names->append({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        auto* amounts = new QValueAxis;
        amounts->setRange(0, 1500000);
        chart->addAxis(names, c.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        chart->addAxis(amounts, c.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        series->attachAxis(names);
        series->attachAxis(amounts);
        view.resize(900, 500);
        view.show();
        QApplication::processEvents();
        TChartValueLabels labels(chart);
        labels.Show(series, money);
        QApplication::processEvents();
        ASSERT_EQ(labels.Texts(), QStringList({QStringLiteral("$355,539"), QStringLiteral("$1,234,567"), QStringLiteral("$48,000")}));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QGraphicsSimpleTextItem* item = labels.Items()[i];
            const QRectF box = item->mapRectToParent(item->boundingRect());
            const double at = static_cast<double>(i);
            if (c.horizontal) {
                const QPointF end = chart->mapToPosition(QPointF(values[i], at), series);
                EXPECT_GE(box.left(), end.x()) << "beyond the bar's end";
                EXPECT_NEAR(box.center().y(), end.y(), 1.0) << "beside its bar";
            } else {
                const QPointF top = chart->mapToPosition(QPointF(at, values[i]), series);
                EXPECT_LE(box.bottom(), top.y()) << "over the bar's top";
                EXPECT_NEAR(box.center().x(), top.x(), box.width() / 2) << "over its bar";
            }
        }
    }
}

// Drawn with depth, a bar's end face stands off above it: its label stands above that face.
TEST(ChartValueLabels, LabelsKeepClearOfTheEndFacesOfBarsWithDepth)
{
    QChartView view;
    auto* chart = new QChart;
    view.setChart(chart);
    auto* series = new QBarSeries;
    auto* set = new QBarSet(QStringLiteral("Balances"));
    set->append({355539, 48000});
    series->append(set);
    chart->addSeries(series);
    chart->createDefaultAxes();
    view.resize(900, 500);
    view.show();
    QApplication::processEvents();
    TChartValueLabels labels(chart);
    labels.Show(series, money);
    TChartDepth* depth = TChartDepth::Set(chart, true);
    ASSERT_NE(depth, nullptr);
    labels.Reposition();
    for (int i = 0; i < 2; ++i) {
        const QGraphicsSimpleTextItem* item = labels.Items()[static_cast<std::size_t>(i)];
        const QPointF top = chart->mapToPosition(QPointF(i, set->at(i)), series);
        EXPECT_LE(item->mapRectToParent(item->boundingRect()).bottom(), top.y() - depth->Depth() + 1e-6) << i;
    }
}

} // namespace
} // namespace qarn::core
