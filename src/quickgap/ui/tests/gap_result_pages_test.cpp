// The Overview, Option Values at Various Ages, DB Account Income and Retirement Solutions pages
// as the adviser meets them: their option panels, the option-values grid's groups, their fixed
// texts and what the Overview prints.
#include "clients/ui/calculate_form.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/chart_statement.h"
#include "core/ui/depth_chart.h"
#include "core/ui/report_graphics.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_person.h"
#include "painted_image.h"
#include "plans/pension_plan.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/monthly_values_columns.h"
#include "quickgap/monthly_values_layout.h"
#include "quickgap/ui/account_retire_values_page.h"
#include "quickgap/ui/act_accumulation_page.h"
#include "quickgap/ui/average_values_page.h"
#include "quickgap/ui/db_option_at_ages_page.h"
#include "quickgap/ui/db_plan_value_page.h"
#include "quickgap/ui/overview_value_grid.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/retirement_years_page.h"
#include "quickgap/ui/savings_analysis_page.h"
#include "result_pages_fixture.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QValueAxis>

#include <functional>
#include <set>

namespace qarn::quickgap {
namespace {

class GapResultPagesTest : public ResultPagesFixture {
protected:
    // The household's Average Values page on a 1280 by 720 window with the inputs open.
    template <typename Window> static TfrmDBCalcAverageValues* showAverageValuesAt1280(Window& w)
    {
        w.resize(1280, 720);
        for (QTabWidget* tabs : w.template findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QStringLiteral("Average Values"))
                    tabs->setCurrentIndex(i);
        settle();
        return w.template findChild<TfrmDBCalcAverageValues*>();
    }
};

// A screen capture offers, after the window and its inputs, the part of the shown page that
// the page names: its chart or its grid by the tab shown.
TEST_F(GapResultPagesTest, AScreenCaptureOffersThePartOfThePageShown)
{
    auto w = openTeacherHousehold();
    const struct {
        TfrmDBCalcBaseFrameClass Page;
        int Tab; // -1: the page has no tabs
        const char* Description;
    } cases[] = {
        {TfrmDBCalcDBOptionAtAges::ClassInfo(), -1, "Options at Ages"},
        {TfrmDBCalcRetirementYears::ClassInfo(), 0, "Retirement Years (Chart)"},
        {TfrmDBCalcRetirementYears::ClassInfo(), 1, "Retirement Years (Grid)"},
        {TfrmDBCalcAverageValues::ClassInfo(), -1, "Average Values"},
        {TframeActAccumulationValues::ClassInfo(), 0, "Account Accumulations (Chart)"},
        {TframeActAccumulationValues::ClassInfo(), 1, "Account Accumulations (Grid)"},
        {TfrmAccountValuesAtRetirement::ClassInfo(), -1, "Accounts at Retirement"},
        {TfrmPensionOverview::ClassInfo(), -1, "Overview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        w->ShowCalcPage(c.Page);
        settle();
        TfrmDBCalcBaseFrame* page = w->CreateCalcPage(c.Page);
        ASSERT_NE(page, nullptr);
        if (c.Tab >= 0) {
            auto* tabs = page->findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            tabs->setCurrentIndex(c.Tab);
            settle();
        }
        clients::TCaptureList captures;
        w->GetCapture(captures);
        ASSERT_EQ(captures.Count(), 3);
        EXPECT_EQ(captures[2].Description, QString::fromLatin1(c.Description));
        EXPECT_TRUE(captures[2].Handle == page || page->isAncestorOf(captures[2].Handle));
    }
}

// The panels beside the pages hide themselves again once the adviser works elsewhere.
TEST_F(GapResultPagesTest, OptionPanelsHideWhenTheFocusLeavesThem)
{
    auto w = openTeacherHousehold();
    QApplication::setActiveWindow(w.get());
    const struct {
        const char* Name;
        std::function<TfrmDBCalcBaseFrame*(TfrmQuickGap&)> Page;
        const char* Button;
        const char* Panel;
    } cases[] = {
        {"Overview", [this](TfrmQuickGap& q) -> TfrmDBCalcBaseFrame* { return pageOf<TfrmPensionOverview>(q); }, "btnConfig", "dpnlConfig"},
        {"Option Values", [this](TfrmQuickGap& q) -> TfrmDBCalcBaseFrame* { return pageOf<TfrmDBCalcDBOptionAtAges>(q); },
         "btnDisplayOptions", "dpnlDisplayOptions"},
        {"Retirement Solutions", [this](TfrmQuickGap& q) -> TfrmDBCalcBaseFrame* { return pageOf<TfrmDBCalcSavingsAnalysis>(q); },
         "btnChartConfig", "dpnlChartConfig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmDBCalcBaseFrame* page = c.Page(*w);
        ASSERT_NE(page, nullptr);
        w->ShowCalcPage(page->PageClass());
        settle();
        auto* button = page->findChild<QToolButton*>(QLatin1String(c.Button));
        auto* panel = page->findChild<QScrollArea*>(QLatin1String(c.Panel));
        ASSERT_TRUE(button && panel);
        ASSERT_TRUE(button->isVisible());
        button->click();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
        // The page's own controls outside the panel.
        QWidget* outside = nullptr;
        for (QWidget* e : page->findChildren<QWidget*>())
            if (e->isVisible() && e->focusPolicy() != Qt::NoFocus && !panel->isAncestorOf(e) && e != panel && e != button) {
                outside = e;
                break;
            }
        ASSERT_NE(outside, nullptr);
        outside->setFocus();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(button->isChecked());
        // And it opens again from its button.
        button->click();
        EXPECT_TRUE(panel->isVisible());
        button->click();
        EXPECT_FALSE(panel->isVisible());
    }
}

// The groups of the option-values grid fold away under their captions and open again, one by
// one from the caption or all at once from the grid's menu.
TEST_F(GapResultPagesTest, TheOptionValueGroupsFoldAndOpen)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TfrmDBCalcDBOptionAtAges>(*w);
    ASSERT_NE(page, nullptr);
    QTableWidget* grid = page->Grid();
    std::vector<int> captions;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->columnSpan(r, 0) > 1)
            captions.push_back(r);
    ASSERT_GE(captions.size(), 2u);
    ASSERT_GT(captions[1], captions[0] + 1);
    auto hiddenRows = [grid] {
        int n = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            n += grid->isRowHidden(r) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(hiddenRows(), 0);
    emit grid->cellClicked(captions[0], 0);
    EXPECT_FALSE(page->GroupExpanded(captions[0]));
    EXPECT_EQ(hiddenRows(), captions[1] - captions[0] - 1) << "the first group's rows only";
    EXPECT_FALSE(grid->isRowHidden(captions[1]));
    emit grid->cellClicked(captions[0], 0);
    EXPECT_EQ(hiddenRows(), 0);
    const QList<QAction*> menu = grid->actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("Expand All"));
    EXPECT_EQ(menu[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("Collapse All"));
    menu[1]->trigger();
    EXPECT_EQ(hiddenRows(), grid->rowCount() - static_cast<int>(captions.size())) << "only the captions are left";
    menu[0]->trigger();
    EXPECT_EQ(hiddenRows(), 0);
    // A new calculation shows every group open.
    menu[1]->trigger();
    page->UpdateDisplayValues(TClientSpouse::csClient);
    EXPECT_EQ(hiddenRows(), 0);
}

// The pages' fixed sentences as the adviser reads them.
TEST_F(GapResultPagesTest, TheFixedTextsAreSpelledRight)
{
    auto w = openHousehold(false);
    auto texts = [](QWidget* aPage) {
        QStringList out;
        for (const QLabel* l : aPage->findChildren<QLabel*>())
            out << l->text();
        return out.join(QLatin1Char('\n'));
    };
    auto* income = pageOf<TfrmDBCalcDBPlanValue>(*w);
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->ErrorMessage()->text(), QStringLiteral("This analysis is only available for defined benefit plans."));
    auto* ages = pageOf<TfrmDBCalcDBOptionAtAges>(*w);
    ASSERT_NE(ages, nullptr);
    EXPECT_TRUE(texts(ages).contains(QStringLiteral("up to nine additional years can be displayed.")));
    auto* solutions = pageOf<TfrmDBCalcSavingsAnalysis>(*w);
    ASSERT_NE(solutions, nullptr);
    EXPECT_TRUE(texts(solutions).contains(QStringLiteral("if the DB plan has more options than the number entered below.")));
    auto* overview = pageOf<TfrmPensionOverview>(*w);
    ASSERT_NE(overview, nullptr);
    EXPECT_NE(overview->ViewOption(QStringLiteral("Additional Savings Needed Starting Today")), nullptr);
}

// A plan crediting a percent for each year of service prints that yearly percent beside the years,
// as the Overview shows it: FAS x yearly percent x years gives the annual value.
TEST_F(GapResultPagesTest, TheOverviewReportMultipliesTheYearlyCreditingByTheYears)
{
    auto w = openTeacherHousehold();
    engine::TDBAccount* db = w->RetireCalcs().Client().DBAct();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->UseAnnualCrediting() && !db->MaxPercentCreditingUsed());
    const QString yearly = core::TrimmedPercent(db->AnnualCrediting(), 4);
    const QString total = core::TrimmedPercent(db->CreditingValue(), 4);
    ASSERT_NE(yearly, total);
    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1734"))).simplified();
    const QString line = QStringLiteral("Percent Crediting ") + yearly + QStringLiteral(" Years of Service Used");
    EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(total)) << total.toStdString();
}

