// The Retirement Years page: its stored options, the stacked bars of incomes and balances per
// period with their captions, the pie of one period, the withdrawal-order editor beside it, and
// the printed chart, grid and summary pages.
#include "quickgap/ui/retirement_years_page.h"

#include "core/date_time.h"
#include "core/format.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/chart_depth.h"
#include "engine/accounts/known_income_act.h"
#include "engine/needs/custom_expenses.h"
#include "engine/needs/retire_need_base.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/withdrawal_order.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/monthly_values_layout.h"
#include "quickgap/ui/act_dist_priority_editor.h"
#include "quickgap/ui/gap_side_panels.h"
#include "quickgap/ui/pension_monthly_values.h"
#include "quickgap/ui/retire_years_print.h"
#include "quickgap/ui/tests/painted_image.h"
#include "reports/truncated_names.h"
#include "result_pages_fixture.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/qt_warnings.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPieSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {
namespace {

TEST(RetirementYearsOptions, StoredValuesOutOfRangeFallBackToTheDefaults)
{
    struct Case {
        int Value;
        TRetireChartLegendPos Legend;
        TRetireChartVertAxis Vert;
        TRetireIncomesBottomAxisType Horz;
        TRetirementValuesView View;
    };
    const Case cases[] = {
        {1, TRetireChartLegendPos::rclpRight, TRetireChartVertAxis::rvAnnual, TRetireIncomesBottomAxisType::ribatAges,
         TRetirementValuesView::rvvBalances},
        {2, TRetireChartLegendPos::rclpTop, TRetireChartVertAxis::rvMonthly, TRetireIncomesBottomAxisType::ribatCalendarYear,
         TRetirementValuesView::rvvBoth},
        {5, TRetireChartLegendPos::rclpBottom, TRetireChartVertAxis::rvAvgMonthly, TRetireIncomesBottomAxisType::ribatDate,
         TRetirementValuesView::rvvIncomes},
        {7, TRetireChartLegendPos::rclpBottom, TRetireChartVertAxis::rvAvgMonthly, TRetireIncomesBottomAxisType::ribatDate,
         TRetirementValuesView::rvvIncomes},
        {-1, TRetireChartLegendPos::rclpBottom, TRetireChartVertAxis::rvAvgMonthly, TRetireIncomesBottomAxisType::ribatDate,
         TRetirementValuesView::rvvIncomes},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TfrmDBCalcRetirementYears::ReadLegendPos(c.Value), c.Legend) << c.Value;
        EXPECT_EQ(TfrmDBCalcRetirementYears::ReadVertAxis(c.Value), c.Vert) << c.Value;
        EXPECT_EQ(TfrmDBCalcRetirementYears::ReadHorzAxis(c.Value), c.Horz) << c.Value;
        EXPECT_EQ(TfrmDBCalcRetirementYears::ReadValuesView(c.Value), c.View) << c.Value;
    }
}

class RetirementYearsPageTest : public ResultPagesFixture {
protected:
    static QStackedBarSeries* barsOf(QChart* aChart)
    {
        for (QAbstractSeries* s : aChart->series())
            if (auto* b = qobject_cast<QStackedBarSeries*>(s))
                return b;
        return nullptr;
    }
    static QStringList setNames(QStackedBarSeries* aBars)
    {
        QStringList out;
        for (QBarSet* s : aBars->barSets())
            out << s->label();
        return out;
    }
};

