// The Paycheck window's Account Projections view on a real client database: switching views in
// the one radio group, the person's inputs in the input column and back into the projection,
// the grids page's years with real payouts, editing a proposal, the reports the view enables,
// and the projection inputs saved to and read back from the person's row.
#include "paycheck/ui/pay_proj_view.h"

#include "core/format.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/ui/pay_proj_acts_editor.h"
#include "paycheck/ui/pay_proj_calc_page.h"
#include "paycheck/ui/pay_proj_grids_page.h"
#include "paycheck/ui/pay_proj_input_frame.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_pictures.h"
#include "support/pay_proj_view_fixture.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/report/shipped_template_pdf.h"
#include "testsupport/typing.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qarn::paycheck::ui {
namespace {

using namespace windowtest;
using E = core::TQARNReportEnabled;

using PayProjViewTest = PayProjWindowTest;

TEST_F(PayProjViewTest, ViewsAreOneRadioGroupAndThePersonFollowsTheView)
{
    TfrmPayCalc w(*master);
    EXPECT_TRUE(w.ViewGroup()->isExclusive());
    EXPECT_TRUE(w.PaychecksAction()->isChecked());
    EXPECT_EQ(w.ProjectionAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    TfrmPaycheckProjections* v = open(w);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(w.ProjectionsShowing());
    EXPECT_TRUE(w.ProjectionAction()->isChecked());
    EXPECT_FALSE(w.PaychecksAction()->isChecked());
    EXPECT_FALSE(w.ViewChartsAction()->isEnabled());
    EXPECT_EQ(w.DefaultSetup(), "Paycheck:Projection's Chart Options");
    EXPECT_EQ(w.ActiveScenario(), v->ActiveScenario());
    // Reports follow the view.
    QString name = QStringLiteral("Account Projection");
    EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"PAYPROJ"}), E::treTrue);
    EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"PAYCHECK_ONLY"}), E::treFalse);
    EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"NOT1040"}), E::treTrue);
    EXPECT_EQ(w.GetEnableReport("OTHER", {}, name, {"PAYPROJ"}), E::treUnassigned);
    w.ShowPaycheckEditors();
    EXPECT_FALSE(w.ProjectionsShowing());
    EXPECT_TRUE(w.PaychecksAction()->isChecked());
    EXPECT_EQ(w.GetEnableReport("PAYCHECK", {}, name, {"PAYPROJ"}), E::treFalse);
    EXPECT_EQ(w.DefaultSetup(), "Paycheck:Calculator");
    // Coming back reloads the view that exists.
    w.ShowProjections();
    EXPECT_EQ(w.Projections(), v);
    EXPECT_TRUE(w.ProjectionsShowing());
}