// Cost of waiting when no month is left to save in (the first retirement is this month): the bar
// keeps its caption ("Start Today", "N/A") and the plot area says why it has no bars, flat also
// with "View 3-D"; with months left the bars and their scale show and nothing is stated.
TEST_F(GapResultPagesTest, ACostOfWaitingWithNoMonthLeftSaysSoInsteadOfAnEmptyFrame)
{
    struct Case {
        const char* name;
        bool monthsLeft;
    };
    for (const Case& c : {Case{"months left", true}, Case{"retiring this month", false}}) {
        SCOPED_TRACE(c.name);
        auto w = openHousehold(false);
        if (!c.monthsLeft)
            setBirthDate(*w, TClientSpouse::csClient, core::EncodeDate(1955, 4, 12)); // 64 in 2019
        auto* page = pageOf<TfrmDBCalcSavingsAnalysis>(*w);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetActiveComparison(), TRetireSavingsSolution::cvWaiting);
        page->View3DBox()->setChecked(true);
        page->UpdateDisplay(false);
        settle();
        QChart* chart = page->Chart();
        const QString statement = core::ChartStatement(chart);
        auto* scale = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        ASSERT_NE(scale, nullptr);
        ASSERT_FALSE(page->Scenario().Bars.empty());
        if (c.monthsLeft) {
            EXPECT_TRUE(statement.isEmpty()) << statement.toStdString();
            EXPECT_TRUE(scale->isVisible());
            EXPECT_TRUE(page->DepthChart()->isVisibleTo(page)) << "the bars drawn with depth";
            continue;
        }
        EXPECT_EQ(statement, QStringLiteral("No month is left before retirement to save in, so there is nothing to wait for."));
        EXPECT_FALSE(scale->isVisible()) << "no scale for bars that are not there";
        EXPECT_TRUE(page->Scenario().Bars[0].Label == QStringLiteral("Start Today") && page->Scenario().Bars[0].NotApplicable);
        auto* captions = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        ASSERT_NE(captions, nullptr);
        core::TChartCategoryLabels* fitted = core::TChartCategoryLabels::Of(captions);
        ASSERT_NE(fitted, nullptr);
        const QString caption = fitted->ShownTexts().join(QLatin1Char('|'));
        EXPECT_TRUE(caption.contains(QStringLiteral("Start Today")) && caption.contains(QStringLiteral("N/A"))) << caption.toStdString();
        EXPECT_FALSE(page->DepthChart()->isVisibleTo(page)) << "nothing to draw with depth: the flat chart states it";
        QGraphicsTextItem* said = nullptr;
        for (QGraphicsItem* item : chart->childItems())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->toPlainText() == statement)
                said = text;
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->isVisible());
        EXPECT_TRUE(chart->plotArea().contains(said->mapRectToParent(said->boundingRect())))
            << "the statement stands whole inside the plot area";
        look(*page, QStringLiteral("cost_of_waiting_stated.png"));
    }
}

