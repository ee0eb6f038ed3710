// The "Retirement Investments" page and the accumulation grids on a real client database: a
// savings account's edits reach the account and its row, the inherited account's schedule, the
// payout and start rules, pre-tax / Roth pairing, the grids of three accounts, and the reference
// household's savings, IRA, Roth IRA, known income and lump sum entered in the window and found
// in its projection.
#include "clients/client_data_store.h"
#include "core/command_line.h"
#include "core/format.h"
#include "core/ui/base_form.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_accounts.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/accum_grids_window.h"
#include "quickgap/ui/act_accumulation_frame.h"
#include "quickgap/ui/act_accumulation_page.h"
#include "quickgap/ui/contrib_layout_editor.h"
#include "quickgap/ui/known_income_editor_page.h"
#include "quickgap/ui/lump_sum_editor_page.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/retire_act_list_frame.h"
#include "quickgap/ui/savings_editor_page.h"
#include "quickgap/ui/tests/other_accounts_fixture.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/grid_columns.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/window/client_file.h"
#include "testsupport/xlsx/xlsx_sheet_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
using CS = TClientSpouse;
using plans::TRetireActDepMethod;
using plans::TRetirePayoutMethod;

class SavingsEditorTest : public OtherAccountsFixture {
protected:
    // A brokerage account whose contributions are customised in detail: the changes grid shows.
    TSavingsActContribLayoutEditor& detailCustomised(TfrmQuickGap& w)
    {
        toAccounts(w);
        auto& page = addSavings(w, "Brokerage Savings", 0, 50000, 300, 5, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
        TSavingsActContribLayoutEditor& c = page.Contributions();
        pick(c.icbAnnualIncMethod, 3);
        settle();
        return c;
    }
    // A savings account as the household has it: name, owner, balance, monthly dollars, rate.
    static TframePenCashFlowSavings& addSavings(TfrmQuickGap& w, const char* aName, int aOwner, double aBalance, double aDeposit,
                                                double aROR, int aRMDMethod, int aLimitClass, plans::TDCRetireActTaxType aType)
    {
        auto& page = add<TframePenCashFlowSavings>(w, "TframePenCashFlowSavings");
        rename(page, QString::fromLatin1(aName));
        if (w.RetireCalcs().HasSpouse())
            pick(page.Owner(), aOwner);
        typeIn(page.Balance(), aBalance);
        typeIn(page.AccumROR(), aROR);
        pick(page.RMDMethod(), aRMDMethod);
        TSavingsActContribLayoutEditor& c = page.Contributions();
        pick(c.icbContribLimitType, aLimitClass);
        pick(c.icbContribMethod, static_cast<int>(TRetireActDepMethod::radmDollar));
        typeIn(c.spnContribPerYear, 12);
        typeIn(c.curContribDollar, aDeposit);
        if (c.Shown(c.icbSavingsActTaxType))
            pick(c.icbSavingsActTaxType, static_cast<int>(aType));
        return page;
    }
    static void typePerson(TQGPersonDataFields& p, const char* aBase, double v)
    {
        QWidget* e = p.Editor(QString::fromLatin1(aBase));
        ASSERT_NE(e, nullptr) << aBase;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(v);
        else if (auto* s = qobject_cast<QSpinBox*>(e))
            s->setValue(static_cast<int>(v));
        emit static_cast<QAbstractSpinBox*>(e)->editingFinished();
    }
    static void typePersonDate(TQGPersonDataFields& p, const char* aBase, core::DateTime d)
    {
        auto* e = static_cast<TQGDateEdit*>(p.Editor(QString::fromLatin1(aBase)));
        ASSERT_NE(e, nullptr) << aBase;
        e->SetValue(d);
        emit e->editingFinished();
    }
};

TEST_F(SavingsEditorTest, EditsReachTheAccountAndItsRowAndSurviveReopening)
{
    int id = 0;
    {
        auto w = open();
        TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
        typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
        typePerson(client, "spnRetireAge", 62);
        toAccounts(*w);
        auto& page = addSavings(*w, "Brokerage", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
        engine::TSavingsAct* act = page.ShownAccount();
        ASSERT_NE(act, nullptr);
        id = act->ActID();
        EXPECT_EQ(act->Name(), QStringLiteral("Brokerage"));
        EXPECT_EQ(act->Balance(), core::Money::fromDouble(50000));
        EXPECT_DOUBLE_EQ(act->PreRetireROR(), 4);
        EXPECT_EQ(act->DepType(), TRetireActDepMethod::radmDollar);
        EXPECT_EQ(act->DepDollar(), core::Money::fromDouble(300));
        EXPECT_EQ(act->DepPerYear(), 12);
        EXPECT_EQ(act->ContribLimitClassID(), 9);
        w->SaveClient(); // the row is written with the client
        EXPECT_EQ(query(QStringLiteral("select cast(Balance as integer) from SavingsInfo where Savings_ID = %1").arg(id)), 50000);
        EXPECT_FALSE(page.RetireValueText().isEmpty());
        EXPECT_GT(act->RetireBalance(), act->Balance()) << "deposits and growth until retirement";
        const TActTypeControls* k = w->OtherActs().KindByClassName(QStringLiteral("TframePenCashFlowSavings"));
        const QStringList footer = k->List->FooterLines();
        ASSERT_EQ(footer.size(), 2);
        EXPECT_EQ(footer[0], QStringLiteral("Current Total Balance:\t$50,000"));

        // Annuitize allows a rate of 15; another method holds it to 12 in the account and the row.
        pick(page.PayoutMethod(), static_cast<int>(TRetirePayoutMethod::rpmAnnuitize));
        typeIn(page.PayoutROR(), 15);
        EXPECT_DOUBLE_EQ(act->PayoutROR(), 15);
        EXPECT_EQ(page.Caption(page.PayoutROR()), QStringLiteral("Annuity Rate"));
        EXPECT_EQ(page.PayoutROR()->text(), QStringLiteral("$15.00")) << "dollars a month per $1,000 of balance";
        EXPECT_FALSE(page.Shown(page.DistStartMethod())) << "an annuity starts at retirement";
        pick(page.PayoutMethod(), static_cast<int>(TRetirePayoutMethod::rpmInterest));
        EXPECT_DOUBLE_EQ(act->PayoutROR(), 12);
        EXPECT_DOUBLE_EQ(page.PayoutROR()->value(), 12);
        EXPECT_EQ(page.PayoutROR()->text(), QStringLiteral("12.0000%"));
        w->SaveClient();
        EXPECT_EQ(query(QStringLiteral("select cast(PostRetireInt as integer) from SavingsInfo where Savings_ID = %1").arg(id)), 12);

        pick(page.DistStartMethod(), static_cast<int>(plans::TSavingsDistStartMethods::sdsmOwnersAge));
        EXPECT_NEAR(page.DistStartValue()->value(), w->RetireCalcs().Client().RetireAgeDbl() + 5, 0.005);
        EXPECT_EQ(page.Caption(page.DistStartValue()), QStringLiteral("Owner's Age"));
        EXPECT_NEAR(act->DistStartValue(), w->RetireCalcs().Client().RetireAgeDbl() + 5, 0.005);
        look(*w, QStringLiteral("other_acts_savings.png"));
        w->SaveClient();
    }
    auto w = open();
    toAccounts(*w);
    ASSERT_EQ(w->RetireCalcs().SavingsActs().Count(), 1);
    engine::TSavingsAct* act = w->RetireCalcs().SavingsActs()[0];
    EXPECT_EQ(act->ActID(), id);
    EXPECT_EQ(act->DepDollar(), core::Money::fromDouble(300));
    EXPECT_EQ(act->StoredPayoutMethod(), TRetirePayoutMethod::rpmInterest);
    EXPECT_EQ(act->DistStartMethod(), plans::TSavingsDistStartMethods::sdsmOwnersAge);
    TActTypeControls* k = w->OtherActs().KindByClassName(QStringLiteral("TframePenCashFlowSavings"));
    EXPECT_EQ(k->Group->Caption(), QStringLiteral("Retirement Investments (1)"));
}

TEST_F(SavingsEditorTest, AnInheritedAccountSharesItsTenYearScheduleAndTakesNoDeposits)
{
    auto w = open();
    toAccounts(*w);
    auto& page = addSavings(*w, "Inherited IRA", 0, 80000, 200, 5, 2, 9, plans::TDCRetireActTaxType::rattPreTax);
    engine::TSavingsAct* act = page.ShownAccount();
    typeIn(page.YearInherited(), 2023);
    EXPECT_EQ(act->RMDYearInherited(), 2023);
    EXPECT_EQ(act->DepDollar(), core::Money()) << "an inherited account takes no deposits";
    EXPECT_TRUE(page.SecureActGroupShown());
    pick(page.SecureActMethod(), static_cast<int>(plans::TRetireActRMDSecureActDistMethod::rsadCustom));
    settle(40);
    QTableWidget* grid = page.SecureActGrid();
    ASSERT_EQ(grid->rowCount(), 7) << "2027 to 2033, the tenth year after 2023";
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("2027"));
    int sum = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        sum += grid->item(r, 1)->text().toInt();
    EXPECT_EQ(sum, 100);
    page.SetSecureActPercent(0, 40);
    settleUntil([&] { return act->SecureActDistYears().Count() == 7 && act->SecureActDistYears()[0] == 40; });
    ASSERT_EQ(act->SecureActDistYears().Count(), 7);
    EXPECT_EQ(act->SecureActDistYears()[0], 40) << "grid edits are stored after a short pause";
    for (int r = 1; r < 7; ++r)
        EXPECT_EQ(act->SecureActDistYears()[r], grid->item(r, 1)->text().toInt()) << "equal shares are each kept, row " << r;
    pick(page.SecureActStart(), static_cast<int>(plans::TRetireActRMDSecureActDistStartMethod::rsasRetire));
    settle(40);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1")) << "years count from the start";
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("40"));
    // An owner who died past the required beginning date: the yearly RMDs are kept with the account.
    auto* annual = w->findChild<QCheckBox*>(QStringLiteral("lcbInheritedAnnualRMDs"));
    ASSERT_TRUE(annual);
    EXPECT_TRUE(annual->isVisible());
    EXPECT_FALSE(act->InheritedAnnualRMDs());
    annual->click();
    settleUntil([&] { return act->InheritedAnnualRMDs(); });
    EXPECT_TRUE(act->InheritedAnnualRMDs());
    look(*w, QStringLiteral("other_acts_savings_inherited_rmds.png"));
    typeIn(page.YearInherited(), 2019);
    EXPECT_FALSE(page.SecureActGroupShown()) << "inherited before 2020";
    look(*w, QStringLiteral("other_acts_savings_inherited.png"));
}