TEST_F(PayProjViewTest, TheInputsReachTheProjectionAndTheGridsShowPayouts)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    TframePayProjInput* in = v->InputFrame();
    // The person's row is in the editors.
    EXPECT_EQ(in->RetireAgeEdit()->value(), 65);
    EXPECT_DOUBLE_EQ(in->AccumROREdit()->value(), 6);
    EXPECT_DOUBLE_EQ(in->Account(TPaycheckRetireAct::praTSAPreTax).Balance->value(), 40000);
    EXPECT_EQ(in->ScenarioBox()->count(), 4);
    EXPECT_EQ(in->ScenarioBox()->currentText(), IllustrationName(v->ActiveScenario()));
    engine::TRetirePerson& R = w.PayCalc().RetireCalcs().Client();
    EXPECT_EQ(R.DCAct()->ActBalance(), Money::fromUnits(40000));
    EXPECT_EQ(R.PayrollIncome(), Money::fromUnits(3000));
    EXPECT_DOUBLE_EQ(R.DCAct()->ContribValue(), 5);
    ASSERT_NE(payproj::Get457Account(R), nullptr);

    // The grids page is a tab of its own; its years come from the report module.
    QTabWidget* tabs = v->Pages();
    int grid = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == TframePayProjCalcGrids::PageTitle())
            grid = i;
    ASSERT_GE(grid, 0);
    tabs->setCurrentIndex(grid);
    settle();
    auto* page = dynamic_cast<TframePayProjCalcGrids*>(v->CalcPage(grid, false));
    ASSERT_NE(page, nullptr);
    const TPayProjDistYears& D = v->PrintData()->DistYears();
    ASSERT_GT(D.Count(), 10);
    EXPECT_GT(D.Items(3)->TSA.Dist, Money::fromUnits(100));
    EXPECT_GT(D.Items(3)->Four57.Dist, Money::fromUnits(50));
    EXPECT_GT(D.Items(0)->TSA.Balance, Money::fromUnits(100000));
    EXPECT_EQ(page->AccumDS()->CellText(0, 0), "Now");
    EXPECT_EQ(page->AccumDS()->CellText(0, 3), QString()); // no deposits shown for now
    EXPECT_EQ(page->DistDS()->CellText(0, 0), "Retirement");
    EXPECT_EQ(page->DistDS()->CellText(3, 3), core::Format(QStringLiteral("%.0m"), {D.Items(3)->TSA.Dist}));
    EXPECT_EQ(page->DistDS()->CellText(3, 15), "?");
    EXPECT_EQ(page->AccumGrid()->model()->rowCount(), v->PrintData()->AccumYears().Count());
    // The summary view shows every fifth year with the descriptions.
    page->SummaryAction()->trigger();
    settle();
    EXPECT_EQ(page->AccumGrid()->model()->rowCount(),
              TdmPayProjPrint::GetRecordCount(settings::TPayProjectionShowing::ppsSummary, v->PrintData()->AccumYears().Count()));
    EXPECT_TRUE(page->AccumDescription()->isVisibleTo(page));
    EXPECT_TRUE(page->AccumDescription()->text().startsWith("In "));
    page->ConfigMenu()->actions().at(3)->trigger(); // back to every year

    // A proposal with a higher deferral grows a larger balance.
    const Money before = R.DCAct()->RetireActBalance();
    in->ScenarioBox()->setCurrentIndex(in->ScenarioBox()->findData(static_cast<int>(IT::pitProposed1)));
    emit in->ScenarioBox()->activated(in->ScenarioBox()->currentIndex());
    settle();
    EXPECT_EQ(v->ActiveScenario(), IT::pitProposed1);
    QDoubleSpinBox* deposit = in->Account(TPaycheckRetireAct::praTSAPreTax).ContribPercent;
    EXPECT_TRUE(deposit->isVisibleTo(in));
    deposit->setValue(10);
    emit deposit->editingFinished();
    settle();
    EXPECT_DOUBLE_EQ(pay(w, IT::pitProposed1).TSAPercent(), 10);
    EXPECT_DOUBLE_EQ(R.DCAct()->ContribValue(), 10);
    EXPECT_GT(R.DCAct()->RetireActBalance(), before);
    EXPECT_TRUE(w.DataChanged());
}

// The contribution menu stays open while its items are clicked, so that a method, an increase and
// its limit can be set in one go, and it shows what each click changed.
TEST_F(PayProjViewTest, TheContributionMenuStaysOpenOnItsItems)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    TframePayProjInput* in = v->InputFrame();
    in->ScenarioBox()->setCurrentIndex(in->ScenarioBox()->findData(static_cast<int>(IT::pitProposed1)));
    emit in->ScenarioBox()->activated(in->ScenarioBox()->currentIndex());
    settle();
    const TPayProjAccountEditors& tsa = in->Account(TPaycheckRetireAct::praTSAPreTax);
    tsa.MenuButton->click();
    QMenu* menu = in->ContribMenu();
    ASSERT_TRUE(menu->isVisible());
    auto clickItem = [menu](const QString& aText) {
        const bool found = testsupport::ClickMenuItem(menu, aText);
        settle();
        return found;
    };
    auto action = [menu](const QString& aText) {
        for (QAction* a : menu->actions())
            if (a->text() == aText)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(clickItem(QStringLiteral("Increase Contribution by &Value")));
    EXPECT_TRUE(menu->isVisible());
    const TPayActContribChange& c = pay(w, IT::pitProposed1).ContribChanges().GetChanges(TPaycheckRetireAct::praTSAPreTax);
    EXPECT_EQ(c.IncContribMethod(), plans::TSavingsActDepIncMethod::sadimIncContribValue);
    ASSERT_NE(action(QStringLiteral("Ma&ximum Increase")), nullptr);
    EXPECT_TRUE(action(QStringLiteral("Ma&ximum Increase"))->isEnabled()); // the limits follow at once
    EXPECT_TRUE(action(QStringLiteral("Increase Contribution by &Value"))->isChecked());
    ASSERT_TRUE(clickItem(QStringLiteral("Ma&ximum Increase")));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(c.IncLimitMethod(), plans::TSavingsActIncLimiitMethod::saditMaxIncrease);
    menu->hide();
}