TEST_F(RetirementYearsPageTest, BarsStackEachAccountsIncomeUnderTheShortfallWithCaptionsPerPeriod)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->SetHorzAxis(TRetireIncomesBottomAxisType::ribatAges);
    page->SetVertAxis(TRetireChartVertAxis::rvAnnual);
    page->SetValuesView(TRetirementValuesView::rvvIncomes);
    engine::TRetireValuesTimePeriods& periods = page->GetChartPeriods();
    ASSERT_GT(periods.Count(), 5);
    EXPECT_EQ(&periods, &w->RetireCalcs().RetireValues().AnnualValues());

    QStackedBarSeries* bars = barsOf(page->Chart1());
    ASSERT_NE(bars, nullptr);
    const QStringList names = setNames(bars);
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.last(), QStringLiteral("Shortfall")) << "the shortfall stacks on top";
    for (QBarSet* s : bars->barSets()) {
        ASSERT_EQ(s->count(), periods.Count());
        for (int i = 0; i < s->count(); ++i)
            EXPECT_TRUE(s->at(i) == 0 || s->at(i) > 1) << s->label().toStdString() << " " << i;
    }
    // A bar's account piece is the period's after-tax income from it, transfers left out.
    const engine::TRetireValuesTimePeriod& first = periods.Items(0);
    double stacked = 0;
    for (QBarSet* s : bars->barSets())
        if (s->label() != QStringLiteral("Shortfall"))
            stacked += s->at(0);
    EXPECT_NEAR(
        stacked,
        first.GetTotalIncome({}, {engine::TRetireAccountRequestType::rartTransfer}, engine::TRetireIncomeTaxType::rittAfterTax).toDouble(),
        names.size() + 1.0);
    EXPECT_TRUE(page->ChartView2()->isHidden());

    // Ages of both persons under the bars, the client's first; the titles name the axes.
    ASSERT_EQ(page->Captions().size(), periods.Count());
    EXPECT_TRUE(page->Captions().first().contains(QLatin1Char('/'))) << page->Captions().first().toStdString();
    auto* x = qobject_cast<QBarCategoryAxis*>(page->Chart1()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->titleText(), QStringLiteral("Client/Spouse's Age"));
    EXPECT_EQ(page->Chart1()->axes().size(), 2) << "the last rebuild's axes only";
    EXPECT_EQ(page->Chart1()->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Estimated Annual Incomes"));
    look(*page, QStringLiteral("retirement_years_incomes.png"));

    // Balances: no shortfall, no vertical-axis choice; both views show the second chart.
    page->SetValuesView(TRetirementValuesView::rvvBalances);
    EXPECT_FALSE(setNames(barsOf(page->Chart1())).contains(QStringLiteral("Shortfall")));
    EXPECT_TRUE(page->VertAxisGroup()->isHidden());
    EXPECT_EQ(page->Chart1()->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Estimated End-of-Year<br>Account Balances"));
    page->SetValuesView(TRetirementValuesView::rvvBoth);
    EXPECT_FALSE(page->ChartView2()->isHidden());
    EXPECT_FALSE(page->VertAxisGroup()->isHidden());
    look(*page, QStringLiteral("retirement_years_both.png"));
}

// A household with no income and no balances draws its charts on an axis from $0 up, without Qt's
// "invalid range" warning for an axis whose top is its bottom.
TEST_F(RetirementYearsPageTest, AHouseholdWithNothingToShowDrawsItsChartsOnAValidAxis)
{
    testsupport::QtWarningCatcher warnings;
    auto w = openBareHousehold(false);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    for (TRetirementValuesView view :
         {TRetirementValuesView::rvvIncomes, TRetirementValuesView::rvvBalances, TRetirementValuesView::rvvBoth}) {
        page->SetValuesView(view);
        for (QChart* chart : {page->Chart1(), page->Chart2()}) {
            auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
            if (!y)
                continue;
            EXPECT_EQ(y->min(), 0);
            EXPECT_GT(y->max(), 0);
            EXPECT_FALSE(std::isnan(y->max()));
        }
    }
    for (const QString& warning : warnings.Warnings())
        EXPECT_FALSE(warning.contains(QStringLiteral("invalid range"))) << warning.toStdString();
}

// On a 1600 pixel screen with the inputs open, the legend under the chart names every income whole.
TEST_F(RetirementYearsPageTest, TheLegendNamesEveryIncomeWholeAt1600PixelsWithTheInputsOpen)
{
    auto w = openTeacherHousehold();
    w->resize(1600, 900);
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Retirement Years"))
                tabs->setCurrentIndex(i);
    settle();
    auto* page = w->findChild<TfrmDBCalcRetirementYears*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    QStackedBarSeries* bars = barsOf(page->Chart1());
    ASSERT_NE(bars, nullptr);
    QStringList shown;
    for (QGraphicsItem* item : page->Chart1()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            shown << text->toPlainText();
    ASSERT_GE(setNames(bars).size(), 4);
    for (const QString& name : setNames(bars))
        EXPECT_TRUE(shown.contains(name)) << name.toStdString() << "\n" << shown.join(QStringLiteral(" | ")).toStdString();
    look(*page, QStringLiteral("retirement_years_1600.png"));
}

TEST_F(RetirementYearsPageTest, PeriodCaptionsFollowTheHorizontalAxisChoice)
{
    auto w = openHousehold(false);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireSavingValues& v = w->RetireCalcs().RetireValues();
    const engine::TRetireValuesTimePeriod& month = v.MonthlyValues().Items(0);
    struct Case {
        TRetireIncomesBottomAxisType Horz;
        TRetireChartVertAxis Vert;
        int Index;
        QString Expected;
    };
    const Case cases[] = {
        {TRetireIncomesBottomAxisType::ribatRetireYear, TRetireChartVertAxis::rvMonthly, 0, QStringLiteral("1")},
        {TRetireIncomesBottomAxisType::ribatRetireYear, TRetireChartVertAxis::rvMonthly, 5, QString()},
        {TRetireIncomesBottomAxisType::ribatRetireYear, TRetireChartVertAxis::rvMonthly, 24, QStringLiteral("3")},
        {TRetireIncomesBottomAxisType::ribatRetireYear, TRetireChartVertAxis::rvAnnual, 5, QStringLiteral("6")},
        {TRetireIncomesBottomAxisType::ribatCalendarYear, TRetireChartVertAxis::rvAnnual, 0, QString::number(month.Year())},
        {TRetireIncomesBottomAxisType::ribatAges, TRetireChartVertAxis::rvAnnual, 0,
         QString::number(static_cast<int>(month.GetAge(TClientSpouse::csClient)))},
    };
    for (const Case& c : cases) {
        page->SetVertAxis(c.Vert);
        page->SetHorzAxis(c.Horz);
        EXPECT_EQ(page->PeriodCaption(c.Index, month), c.Expected) << static_cast<int>(c.Horz) << " " << c.Index;
    }
    auto* x = qobject_cast<QBarCategoryAxis*>(page->Chart1()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->titleText(), QStringLiteral("Client's Age")) << "one person: the client's age";
}

// Every bar stands over a caption of its own, also where captions repeat (a person's age in each
// month of a year, the blank months between retirement years): none is left past the last one.
TEST_F(RetirementYearsPageTest, EachBarHasItsOwnCategoryWhereCaptionsRepeat)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->SetValuesView(TRetirementValuesView::rvvIncomes);
    using H = TRetireIncomesBottomAxisType;
    using V = TRetireChartVertAxis;
    for (H horz : {H::ribatAges, H::ribatRetireYear, H::ribatCalendarYear, H::ribatDate})
        for (V vert : {V::rvAnnual, V::rvMonthly}) {
            SCOPED_TRACE(::testing::Message() << "axis " << int(horz) << ", values " << int(vert));
            page->SetHorzAxis(horz);
            page->SetVertAxis(vert);
            const int periods = page->GetChartPeriods().Count();
            ASSERT_GT(periods, 5);
            QStackedBarSeries* bars = barsOf(page->Chart1());
            ASSERT_NE(bars, nullptr);
            for (QBarSet* s : bars->barSets())
                EXPECT_EQ(s->count(), periods) << s->label().toStdString();
            auto* x = qobject_cast<QBarCategoryAxis*>(page->Chart1()->axes(Qt::Horizontal).value(0));
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->count(), periods) << "one category a bar";
            const core::TChartCategoryLabels* fitted = core::TChartCategoryLabels::Of(x);
            ASSERT_NE(fitted, nullptr);
            EXPECT_EQ(fitted->Labels(), page->Captions());
            // The last bar's middle lies inside the plot area.
            const QPointF last = page->Chart1()->mapToPosition(QPointF(periods - 1, 0), bars);
            EXPECT_LT(last.x(), page->Chart1()->plotArea().right());
        }
    page->SetHorzAxis(H::ribatAges);
    page->SetVertAxis(V::rvAnnual);
}

TEST_F(RetirementYearsPageTest, AClickedBarShowsThatYearAsAPieUntilEscape)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->SetVertAxis(TRetireChartVertAxis::rvMonthly);
    const int months = page->GetChartPeriods().Count();
    QStackedBarSeries* bars = barsOf(page->Chart1());
    ASSERT_NE(bars, nullptr);
    emit bars->barSets().first()->clicked(months - 1);
    settle();
    EXPECT_EQ(page->YearIdx(), months - 1);
    // Fewer periods after switching to annual values: the last one shows.
    page->SetVertAxis(TRetireChartVertAxis::rvAnnual);
    engine::TRetireValuesTimePeriods& years = page->GetChartPeriods();
    EXPECT_EQ(page->YearIdx(), years.Count() - 1);
    EXPECT_EQ(page->PieYear()->value(), years.Count() - 1);
    ASSERT_EQ(page->Chart1()->series().size(), 1);
    auto* pie = qobject_cast<QPieSeries*>(page->Chart1()->series().first());
    ASSERT_NE(pie, nullptr);
    const engine::TRetireValuesTimePeriod& last = years.Items(years.Count() - 1);
    EXPECT_TRUE(page->Chart1()->title().startsWith(QStringLiteral("Estimated Annual Incomes for %1").arg(last.Year())))
        << page->Chart1()->title().toStdString();
    // Slices from the smallest income up, the shortfall (if any) last.
    double previous = 0;
    for (QPieSlice* s : pie->slices()) {
        if (s->color() == QColor() || s->label().startsWith(QStringLiteral("Shortfall")))
            continue;
        EXPECT_GE(s->value(), previous);
        previous = s->value();
    }
    look(*page, QStringLiteral("retirement_years_single_year.png"));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_EQ(page->YearIdx(), -1);
    EXPECT_NE(barsOf(page->Chart1()), nullptr);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    again.ignore();
    QCoreApplication::sendEvent(page, &again);
    EXPECT_EQ(page->YearIdx(), -1) << "the multi-year view lets the key pass";
}

