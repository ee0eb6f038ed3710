// The Account Projections view's charts and cost-of-waiting pages on a real client database: the
// tabs in their order, the stacked series and what the legend shows, the distribution years read
// per account with real balances, the retirement line and the income note, the report charts by
// name; the cost-of-waiting rows, their texts and bars, the chart value setting and the report
// charts that stand for others.
#include "core/format.h"
#include "core/ui/report_graphics.h"
#include "engine/accounts/savings_act.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/paycheck_print.h"
#include "paycheck/ui/pay_proj_acts_editor.h"
#include "paycheck/ui/pay_proj_charts_page.h"
#include "paycheck/ui/pay_proj_ctw_page.h"
#include "paycheck/ui/pay_proj_grids_page.h"
#include "paycheck/ui/pay_proj_input_frame.h"
#include "paycheck/ui/pay_proj_view.h"
#include "settings/pay_setup.h"
#include "support/pay_proj_view_fixture.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/grid_columns.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;

class PayProjPagesTest : public PayProjWindowTest {
protected:
    template <class T> T* page(TfrmPaycheckProjections* v, const QString& aTitle)
    {
        QTabWidget* tabs = v->Pages();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == aTitle) {
                tabs->setCurrentIndex(i);
                settle();
                return dynamic_cast<T*>(v->CalcPage(i, true));
            }
        return nullptr;
    }
    static bool markerShown(QChart* aChart, const QString& aName)
    {
        for (QAbstractSeries* s : aChart->series())
            if (s->name() == aName)
                for (QLegendMarker* m : aChart->legend()->markers(s))
                    return m->isVisible();
        return false;
    }
};

TEST_F(PayProjPagesTest, TheChartsStackTheAccountsAndReadTheDistributionYearsPerAccount)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    QTabWidget* tabs = v->Pages();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), TframePayProjCalcAccumDistChart::PageTitle());
    EXPECT_EQ(tabs->tabText(1), TframePayProjCalcGrids::PageTitle());
    EXPECT_EQ(tabs->tabText(2), TframePayProjCalcCTW::PageTitle());
    auto* charts = page<TframePayProjCalcAccumDistChart>(v, TframePayProjCalcAccumDistChart::PageTitle());
    ASSERT_NE(charts, nullptr);
    engine::TRetirePerson& R = w.PayCalc().RetireCalcs().Client();

    // One chart: the accounts, then the grouped distribution on top.
    if (!charts->OneChartAction()->isChecked())
        charts->OneChartAction()->trigger();
    if (!charts->GroupDistAction()->isChecked())
        charts->GroupDistAction()->trigger();
    const auto& one = charts->DrawnSeries(0);
    ASSERT_GE(one.size(), 3u);
    EXPECT_EQ(one.front().Name, R.DCAct()->Name());
    EXPECT_DOUBLE_EQ(one.front().Values.front(), 40000);
    EXPECT_EQ(one.back().Name, "Distribution");
    // Accounts without a balance or deposits say nothing in the legend.
    EXPECT_TRUE(markerShown(charts->OneChart(), R.DCAct()->Name()));
    EXPECT_FALSE(markerShown(charts->OneChart(), R.DCAct()->RothAct().Name()));
    EXPECT_TRUE(markerShown(charts->OneChart(), "Distribution"));
    EXPECT_EQ(charts->RetireDate(), R.RetireDate());
    EXPECT_FALSE(charts->MidRetireDate().isZero());
    EXPECT_TRUE(charts->IncomeAnnotation().endsWith("of income level at retirement.")) << charts->IncomeAnnotation().toStdString();

    // The distribution years one series per account: real balances from each account's months.
    charts->GroupDistAction()->trigger();
    ASSERT_FALSE(charts->GroupDistAction()->isChecked());
    const auto& dist = charts->DrawnSeries(2);
    ASSERT_FALSE(dist.empty());
    v->PrintData()->UpdateAccumDistValues(); // the grids' and reports' rows of the same projection
    const TPayProjDistYears& D = v->PrintData()->DistYears();
    ASSERT_GT(D.Count(), 5);
    EXPECT_EQ(dist.front().Name, R.DCAct()->Name());
    // The chart's first distribution point is the end of the first year of retirement.
    EXPECT_NEAR(dist.front().Values.at(0), D.Items(1)->TSA.Balance.toDouble(), 0.01);
    EXPECT_GT(dist.front().Values.at(3), 100000);
    double total = 0;
    for (const TPayProjChartSeries& s : dist)
        total += s.Values.at(3);
    EXPECT_NEAR(total, D.Items(4)->TotalBalance().toDouble(), 0.01);

    // Report charts by name, without regard to case.
    for (const char* n : {"payprojgrowth", "PayProjPayout", "PAYPROJGROWTHPAYOUT"}) {
        core::TQARNReportGraphic g{QString::fromLatin1(n)};
        g.SetRect(QRect(0, 0, 400, 300));
        EXPECT_TRUE(charts->GetGraphic(g)) << n;
    }
    core::TQARNReportGraphic other(QStringLiteral("PayProjCTW_Balance"));
    EXPECT_FALSE(charts->GetGraphic(other));
    charts->GroupDistAction()->trigger();
}

