// Chart capture: the picture gets the report look and the chart is left exactly as it was, also when
// drawing fails; wrapping and fitting the left-axis title.
#include "core/ui/chart_capture.h"

#include "core/errors.h"
#include "core/ui/chart_depth.h"

#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QPicture>
#include <QPixmap>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(WrapChartTitle, BreaksAfterBreakCharactersSoNoLineIsWiderThanTheWidth)
{
    // Every character is 10 wide, so a width of 100 holds pieces of up to nine characters.
    const auto tenEach = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        const char* text;
        int width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Annual Income Amount", 0, "Annual Income Amount"},
        {"Annual Income Amount", -5, "Annual Income Amount"},
        {"Income", 60, "Income"},
        {"Annual Income Amount", 100, "Annual |Income |Amount"},
        {"Pre-Retirement Income", 100, "Pre-|Retirement |Income"},
        {"Tax Withholdings", 80, "Tax |Withholdings"},
        {"Supercalifragilistic", 100, "Supercalifragilistic"},
        {"Income Needs In Retirement", 150, "Income Needs |In Retirement"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapChartTitle(tenEach, QString::fromLatin1(c.text), QStringLiteral("|"), c.width, u" -"), QString::fromLatin1(c.wrapped))
            << c.text << " at " << c.width;
}

struct ChartState {
    QBrush brush;
    QPen pen;
    qreal roundness;
    bool backgroundVisible;
    bool dropShadow;
    QChart::AnimationOptions animation;
    QRectF geometry;
    QString leftTitle;
    Qt::Alignment legendAlignment;
    bool legendVisible;
    qreal holeSize;
    qreal pieSize;
    QGraphicsScene* scene;

    static ChartState of(const QChart& chart, const QPieSeries& pie)
    {
        return {chart.backgroundBrush(),
                chart.backgroundPen(),
                chart.backgroundRoundness(),
                chart.isBackgroundVisible(),
                chart.isDropShadowEnabled(),
                chart.animationOptions(),
                chart.geometry(),
                LeftAxis(&chart)->titleText(),
                chart.legend()->alignment(),
                chart.legend()->isVisible(),
                pie.holeSize(),
                pie.pieSize(),
                chart.scene()};
    }
    void expectSame(const ChartState& o) const
    {
        EXPECT_EQ(brush, o.brush);
        EXPECT_EQ(pen, o.pen);
        EXPECT_EQ(roundness, o.roundness);
        EXPECT_EQ(backgroundVisible, o.backgroundVisible);
        EXPECT_EQ(dropShadow, o.dropShadow);
        EXPECT_EQ(animation, o.animation);
        EXPECT_EQ(geometry, o.geometry);
        EXPECT_EQ(leftTitle, o.leftTitle);
        EXPECT_EQ(legendAlignment, o.legendAlignment);
        EXPECT_EQ(legendVisible, o.legendVisible);
        EXPECT_EQ(holeSize, o.holeSize);
        EXPECT_EQ(pieSize, o.pieSize);
        EXPECT_EQ(scene, o.scene);
    }
};

// A screen chart with everything the capture changes set away from the report look.
class ChartCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* line = new QLineSeries;
        for (int x = 0; x < 10; ++x)
            line->append(x, x * x);
        chart.addSeries(line);
        pie = new QPieSeries;
        pie->append(QStringLiteral("Pension"), 3);
        pie->append(QStringLiteral("Savings"), 2);
        pie->setHoleSize(0.35);
        pie->setPieSize(0.6);
        chart.addSeries(pie);
        auto* y = new QValueAxis;
        y->setTitleText(QStringLiteral("Annual Income Before Taxes In Retirement"));
        chart.addAxis(y, Qt::AlignLeft);
        auto* x = new QValueAxis;
        chart.addAxis(x, Qt::AlignBottom);
        line->attachAxis(x);
        line->attachAxis(y);
        chart.setBackgroundBrush(QColor(40, 40, 60));
        chart.setBackgroundPen(QPen(Qt::red, 3));
        chart.setBackgroundRoundness(8);
        chart.setDropShadowEnabled(true);
        chart.setAnimationOptions(QChart::AllAnimations);
        chart.legend()->setAlignment(Qt::AlignRight);
        chart.resize(500, 400);
        SetFitsLeftAxisTitle(&chart, true);
    }

    ChartState state() const { return ChartState::of(chart, *pie); }

    QChart chart;
    QPieSeries* pie = nullptr;
};

TEST_F(ChartCapture, BitmapGetsTheRectangleSizeOnWhiteAndTheChartIsLeftAsItWas)
{
    const ChartState before = state();
    for (bool transparent : {false, true}) {
        QImage bitmap;
        DrawChartToGraphic(&chart, QRect(0, 0, 300, 120), &bitmap, transparent);
        EXPECT_EQ(bitmap.size(), QSize(300, 120));
        // The dark screen background never reaches the picture.
        EXPECT_EQ(bitmap.pixelColor(1, 1), QColor(Qt::white)) << transparent;
        int drawn = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                drawn += bitmap.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(drawn, 500) << "the chart itself is in the picture";
        state().expectSame(before);
    }
}

