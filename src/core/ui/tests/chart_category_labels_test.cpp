// Category labels drawn under the bars: whole at every chart width (wrapped, upright or thinned
// out), none running into its neighbour, in the axis's colour, and kept in a captured picture.
#include "core/ui/chart_category_labels.h"

#include "core/ui/chart_capture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPicture>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

// A bar chart of the labels in a view of the width, laid out.
struct LabelledChart {
    QChartView view;
    QChart* chart = new QChart;
    QBarCategoryAxis* axis = new QBarCategoryAxis;
    TChartCategoryLabels* labels = nullptr;

    LabelledChart(const QStringList& aLabels, int aWidth)
    {
        auto* set = new QBarSet(QStringLiteral("Income"));
        for (int i = 0; i < aLabels.size(); ++i)
            *set << 100 + i;
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        axis->append(aLabels);
        axis->setTitleText(QStringLiteral("Age"));
        chart->addAxis(axis, Qt::AlignBottom);
        series->attachAxis(axis);
        auto* y = new QValueAxis;
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(y);
        view.setChart(chart);
        labels = TChartCategoryLabels::Fit(chart, axis);
        Resize(aWidth);
        view.show();
        QApplication::processEvents();
    }
    void Resize(int aWidth)
    {
        view.resize(aWidth, 400);
        QApplication::processEvents();
    }
    std::vector<QGraphicsTextItem*> shownItems() const
    {
        std::vector<QGraphicsTextItem*> items;
        for (QGraphicsItem* i : chart->childItems())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible() && !t->toPlainText().isEmpty() && t->zValue() == 100)
                items.push_back(t);
        return items;
    }
};

QStringList ages(int aCount)
{
    QStringList list;
    for (int i = 0; i < aCount; ++i)
        list << QString::number(66 + i);
    return list;
}

TEST(ChartCategoryLabels, LabelsStayWholeAndClearOfEachOtherAtEveryWidth)
{
    struct Case {
        QStringList labels;
        int width;
        bool upright;
        int shownEvery;          // 1: every label, 2: thinned out evenly, 0: not checked
        const char* wrappedLine; // a line a wrapped label shows, or ""
    };
    const QStringList waiting{"Start Today<br><b>$1,555</b>", "Waiting 1 Year, 6 Months<br><b>$1,719</b>",
                              "Waiting 2 Years<br><b>$1,907</b>", "Waiting 3 Years, 6 Months<br><b>$2,122</b>"};
    const Case cases[] = {
        {ages(23), 1200, false, 1, ""}, {ages(23), 420, true, 0, ""},       {ages(23), 250, true, 2, ""},
        {waiting, 1200, false, 1, ""},  {waiting, 500, false, 1, "$1,719"},
    };
    for (const Case& c : cases) {
        LabelledChart chart(c.labels, c.width);
        const std::string label = c.labels.first().toStdString() + " at " + std::to_string(c.width);
        EXPECT_EQ(chart.labels->Upright(), c.upright) << label;
        EXPECT_EQ(chart.labels->Labels(), c.labels) << label;
        const QStringList shown = chart.labels->ShownTexts();
        ASSERT_EQ(shown.size(), c.labels.size()) << label;
        if (c.shownEvery > 0) {
            // Shown every step labels, from the first.
            const auto second = std::find_if(shown.begin() + 1, shown.end(), [](const QString& s) { return !s.isEmpty(); });
            const int step = static_cast<int>(second - shown.begin());
            EXPECT_EQ(step > 1, c.shownEvery > 1) << label << " step " << step;
            for (int i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shown[i].isEmpty(), i % step != 0) << label << " " << i;
        }
        // Every shown label reads as given, and none touches another.
        const auto items = chart.shownItems();
        ASSERT_FALSE(items.empty()) << label;
        for (int i = 0; i < shown.size(); ++i)
            if (!shown[i].isEmpty())
                EXPECT_EQ(shown[i].simplified(), QString(c.labels[i])
                                                     .replace(QStringLiteral("<br>"), QStringLiteral(" "))
                                                     .remove(QStringLiteral("<b>"))
                                                     .remove(QStringLiteral("</b>"))
                                                     .simplified())
                    << label;
        for (std::size_t i = 1; i < items.size(); ++i)
            EXPECT_FALSE(items[i - 1]->sceneBoundingRect().intersects(items[i]->sceneBoundingRect())) << label << " " << i;
        if (*c.wrappedLine)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const QString& s) { return s.split('\n').contains(QString::fromLatin1(c.wrappedLine)); }))
                << label << ": " << shown.join('|').toStdString();
        // Under the plot area, beside its own bar.
        for (QGraphicsTextItem* item : items)
            EXPECT_GE(item->sceneBoundingRect().top(), chart.chart->plotArea().bottom()) << label;
    }
}

TEST(ChartCategoryLabels, LabelsFollowTheAxisColourAndPrintWithTheChart)
{
    LabelledChart chart(ages(10), 900);
    chart.axis->setLabelsColor(Qt::darkGreen);
    chart.labels->SetLabelColor(3, Qt::red);
    const auto items = chart.shownItems();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0]->defaultTextColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(items[3]->defaultTextColor(), QColor(Qt::red));
    // Qt's own labels show nothing but keep the room.
    for (QString standIn : chart.axis->categories())
        EXPECT_TRUE(standIn.remove(QChar(0x200B)).remove(QStringLiteral("<br>")).isEmpty());
    QPicture picture;
    DrawChartToGraphic(chart.chart, QRect(0, 0, 600, 300), &picture, false);
    EXPECT_EQ(chart.labels->ShownTexts().size(), 10);
    EXPECT_FALSE(chart.labels->ShownTexts()[9].isEmpty());
}

} // namespace
} // namespace qarn::core