// A bar of Retirement Solutions clicked as the adviser clicks it (pressed and released over it)
// adopts its value: the page recalculates and draws its chart anew once the click is over, and
// the program goes on, for each comparison whose bars take clicks.
TEST_F(GapResultPagesTest, ClickingASolutionsBarAdoptsItsValueOnceTheClickIsOver)
{
    using S = TRetireSavingsSolution;
    auto w = openHousehold(false);
    // The page as its tab shows it: the window recalculates the page shown.
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Retirement Solutions"))
                tabs->setCurrentIndex(i);
    settle();
    auto* page = w->findChild<TfrmDBCalcSavingsAnalysis*>();
    ASSERT_NE(page, nullptr);
    for (S c : {S::cvInflation, S::cvRetireAge, S::cvAddSavingsRetireROR}) {
        SCOPED_TRACE(static_cast<int>(c));
        ASSERT_GE(page->ComparisonCombo()->findData(static_cast<int>(c)), 0);
        page->SetActiveComparison(c);
        page->UpdateDisplay(false);
        settle();
        const int bars = static_cast<int>(page->Scenario().Bars.size());
        ASSERT_GT(bars, 1);
        int taken = 0;
        for (int i = bars - 1; i >= 0; --i) {
            QChart* chart = page->Chart();
            auto* view = page->findChild<QChartView*>();
            ASSERT_TRUE(view && view->chart() == chart);
            auto* series = qobject_cast<QAbstractBarSeries*>(chart->series().value(0));
            ASSERT_NE(series, nullptr);
            int set = -1;
            for (int k = 0; k < series->count() && set < 0; ++k)
                if (series->barSets().at(k)->at(i) > 0)
                    set = k;
            if (set < 0)
                continue; // nothing to click on
            clickBar(*view, *series, set, i);
            taken += page->Chart() != chart ? 1 : 0;
        }
        EXPECT_GT(taken, 0) << "a click was taken and the chart drawn anew";
        EXPECT_EQ(page->GetActiveComparison(), c);
    }
}