// A bar of the incomes or of the balances clicked as the adviser clicks it (pressed and released
// over it) shows its year as a pie once the click is over, and the program goes on.
TEST_F(RetirementYearsPageTest, ABarPressedAndReleasedShowsItsYearOnceTheClickIsOver)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    for (TRetirementValuesView v : {TRetirementValuesView::rvvIncomes, TRetirementValuesView::rvvBalances}) {
        SCOPED_TRACE(static_cast<int>(v));
        page->SetValuesView(v);
        page->ShowMultiYear();
        settle();
        QStackedBarSeries* bars = barsOf(page->Chart1());
        ASSERT_NE(bars, nullptr);
        // The first period with a bar to click on.
        int year = -1, set = -1;
        for (int i = 0; i < bars->barSets().first()->count() && year < 0; ++i)
            for (int k = 0; k < bars->count() && set < 0; ++k)
                if (bars->barSets().at(k)->at(i) > 0)
                    year = i, set = k;
        ASSERT_GE(year, 0);
        clickBar(*page->ChartView1(), *bars, set, year);
        EXPECT_EQ(page->YearIdx(), year);
        ASSERT_EQ(page->Chart1()->series().size(), 1);
        EXPECT_NE(qobject_cast<QPieSeries*>(page->Chart1()->series().first()), nullptr);
    }
}

TEST_F(RetirementYearsPageTest, TheGridTabMakesItsMonthlyValuesViewWhenFirstShownAndOffersOnlyItsOwnPanels)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tabs()->count(), 2);
    EXPECT_EQ(page->Tabs()->tabText(1), QStringLiteral("Grid"));
    EXPECT_EQ(page->MonthlyValues(), nullptr) << "made only when the tab is first shown";
    auto offered = [page](const char* aName) {
        QToolButton* b = page->Panels().Button(QLatin1String(aName));
        return b && !b->isHidden();
    };
    EXPECT_TRUE(offered("dpnlActDist"));

    page->Tabs()->setCurrentIndex(1);
    settle();
    TfrmPensionMonthlyValues* grid = page->MonthlyValues();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->DisplayActive());
    EXPECT_GT(grid->Grid()->model()->rowCount(), 0) << "the view reads the page's projection";
    EXPECT_TRUE(offered("dpnlGridOptions"));
    EXPECT_FALSE(offered("dpnlGridDebug")) << "debug mode only";
    // The options panel opens with its content, not empty.
    page->Panels().ShowPanel(QStringLiteral("dpnlGridOptions"), true);
    settle();
    ASSERT_NE(page->Panels().Panel(QStringLiteral("dpnlGridOptions")), nullptr);
    EXPECT_TRUE(page->Panels().Panel(QStringLiteral("dpnlGridOptions"))->isVisible());
    EXPECT_TRUE(grid->lctrlConfig()->isVisible());
    EXPECT_GT(grid->lctrlConfig()->height(), 100);
    {
        // The panel has the column's height to itself and its content's width: no scroll bar
        // with room left below it.
        QScrollArea* options = page->Panels().Panel(QStringLiteral("dpnlGridOptions"));
        EXPECT_GE(options->height(), options->parentWidget()->height() - 8);
        EXPECT_FALSE(options->horizontalScrollBar()->isVisible());
        EXPECT_GE(options->viewport()->width(), options->widget()->minimumSizeHint().width());
    }
    look(*page, QStringLiteral("retirement_years_grid_options.png"));
    page->Panels().ShowPanel(QStringLiteral("dpnlGridOptions"), false);
    for (const char* chartPanel : {"dpnlActDist", "dpnlDisplayOptions", "dpnlChartConfig"})
        EXPECT_FALSE(offered(chartPanel)) << chartPanel;
    look(*page, QStringLiteral("retirement_years_grid.png"));

    page->Tabs()->setCurrentIndex(0);
    settle();
    EXPECT_EQ(page->MonthlyValues(), grid) << "the view stays for the page's life";
    EXPECT_FALSE(grid->DisplayActive());
    EXPECT_FALSE(offered("dpnlGridOptions"));
    EXPECT_TRUE(offered("dpnlActDist"));
}

TEST_F(RetirementYearsPageTest, TheGridReadsTheProjectionsPeriodsAfterAPrintHasMadeThemAnew)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->Tabs()->setCurrentIndex(1);
    settle();
    TfrmPensionMonthlyValues* grid = page->MonthlyValues();
    ASSERT_NE(grid, nullptr);
    engine::TRetireSavingValues& values = w->RetireCalcs().RetireValues();
    const int rows = grid->Grid()->model()->rowCount();
    ASSERT_GT(rows, 5);
    const QString firstCell = grid->DataSource().DisplayText(0, 0);

    // Preparing a print runs the projection again, which replaces every list of periods; the
    // window is then shown again ("Back") with the grid as it was.
    for (int round = 0; round < 2; ++round) {
        w->hide();
        ASSERT_TRUE(w->PreparePrint());
        w->BeforePrint(nullptr, {}, {}, {});
        w->show();
        settle();
        const plans::TRetireGridDisplayValues shown = grid->DisplayValues();
        EXPECT_EQ(grid->DataSource().ColumnData(), &DisplayedPeriods(w->RetireCalcs(), shown)) << "round " << round;
        EXPECT_EQ(grid->Grid()->model()->rowCount(), rows);
        EXPECT_EQ(grid->DataSource().DisplayText(0, 0), firstCell);
        grid->Grid()->grab();
        grid->TransfersGrid()->grab();
    }
    // An input changed while the grid is out of sight leaves it nothing to read until it catches up.
    page->Tabs()->setCurrentIndex(0);
    settle();
    values.Invalidate();
    EXPECT_EQ(grid->DataSource().ColumnData(), nullptr);
    EXPECT_EQ(grid->DataSource().RecordCount(), 0);
    page->Tabs()->setCurrentIndex(1);
    settle();
    EXPECT_EQ(grid->Grid()->model()->rowCount(), rows) << "the first display catches up";
    EXPECT_EQ(grid->DataSource().DisplayText(0, 0), firstCell);
}

