// The Account Accumulation page's chart and report: the stacked balances it plots, the marker of
// the first retirement, the printed tables' columns and flags, and the report on paper.
#include "core/format.h"
#include "core/ui/chart_depth.h"
#include "engine/pre_retire_values.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_account.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/act_accum_report_data.h"
#include "quickgap/ui/act_accumulation_page.h"
#include "quickgap/ui/gap_side_panels.h"
#include "quickgap/ui/retire_accum_chart.h"
#include "quickgap/ui/tests/painted_image.h"
#include "result_pages_fixture.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QValueAxis>

namespace qarn::quickgap {
namespace {

TEST(AccumulationChartDates, ADayCountsOnceWhateverItsTime)
{
    TChartDateValues dates;
    EXPECT_EQ(dates.Add(core::DateTime(46000.25)), 0);
    EXPECT_EQ(dates.Add(core::DateTime(45990.0)), 1);
    EXPECT_EQ(dates.Add(core::DateTime(46000.75)), 0);
    dates.Sort();
    ASSERT_EQ(dates.Count(), 2);
    EXPECT_EQ(dates.IndexOf(core::DateTime(45990.5)), 0);
}

class AccountAccumulationPageTest : public ResultPagesFixture {};

TEST_F(AccountAccumulationPageTest, ChartsEachAccountsBalanceAndMarksTheFirstRetirement)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TframeActAccumulationValues>(*w);
    ASSERT_NE(page, nullptr);
    const std::vector<engine::TRetireAccount*> acts = page->GetAccumAccounts(true);
    ASSERT_FALSE(acts.empty());
    EXPECT_EQ(page->Tabs()->tabText(0), QStringLiteral("Chart"));
    EXPECT_TRUE(page->Tabs()->isTabVisible(0));

    TframeRetireAccumChart& chart = page->AccumChart();
    const TAccumChartData data = chart.BuildChartData(acts);
    ASSERT_EQ(data.Series.size(), acts.size());
    ASSERT_GT(data.Dates.size(), 2u);
    EXPECT_FALSE(data.Bars);
    EXPECT_TRUE(std::is_sorted(data.Dates.begin(), data.Dates.end()));
    for (std::size_t s = 0; s < acts.size(); ++s) {
        EXPECT_EQ(data.Series[s].Name, acts[s]->Name());
        ASSERT_EQ(data.Series[s].Values.size(), data.Dates.size());
        // The balance at an annual row is the row's own.
        const engine::TPreRetireBalances& annual = acts[s]->PreRetireValues().AnnualValues();
        const engine::TPreRetireBalance& row = annual.Items(annual.Count() / 2);
        const auto at = std::find_if(data.Dates.begin(), data.Dates.end(),
                                     [&](core::DateTime d) { return std::floor(d.serial()) == std::floor(row.Date().serial()); });
        ASSERT_NE(at, data.Dates.end());
        EXPECT_NEAR(data.Series[s].Values[static_cast<std::size_t>(at - data.Dates.begin())].value_or(-1), row.TotalBalance().toDouble(),
                    0.01);
    }
    EXPECT_EQ(chart.RetirementMarkerCaption(), QStringLiteral("Client's Retirement")) << "the client retires five years before the spouse";