// The balances written over the Accounts at Retirement bars read in the money form ("$355,539",
// never "$355539"), and go when the legend names the bars of their own colours.
TEST_F(GapResultPagesTest, AccountBalancesOverTheBarsReadInTheMoneyForm)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmAccountValuesAtRetirement>(*w);
    ASSERT_NE(page, nullptr);
    page->SetChartType(true);
    page->EachDiffColor()->setChecked(false);
    page->UpdateDisplay(false);
    settle();
    auto shownTexts = [&] {
        QStringList texts;
        for (QGraphicsItem* item : page->Chart()->scene()->items()) {
            if (!item->isVisible())
                continue;
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
                texts << t->toPlainText();
            else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                texts << t->text();
        }
        return texts;
    };
    const QStringList texts = shownTexts();
    const TAccountValuesAtRetirement& v = page->Values();
    ASSERT_FALSE(v.Points.empty());
    for (const TRetireBalancePoint& p : v.Points) {
        ASSERT_GE(p.Value, 1000) << "a balance with thousands";
        const QString balance = core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(p.Value)});
        EXPECT_TRUE(texts.contains(balance)) << balance.toStdString() << " in " << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("$%1").arg(static_cast<qint64>(p.Value))))
            << texts.join(QStringLiteral(" | ")).toStdString();
    }
    page->EachDiffColor()->setChecked(true);
    settle();
    for (const TRetireBalancePoint& p : v.Points)
        EXPECT_FALSE(shownTexts().contains(core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(p.Value)})))
            << "the legend names the bars";
    look(*page, QStringLiteral("accounts_at_retirement_values.png"));
}