TEST_F(SavingsEditorTest, APreTaxAccountPairsWithARothAccountOfItsLimit)
{
    auto w = open();
    toAccounts(*w);
    auto& roth = addSavings(*w, "Roth IRA", 0, 40000, 250, 6, 0, 9, plans::TDCRetireActTaxType::rattRoth);
    engine::TSavingsAct* rothAct = roth.ShownAccount();
    EXPECT_EQ(rothAct->SavingsActType(), plans::TDCRetireActTaxType::rattRoth);
    auto& page = addSavings(*w, "Traditional IRA", 0, 120000, 500, 6, 1, 9, plans::TDCRetireActTaxType::rattPreTax);
    TSavingsActContribLayoutEditor& c = page.Contributions();
    EXPECT_TRUE(c.Shown(c.icbAssociatedAct));
    const int at = c.icbAssociatedAct->findData(rothAct->UniqueName());
    ASSERT_GE(at, 0) << "the Roth account of the same limit is offered";
    c.icbAssociatedAct->setCurrentIndex(at);
    engine::TSavingsAct* pre = page.ShownAccount();
    EXPECT_EQ(pre->AssociatedRothAct(), rothAct->UniqueName());
    EXPECT_EQ(pre->RothPartner(), rothAct);
    w->OtherActs().CheckActiveEditor(&roth);
    roth.LoadAccount(rothAct->ActID());
    EXPECT_TRUE(roth.Contributions().Shown(roth.Contributions().lblAssociatedPreTaxName));
    EXPECT_EQ(roth.Contributions().lblAssociatedPreTaxName->text(), QStringLiteral("Traditional IRA"));
    EXPECT_FALSE(roth.Contributions().Shown(roth.Contributions().spnContribPerYear)) << "the partner's deposits are shown instead";
}