TEST_F(PayProjViewTest, ProjectionInputsAreSavedToThePersonsRow)
{
    {
        TfrmPayCalc w(*master);
        TfrmPaycheckProjections* v = open(w);
        TframePayProjInput* in = v->InputFrame();
        in->RetireAgeEdit()->setValue(62);
        emit in->RetireAgeEdit()->editingFinished();
        QDoubleSpinBox* balance = in->Account(TPaycheckRetireAct::pra457PreTax).Balance;
        balance->setValue(12345);
        emit balance->editingFinished();
        settle();
        w.BeforeSave();
        master->SaveData();
    }
    EXPECT_EQ(testsupport::QueryInt(
                  *access,
                  QStringLiteral("select RetireAge from PersonInfo where Person_Id = %1").arg(master->PersonID(TClientSpouse::csClient))),
              62);
    EXPECT_EQ(
        testsupport::QueryInt(*access, QStringLiteral("select cast(PayProj457Balance as integer) from PersonInfo where Person_Id = %1")
                                           .arg(master->PersonID(TClientSpouse::csClient))),
        12345);
    master->LoadFile(master->ClientID());
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    EXPECT_EQ(v->InputFrame()->RetireAgeEdit()->value(), 62);
    EXPECT_DOUBLE_EQ(v->InputFrame()->Account(TPaycheckRetireAct::pra457PreTax).Balance->value(), 12345);
}

// A balance typed over in the other accounts' editor is saved with the client however the editor
// is left: closed, left open when the adviser goes back to the paycheck editors, or left open while
// the client is saved. Ctrl+A in its grid selects the focused balance (the paycheck window's own
// Ctrl+A, "Paycheck Data Editor", stays behind it), and balances show as dollars.
TEST_F(PayProjViewTest, ABalanceTypedOverInTheAccountsEditorIsSaved)
{
    const QString name = QStringLiteral("Lakeside Brokerage");
    auto editorOf = [&](TfrmPayCalc& w) {
        w.show();
        open(w)->InputFrame()->ShowOtherAccounts();
        settle();
        return w.Projections()->InputFrame()->OtherAccountsEditor();
    };
    auto rowOf = [&](QTableWidget* grid) {
        const QList<QTableWidgetItem*> found = grid->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front()->row();
    };
    auto close = [](TfrmPayProjActs* acts) {
        for (QPushButton* b : acts->findChildren<QPushButton*>())
            if (b->text() == "&Close")
                b->click();
    };
    auto shown = [](QTableWidget* grid, int r) {
        auto* d = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(grid->model()->index(r, 1)));
        return d ? d->displayText(grid->item(r, 1)->data(Qt::DisplayRole), QLocale()) : QString();
    };
    {
        TfrmPayCalc w(*master);
        TfrmPayProjActs* acts = editorOf(w);
        const int r = acts->AddRow();
        acts->Grid()->item(r, 0)->setText(name);
        acts->Grid()->item(r, 1)->setData(Qt::EditRole, 15000.0);
        close(acts);
        w.BeforeSave();
        master->SaveData();
    }
    enum How { closed, viewLeft, savedOpen };
    const std::pair<How, const char*> cases[] = {{closed, "17000"}, {viewLeft, "18000"}, {savedOpen, "19000"}};
    QString before = QStringLiteral("$15,000");
    for (const auto& [how, typed] : cases) {
        SCOPED_TRACE(typed);
        master->LoadFile(master->ClientID());
        {
            TfrmPayCalc w(*master);
            TfrmPayProjActs* acts = editorOf(w);
            QTableWidget* grid = acts->Grid();
            const int r = rowOf(grid);
            ASSERT_GE(r, 0);
            EXPECT_EQ(shown(grid, r), before);
            QApplication::setActiveWindow(acts);
            grid->setFocus();
            grid->setCurrentCell(r, 1);
            settle();
            QKeyEvent selectAll(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            selectAll.ignore();
            QApplication::sendEvent(grid, &selectAll);
            EXPECT_TRUE(selectAll.isAccepted()) << "Ctrl+A would reach the window's command";
            testsupport::PressKey(grid, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->selectedText(), QString(before).remove('$').remove(','));
            testsupport::TypeKeys(editor, QString::fromLatin1(typed));
            if (how == closed) {
                testsupport::PressKey(editor, Qt::Key_Return);
                EXPECT_TRUE(acts->Footer()->text().contains(shown(grid, r))) << acts->Footer()->text().toStdString();
                close(acts);
            } else if (how == viewLeft) {
                w.ShowPaycheckEditors();
                settle();
                EXPECT_FALSE(acts->isVisible()) << "the editor goes with the projection";
            }
            EXPECT_EQ(how != viewLeft, w.ProjectionsShowing());
            w.BeforeSave();
            master->SaveData();
        }
        before = core::Format(QStringLiteral("%.0m"), {Money::fromUnits(QString::fromLatin1(typed).toInt())});
    }
    master->LoadFile(master->ClientID());
    TfrmPayCalc w(*master);
    TfrmPayProjActs* acts = editorOf(w);
    ASSERT_GE(rowOf(acts->Grid()), 0);
    EXPECT_EQ(shown(acts->Grid(), rowOf(acts->Grid())), "$19,000");
}