// The charts' options menu stays open while its items are clicked: the layout and the axis can be
// set in one go.
TEST_F(PayProjPagesTest, TheChartsOptionsMenuStaysOpenOnItsItems)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    auto* charts = page<TframePayProjCalcAccumDistChart>(v, TframePayProjCalcAccumDistChart::PageTitle());
    ASSERT_NE(charts, nullptr);
    charts->ShowConfigMenu();
    QMenu* menu = charts->ConfigMenu();
    ASSERT_TRUE(menu->isVisible());
    const bool one = charts->OneChartAction()->isChecked();
    ASSERT_TRUE(testsupport::ClickMenuItem(menu, QStringLiteral("Show One Chart")));
    settle();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_NE(charts->OneChartAction()->isChecked(), one);
    ASSERT_TRUE(testsupport::ClickMenuItem(menu, QStringLiteral("Client's Age")));
    settle();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->actions().at(5)->isChecked()); // after the section: the age
    menu->hide();
}

TEST_F(PayProjPagesTest, TheCostOfWaitingShowsTheRowsAndTheChosenValue)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    // The proposal defers twice today's percent.
    QDoubleSpinBox* deposit = v->InputFrame()->Account(TPaycheckRetireAct::praTSAPreTax).ContribPercent;
    deposit->setValue(10);
    emit deposit->editingFinished();
    settle();
    settings::TPaySetup& setup = PaySetup();
    setup.CostToWaitDisplay = settings::TCostToWaitDisplayData::ctwddActValueChangeDollar;
    auto* ctw = page<TframePayProjCalcCTW>(v, TframePayProjCalcCTW::PageTitle());
    ASSERT_NE(ctw, nullptr);
    EXPECT_TRUE(ctw->IsCTW());
    ctw->UpdateDisplay();
    const TPayPrjoCTWYears& rows = v->PrintData()->CTWYears();
    ASSERT_EQ(rows.Count(), 11);
    TPayProjCTWDS* ds = ctw->DataSource();
    EXPECT_EQ(ds->CellText(0, 0), "Today");
    for (int c : {2, 3, 5, 6})
        EXPECT_EQ(ds->CellText(0, c), "N/A");
    EXPECT_EQ(ds->CellText(1, 0), "½");
    EXPECT_EQ(ds->CellText(3, 0), "1½");
    const TPayPrjoCTWYear& five = *rows.Items(10);
    EXPECT_GT(five.BalanceDollarChange(), Money());
    EXPECT_EQ(ds->CellText(10, 2), core::Format(QStringLiteral("%.0m"), {five.BalanceDollarChange()}));
    // The row keeps the percent itself: a few percent, not hundredths of one.
    const double pct = five.BalancePercentChange().toDouble();
    EXPECT_GT(pct, 1);
    EXPECT_LT(pct, 50);
    EXPECT_EQ(ds->CellText(10, 3), QString::number(std::round(pct * 10) / 10, 'f', 1).remove(QRegularExpression("\\.0$")) + "%");

    // The bars: the loss in account value, one bar per row.
    EXPECT_EQ(ctw->ChartValue(), 1);
    EXPECT_EQ(ctw->LeftTitle(), "Loss in Account Value");
    ASSERT_EQ(ctw->BarLabels().size(), 11);
    EXPECT_EQ(ctw->BarLabels().at(0), "Today");
    EXPECT_EQ(ctw->BarLabels().at(3), "1.5");
    EXPECT_DOUBLE_EQ(ctw->BarValues().at(0), 0);
    EXPECT_NEAR(ctw->BarValues().at(10), five.BalanceDollarChange().toDouble(), 0.5);

    // A menu choice changes the setting and the chart.
    ctw->ConfigMenu()->actions().at(1)->trigger(); // after the section: "Account Value"
    EXPECT_EQ(setup.CostToWaitDisplay, settings::TCostToWaitDisplayData::ctwddActValue);
    EXPECT_EQ(ctw->LeftTitle(), "Account Value");
    EXPECT_NEAR(ctw->BarValues().at(0), rows.Items(0)->ActBalance().toDouble(), 0.5);
    // The bars' own labels are money as everywhere else, thousands separated.
    ASSERT_EQ(ctw->BarValueTexts().size(), 11);
    EXPECT_EQ(ctw->BarValueTexts().at(0), core::Format(QStringLiteral("%.0m"), {Money::fromDouble(ctw->BarValues().at(0))}));
    EXPECT_GT(ctw->BarValues().at(0), 1000);
    EXPECT_TRUE(ctw->BarValueTexts().at(0).contains(QLatin1Char(','))) << ctw->BarValueTexts().at(0).toStdString();
    // A stored value out of range shows the account value.
    EXPECT_EQ(TframePayProjCalcCTW::DisplayValue(9), 0);

    // Report charts: the balance chart stands for the loss in value unless the setting says the
    // balance; the screen keeps its own value and titles.
    setup.CTWBalanceChart = settings::TCTWBalanceChart::ctwbcChangeInBalnce;
    for (const char* n : {"payprojctw_balance", "PayProjCTW_Income", "PayProjCTW_ActValue", "PayProjCTW_AvgPayoutDollarChange"}) {
        core::TQARNReportGraphic g{QString::fromLatin1(n)};
        g.SetRect(QRect(0, 0, 400, 300));
        EXPECT_TRUE(ctw->GetGraphic(g)) << n;
        EXPECT_EQ(ctw->LeftTitle(), "Account Value") << n;
    }
    core::TQARNReportGraphic other(QStringLiteral("PayProjGrowth"));
    EXPECT_FALSE(ctw->GetGraphic(other));
    setup.CostToWaitDisplay = settings::TCostToWaitDisplayData::ctwddActValueChangeDollar;
}