TEST_F(SavingsEditorTest, TheHiddenYearEndTransferIsLoadedAndWrittenBack)
{
    auto w = open();
    toAccounts(*w);
    auto& roth = addSavings(*w, "Roth IRA", 0, 40000, 250, 6, 0, 9, plans::TDCRetireActTaxType::rattRoth);
    const QString rothName = roth.ShownAccount()->InternalName();
    auto& page = addSavings(*w, "Traditional IRA", 0, 120000, 500, 6, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    engine::TSavingsAct* act = page.ShownAccount();
    act->SetHasTaxTransfer(true);
    act->SetTaxTransferStartAge(60);
    act->SetTaxTransferYears(5);
    act->SetTaxTransferMethod(engine::rttmDollar);
    act->SetTaxTransferDollar(core::Money::fromDouble(15000));
    act->SetTaxTransferTargetInternalName(rothName);
    page.LoadAccount(act->ActID());
    EXPECT_TRUE(page.TransferGroup()->isHidden()) << "the adviser is not offered the transfer";
    EXPECT_TRUE(page.HasTransfer()->isChecked());
    EXPECT_EQ(page.TransferStartAge()->value(), 60);
    EXPECT_DOUBLE_EQ(page.TransferDollar()->value(), 15000);
    EXPECT_EQ(page.TransferTarget()->currentText(), QStringLiteral("Roth IRA"));
    EXPECT_EQ(page.TransferTarget()->findText(QStringLiteral("Traditional IRA")), -1) << "not into itself";

    typeIn(page.Balance(), 125000);
    EXPECT_EQ(act->Balance(), core::Money::fromDouble(125000));
    EXPECT_TRUE(act->HasTaxTransfer()) << "an edit elsewhere keeps the transfer";
    EXPECT_EQ(act->TaxTransferYears(), 5);
    EXPECT_EQ(act->TaxTransferDollar(), core::Money::fromDouble(15000));
    EXPECT_EQ(act->TaxTransferTargetInternalName(), rothName);
    const QString row = QStringLiteral(" from SavingsInfo where Savings_ID = %1").arg(act->ActID());
    w->SaveClient(); // the row is written with the client
    EXPECT_EQ(query(QStringLiteral("select count(*)") + row + QStringLiteral(" and HasTransfer = 'T'")), 1);
    EXPECT_EQ(query(QStringLiteral("select cast(TransferDollar as integer)") + row), 15000);

    page.HasTransfer()->setChecked(false);
    EXPECT_FALSE(act->HasTaxTransfer());
    EXPECT_EQ(act->TaxTransferYears(), 5) << "the values stay for when the transfer comes back";
    w->SaveClient();
    EXPECT_EQ(query(QStringLiteral("select count(*)") + row + QStringLiteral(" and HasTransfer = 'T'")), 0);
}

TEST_F(SavingsEditorTest, TheAccountAccumulationPageShowsAGridPerAccumulatingAccount)
{
    auto w = open();
    w->ShowCalcPage(TframeActAccumulationValues::ClassInfo());
    auto* page = dynamic_cast<TframeActAccumulationValues*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    EXPECT_TRUE(page->GetAccumAccounts(false).empty());
    EXPECT_FALSE(page->NoDataLabel()->isHidden()) << "no account accumulates yet";
    EXPECT_TRUE(page->Tabs()->isHidden());

    toAccounts(*w);
    addSavings(*w, "Brokerage", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    addSavings(*w, "Roth IRA", 0, 20000, 100, 5, 0, 9, plans::TDCRetireActTaxType::rattRoth);
    w->MainTabs()->setCurrentIndex(0);
    w->ShowCalcPage(TframeActAccumulationValues::ClassInfo());
    page = dynamic_cast<TframeActAccumulationValues*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    page->UpdateDisplay(false);
    EXPECT_TRUE(page->NoDataLabel()->isHidden());
    EXPECT_FALSE(page->Tabs()->isHidden());
    TfrmRetireAccumGrids& grids = page->Grids();
    ASSERT_EQ(grids.AccountCount(), static_cast<int>(page->GetAccumAccounts(false).size()));
    QStringList names;
    for (int i = 0; i < grids.Tabs()->count(); ++i)
        names << grids.Tabs()->tabText(i);
    EXPECT_TRUE(names.contains(QStringLiteral("Brokerage"))) << names.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Roth IRA")));
    EXPECT_GT(grids.Grid(0)->Rows().rowCount(), 0) << "rows are read while the page is shown";
    page->DeactivatePage();
    EXPECT_EQ(grids.Grid(0)->Rows().rowCount(), 0) << "a page out of sight reads nothing";
    page->Display();
    EXPECT_GT(grids.Grid(0)->Rows().rowCount(), 0);
    look(*w, QStringLiteral("account_accumulation_page.png"));
}

// The debug mode (the /debug switch) for as long as it lives.
struct DebugModeOn {
    bool was = core::TQARNBaseForm::DebugMode();
    DebugModeOn() { core::TQARNBaseForm::SetDebugMode(true); }
    ~DebugModeOn() { core::TQARNBaseForm::SetDebugMode(was); }
};

// The one-account grid checks the calculation: its button is offered in debug mode only.
TEST_F(SavingsEditorTest, TheAccumulationGridButtonShowsInDebugModeOnly)
{
    for (const bool debug : {false, true}) {
        std::optional<DebugModeOn> on;
        if (debug)
            on.emplace();
        auto w = open();
        toAccounts(*w);
        TframePenCashFlowSavings& page = addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
        auto* button = page.findChild<QToolButton*>(QStringLiteral("btnAccumGrid"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), debug) << (debug ? "debug mode" : "an adviser's mode");
    }
}

TEST_F(SavingsEditorTest, TheGridsWindowShowsEachAccountByTabAndCopiesEveryRow)
{
    DebugModeOn debug;
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    typePerson(client, "spnRetireAge", 62);
    toAccounts(*w);
    addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    addSavings(*w, "Traditional IRA", 0, 120000, 500, 6, 1, 9, plans::TDCRetireActTaxType::rattPreTax);
    TframePenCashFlowSavings& roth = addSavings(*w, "Roth IRA", 0, 40000, 250, 6, 0, 9, plans::TDCRetireActTaxType::rattRoth);
    engine::TSavingsActs& acts = w->RetireCalcs().SavingsActs();
    ASSERT_EQ(acts.Count(), 3);

    // The page's button opens the shown account's grid.
    auto* btnAccumGrid = roth.findChild<QToolButton*>(QStringLiteral("btnAccumGrid"));
    ASSERT_NE(btnAccumGrid, nullptr);
    EXPECT_TRUE(btnAccumGrid->isVisible());
    btnAccumGrid->click();
    settle();
    auto* oneGrid = roth.findChild<TfrmActAccumGrid*>();
    ASSERT_NE(oneGrid, nullptr);
    EXPECT_TRUE(oneGrid->isVisible());
    ASSERT_EQ(oneGrid->Grids().AccountCount(), 1);
    EXPECT_EQ(oneGrid->Grids().Tabs()->tabText(0), QStringLiteral("Roth IRA"));
    EXPECT_TRUE(oneGrid->Grids().ItemizedValues()->isChecked()) << "item by item";
    EXPECT_GE(oneGrid->Grids().Grid(0)->Rows().rowCount(), 100);
    EXPECT_EQ(settings::Config()->Get<settings::TPensionConfig>().AccumPreRetireValueType, plans::TAccumPreRetireValueType::aprvtAnnualized)
        << "the shared choice stays";
    look(*oneGrid, QStringLiteral("accum_grid_one.png"));
    oneGrid->close();
    acts[1]->Footnote = QStringLiteral("Required distributions start at 75.");
    for (engine::TSavingsAct* a : acts)
        a->RetireBalance();

    TfrmRetireAccumGrids grids(nullptr);
    grids.resize(1000, 500);
    grids.show();
    settle();
    std::vector<engine::TRetireAccount*> list{acts[0], acts[1], acts[2]};
    grids.UpdateDisplay(list);
    ASSERT_EQ(grids.AccountCount(), 3);
    EXPECT_EQ(grids.Tabs()->tabText(1), QStringLiteral("Traditional IRA"));
    EXPECT_TRUE(grids.NoteShown(1));
    EXPECT_FALSE(grids.NoteShown(0));
    EXPECT_EQ(grids.NoteText(1), QStringLiteral("Required distributions start at 75."));
    TframeRetireActAccumulation* g = grids.Grid(0);
    EXPECT_TRUE(g->Layout().Visible[acContrib]) << "a savings account shows plain contributions";
    EXPECT_FALSE(g->Layout().Visible[acEEContrib]);
    EXPECT_EQ(g->Rows().headerData(acContrib, Qt::Horizontal).toString(), QStringLiteral("Contribution"))
        << "one column needs no band line";
    const int years = g->Rows().rowCount();
    EXPECT_GE(years, 10) << "2026 to 2038, year by year";
    EXPECT_FALSE(g->FooterText(acContrib).isEmpty());

    grids.Tabs()->setCurrentIndex(2);
    std::vector<engine::TRetireAccount*> reordered{acts[2], acts[0], acts[1]};
    grids.UpdateDisplay(reordered);
    EXPECT_EQ(grids.Tabs()->currentIndex(), 0);
    EXPECT_EQ(grids.Tabs()->tabText(grids.Tabs()->currentIndex()), QStringLiteral("Roth IRA")) << "kept by caption";

    grids.ItemizedValues()->setChecked(true);
    EXPECT_TRUE(grids.WarningShown());
    EXPECT_EQ(settings::Config()->Get<settings::TPensionConfig>().AccumPreRetireValueType, plans::TAccumPreRetireValueType::aprvtItemized);
    EXPECT_GT(grids.Grid(0)->Rows().rowCount(), years) << "a row per accumulation step";
    grids.Grid(0)->Grid()->selectRow(0);
    grids.Tabs()->setCurrentIndex(0);
    grids.CopyToClipboard();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), grids.Grid(0)->Rows().rowCount() + 1) << "every row, not only the selected one";
    look(grids, QStringLiteral("accum_grids.png"));
    grids.ItemizedValues()->setChecked(false);
    std::vector<engine::TRetireAccount*> one{acts[0]};
    grids.UpdateDisplay(one);
    EXPECT_EQ(grids.AccountCount(), 1);
    settings::Config()->Get<settings::TPensionConfig>().AccumPreRetireValueType = plans::TAccumPreRetireValueType::aprvtAnnualized;

    // The account's window, left open while the adviser deletes the account, closes with it.
    grids.UpdateDisplay({});
    btnAccumGrid->click();
    settle();
    QPointer<TfrmActAccumGrid> open = roth.ActAccumGrid();
    ASSERT_FALSE(open.isNull());
    ASSERT_TRUE(open->isVisible());
    roth.DeleteAccount(acts[2]->ActID());
    settle();
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "no window over a deleted account";
    EXPECT_EQ(roth.ActAccumGrid(), nullptr);
}