// "View 3-D" of the Retirement Solutions chart: the bars with depth in the flat chart's place, on
// screen and in the report's picture, and the choice kept with the page's settings.
// On a 1280 by 800 screen with the inputs open, the Average Values bars' names show whole, the
// shortfall's note among them.
TEST_F(GapResultPagesTest, AverageValuesNamesAreWholeAt1280Pixels)
{
    auto w = openHousehold(true);
    TfrmDBCalcAverageValues* page = showAverageValuesAt1280(*w);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ASSERT_GT(page->Values().AvgShortfall, core::Money()) << "the household falls short";
    QStringList names;
    for (QGraphicsItem* item : page->Chart()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            names << text->toPlainText();
    const QString all = names.join(QStringLiteral(" | "));
    EXPECT_TRUE(all.simplified().contains(QStringLiteral("of monthly income needed."))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("..."))) << all.toStdString();
}

// The printed Average Values page tells the income types' shares under the chart as the page
// does; on a 1280 pixel screen with the inputs open the pie's legend names every account whole.
TEST_F(GapResultPagesTest, AverageValuesPrintTheIncomeTypesAndThePieNamesEveryAccountWhole)
{
    auto w = openHousehold(true);
    TfrmDBCalcAverageValues* page = showAverageValuesAt1280(*w);
    ASSERT_NE(page, nullptr);
    const QString shares = page->SubFooter();
    ASSERT_TRUE(shares.startsWith(QStringLiteral("Of the Income "))) << shares.toStdString();
    ASSERT_TRUE(w->PreparePrint());
    const QString printed = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1371"))).simplified();
    EXPECT_TRUE(printed.contains(shares)) << printed.toStdString();

    page->PieButton()->setChecked(true);
    settle();
    QStringList names;
    for (QGraphicsItem* item : page->Chart()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            names << text->toPlainText();
    ASSERT_GE(page->PointNames().size(), 3);
    for (const QString& name : page->PointNames())
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << "\n" << names.join(QStringLiteral(" | ")).toStdString();
    look(*page, QStringLiteral("average_values_pie_1280.png"));
}

TEST_F(GapResultPagesTest, RetirementSolutionsView3DShowsAndPrintsDepthAndIsKept)
{
    auto w = openHousehold(false);
    auto printed = [](TfrmDBCalcSavingsAnalysis& aPage) {
        core::TQARNReportGraphics graphics;
        core::TQARNReportGraphic* g = graphics.Add(QStringLiteral("Gap_SavingsAnalysis"), QRect(0, 0, 800, 500));
        EXPECT_TRUE(aPage.GetReportGraphic(*g));
        return test::PictureImage(g->Metafile());
    };
    auto* page = pageOf<TfrmDBCalcSavingsAnalysis>(*w);
    ASSERT_NE(page, nullptr);
    auto* flatView = page->findChild<QChartView*>(QStringLiteral("chrtSavingsNeeded"));
    ASSERT_NE(flatView, nullptr);
    ASSERT_FALSE(page->View3DBox()->isChecked());
    EXPECT_TRUE(page->DepthChart()->isHidden());
    const QImage flat = printed(*page);
    page->View3DBox()->click();
    EXPECT_TRUE(flatView->isHidden());
    EXPECT_FALSE(page->DepthChart()->isHidden());
    EXPECT_EQ(page->DepthChart()->Series().size(), page->Scenario().Bars.size());
    const QImage depth = printed(*page);
    EXPECT_FALSE(test::IsBlank(depth));
    EXPECT_NE(depth, flat);
    // Another comparison is drawn with depth too.
    page->ComparisonCombo()->setCurrentIndex(page->ComparisonCombo()->count() - 1);
    EXPECT_EQ(page->DepthChart()->Series().size(), page->Scenario().Bars.size());
    page->SaveSettings();

    TfrmDBCalcSavingsAnalysis again(nullptr, w->RetireCalcs(), w->PensionData(), false, nullptr);
    again.LoadSettings();
    EXPECT_TRUE(again.View3DBox()->isChecked());
    EXPECT_FALSE(again.DepthChart()->isHidden());
    again.View3DBox()->click();
    again.SaveSettings();
}

// A reduction of the benefit that a plan's calculation applies (its prompt switched on by the
// plan) shows as its own row of the Overview's calculation and is offered to the report.
TEST_F(GapResultPagesTest, ABenefitReductionShowsInTheOverviewAndThePrintRecords)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TfrmPensionOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetirePerson& client = w->RetireCalcs().Client();
    engine::TDBAccount* db = client.DBAct();
    ASSERT_TRUE(db && db->DBPlan());
    plans::TDBPlanReductionPrompt& prompt = db->DBPlan()->ReductionPrompt;
    const plans::TDBPlanReductionPrompt saved = prompt;
    const QString caption = QStringLiteral("Lump sum taken at retirement");
    prompt.StoredEnabled = true;
    prompt.Text = caption;
    // As a plan's calculation leaves it (each calculation starts without it).
    auto reduce = [&] {
        db->ensure();
        db->ReductionPrompt().Active = true;
        db->ReductionPrompt().Text = caption;
        db->ReductionPrompt().Value = core::Money::fromDouble(5000);
    };
    reduce();
    page->UpdateDBAct(*db);
    EXPECT_EQ(page->DBCalcGrid()->Value(caption, 1), QStringLiteral("$5,000"));
    EXPECT_FALSE(page->DBCalcGrid()->Value(QStringLiteral("Calculated Annual Value for ") + db->PrimaryOption()->Name(), 1).isEmpty());
    reduce();
    const TDBActInfo info = TdmDBCalcs::dbActInfo(*db, TClientSpouse::csClient);
    EXPECT_TRUE(info.ShowReductionLine);
    EXPECT_EQ(info.ReducePrompt, caption);
    EXPECT_DOUBLE_EQ(info.ReduceValue, 5000);
    // Without the plan's prompt the reduction shows nowhere.
    prompt = saved;
    reduce();
    page->UpdateDBAct(*db);
    EXPECT_TRUE(page->DBCalcGrid()->Value(caption, 1).isEmpty());
    reduce();
    EXPECT_FALSE(TdmDBCalcs::dbActInfo(*db, TClientSpouse::csClient).ShowReductionLine);
}