// The life-expectancy age kept in the person's row: the entered age for "Specified Age", the
// worked-out age for the other methods; either reads back as it was, and so do the added years,
// the age and the percentile typed for their methods (to the hundredth, as Quick Gap keeps them).
TEST_F(PayProjViewTest, TheLifeExpectancyAgeIsStoredForEachMethod)
{
    const QString sql = QStringLiteral("select cast(LifeExpectAge * 100 as integer) from PersonInfo where Person_Id = %1")
                            .arg(master->PersonID(TClientSpouse::csClient));
    struct Case {
        int method;
        double entered; // into the method's own editor
    };
    auto editor = [](TframePayProjInput* in, int aMethod) {
        return aMethod == 1 ? in->LifeExpectAddYearsEdit() : aMethod == 2 ? in->LifeExpectAgeEdit() : in->LifeExpectPercentileEdit();
    };
    for (const Case c : {Case{2, 93.5}, Case{0, 0}, Case{1, 2.25}, Case{3, 35}, Case{2, 88.25}}) {
        SCOPED_TRACE(c.method);
        double shown = 0;
        {
            TfrmPayCalc w(*master);
            TfrmPaycheckProjections* v = open(w);
            TframePayProjInput* in = v->InputFrame();
            const int index = in->LifeExpectMethodBox()->findData(c.method);
            in->LifeExpectMethodBox()->setCurrentIndex(index);
            emit in->LifeExpectMethodBox()->activated(index); // as a choice in the list
            if (c.method > 0)
                type(editor(in, c.method), c.entered);
            settle();
            // A plan script may move the age by an offset for the run; the entered age stays.
            if (c.method == 2)
                w.PayCalc().RetireCalcs().Client().SetRetireLifeExpectOffset(2);
            shown = w.PayCalc().RetireCalcs().Client().RetireLifeExpectAgeCalc() - (c.method == 2 ? 2 : 0);
            w.BeforeSave();
            master->SaveData();
        }
        const double stored = testsupport::QueryInt(*access, sql) / 100.0;
        if (c.method == 2)
            EXPECT_DOUBLE_EQ(stored, c.entered);
        EXPECT_NEAR(stored, shown, 0.01) << "the age the projection used";
        EXPECT_GT(stored, 60);
        master->LoadFile(master->ClientID());
        TfrmPayCalc w(*master);
        TfrmPaycheckProjections* v = open(w);
        EXPECT_EQ(v->InputFrame()->LifeExpectMethodBox()->currentData().toInt(), c.method);
        if (c.method > 0)
            EXPECT_DOUBLE_EQ(editor(v->InputFrame(), c.method)->value(), c.entered);
        EXPECT_NEAR(w.PayCalc().RetireCalcs().Client().RetireLifeExpectAgeCalc(), shown, 0.01);
    }
}