TEST_F(RetirementYearsPageTest, TheWithdrawalOrderEditorMovesADroppedRowOntoItsTarget)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    TframeActDistPriorityEditor& editor = page->DistPriority();
    editor.AskClearAll = [](QWidget*) { return true; };
    int changed = 0;
    const auto pageHook = editor.OnOrderChanged;
    editor.OnOrderChanged = [&] {
        ++changed;
        pageHook();
    };
    const QStringList start = editor.Names();
    ASSERT_GE(start.size(), 2) << "re-requestable accounts of the household";
    EXPECT_EQ(editor.ChangesStart()->text(), QStringLiteral("Priority at Retirement"));
    EXPECT_TRUE(editor.Footer()->isHidden());
    const int n = static_cast<int>(start.size());
    QStringList lastFirst = start;
    lastFirst.move(n - 1, 0);
    QStringList firstLast = start;
    firstLast.move(0, n - 1);
    struct Case {
        int From, To;
        QStringList Expected;
    };
    const Case cases[] = {{n - 1, 0, lastFirst}, {0, n - 1, firstLast}};
    for (const Case& c : cases) {
        editor.ClearAll();
        editor.MoveRow(c.From, c.To);
        EXPECT_EQ(editor.Names(), c.Expected) << c.From << "->" << c.To;
        EXPECT_TRUE(w->RetireCalcs().RetireValues().DistMgr().HasCustomOrdering());
        EXPECT_FALSE(editor.Footer()->isHidden());
        EXPECT_FALSE(editor.ClearButton()->isHidden()) << "the basic window has one clear button";
        EXPECT_TRUE(editor.ClearAllButton()->isHidden());
    }
    EXPECT_GE(changed, 2);
    editor.ClearAll();
    EXPECT_FALSE(w->RetireCalcs().RetireValues().DistMgr().HasCustomOrdering());
    EXPECT_TRUE(editor.Footer()->isHidden());
    EXPECT_EQ(editor.Names(), start);
    EXPECT_TRUE(page->GetDataChanged());
}

TEST_F(RetirementYearsPageTest, ClearingTheCustomOrderAsksUnderTheStopSignAndNoKeepsIt)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    TframeActDistPriorityEditor& editor = page->DistPriority();
    const QStringList start = editor.Names();
    ASSERT_GE(start.size(), 2);
    editor.MoveRow(0, 1);
    ASSERT_TRUE(w->RetireCalcs().RetireValues().DistMgr().HasCustomOrdering());
    struct Seen {
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QString Title, Text;
    } seen;
    for (bool yes : {false, true}) {
        testsupport::ModalAnswerer answer([&seen, yes](QWidget* aModal) {
            auto* box = qobject_cast<QMessageBox*>(aModal);
            if (!box)
                return;
            seen = {box->icon(), box->windowTitle(), box->text()};
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        editor.ClearAll();
        EXPECT_EQ(seen.Icon, QMessageBox::Critical);
        EXPECT_EQ(seen.Title, QStringLiteral("Delete Custom Distribution Priority"));
        EXPECT_EQ(seen.Text, QStringLiteral("Do you wish to delete custom distribution priorities?"));
        EXPECT_EQ(w->RetireCalcs().RetireValues().DistMgr().HasCustomOrdering(), !yes) << yes;
    }
    EXPECT_EQ(editor.Names(), start);
}

TEST_F(RetirementYearsPageTest, PrintsItsChartsInPrintingColoursAndLeavesThePageAsItWas)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const bool fullWas = cfg.RetireYearsChartsFullPage;
    struct Case {
        bool FullPage;
        QStringList Properties;
        bool Shows;
    };
    const Case cases[] = {
        {false, {QStringLiteral("Gap_RetireYears")}, true},
        {false, {QStringLiteral("Gap_RetireYears"), QStringLiteral("FullPageChart")}, false},
        {true, {QStringLiteral("Gap_RetireYears"), QStringLiteral("FullPageChart")}, true},
        {true, {QStringLiteral("Gap_RetireYears")}, false},
        {true, {QStringLiteral("RetireYearsGrid")}, true},
    };
    for (const Case& c : cases) {
        cfg.RetireYearsChartsFullPage = c.FullPage;
        EXPECT_EQ(page->ShowReport(c.Properties), c.Shows) << c.Properties.join(QLatin1Char(',')).toStdString() << c.FullPage;
    }
    cfg.RetireYearsChartsFullPage = fullWas;

    page->SetValuesView(TRetirementValuesView::rvvBalances);
    QPicture picture;
    {
        QPainter p(&picture);
        EXPECT_TRUE(page->DrawReportGraphic(QStringLiteral("imgLiveGap_RetireIncomes"), p, QRect(0, 0, 800, 500)));
        EXPECT_FALSE(page->DrawReportGraphic(QStringLiteral("Gap_Other"), p, QRect(0, 0, 800, 500)));
    }
    EXPECT_GT(picture.size(), 0u);
    EXPECT_EQ(page->ValuesView(), TRetirementValuesView::rvvBalances);
    EXPECT_TRUE(page->ChartView2()->isHidden());

    EXPECT_FALSE(TdmPensionMonthlyValuesPrint::GetNeededForReport({}));
    page->BeforePrint([](const QVariant& aId, core::TQARNReportInfo& aInfo) {
        aInfo.ReportSelected = aId.toString() == QStringLiteral("1467");
        aInfo.PrintableWidth = 10;
    });
    EXPECT_EQ(page->PrintData().ReportTitle(),
              QStringLiteral("Estimated %1 Retirement Needs and Incomes").arg(TdmPensionMonthlyValuesPrint::PeriodText()));
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1693"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(testsupport::PdfTextOf(pdf).contains(QStringLiteral("Retirement Years")));
    keep(pdf, QStringLiteral("gap_retire_years_charts.pdf"));
}