// The account's grid window with its Display Options open shows every figure whole ("$50,000",
// never "$50,0"): what the options take, the window gives the grid's columns back.
TEST_F(SavingsEditorTest, TheAccountsGridWindowShowsItsFiguresWholeWithTheDisplayOptionsOpen)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    typePerson(client, "spnRetireAge", 62);
    toAccounts(*w);
    TframePenCashFlowSavings& savings = addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    savings.findChild<QToolButton*>(QStringLiteral("btnAccumGrid"))->click();
    settle();
    auto* window = savings.findChild<TfrmActAccumGrid*>();
    ASSERT_NE(window, nullptr);
    const int before = window->width();
    window->findChild<QToolButton*>(QStringLiteral("btnDisplayOptions"))->setChecked(true);
    settle();
    look(*window, QStringLiteral("accum_grid_options.png"));
    QTableView* grid = window->Grids().Grid(0)->Grid();
    int columns = 0;
    int shown = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        ++shown;
        columns += grid->columnWidth(c);
    }
    EXPECT_LE(columns, grid->viewport()->width()) << "every column in sight, the balance's whole";
    EXPECT_FALSE(window->Grids().DisplayOptionsPanel()->geometry().intersects(grid->geometry()));
    window->findChild<QToolButton*>(QStringLiteral("btnDisplayOptions"))->setChecked(false);
    settle();
    EXPECT_EQ(window->width(), before) << "closing the options gives their room back";
    EXPECT_GE(shown, 3);
}