// Rows that move on a refill (the calculation values left out, another plan) show their values:
// only the groups' captions span the grid.
TEST_F(GapResultPagesTest, TheOptionValueRowsKeepTheirCellsWhenTheGroupsMove)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TfrmDBCalcDBOptionAtAges>(*w);
    ASSERT_NE(page, nullptr);
    QTableWidget* grid = page->Grid();
    auto check = [&] {
        int captions = 0;
        std::set<int> groups;
        for (int r = 0; r < page->GridData().GetRecordCount(); ++r)
            groups.insert(page->GridData().Row(r).CategoryIdx);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const bool caption = grid->columnSpan(r, 0) > 1;
            captions += caption ? 1 : 0;
            if (!caption)
                EXPECT_FALSE(grid->item(r, 1) == nullptr || grid->item(r, 1)->text().isEmpty()) << "row " << r;
        }
        EXPECT_EQ(captions, static_cast<int>(groups.size())) << page->RowTexts().join(QStringLiteral(" | ")).toStdString();
    };
    check();
    page->ShowCalcValuesBox()->setChecked(false);
    check();
    page->ShowCalcValuesBox()->setChecked(true);
    check();
}

// The printed comparison charts are short: their value axis' title wraps onto two lines whole.
TEST_F(GapResultPagesTest, ThePrintedSolutionsChartsKeepTheirAxisTitleWhole)
{
    auto w = openTeacherHousehold();
    ASSERT_TRUE(w->PreparePrint());
    const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1733")));
    ASSERT_TRUE(text.contains(QStringLiteral("Life Expectancies"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Savi..."))) << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Additional Monthly Savings"))) << text.toStdString();
}