// "View 3-D" draws the same chart with depth, on screen and printed: the same stacks on the same
// axis, each column's top on its flat total, the same labels, lines and title; the choice is one of
// the page's kept view options.
TEST_F(RetirementYearsPageTest, View3DDrawsTheSameChartWithDepthAndIsKept)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->SetValuesView(TRetirementValuesView::rvvIncomes);
    ASSERT_FALSE(page->View3D()->isHidden());
    auto printed = [&] {
        return test::PaintedImage(
            [&](QPainter& p) { page->DrawReportGraphic(QStringLiteral("Gap_RetireIncomes"), p, QRect(0, 0, 800, 500)); });
    };
    struct Look {
        QString Title;
        QStringList Categories;
        double Top = 0;
        int Series = 0;
    };
    auto look = [](const QChart* c) {
        Look l{c->title(), {}, 0, int(c->series().size())};
        for (QAbstractAxis* a : c->axes()) {
            if (auto* cats = qobject_cast<QBarCategoryAxis*>(a))
                l.Categories = cats->categories();
            if (auto* v = qobject_cast<QValueAxis*>(a))
                l.Top = v->max();
        }
        return l;
    };
    const QImage flat = printed();
    const Look before = look(page->Chart1());
    EXPECT_EQ(page->DepthChart(0), nullptr);
    page->View3D()->click();
    EXPECT_FALSE(page->ChartView1()->isHidden());
    ASSERT_NE(page->DepthChart(0), nullptr);
    const Look after = look(page->Chart1());
    EXPECT_EQ(after.Title, before.Title);
    EXPECT_EQ(after.Categories, before.Categories);
    EXPECT_EQ(after.Top, before.Top);
    EXPECT_EQ(after.Series, before.Series);
    // One top face a column with income, standing on the column's total.
    QStackedBarSeries* bars = barsOf(page->ChartView1()->chart());
    ASSERT_NE(bars, nullptr);
    std::vector<double> totals;
    for (int i = 0; i < bars->barSets().front()->count(); ++i) {
        double t = 0;
        for (QBarSet* set : bars->barSets())
            t += std::max(0.0, set->at(i));
        totals.push_back(t);
    }
    const std::vector<core::TChartDepth::TFace> faces = page->DepthChart(0)->Faces();
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (totals[i] <= 0)
            continue;
        const QPointF at = page->Chart1()->mapToPosition(QPointF(double(i), totals[i]), bars);
        if (at.x() > page->Chart1()->plotArea().right())
            continue; // past the last category: no bar is drawn
        EXPECT_TRUE(std::any_of(faces.begin(), faces.end(),
                                [&](const core::TChartDepth::TFace& f) {
                                    return std::abs((f.Polygon[0].x() + f.Polygon[1].x()) / 2 - at.x()) < 0.5 &&
                                           std::abs(f.Polygon[0].y() - at.y()) < 0.5 && std::abs(f.Polygon[1].y() - at.y()) < 0.5;
                                }))
            << "column " << i << " has its top on its total";
    }
    const QImage depth = printed();
    EXPECT_FALSE(test::IsBlank(depth));
    EXPECT_NE(depth, flat);

    page->SaveSettings();
    page->View3D()->setChecked(false);
    page->LoadSettings();
    EXPECT_TRUE(page->View3D()->isChecked());
    page->View3D()->click();
    EXPECT_FALSE(page->ChartView1()->isHidden());
    EXPECT_EQ(page->DepthChart(0), nullptr);
}