// In debug mode "Update Active Grid" reads the selected account's grid again from the projection.
TEST_F(SavingsEditorTest, UpdateActiveGridReadsTheSelectedGridAgain)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    toAccounts(*w);
    addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    engine::TSavingsAct* act = w->RetireCalcs().SavingsActs()[0];
    act->RetireBalance();
    core::SetDebugMode(true);
    struct DebugOff {
        ~DebugOff() { core::SetDebugMode(false); }
    } debugOff;
    TfrmRetireAccumGrids grids(nullptr);
    grids.resize(1000, 500);
    grids.show();
    settle();
    std::vector<engine::TRetireAccount*> list{act};
    grids.UpdateDisplay(list);
    settle();
    auto* update = grids.findChild<QPushButton*>(QStringLiteral("cxButton1"));
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->isHidden());
    EXPECT_FALSE(update->parentWidget()->isHidden()) << "the Debug group shows with /debug";
    EXPECT_EQ(update->text(), QStringLiteral("Update Active Grid"));
    int resets = 0;
    QObject::connect(&grids.Grid(0)->Rows(), &QAbstractItemModel::modelReset, &grids, [&resets] { ++resets; });
    update->click();
    settle();
    EXPECT_EQ(resets, 1) << "the selected grid reads its rows again";
}