TEST_F(PayProjPagesTest, OtherAccountsAreNamedOnceAndReachTheProjection)
{
    TfrmPayProjActs alone;
    EXPECT_EQ(alone.AddRow(), 0);
    EXPECT_EQ(alone.EstimateText(0), "N/A"); // no data module, no estimate

    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    v->InputFrame()->ShowOtherAccounts();
    settle();
    TfrmPayProjActs* acts = v->InputFrame()->OtherAccountsEditor();
    ASSERT_NE(acts, nullptr);
    QTableWidget* grid = acts->Grid();
    const int before = grid->rowCount();
    const int r1 = acts->AddRow();
    const int r2 = acts->AddRow();
    EXPECT_EQ(grid->item(r1, 0)->text(), QStringLiteral("Retirement Account #%1").arg(before + 1));
    EXPECT_EQ(grid->item(r2, 0)->text(), QStringLiteral("Retirement Account #%1").arg(before + 2));
    // Names: a taken name gets a number, a blank one a name of its own.
    QString message;
    EXPECT_EQ(acts->ValidateName(r2, grid->item(r1, 0)->text(), &message), grid->item(r1, 0)->text() + "_1");
    EXPECT_EQ(message, "Account name already in use.  The account name was modified.");
    EXPECT_EQ(acts->ValidateName(r2, "  ", &message), "Retire Account");
    EXPECT_EQ(message, "Account name cannot be blank.  Account name assigned.");
    grid->item(r1, 0)->setText(QStringLiteral("Brokerage"));
    grid->item(r1, 1)->setText(QStringLiteral("25000"));
    settle();
    // Growing at the accumulation rate until retirement.
    const QString estimate = acts->EstimateText(r1);
    EXPECT_NE(estimate, "N/A");
    EXPECT_GT(QString(estimate).remove(QRegularExpression("[$,]")).toDouble(), 25000);
    EXPECT_TRUE(acts->Footer()->text().contains(estimate)) << acts->Footer()->text().toStdString();
    acts->SaveRows();
    engine::TSavingsActs& saved = w.PayCalc().RetireCalcs().SavingsActs();
    bool found = false;
    for (engine::TSavingsAct* a : saved)
        if (a->Name() == "Brokerage") {
            found = true;
            EXPECT_EQ(a->Balance(), Money::fromUnits(25000));
            EXPECT_LT(a->ActID(), 0);
        }
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(acts->TotalCurrBalance(), 25000);
}