// The printed Retirement Years table says which values it lists, in each display mode.
TEST_F(RetirementYearsPageTest, ThePrintedTableHeadingNamesTheValuesShown)
{
    auto w = openHousehold(true);
    ASSERT_TRUE(w->PreparePrint());
    const struct {
        plans::TRetireGridDisplayValues values;
        const char* heading;
    } cases[] = {
        {plans::TRetireGridDisplayValues::rgdvAnnual, "Annual values of each year of retirement"},
        {plans::TRetireGridDisplayValues::rgdvMonthly, "Monthly values of each month of retirement"},
        {plans::TRetireGridDisplayValues::rgdvMonthlyAvgs, "Average monthly values of each year of retirement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        w->DBCalcs().SetGridDisplayValues(c.values);
        const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1178")));
        EXPECT_TRUE(text.contains(QLatin1String(c.heading))) << text.left(600).toStdString();
        for (const auto& other : cases)
            if (other.values != c.values)
                EXPECT_FALSE(text.contains(QLatin1String(other.heading)));
    }
}

// A single client on Social Security alone: the Retirement Years table has no column without a
// figure, the charts page no balances chart, and the Data and Assumptions footnote shares its
// page with the last of the data; the household with a plan and a spouse prints every column.
TEST_F(RetirementYearsPageTest, NothingIsPrintedWithoutFigures)
{
    struct Case {
        bool household;
        QStringList shown, left;
    };
    const Case cases[] = {
        {false, {"Income Need", "Client Social", "Shortfall"}, {"Client Pension", "Spouse Social", "Spouse Pension", "Other Sources"}},
        {true, {"Income Need", "Client Social", "Client Pension", "Spouse Social", "Shortfall"}, {}},
    };
    for (const Case& c : cases) {
        auto w = openHousehold(c.household, c.household);
        auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(w->PreparePrint());
        const QString years = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1178")));
        for (const QString& caption : c.shown)
            EXPECT_TRUE(years.contains(caption)) << caption.toStdString() << "\n" << years.toStdString();
        for (const QString& caption : c.left)
            EXPECT_FALSE(years.contains(caption)) << caption.toStdString() << "\n" << years.toStdString();
        report::JitPipeline* pictures = page->PrintData().Pipeline(QStringLiteral("plRYPictures"));
        ASSERT_NE(pictures, nullptr);
        pictures->moveTo(0);
        EXPECT_EQ(pictures->fieldValue(QStringLiteral("HasBalances")).toBool(), c.household);
        if (c.household)
            continue;
        // The page with the footnote holds more than the footnote and the page's own lines.
        const QString footnote = w->DBCalcs().ReportDisclaimer().simplified();
        int footnotePages = 0;
        for (const QString& page : testsupport::PdfPageTextsOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1175")))) {
            if (!page.contains(QStringLiteral("Data and Assumptions")) || !page.simplified().contains(footnote.left(40)))
                continue;
            ++footnotePages;
            QStringList rest;
            for (const QString& line : page.split(QLatin1Char('\n'))) {
                const QString l = line.simplified();
                if (!l.isEmpty() && !footnote.contains(l) && !l.startsWith(QLatin1String("Data and Assumptions")) &&
                    !l.contains(QLatin1String("QARN Version")) && l != master.MasterFullName() &&
                    !l.startsWith(QLatin1String("Report is incomplete")) && !l.startsWith(QLatin1String("Copyright")))
                    rest << l;
            }
            EXPECT_FALSE(rest.isEmpty()) << page.toStdString();
        }
        EXPECT_EQ(footnotePages, 1);
    }
}

// The printed line of a period: the one that starts with its date.
QString ryLineOf(const QStringList& aLines, const QString& aDate)
{
    for (const QString& l : aLines)
        if (l.trimmed().startsWith(aDate + QLatin1Char(' ')))
            return l;
    return {};
}

QString ryCell(core::Money aValue) { return aValue > core::Money() ? core::Format(QStringLiteral("%.0n"), {aValue}) : QString(); }

TEST_F(RetirementYearsPageTest, PrintsTheGridAndItsSummaryWithTheGridsFigures)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray gridPdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1364"));
    ASSERT_FALSE(gridPdf.isEmpty());
    keep(gridPdf, QStringLiteral("gap_retire_years_grid.pdf"));

    engine::TRetireCalcs& calcs = w->RetireCalcs();
    const settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const TdmPensionMonthlyValuesPrint& data = page->PrintData();
    EXPECT_EQ(data.ReportTitle(),
              QStringLiteral("Estimated %1 Retirement Needs and Incomes").arg(TdmPensionMonthlyValuesPrint::PeriodText()));
    // A cell as the report reads it, from the pipeline of the account values.
    report::JitPipeline* values = data.Pipeline(QStringLiteral("plPMVActValues"));
    auto printedCell = [&](int aColumn, int aRow) {
        const TRetireActGroupRecordInfoList& groups = data.ActGroupInfo();
        for (int g = 0; g < groups.Count(); ++g) {
            const TRetireActGroupRecordInfo& info = groups.Items(g);
            if (aColumn < info.PrevColumnCount || aColumn >= info.PrevColumnCount + info.ColumnCount)
                continue;
            const int before = g == 0 ? 0 : groups.Items(g - 1).AccumValueCount;
            values->moveTo(before + aRow * info.ColumnCount + aColumn - info.PrevColumnCount);
            return values->fieldValue(QStringLiteral("Value")).toString();
        }
        return QStringLiteral("no group");
    };
    printedCell(0, 0); // the print data follows the projection's current periods
    engine::TRetireValuesTimePeriods& periods = DisplayedPeriods(calcs, cfg.GridDisplayValues);
    ASSERT_GT(periods.Count(), 10);

    // Every account column prints what the grid on the page shows for that account, row by row.
    TRetireGridBaseColumns gridColumns;
    BuildMonthlyValuesLayout(calcs, periods, TMonthlyValuesLayoutOptions(), gridColumns);
    int accountColumns = 0;
    for (int k = 0; k < data.AccountValueItems().Count(); ++k) {
        const auto* printed = dynamic_cast<const TRetireRecordBaseAccountColumn*>(&data.AccountValueItems().Items(k));
        if (!printed || printed->ActType == TRetireGridReportActType::rarSideFund)
            continue;
        const bool balance = dynamic_cast<const TRetireReportRecordActBalance*>(printed) != nullptr;
        const TRetireGridValueBase* shown = nullptr;
        for (int i = 0; i < gridColumns.Count() && !shown; ++i)
            if (gridColumns.Items(i).Act() == printed->Account() && gridColumns.Items(i).IsBalance() == balance &&
                (balance || dynamic_cast<const TRetireGridActIncome*>(&gridColumns.Items(i))))
                shown = &gridColumns.Items(i);
        ASSERT_NE(shown, nullptr) << printed->ActName().toStdString();
        ++accountColumns;
        for (int r = 0; r < periods.Count(); ++r) {
            const QVariant v = shown->GetValue(r);
            EXPECT_EQ(printedCell(k, r), v.isNull() ? QString() : ryCell(v.value<core::Money>()))
                << printed->ActName().toStdString() << " row " << r;
        }
    }
    EXPECT_GE(accountColumns, 3) << "the client's plan with its balance and the Social Security incomes";

    // Each period prints on one line with its need, total income and shortfall.
    const QStringList lines = testsupport::PdfTextOf(gridPdf).split(QLatin1Char('\n'));
    for (int r : {0, 1, periods.Count() - 1}) {
        const engine::TRetireValuesTimePeriod& p = periods.Items(r);
        const QString line = ryLineOf(lines, core::FormatDateTime(QStringLiteral("m/yyyy"), p.Date()));
        ASSERT_FALSE(line.isEmpty()) << r;
        const core::Money income = p.IncomeByAccountType(engine::TRetireAccountTypes{}, {}, {}, engine::TRetireIncomeTaxType::rittAfterTax,
                                                         cfg.PrintGridIncludeExcessIncome);
        for (core::Money m : {p.GetNeed(TClientSpouse::csClient), p.GetNeed(TClientSpouse::csSpouse), income, p.Shortfall()})
            if (m > core::Money())
                EXPECT_TRUE(line.contains(ryCell(m))) << line.toStdString() << " lacks " << ryCell(m).toStdString();
    }
    for (const QString& caption : {QStringLiteral("Balance"), QStringLiteral("Shortfall"), data.ReportTitle()})
        EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(caption)) << caption.toStdString();

    // The summary: one line per period, the need, the total income and the shortfall.
    const QByteArray summaryPdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1467"));
    ASSERT_FALSE(summaryPdf.isEmpty());
    keep(summaryPdf, QStringLiteral("gap_retire_years_summary.pdf"));
    const QString summary = testsupport::PdfTextOf(summaryPdf);
    EXPECT_TRUE(summary.contains(data.SummaryReportTitle()));
    EXPECT_TRUE(summary.contains(QStringLiteral("Needed")));
    const QStringList summaryLines = summary.split(QLatin1Char('\n'));
    report::JitPipeline* summaryValues = data.Pipeline(QStringLiteral("plPMSummaryValues"));
    const int summaryColumns = data.SummaryClms().Count();
    ASSERT_EQ(summaryColumns, 5) << "date, ages, need, income, shortfall";
    summaryValues->moveTo(1);
    const QString firstAges = summaryValues->fieldValue(QStringLiteral("Value")).toString();
    engine::TRetireValuesTimePeriods& summaryPeriods = DisplayedPeriods(calcs, cfg.GridDisplayValues);
    EXPECT_EQ(firstAges, QStringLiteral("64/61")) << "the spouse works on at 61, as the chart shows";
    core::Money printedShortfall;
    for (int r = 0; r < summaryPeriods.Count(); ++r) {
        const engine::TRetireValuesTimePeriod& p = summaryPeriods.Items(r);
        summaryValues->moveTo(r * summaryColumns + 1);
        const QString line = ryLineOf(summaryLines, core::FormatDateTime(QStringLiteral("m/yyyy"), p.Date()));
        ASSERT_FALSE(line.isEmpty()) << r << "\n" << summary.toStdString();
        const core::Money income = p.IncomeByAccountType(engine::TRetireAccountTypes{}, {}, {}, engine::TRetireIncomeTaxType::rittAfterTax,
                                                         cfg.PrintGridIncludeExcessIncome);
        EXPECT_EQ(line.simplified().toStdString(), (QStringList{core::FormatDateTime(QStringLiteral("m/yyyy"), p.Date()),
                                                                summaryValues->fieldValue(QStringLiteral("Value")).toString(),
                                                                ryCell(p.TotalNeed()), ryCell(income), ryCell(p.Shortfall())})
                                                       .join(QLatin1Char(' '))
                                                       .simplified()
                                                       .toStdString());
        printedShortfall += p.Shortfall() > core::Money() ? p.Shortfall() : core::Money();
    }
    EXPECT_GT(printedShortfall, core::Money()) << "the household falls short in some years";
}