// A 401(k) of $100,000 told to pay $0 a month ("Dollar Value, No Inflation") of a client born in
// 1968 without pay (so no need): the account still pays its required minimum distributions, from
// the year the client turns 75 (born 1960 or later, SECURE 2.0 Act sec. 107), each the balance at
// the end of the year before divided by the Uniform Lifetime Table's period (24.6 at 75, IRS Pub.
// 590-B, Appendix B, Table III). The Overview's average payout is the grid's account column
// averaged over the months of retirement.
TEST_F(GapResultPagesTest, TheOverviewsPayoutIsWhatTheRetirementYearsGridPays)
{
    auto w = openHousehold(false);
    TQGPersonDataFields& client = w->DataEntry().Person(TClientSpouse::csClient);
    setNumber(client, "curPaycheckIncome", 0);
    setNumber(client, "curDCPreTaxActBalance", 100000);
    auto* method = qobject_cast<QComboBox*>(client.Editor(QStringLiteral("icbActPayoutMethod")));
    ASSERT_NE(method, nullptr);
    method->setCurrentIndex(method->findData(static_cast<int>(TRetirePayoutMethod::rpmDollarFlat)));
    setNumber(client, "curActPreTaxPayoutDollar", 0);
    auto* page = pageOf<TfrmPensionOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireCalcs& calcs = w->RetireCalcs();
    engine::TDCAccount* dc = calcs.Client().DCAct();
    ASSERT_NE(dc, nullptr);
    ASSERT_EQ(dc->PayoutMethod(), TRetirePayoutMethod::rpmDollarFlat);

    engine::TRetireValuesTimePeriods& years = calcs.RetireValues().AnnualValues();
    TRetireGridBaseColumns columns;
    BuildMonthlyValuesLayout(calcs, years, TMonthlyValuesLayoutOptions(), columns);
    const TRetireGridValueBase* shown = nullptr;
    for (int i = 0; i < columns.Count() && !shown; ++i)
        if (columns.Items(i).Act() == dc && dynamic_cast<const TRetireGridActIncome*>(&columns.Items(i)))
            shown = &columns.Items(i);
    ASSERT_NE(shown, nullptr);
    core::Money paid, balanceBefore;
    int firstRMDYear = 0;
    for (int r = 0; r < years.Count(); ++r) {
        const QVariant v = shown->GetValue(r);
        const core::Money m = v.isNull() ? core::Money() : v.value<core::Money>();
        if (m > core::Money() && !firstRMDYear) {
            firstRMDYear = years.Items(r).Year();
            EXPECT_NEAR(m.toDouble(), balanceBefore.toDouble() / 24.6, 0.01);
        }
        balanceBefore = years.Items(r).BalanceByAccountType(engine::TRetireAccountType::ratPension);
        paid += m;
    }
    EXPECT_EQ(firstRMDYear, 1968 + 75);
    const int months = calcs.RetireValues().MonthlyValues().Count() - 1;
    ASSERT_GT(months, 0);
    EXPECT_EQ(page->RetireAccountGrid()->Value(QStringLiteral("Average Retirement Monthly Payout"), 1),
              core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(paid.toDouble() / months)}));
}