// A spreadsheet of the grid adds up: its amounts are numbers shown as the grid shows them, its
// dates are dates, and the sums beneath the grid come last.
TEST_F(SavingsEditorTest, TheExportedGridHoldsAmountsDatesAndTheSums)
{
    auto w = open();
    TQGPersonDataFields& client = w->DataEntry().Person(CS::csClient);
    typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    typePerson(client, "spnRetireAge", 62);
    toAccounts(*w);
    addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    engine::TSavingsAct* act = w->RetireCalcs().SavingsActs()[0];
    act->RetireBalance();
    TfrmRetireAccumGrids grids(nullptr);
    grids.resize(1000, 500);
    grids.show();
    settle();
    std::vector<engine::TRetireAccount*> list{act};
    grids.UpdateDisplay(list);
    TframeRetireActAccumulation* g = grids.Grid(0);
    const int rows = g->Rows().rowCount();
    ASSERT_GT(rows, 5);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("accumulation.XLSX"));
    testsupport::ModalAnswerer answerer(
        [&](QWidget* modal) { testsupport::AnswerFileDialog(modal, file, QStringLiteral("Excel (*.XLSX)")); });
    ASSERT_TRUE(g->ExportGrid(core::TAfterExportFileAction::aeaNone));
    const testsupport::XlsxSheet sheet = testsupport::ReadFirstXlsxSheet(file);
    ASSERT_EQ(sheet.lastRow, rows + 2) << "the caption row, the grid's rows and its sums";
    int date = -1, contribution = -1;
    for (int c = 0; !sheet.at(1, c).text.isEmpty(); ++c) {
        if (sheet.at(1, c).text == g->Rows().headerData(acDate, Qt::Horizontal).toString())
            date = c;
        if (sheet.at(1, c).text == g->Rows().headerData(acContrib, Qt::Horizontal).toString())
            contribution = c;
    }
    ASSERT_GE(date, 0);
    ASSERT_GE(contribution, 0);
    const testsupport::XlsxCell firstDate = sheet.at(2, date);
    EXPECT_EQ(firstDate.kind, testsupport::XlsxCell::Kind::Number);
    EXPECT_EQ(core::FormatDateTime(QStringLiteral("m/d/yyyy"),
                                   core::EncodeDate(firstDate.date().year(), firstDate.date().month(), firstDate.date().day())),
              g->Rows().DisplayText(0, acDate));
    double sum = 0;
    for (int r = 0; r < rows; ++r) {
        const testsupport::XlsxCell cell = sheet.at(r + 2, contribution);
        ASSERT_EQ(cell.kind, testsupport::XlsxCell::Kind::Number) << g->Rows().DisplayText(r, acContrib).toStdString();
        EXPECT_EQ(cell.numberFormat, QStringLiteral("$#,##0")) << r;
        sum += cell.number;
    }
    const testsupport::XlsxCell total = sheet.at(rows + 2, contribution);
    EXPECT_TRUE(total.bold);
    EXPECT_EQ(core::FormatCurr(QStringLiteral("$,0"), core::Money::fromDouble(total.number)), g->FooterText(acContrib));
    EXPECT_NEAR(total.number, sum, rows) << "the shown rows add up to the sum, give or take their rounding";
}