TEST_F(RetirementYearsPageTest, ASingleClientsGridPrintsOneAgeColumnAndTheWholeNeed)
{
    auto w = openHousehold(false);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const auto keptAge = cfg.RetireYearsGridAgeOption;
    cfg.RetireYearsGridAgeOption = settings::TRetireYearsGridRowHeaderAgeConfig::ryghacClientSpouseTwoClms;
    TdmPensionMonthlyValuesPrint& data = page->PrintData();
    data.PreparePrint([](const QVariant&, core::TQARNReportInfo& aInfo) {
        aInfo.ReportFound = aInfo.ReportSelected = true;
        aInfo.PrintableWidth = 7.5;
    });
    cfg.RetireYearsGridAgeOption = keptAge;
    EXPECT_DOUBLE_EQ(data.AvailableWidth(), 7.0625);
    const TRetireRecordReportBaseColumnList& rows = data.RecordDescripClms();
    ASSERT_EQ(rows.Count(), 3) << "date, the client's age, the need";
    EXPECT_EQ(rows.Items(1).Header3, QStringLiteral("Age"));
    EXPECT_TRUE(rows.Items(1).RightLine) << "the only age column closes the ages";
    EXPECT_EQ((QStringList{rows.Items(2).Header1, rows.Items(2).Header2, rows.Items(2).Header3}),
              (QStringList{QStringLiteral("Average"), QStringLiteral("Monthly"), QStringLiteral("Needed")}));
    report::JitPipeline* config = data.Pipeline(QStringLiteral("plRYGConfig"));
    config->moveTo(0);
    EXPECT_EQ(config->fieldValue(QStringLiteral("RowDescripClmCount")).toInt(), 3);
    const TRetireRecordReportBaseColumnList& summary = data.SummaryClms();
    ASSERT_EQ(summary.Count(), 5);
    EXPECT_EQ((QStringList{summary.Items(2).Header1, summary.Items(2).Header2, summary.Items(2).Header3}),
              (QStringList{QString(), QStringLiteral("Average Monthly Income Values"), QStringLiteral("Needed")}));
}

TEST_F(RetirementYearsPageTest, ANarrowPageSplitsTheAccountColumnsIntoGroupsThatKeepEachAccountWhole)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    page->BeforePrint([](const QVariant& aId, core::TQARNReportInfo& aInfo) {
        aInfo.ReportSelected = aId.toString() == QStringLiteral("1364");
        aInfo.PrintableWidth = 10;
    });
    TdmPensionMonthlyValuesPrint& data = page->PrintData();
    const int rows = DisplayedPeriods(w->RetireCalcs(), settings::Config()->Get<settings::TPensionConfig>().GridDisplayValues).Count();
    const TRetireRecordBaseActColumns& columns = data.AccountValueItems();
    double rowWidth = 0;
    for (const auto& c : data.RecordDescripClms())
        rowWidth += c->Width();
    EXPECT_EQ(data.AvailableWidth(), 10 - 0.4375);
    ASSERT_EQ(data.ActGroupInfo().Count(), 1) << "the household fits one page width";

    // Room for the row descriptions and two columns: the plan's income and balance stay together.
    data.LayoutColumns(rows, true, false, rowWidth + 1.7);
    const TRetireActGroupRecordInfoList& groups = data.ActGroupInfo();
    ASSERT_GE(groups.Count(), 3);
    EXPECT_EQ(groups.ColumnCount(), columns.Count());
    int prev = 0;
    for (int g = 0; g < groups.Count(); ++g) {
        const TRetireActGroupRecordInfo& info = groups.Items(g);
        EXPECT_EQ(info.PrevColumnCount, prev);
        EXPECT_EQ(info.PrevRecordCount, g * rows);
        EXPECT_LE(info.ClmsTotalWidth, rowWidth + 1.7 + 1e-6);
        EXPECT_TRUE(info.ClmWidthsCommaText.startsWith(QString::asprintf("%.4f", rowWidth)))
            << "each group prints after the row descriptions";
        prev += info.ColumnCount;
    }
    for (int c = 1; c < columns.Count(); ++c)
        if (columns.Items(c).HasSameClmGroup(false, columns.Items(c - 1)))
            EXPECT_EQ(columns.Items(c).GroupIdx, columns.Items(c - 1).GroupIdx) << columns.Items(c).ActName().toStdString();
    // Each group's third header line starts with the row descriptions' captions.
    const TReirtActGroupHeaderInfoList& line3 = data.GroupHeaderLine(3);
    EXPECT_EQ(line3.GroupColumnWidths.size(), groups.Count());
    for (int g = 0; g < groups.Count(); ++g) {
        int first = 0;
        while (first < line3.Count() && line3.Items(first).GroupIdx != g)
            ++first;
        ASSERT_LT(first, line3.Count());
        EXPECT_EQ(line3.Items(first).Caption, data.RecordDescripClms().Items(0).Header3) << g;
    }

    // The records of the second group: their rows, the last with the group's bottom line.
    report::JitPipeline* records = data.Pipeline(QStringLiteral("plPMVRecords"));
    ASSERT_EQ(records->recordCount(), groups.Count() * rows);
    records->moveTo(rows + 3);
    EXPECT_EQ(records->fieldValue(QStringLiteral("RowNo")).toInt(), 4);
    EXPECT_EQ(records->fieldValue(QStringLiteral("GroupIdx")).toInt(), 1);
    EXPECT_FALSE(records->fieldValue(QStringLiteral("BottomLine")).toBool());
    records->moveTo(2 * rows - 1);
    EXPECT_TRUE(records->fieldValue(QStringLiteral("BottomLine")).toBool());
    // The values of a row of the second group are that group's columns for that row.
    report::JitPipeline* values = data.Pipeline(QStringLiteral("plPMVActValues"));
    const TRetireActGroupRecordInfo& second = groups.Items(1);
    const int j = groups.Items(0).AccumValueCount + 2 * second.ColumnCount;
    values->moveTo(j);
    EXPECT_EQ(values->fieldValue(QStringLiteral("RecIdx")).toInt(), rows + 2);
    EXPECT_EQ(values->fieldValue(QStringLiteral("Value")).toString(), columns.Items(second.PrevColumnCount).GetValue(2));
}