    // Without the balances after the first retirement the chart ends with the accounts' own rows,
    // and an account that ends before another steps down at its last date (the date comes twice,
    // the other accounts keeping their value there).
    page->ShowBalancesUntilSecondRetire()->setChecked(false);
    EXPECT_FALSE(chart.ShowBalancesUntilSecondRetire);
    const TAccumChartData own = chart.BuildChartData(acts);
    double lastRow = 0;
    for (engine::TRetireAccount* a : acts)
        lastRow = std::max(lastRow, std::floor(a->PreRetireValues().ItemizedValues().Last()->Date().serial()));
    EXPECT_LE(std::floor(own.Dates.back().serial()), lastRow);
    for (std::size_t i = 1; i < own.Dates.size(); ++i)
        if (own.Dates[i] == own.Dates[i - 1])
            for (const TAccumChartSeries& s : own.Series)
                EXPECT_TRUE(!s.Values[i] || s.Values[i] == s.Values[i - 1]);
    look(*page, QStringLiteral("account_accumulation_chart.png"));
}

// The printed chart is the one the page shows, drawn once: a chart rebuilt for another view and
// printed at once kept drawing its earlier axes under the new ones.
TEST_F(AccountAccumulationPageTest, ThePrintedChartHasOneValueAxis)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TframeActAccumulationValues>(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetAccumAccounts(true).empty());
    page->ShowBalancesUntilSecondRetire()->setChecked(false);
    page->ShowBalancesUntilSecondRetire()->setChecked(true);
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1692"));
    keep(pdf, QStringLiteral("gap_accumulation_chart_teacher.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Projected Value of Account(s)")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("$100,000")), 1) << text.toStdString();
}

// The chart's pop-up "View 3D" draws the same chart with depth, on screen and printed: the same
// stacked accounts on the same axis with the retirement line; the button is one of the page's kept
// view options.
TEST_F(AccountAccumulationPageTest, View3DDrawsTheSameChartWithDepthAndIsKept)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TframeActAccumulationValues>(*w);
    ASSERT_NE(page, nullptr);
    TframeRetireAccumChart& chart = page->AccumChart();
    auto* view3D = chart.PopupMenu()->findChild<QAction*>(QStringLiteral("dxbbView3D"));
    ASSERT_NE(view3D, nullptr);
    EXPECT_TRUE(view3D->isVisible());
    EXPECT_TRUE(chart.PopupMenu()->actions().contains(view3D));
    auto printed = [&] { return test::PaintedImage([&](QPainter& p) { chart.GetReportGraphic(p, QRect(0, 0, 800, 500)); }); };
    const QImage flat = printed();
    auto valueTop = [&] { return qobject_cast<QValueAxis*>(chart.Chart()->axes(Qt::Vertical).front())->max(); };
    const double top = valueTop();
    const auto series = chart.Chart()->series().size();
    const QString marker = chart.RetirementMarkerCaption();
    EXPECT_EQ(chart.DepthChart(), nullptr);
    view3D->trigger();
    ASSERT_NE(chart.DepthChart(), nullptr);
    EXPECT_FALSE(chart.ChartView()->isHidden());
    EXPECT_FALSE(chart.DepthChart()->Faces().empty());
    EXPECT_EQ(valueTop(), top);
    EXPECT_EQ(chart.Chart()->series().size(), series);
    EXPECT_EQ(chart.RetirementMarkerCaption(), marker);
    const QImage depth = printed();
    EXPECT_FALSE(test::IsBlank(depth));
    EXPECT_NE(depth, flat);

    page->SaveSettings();
    view3D->setChecked(false);
    page->LoadSettings();
    EXPECT_TRUE(view3D->isChecked());
    view3D->trigger();
    EXPECT_EQ(chart.DepthChart(), nullptr);
}

// A household where nothing accumulates has no dates to chart: the page shows an empty chart
// without the retirement marker (which had no date axis to stand on), and printing leaves the
// chart report out.
TEST_F(AccountAccumulationPageTest, AHouseholdWithoutAccumulationDatesChartsNothing)
{
    for (bool withSpouse : {true, false}) {
        SCOPED_TRACE(withSpouse ? "couple retiring on different dates" : "single client");
        auto w = openBareHousehold(withSpouse);
        auto* page = pageOf<TframeActAccumulationValues>(*w);
        ASSERT_NE(page, nullptr);
        TframeRetireAccumChart& chart = page->AccumChart();
        for (bool untilSecond : {true, false}) {
            page->ShowBalancesUntilSecondRetire()->setChecked(untilSecond);
            chart.ShowBalancesUntilSecondRetire = untilSecond;
            chart.UpdateDisplay(page->GetAccumAccounts(false));
            EXPECT_TRUE(chart.BuildChartData(page->GetAccumAccounts(false)).Dates.empty());
            EXPECT_TRUE(chart.RetirementMarkerCaption().isEmpty());
            auto* amounts = qobject_cast<QValueAxis*>(chart.Chart()->axes(Qt::Vertical).value(0));
            ASSERT_NE(amounts, nullptr);
            EXPECT_FALSE(amounts->labelsVisible()) << "no amounts on an axis with nothing to show";
        }
        // Printing prepares every page, this one among them; its chart report is not offered.
        ASSERT_TRUE(w->PreparePrint());
        EXPECT_FALSE(page->ShowReport({QStringLiteral("Chart")}));
        EXPECT_TRUE(testsupport::WindowReportPdf(master, *w, QStringLiteral("1692")).isEmpty());
    }
}