// The percentile the person's row holds (Quick Gap keeps it to the hundredth) is shown as it is
// and written back unchanged: opening the projection rounds nothing away.
TEST_F(PayProjViewTest, AStoredPercentileIsShownAndKeptAsItIs)
{
    testsupport::Exec(*access, QStringLiteral("update PersonInfo set LifeExpectMethod = 3, LifeExpectPercentile = 62.55"));
    master->LoadFile(master->ClientID());
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    EXPECT_DOUBLE_EQ(v->InputFrame()->LifeExpectPercentileEdit()->value(), 62.55);
    EXPECT_DOUBLE_EQ(w.PayCalc().RetireCalcs().Client().RetireLifeExpectProb(), 62.55);
    w.BeforeSave();
    master->SaveData();
    EXPECT_EQ(testsupport::QueryInt(*access, QStringLiteral("select cast(LifeExpectPercentile * 100 as integer) from PersonInfo "
                                                            "where Person_Id = %1")
                                                 .arg(master->PersonID(TClientSpouse::csClient))),
              6255);
}

// Choosing which paycheck to project shows that paycheck's figures and changes nothing of the
// client: leaving the window then asks nothing. An edit made after it still counts.
TEST_F(PayProjViewTest, ChoosingAnotherPaycheckLeavesNothingToSave)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    TframePayProjInput* in = v->InputFrame();
    w.BeforeSave();
    master->SaveData();
    w.ClearDataChangeFlag();
    pay(w, IT::pitProposed1).SetIncome(Money::fromUnits(3500));
    QComboBox* box = in->ScenarioBox();
    for (IT t : {IT::pitProposed1, IT::pitMaximum, IT::pitProposed2, IT::pitCurrent, IT::pitProposed1}) {
        SCOPED_TRACE(IllustrationName(t).toStdString());
        box->setCurrentIndex(box->findData(static_cast<int>(t)));
        emit box->activated(box->currentIndex());
        settle();
        EXPECT_EQ(v->ActiveScenario(), t);
        EXPECT_FALSE(w.DataChanged());
    }
    EXPECT_DOUBLE_EQ(in->IncomeEdit()->value(), 3500); // the chosen paycheck's own pay
    type(in->AnnualRaiseEdit(), 4.5);
    settle();
    EXPECT_TRUE(w.DataChanged());
}

TEST_F(PayProjViewTest, TheProjectionReportsPrintWithTheirCharts)
{
    TfrmPayCalc w(*master);
    TfrmPaycheckProjections* v = open(w);
    QDoubleSpinBox* deposit = v->InputFrame()->Account(TPaycheckRetireAct::praTSAPreTax).ContribPercent;
    deposit->setValue(10);
    emit deposit->editingFinished();
    settle();
    ASSERT_TRUE(w.PreparePrint());
    report::DataPipeline* pictures = v->PrintData()->Pipeline(QStringLiteral("plPayProjPictures"));
    ASSERT_NE(pictures, nullptr);
    // Every report chart is drawn by its page as a vector picture.
    for (const char* n : {"PayProjGrowth", "PayProjPayout", "PayProjGrowthPayout", "PayProjCTW_Balance", "PayProjCTW_Income"})
        EXPECT_TRUE(report::IsVectorPicture(pictures->pictureData(QString::fromLatin1(n)))) << n;
    const QString text = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/account_projection.template.json"), w.ReportPipelines()));
    const TPayProjAccumYears& A = v->PrintData()->AccumYears();
    ASSERT_GT(A.Count(), 2);
    EXPECT_TRUE(text.contains(core::Format(QStringLiteral("%.0m"), {A.Items(A.Count() - 1)->TotalBalance()}))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Distribution Years")));
    const QString ctw = testsupport::PdfTextOf(
        testsupport::ShippedTemplatePdf(QStringLiteral("paycheck/cost_of_waiting.template.json"), w.ReportPipelines()));
    const TPayPrjoCTWYears& C = v->PrintData()->CTWYears();
    ASSERT_EQ(C.Count(), 11);
    EXPECT_GT(C.Items(10)->BalanceDollarChange(), Money());
    EXPECT_TRUE(ctw.contains(core::Format(QStringLiteral("%.0m"), {C.Items(10)->BalanceDollarChange()}))) << ctw.toStdString();
}

} // namespace
} // namespace qarn::paycheck::ui