// A name typed over with Enter is repaired and the warning shown after the grid's commit: the box
// takes the focus from the editor window, which saves its rows and closes the cell editor, and the
// commit must not be running then.
TEST_F(PayProjPagesTest, ARepairedNameWarnsAfterTheCellEditorHasClosed)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    v->window()->show();
    v->InputFrame()->ShowOtherAccounts();
    settle();
    TfrmPayProjActs* acts = v->InputFrame()->OtherAccountsEditor();
    ASSERT_NE(acts, nullptr);
    QTableWidget* grid = acts->Grid();
    const int r1 = acts->AddRow();
    const int r2 = acts->AddRow();
    const QString first = grid->item(r1, 0)->text();
    for (const QString& typed : {first.toLower(), QStringLiteral("   ")}) {
        SCOPED_TRACE(typed.toStdString());
        acts->show();
        QApplication::setActiveWindow(acts);
        settle();
        grid->setCurrentCell(r2, 0);
        grid->editItem(grid->item(r2, 0));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(typed);
        QStringList warnings;
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                warnings << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        testsupport::PressKey(editor, Qt::Key_Return);
        for (int i = 0; i < 50 && warnings.isEmpty(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        settle();
        ASSERT_EQ(warnings.size(), 1);
        if (typed.trimmed().isEmpty()) {
            EXPECT_EQ(warnings.front(), "Account name cannot be blank.  Account name assigned.");
            EXPECT_EQ(grid->item(r2, 0)->text(), "Retire Account");
        } else {
            EXPECT_EQ(warnings.front(), "Account name already in use.  The account name was modified.");
            EXPECT_EQ(grid->item(r2, 0)->text(), first.toLower() + "_1");
        }
    }
}

// The delete question takes the focus from the editor window: the window stays while it is asked,
// and the account answered OK is gone from the grid and from the projection's accounts.
TEST_F(PayProjPagesTest, DeletingAnOtherAccountKeepsTheWindowAndDropsTheAccount)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    v->window()->show();
    v->InputFrame()->ShowOtherAccounts();
    settle();
    TfrmPayProjActs* acts = v->InputFrame()->OtherAccountsEditor();
    ASSERT_NE(acts, nullptr);
    QTableWidget* grid = acts->Grid();
    const int r = acts->AddRow();
    const QString name = grid->item(r, 0)->text();
    acts->SaveRows();
    auto stored = [&] {
        for (engine::TSavingsAct* a : w.PayCalc().RetireCalcs().SavingsActs())
            if (a->Name() == name)
                return true;
        return false;
    };
    ASSERT_TRUE(stored());
    acts->show();
    QApplication::setActiveWindow(acts);
    settle();
    grid->setCurrentCell(r, 0);
    bool shownWhileAsked = false;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->windowTitle() == "Delete Account?") {
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            shownWhileAsked = acts->isVisible();
            box->button(QMessageBox::Ok)->click();
        }
    });
    auto button = [&](const QString& aText) {
        for (QPushButton* b : acts->findChildren<QPushButton*>())
            if (b->text() == aText)
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    button("Delete")->click();
    settle();
    EXPECT_TRUE(shownWhileAsked);
    EXPECT_TRUE(acts->isVisible());
    EXPECT_TRUE(grid->findItems(name, Qt::MatchExactly).isEmpty());
    button("&Close")->click();
    settle();
    EXPECT_FALSE(stored());
    v->InputFrame()->ShowOtherAccounts();
    settle();
    EXPECT_TRUE(grid->findItems(name, Qt::MatchExactly).isEmpty());
}