// A plan whose crediting integrates with Social Security shows its calculation as a table: for the
// salary below and above the integration level, the crediting, the years of service and the value.
TEST_F(GapResultPagesTest, AnIntegratedCreditingShowsEachTiersSalaryCreditingAndYearsInTheOverview)
{
    auto w = openTeacherHousehold();
    auto* page = pageOf<TfrmPensionOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TDBAccount* db = w->RetireCalcs().Client().DBAct();
    ASSERT_TRUE(db && db->ActiveCreditingMethod());
    plans::TDBCrediting& crediting = *db->ActiveCreditingMethod();
    // The plan is shared: the test puts its crediting back however it ends.
    struct Restore {
        plans::TDBCrediting& C;
        plans::TDBPlanCreditingMethod Method = C.CreditingMethod;
        plans::TDBPlanISSCrediting SSIL = C.SSIL;
        double MaxPercent = C.MaxPercent;
        ~Restore() { C.CreditingMethod = Method, C.SSIL = SSIL, C.MaxPercent = MaxPercent; }
    } restore{crediting};
    crediting.CreditingMethod = plans::TDBPlanCreditingMethod::dbcmISS;
    crediting.SSIL.BelowCrediting = 1.25;
    crediting.SSIL.AboveCrediting = 1.75;
    crediting.SSIL.Factor = 10;
    crediting.SSIL.Years = 35;
    auto money = [](core::Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); };
    const TOverviewValueGrid* grid = page->DBCalcGrid();
    const QString below = QStringLiteral("Below SSIL");
    // No limit keeps the crediting annual (percent beside the years); a limit the percent passes does not.
    for (const double maxPercent : {0.0, 1.0}) {
        SCOPED_TRACE(maxPercent);
        crediting.MaxPercent = maxPercent;
        db->Invalidate();
        page->UpdateDBAct(*db);
        engine::TDBActISSCrediting& ssil = db->SSIL();
        ASSERT_GT(ssil.BelowIncome(), core::Money());
        ASSERT_GT(ssil.AboveIncome(), core::Money());
        const bool annual = maxPercent == 0;
        ASSERT_EQ(db->UseAnnualCrediting(), annual);
        ASSERT_EQ(grid->columnCount(), 5);
        EXPECT_FALSE(grid->horizontalHeader()->isHidden());
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptFAS));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), db->DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptPercentCrediting));
        EXPECT_EQ(grid->isColumnHidden(3), !annual);
        const struct {
            QString Caption;
            core::Money Income, Value;
            double Percent, Factor;
        } tiers[] = {{below, ssil.BelowIncome(), ssil.BelowValue(), ssil.BelowPercent, ssil.CreditingFactorBelow},
                     {QStringLiteral("Above SSIL"), ssil.AboveIncome(), ssil.AboveValue(), ssil.AbovePercent, ssil.CreditingFactorAbove}};
        for (const auto& t : tiers) {
            EXPECT_EQ(grid->Value(t.Caption, 1), money(t.Income)) << t.Caption.toStdString();
            EXPECT_EQ(grid->Value(t.Caption, 2),
                      annual ? core::TrimmedPercent(t.Percent, 4) : core::Format(QStringLiteral("%.4f%%"), {t.Factor}))
                << t.Caption.toStdString();
            EXPECT_EQ(grid->Value(t.Caption, 3), annual ? core::TrimmedValue(ssil.YOS(), 4) : QString()) << t.Caption.toStdString();
            EXPECT_EQ(grid->Value(t.Caption, 4), money(t.Value)) << t.Caption.toStdString();
        }
        EXPECT_EQ(grid->Value(QStringLiteral("Social Security Integration Level"), 1), money(ssil.SSIL()));
        EXPECT_EQ(grid->Value(QStringLiteral("Total Annual Value"), 4), money(db->PrePenaltyValue()));
    }
    // Another crediting method goes back to one value column without headers.
    crediting.CreditingMethod = restore.Method;
    crediting.MaxPercent = restore.MaxPercent;
    db->Invalidate();
    page->UpdateDBAct(*db);
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_FALSE(grid->Value(QStringLiteral("Annual Value")).isEmpty());
}

} // namespace
} // namespace qarn::quickgap