// "Print Pie Charts in 2D": a pie shown with depth prints flat while the setting is on (its default),
// with its depth when it is off, and the screen chart keeps its depth either way.
TEST(ChartCapturePies, APieShownWithDepthPrintsFlatWhileTheSettingIsOn)
{
    QChart chart;
    auto* pie = new QPieSeries;
    pie->append(QStringLiteral("Pension"), 3);
    pie->append(QStringLiteral("Savings"), 2);
    chart.addSeries(pie);
    chart.resize(400, 300);
    auto draw = [&chart] {
        QImage picture;
        DrawChartToGraphic(&chart, QRect(0, 0, 400, 300), &picture, false);
        return picture;
    };
    const QImage flat = draw();
    ASSERT_NE(TChartDepth::Set(&chart, true), nullptr);
    const QImage deep = draw();
    ASSERT_NE(flat, deep) << "the depth shows in the picture";
    bool flatSetting = true;
    SetPrintPiesFlat([&flatSetting] { return flatSetting; });
    EXPECT_EQ(draw(), flat);
    ASSERT_NE(TChartDepth::Of(&chart), nullptr);
    EXPECT_TRUE(TChartDepth::Of(&chart)->isVisible()) << "the screen keeps its depth";
    flatSetting = false;
    EXPECT_EQ(draw(), deep);
    SetPrintPiesFlat({});
}

TEST_F(ChartCapture, MetafileGetsTheRectangleAndAChartInAViewStaysInIt)
{
    QChart* shown = new QChart;
    shown->addSeries(new QLineSeries);
    shown->createDefaultAxes();
    QChartView view(shown);
    view.resize(400, 300);
    view.show();
    const QRectF geometry = shown->geometry();
    QPicture metafile;
    DrawChartToGraphic(shown, QRect(0, 0, 250, 150), &metafile, true);
    EXPECT_EQ(metafile.boundingRect(), QRect(0, 0, 250, 150));
    EXPECT_GT(metafile.size(), 0u);
    EXPECT_EQ(shown->scene(), view.scene());
    EXPECT_EQ(shown->geometry(), geometry);
}

TEST_F(ChartCapture, AFailingDrawStillRestoresTheChart)
{
    const ChartState before = state();
    QImage bitmap(5, 5, QImage::Format_ARGB32);
    // Too wide for any bitmap: the look is already set when the drawing fails.
    EXPECT_THROW(DrawChartToGraphic(&chart, QRect(0, 0, 1 << 29, 10), &bitmap, false), EQARNError);
    state().expectSame(before);
    EXPECT_EQ(bitmap.size(), QSize(5, 5));
}

TEST_F(ChartCapture, TheLookHoldsOnlyForTheGuardsLifeEvenWhenTheDrawingThrows)
{
    const ChartState before = state();
    try {
        TChartCaptureLook look(&chart, true);
        look.Resize(QSizeF(400, 200));
        EXPECT_FALSE(chart.isBackgroundVisible());
        EXPECT_FALSE(chart.isDropShadowEnabled());
        EXPECT_EQ(chart.backgroundPen().style(), Qt::NoPen);
        EXPECT_EQ(chart.animationOptions(), QChart::NoAnimation);
        EXPECT_NE(chart.scene(), nullptr);
        EXPECT_TRUE(LeftAxis(&chart)->titleText().contains(kChartTitleBreak));
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {}
    state().expectSame(before);
}

TEST_F(ChartCapture, PicturesOfOtherKindsOrWithoutSizeAreRefused)
{
    const ChartState before = state();
    QPixmap pixmap(10, 10);
    EXPECT_THROW(DrawChartToGraphic(&chart, QRect(0, 0, 10, 10), &pixmap, false), EQARNError);
    QImage bitmap;
    EXPECT_THROW(DrawChartToGraphic(&chart, QRect(0, 0, 0, 10), &bitmap, false), EQARNError);
    state().expectSame(before);
}

TEST_F(ChartCapture, FitLeftAxisTitleKeepsEveryLineWithinTheAxisAndUnwrapsAgain)
{
    QAbstractAxis* axis = LeftAxis(&chart);
    const QFontMetrics metrics(axis->titleFont());
    for (Qt::Alignment legendAt : {Qt::AlignRight, Qt::AlignBottom}) {
        chart.legend()->setAlignment(legendAt);
        chart.resize(500, 260);
        FitLeftAxisTitle(&chart, 260);
        chart.layout()->activate();
        const QStringList lines = axis->titleText().split(kChartTitleBreak);
        ASSERT_GT(lines.size(), 1);
        for (const QString& line : lines) {
            EXPECT_LT(metrics.horizontalAdvance(line.trimmed()), chart.plotArea().height()) << line.toStdString();
            EXPECT_LT(metrics.horizontalAdvance(line.trimmed()), qRound(260 * 0.9)) << line.toStdString();
        }
        FitLeftAxisTitle(&chart, 5000);
        EXPECT_EQ(axis->titleText(), QStringLiteral("Annual Income Before Taxes In Retirement"));
    }
}

// A money axis reads "$40,167" with its separators; with no data it shows no labels instead of
// "$0, $1, $1, $2", and no title (which would be drawn as "...").
TEST(MoneyAxis, RoundStepsWithSeparatorsAndNoLabelsWithoutData)
{
    QValueAxis axis;
    axis.setTitleText(QStringLiteral("Required Annual Distributions"));
    SetMoneyAxisRange(&axis, 40167, 0.1);
    EXPECT_TRUE(axis.labelsVisible());
    EXPECT_TRUE(axis.isTitleVisible());
    EXPECT_TRUE(axis.labelFormat().contains(QLatin1Char('\'')));
    EXPECT_GE(axis.max(), 40167 * 1.1);
    EXPECT_EQ(axis.min(), 0);
    SetMoneyAxisRange(&axis, 0, 0.1);
    EXPECT_FALSE(axis.labelsVisible());
    EXPECT_FALSE(axis.isTitleVisible()) << "drawn as \"...\" without its labels";
    SetMoneyAxisRange(&axis, 12, 0.2);
    EXPECT_TRUE(axis.labelsVisible());
    EXPECT_TRUE(axis.isTitleVisible());
}

} // namespace
} // namespace qarn::core