// A long account name over its one column prints whole (wrapped over two lines) where the page has
// room beside its block of columns: the column takes the room its name needs, the block still fits
// the page, and nothing goes to the legend of shortened names.
TEST_F(RetirementYearsPageTest, LongAccountNamesPrintWholeWhereThePageHasRoom)
{
    auto w = openHousehold(true);
    const QString name = QStringLiteral("Rental Income from the Lakeside Property");
    w->RetireCalcs().KnownIncomeActs().AddAccount(1, name, engine::TRetireActOwner::raoClient, core::Money::fromDouble(1200), 12, 2, 2,
                                                  true, engine::TKnownIncomeStarting::kisOwnerRetire, 0,
                                                  engine::TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
    w->RetireCalcs().Invalidate();
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1364"));
    keep(pdf, QStringLiteral("gap_retire_years_grid_long_name.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    const TdmPensionMonthlyValuesPrint& data = page->PrintData();
    ASSERT_EQ(data.ActGroupInfo().Count(), 1) << "the household fits one page width";
    const TRetireRecordBaseActColumns& columns = data.AccountValueItems();
    int rental = -1;
    for (int c = 0; c < columns.Count(); ++c)
        if (columns.Items(c).ActName() == name)
            rental = c;
    ASSERT_GE(rental, 0);
    EXPECT_GT(columns.Items(rental).Width(), 0.8 + 1e-6) << "the name's column takes the page's room beyond its own 0.8 inch";
    EXPECT_LE(data.ActGroupInfo().Items(0).ClmsTotalWidth, data.AvailableWidth() + 1e-6) << "within the page";
    const reports::TNamedTruncatedNames* shortened = reports::NamedTruncatedNames().GetByName(QStringLiteral("RetireGrid"));
    if (shortened)
        for (int i = 0; i < shortened->TruncatedNames().Count(); ++i)
            ADD_FAILURE() << "shortened: " << shortened->TruncatedNames().Items(i)->OriginalName.toStdString();
    const QString words = text.simplified();
    for (const QString& half : {QStringLiteral("Rental Income from"), QStringLiteral("Lakeside Property")})
        EXPECT_TRUE(words.contains(half)) << half.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Rental Income..."))) << text.toStdString();
}

// A special expense's long name over its row-description column prints whole on two lines where
// the page has room: the column takes what the widest block of account columns leaves, the blocks
// stay as they were, and nothing goes to the legend of shortened names.
TEST_F(RetirementYearsPageTest, LongSpecialExpenseNamesPrintWholeWhereThePageHasRoom)
{
    auto w = openHousehold(true);
    const QString name = QStringLiteral("Long-Term Care Insurance for the Lakeside Home");
    engine::TRetireNeedBase* model = w->RetireCalcs().RetireValues().IncomeModels().ActiveModel();
    ASSERT_NE(model, nullptr);
    engine::TSpecialExpenseItem item;
    item.ID = 7;
    item.Name = name;
    item.Freq = engine::TSpecialExpenseFreq::sefMonthly;
    item.StartMethod = engine::TSpecialExpenseStartMethod::resmAge;
    item.StartAge = 66;
    item.EndMethod = engine::TSpecialExpenseEndMethod::seemNumYears;
    item.EndYears = 10;
    item.Value = core::Money::fromDouble(400);
    model->CustomExpenses().Add(item);
    w->RetireCalcs().Invalidate();
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    const auto kept = cfg.ShowSpecialExpenses;
    cfg.ShowSpecialExpenses = settings::TShowSpecialExpenses::sseColumnPerExpense;
    auto* page = pageOf<TfrmDBCalcRetirementYears>(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1364"));
    cfg.ShowSpecialExpenses = kept;
    keep(pdf, QStringLiteral("gap_retire_years_grid_long_expense.pdf"));
    const QString text = testsupport::PdfTextOf(pdf);
    const TdmPensionMonthlyValuesPrint& data = page->PrintData();
    const TRetireRecordReportBaseColumnList& rows = data.RecordDescripClms();
    int expense = -1;
    for (int c = 0; c < rows.Count(); ++c)
        if (rows.Items(c).Header3 == name)
            expense = c;
    ASSERT_GE(expense, 0) << "a column of its own";
    EXPECT_GT(rows.Items(expense).Width(), rows.Items(expense).DefaultWidth() + 1e-6);
    for (int g = 0; g < data.ActGroupInfo().Count(); ++g)
        EXPECT_LE(data.ActGroupInfo().Items(g).ClmsTotalWidth, data.AvailableWidth() + 1e-6) << "block " << g << " within the page";
    const reports::TNamedTruncatedNames* shortened = reports::NamedTruncatedNames().GetByName(QStringLiteral("RetireGrid"));
    if (shortened)
        for (int i = 0; i < shortened->TruncatedNames().Count(); ++i)
            ADD_FAILURE() << "shortened: " << shortened->TruncatedNames().Items(i)->OriginalName.toStdString();
    const QString words = text.simplified();
    for (const QString& half : {QStringLiteral("Long-Term Care Insurance"), QStringLiteral("Lakeside Home")})
        EXPECT_TRUE(words.contains(half)) << half.toStdString() << "\n" << text.toStdString();
}

TEST_F(RetirementYearsPageTest, TheAdvancedWindowBandsTheYearsWhereTheWithdrawalOrderChanges)
{
    auto w = openHousehold(true);
    // Only the advanced window offers the highlight; Quick Gap's own page is the basic one.
    std::unique_ptr<TfrmDBCalcBaseFrame> made(
        TfrmDBCalcRetirementYears::ClassInfo()->Create(w.get(), &w->DBCalcs(), w->RetireCalcs(), w->PensionData(), true));
    auto* page = dynamic_cast<TfrmDBCalcRetirementYears*>(made.get());
    ASSERT_NE(page, nullptr);
    page->LoadSettings();
    page->LoadData();
    page->resize(1100, 760);
    page->show();
    page->SetValuesView(TRetirementValuesView::rvvIncomes);
    page->SetVertAxis(TRetireChartVertAxis::rvAnnual);
    settle();
    engine::TRetireCalcs& calcs = w->RetireCalcs();
    engine::TRetireActDistMgr& mgr = calcs.RetireValues().DistMgr();
    const int start = core::YearOf(calcs.RetireStartDate());
    const QStringList names = page->DistPriority().Names();
    mgr.TaxNeutral.SetOrder(0, names);
    mgr.TaxNeutral.SetOrder(start + 4, names);
    page->HighlightActDistChanges()->setChecked(true);
    settle();

    engine::TRetireValuesTimePeriods& periods = page->GetChartPeriods();
    const int first = periods.GetStartOfYearIdx(start), later = periods.GetStartOfYearIdx(start + 4);
    ASSERT_GE(first, 0);
    ASSERT_GT(later, first);
    std::vector<int> banded;
    for (QAbstractSeries* s : page->Chart1()->series())
        if (auto* band = qobject_cast<QAreaSeries*>(s)) {
            EXPECT_EQ(band->color(), TfrmDBCalcRetirementYears::kDistOrderBandColour);
            const QList<QPointF> top = band->upperSeries()->points();
            ASSERT_EQ(top.size(), 2);
            EXPECT_NEAR(top[1].x() - top[0].x(), 0.8, 1e-9);
            EXPECT_GT(top[0].y(), 0) << "the band reaches the top of the chart";
            banded.push_back(static_cast<int>(std::lround((top[0].x() + top[1].x()) / 2)));
        }
    std::sort(banded.begin(), banded.end());
    EXPECT_EQ(banded, (std::vector<int>{first, later})) << "the order at retirement and the later change, no other period";
    EXPECT_TRUE(page->Chart1()->series().indexOf(barsOf(page->Chart1())) > 0) << "the bands lie behind the bars";
    look(*page, QStringLiteral("retirement_years_order_bands.png"));

    page->HighlightActDistChanges()->setChecked(false);
    settle();
    for (QAbstractSeries* s : page->Chart1()->series())
        EXPECT_EQ(qobject_cast<QAreaSeries*>(s), nullptr) << "no bands without the highlight";
    mgr.ClearCustomOrdering();
}

} // namespace
} // namespace qarn::quickgap