TEST_F(SavingsEditorTest, TheReferenceHouseholdsOtherAccountsReachTheProjection)
{
    auto w = open();
    TframeQGClientData& frame = w->DataEntry();
    TQGPersonDataFields& client = frame.Person(CS::csClient);
    typePersonDate(client, "dteDOB", EncodeDate(1976, 3, 10));
    typePerson(client, "spnPaychecksPerYear", 12);
    typePerson(client, "curPaycheckIncome", 8000);
    typePerson(client, "spnRetireAge", 62);
    frame.SetIncludeSpouse(true);
    frame.ShowPerson(CS::csSpouse);
    TQGPersonDataFields& spouse = frame.Person(CS::csSpouse);
    typePersonDate(spouse, "dteDOB", EncodeDate(1978, 8, 20));
    typePerson(spouse, "spnPaychecksPerYear", 12);
    typePerson(spouse, "curPaycheckIncome", 6000);
    typePerson(spouse, "spnRetireAge", 65);
    frame.ShowPerson(CS::csClient);
    ASSERT_TRUE(w->ErrorMessages().isEmpty()) << w->ErrorMessages().join(QStringLiteral("; ")).toStdString();
    settle(100);
    auto* overview = dynamic_cast<TfrmPensionOverview*>(w->LastCalcPage());
    ASSERT_NE(overview, nullptr);
    const int before = overview->UpdateCount();
    engine::TRetireCalcs& rc = w->RetireCalcs();
    const core::Money incomeBefore = rc.HouseholdIncomeForYear(2040);

    toAccounts(*w);
    addSavings(*w, "Savings", 0, 50000, 300, 4, 0, 9, plans::TDCRetireActTaxType::rattPreTax);
    addSavings(*w, "Traditional IRA", 0, 120000, 500, 6, 1, 9, plans::TDCRetireActTaxType::rattPreTax);
    addSavings(*w, "Roth IRA", 1, 40000, 250, 6, 0, 9, plans::TDCRetireActTaxType::rattRoth);
    auto& known = add<TframeRetireKnownCashFlows>(*w, "TframeRetireKnownCashFlows");
    rename(known, QStringLiteral("Rental"));
    pick(known.Owner(), 0);
    pick(known.NumPerYear(), 12);
    typeIn(known.PaymentValue(), 1000);
    typeIn(known.PreRetireCOLA(), 2);
    auto& lump = add<TframeRetireLumpSum>(*w, "TframeRetireLumpSum");
    rename(lump, QStringLiteral("House Sale"));
    typeIn(lump.EventValue(), 70);
    typeIn(lump.CurrentValue(), 100000);
    look(*w, QStringLiteral("other_acts_reference.png"));

    // Back on the results: the projection holds every account and calculates with them.
    w->MainTabs()->setCurrentIndex(0);
    settle(100);
    EXPECT_GT(overview->UpdateCount(), before) << "the results follow the account edits";
    engine::TRetireAccounts inProjection;
    rc.RetireValues().GetAccounts(inProjection, false);
    QStringList names;
    for (engine::TRetireAccount* a : inProjection)
        names << a->Name();
    for (const char* n : {"Savings", "Traditional IRA", "Roth IRA", "Rental", "House Sale"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << n << " in " << names.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(rc.SavingsActs().Count(), 3);
    EXPECT_EQ(rc.SavingsActs()[2]->ClientSpouse(), 1) << "the Roth IRA is the spouse's";
    EXPECT_EQ(rc.SavingsActs()[2]->SavingsActType(), plans::TDCRetireActTaxType::rattRoth);
    EXPECT_EQ(rc.SavingsActs()[1]->RMDMethod(), 1);
    for (engine::TSavingsAct* a : rc.SavingsActs())
        EXPECT_GT(a->RetireBalance(), a->Balance()) << a->Name().toStdString();
    EXPECT_GT(rc.HouseholdIncomeForYear(2040), incomeBefore) << "the rental pays in retirement";
    EXPECT_GT(rc.LumpSumActs()[0]->Value(), core::Money()) << "the lump sum at the client's 70";
    w->SaveClient(); // the rows are written with the client
    EXPECT_EQ(query(QStringLiteral("select count(*) from SavingsInfo where Client_ID = %1").arg(file.ClientID())), 3);
    EXPECT_EQ(query(QStringLiteral("select count(*) from KnownIncomeInfo where Client_ID = %1").arg(file.ClientID())), 1);
    EXPECT_EQ(query(QStringLiteral("select count(*) from CashInfusionInfo where Client_ID = %1").arg(file.ClientID())), 1);
}

// The contribution changes' grid shows its captions whole in the account's page as it opens.
TEST_F(SavingsEditorTest, TheContributionChangesGridsColumnsAreWhole)
{
    auto w = open();
    TSavingsActContribLayoutEditor& c = detailCustomised(*w);
    ASSERT_TRUE(c.grdContribChanges->isVisible());
    EXPECT_EQ(testsupport::CutColumns(c.grdContribChanges), "");
}

// The changes grid stands under its band "Future Changes in Contributions"; Insert, Append and
// Delete under it add and take away changes.
TEST_F(SavingsEditorTest, TheContributionChangesGridHasItsBandAndInsertAppendDelete)
{
    auto w = open();
    TSavingsActContribLayoutEditor& c = detailCustomised(*w);
    QWidget* detail = c.grdContribChanges->parentWidget();
    auto* band = detail->findChild<QLabel*>(QStringLiteral("lblContribChangesBand"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->text(), QStringLiteral("Future Changes in Contributions"));
    EXPECT_TRUE(band->isVisible());
    QAbstractItemModel* rows = c.grdContribChanges->model();
    const int before = rows->rowCount();
    for (const char* name : {"btnInsertChange", "btnAppendChange"}) {
        auto* b = detail->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    EXPECT_EQ(rows->rowCount(), before + 2);
    detail->findChild<QToolButton*>(QStringLiteral("btnDeleteChange"))->click();
    EXPECT_EQ(rows->rowCount(), before + 1);
}

} // namespace
} // namespace qarn::quickgap