TEST_F(PayProjPagesTest, OtherSavingsAreOneSeriesAndTheArrayHasAColourPerAccount)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    v->InputFrame()->ShowOtherAccounts();
    settle();
    TfrmPayProjActs* acts = v->InputFrame()->OtherAccountsEditor();
    for (const char* balance : {"10000", "15000"}) {
        const int r = acts->AddRow();
        acts->Grid()->item(r, 1)->setText(QString::fromLatin1(balance));
    }
    acts->SaveRows();
    acts->hide();
    settings::TPayProjSetup& opts = PaySetup().Projection;
    const settings::TPayProjSetup saved = opts;
    opts.ColorMethod = settings::TPayProjColorMethod::ppcmArray;
    opts.HighlightOption = settings::TPayProjHighlightOption::pphoPrimaryAct;
    auto* charts = page<TframePayProjCalcAccumDistChart>(v, TframePayProjCalcAccumDistChart::PageTitle());
    ASSERT_NE(charts, nullptr);
    if (!charts->GroupSavingsAction()->isChecked())
        charts->GroupSavingsAction()->trigger();
    if (!charts->GroupDistAction()->isChecked())
        charts->GroupDistAction()->trigger();
    charts->UpdateDisplay();
    int others = 0;
    const TPayProjChartSeries* grouped = nullptr;
    for (const TPayProjChartSeries& s : charts->DrawnSeries(1))
        if (s.Name == "Other Savings") {
            ++others;
            grouped = &s;
        }
    ASSERT_EQ(others, 1);
    EXPECT_DOUBLE_EQ(grouped->Values.front(), 25000); // both balances today
    // Highlighting the primary account and one distribution series: a colour per drawn account.
    EXPECT_EQ(charts->ColourCount(), static_cast<int>(charts->DrawnSeries(1).size()));
    // Without grouping each savings account is a series of its own.
    charts->GroupSavingsAction()->trigger();
    int named = 0;
    for (const TPayProjChartSeries& s : charts->DrawnSeries(1))
        named += s.Name.startsWith("Retirement Account #") ? 1 : 0;
    EXPECT_EQ(named, 2);
    charts->GroupSavingsAction()->trigger();
    opts = saved;
}

// Each page's charts draw on axes of their own: a chart made where a closed page's chart was must not
// inherit that chart's axes or captions. Pages made one after another land on freed addresses often.
TEST_F(PayProjPagesTest, ChartsOfANewPageDrawOnTheirOwnAxes)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    for (int round = 0; round < 40; ++round) {
        auto charts = std::make_unique<TframePayProjCalcAccumDistChart>(v, *v->PrintData(), *v->PayCalcs());
        charts->UpdateDisplay();
        for (QChart* c : {charts->OneChart(), charts->AccumChart(), charts->DistChart()}) {
            ASSERT_EQ(c->axes(Qt::Horizontal).size(), 1) << "round " << round;
            ASSERT_EQ(c->axes(Qt::Vertical).size(), 1) << "round " << round;
        }
    }
}

// The projection grids' captions stay whole in a narrow window (the grids scroll instead), and
// a wide window spreads the room over the columns.
TEST_F(PayProjPagesTest, TheGridsCaptionsAreNeverCut)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    auto* grids = page<TframePayProjCalcGrids>(v, TframePayProjCalcGrids::PageTitle());
    auto* ctw = page<TframePayProjCalcCTW>(v, TframePayProjCalcCTW::PageTitle());
    ASSERT_NE(grids, nullptr);
    ASSERT_NE(ctw, nullptr);
    for (int width : {700, 1800}) {
        v->window()->resize(width, 800);
        v->window()->show();
        settle();
        for (QTableView* g : {grids->AccumGrid(), grids->DistGrid(), ctw->Grid()}) {
            page<QWidget>(v, g == ctw->Grid() ? TframePayProjCalcCTW::PageTitle() : TframePayProjCalcGrids::PageTitle());
            QHeaderView* h = g->horizontalHeader();
            int total = 0;
            for (int c = 0; c < h->count(); ++c) {
                if (h->isSectionHidden(c))
                    continue;
                SCOPED_TRACE(std::to_string(width) + " " + g->model()->headerData(c, Qt::Horizontal).toString().toStdString());
                EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c));
                total += h->sectionSize(c);
            }
            ASSERT_TRUE(g->isVisible());
            EXPECT_GE(total, g->viewport()->width());
        }
    }
    // The other accounts' editor, at the size it opens with, shows its captions and figures whole.
    v->InputFrame()->ShowOtherAccounts();
    settle();
    TfrmPayProjActs* acts = v->InputFrame()->OtherAccountsEditor();
    ASSERT_NE(acts, nullptr);
    const int r = acts->AddRow();
    acts->Grid()->item(r, 1)->setText(QStringLiteral("$1,250,000.00"));
    settle();
    EXPECT_EQ(testsupport::CutColumns(acts->Grid()), "");
    EXPECT_EQ(acts->Grid()->horizontalScrollBar()->maximum(), 0) << "the editor opens wide enough for its grid, " << acts->width() << " px";
}

} // namespace
} // namespace qarn::paycheck::ui