TEST_F(AccountAccumulationPageTest, TheReportTablesFollowTheAccountsRowsAndTheDetailSetting)
{
    auto w = openHousehold(false);
    auto* page = pageOf<TframeActAccumulationValues>(*w);
    ASSERT_NE(page, nullptr);
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const bool detailWas = cfg.ShowDetailAccum;
    TdmRetireAccumActs& rpt = page->ReportData();
    for (bool detail : {false, true}) {
        cfg.ShowDetailAccum = detail;
        page->BeforePrint({});
        ASSERT_FALSE(rpt.Acts.empty());
        engine::TRetireAccount* a = rpt.Acts[0];
        if (!detail)
            EXPECT_EQ(rpt.BalanceClmCount(a), 1);
        const int columns = rpt.ColumnCount(a);
        const TActColumnHeaders& h = rpt.ColumnHeaders(0);
        ASSERT_EQ(h.Captions.size(), columns);
        EXPECT_EQ(h.Captions.first(), QStringLiteral("Date"));
        EXPECT_TRUE(h.Captions.last().contains(QStringLiteral("Balance"))) << h.Captions.last().toStdString();
        const int bands = a->PreRetireValues().HasRMD() ? 4 : 3;
        EXPECT_EQ(static_cast<int>(std::count_if(rpt.BandHeaders().begin(), rpt.BandHeaders().end(),
                                                 [a](const TActAccumBandHeader& b) { return b.Act == a; })),
                  bands);
        // The last cell of the account's block is its last row's balance, with both end flags.
        const int rows = a->PreRetireValues().AnnualValues().Count();
        bool last = false, right = false;
        const QString value = rpt.CellValue(rows * columns - 1, &last, &right);
        EXPECT_TRUE(last);
        EXPECT_TRUE(right);
        EXPECT_EQ(value, core::Format(QStringLiteral("%.0m"), {a->PreRetireValues().AnnualValues().Last()->TotalBalance()}));
        EXPECT_EQ(rpt.Pipeline(QStringLiteral("plAccumActRecClms"))->recordCount(), rows * columns);
    }
    cfg.ShowDetailAccum = detailWas;
    report::JitPipeline* acts = rpt.Pipeline(QStringLiteral("plAccumActs"));
    EXPECT_EQ(acts->fieldValue(QStringLiteral("ActName")).toString(), rpt.Acts[0]->Name());
    EXPECT_TRUE(acts->fieldValue(QStringLiteral("NoSuchField")).isNull());
    EXPECT_EQ(rpt.CellValue(1 << 20), QStringLiteral("Inaccessible"));

    ASSERT_TRUE(w->PreparePrint());
    const QString lastBalance = core::Format(QStringLiteral("%.0m"),
                                             {rpt.Acts[0]->PreRetireValues().AnnualValues().Last()->TotalBalance()});
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1691"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = testsupport::PdfTextOf(pdf);
    for (const QString& figure : {QStringLiteral("Account Accumulation"), rpt.Acts[0]->Name(), lastBalance})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString();
    keep(pdf, QStringLiteral("gap_pre_retire_growth.pdf"));
    keep(testsupport::WindowReportPdf(master, *w, QStringLiteral("1692")), QStringLiteral("gap_accumulation_chart.pdf"));
}

} // namespace
} // namespace qarn::quickgap
