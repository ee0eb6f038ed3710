// The "Other Accounts" tab of the Quick Gap window on a real client database: the side fund and
// the account groups, adding, renaming and deleting accounts, the known-income and lump-sum pages
// storing every edit into the projection and their rows, and the adviser's order of the groups.
#include "clients/client_data_store.h"
#include "core/format.h"
#include "db/db_dataset.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/known_income_editor_page.h"
#include "quickgap/ui/lump_sum_editor_page.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/qg_side_fund_frame.h"
#include "quickgap/ui/retire_act_list_frame.h"
#include "quickgap/ui/tests/other_accounts_fixture.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/round_trip.h"
#include "testsupport/window/client_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
using CS = TClientSpouse;

class OtherAccountsPanelTest : public OtherAccountsFixture {
protected:
    // The window on its "Other Accounts" tab.
    std::unique_ptr<TfrmQuickGap> openAccounts()
    {
        auto w = open(1400, 900);
        toAccounts(*w);
        return w;
    }
};

TEST_F(OtherAccountsPanelTest, FirstVisitShowsTheSideFundAndEmptyGroups)
{
    auto w = openAccounts();
    TframeOtherActs& p = w->OtherActs();
    ASSERT_TRUE(p.ActListsCreated());
    EXPECT_TRUE(p.SideFundShown());
    EXPECT_EQ(p.ActiveEditor(), nullptr);
    ASSERT_GE(p.KindCount(), 2);
    for (int i = 0; i < p.KindCount(); ++i) {
        EXPECT_EQ(p.Kind(i).Group->Caption(), p.Kind(i).EditorClass->ClassCaption + QStringLiteral(" (None)"));
        EXPECT_FALSE(p.Kind(i).Group->Expanded());
        EXPECT_FALSE(p.Kind(i).List->DeleteButton()->isEnabled());
    }
    EXPECT_EQ(p.Kind(0).EditorClass->ClassPageOrder < p.Kind(1).EditorClass->ClassPageOrder, true) << "groups in page order";
}

// A refused name is told once the name editor's focus-out has run, not inside it.
TEST_F(OtherAccountsPanelTest, ARefusedNameIsToldAfterTheNameEditorIsLeft)
{
    auto w = openAccounts();
    auto& known = add<TframeRetireKnownCashFlows>(*w, "TframeRetireKnownCashFlows");
    QString shown;
    testsupport::ModalAnswerer answer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = box->text();
            box->accept();
        }
    });
    rename(known, QStringLiteral("SHORTFALL"));
    EXPECT_TRUE(shown.isEmpty()) << "shown inside the focus-out";
    EXPECT_EQ(known.ActNameEditor()->text(), QStringLiteral("New Known Income Account #1"));
    for (int i = 0; i < 50 && shown.isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(shown, QStringLiteral("Unable to rename account: Account name already in use."));
}

TEST_F(OtherAccountsPanelTest, AddRenameAndDeleteAccounts)
{
    auto w = openAccounts();
    auto& lump = add<TframeRetireLumpSum>(*w, "TframeRetireLumpSum");
    TActTypeControls& k = kind(*w, "TframeRetireLumpSum");
    ASSERT_EQ(w->RetireCalcs().LumpSumActs().Count(), 1);
    engine::TLumpSumAct* act = w->RetireCalcs().LumpSumActs()[0];
    EXPECT_EQ(act->Name(), QStringLiteral("New Lump Sum Account #1"));
    EXPECT_EQ(k.List->FocusedActID(), act->ActID()) << "the new account is focused";
    EXPECT_EQ(lump.AccountID(), act->ActID());
    EXPECT_EQ(k.Group->Caption(), QStringLiteral("Lump Sum (1)"));
    EXPECT_TRUE(k.Group->Expanded());
    EXPECT_EQ(query(QStringLiteral("select count(*) from CashInfusionInfo where Client_ID = %1").arg(file.ClientID())), 0)
        << "stored with the client";
    w->SaveClient();
    EXPECT_EQ(query(QStringLiteral("select count(*) from CashInfusionInfo where Client_ID = %1").arg(file.ClientID())), 1);

    QString shown;
    lump.ShowRenameError = [&](const QString& t) { shown = t; };
    rename(lump, QStringLiteral("  House Sale  "));
    EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    EXPECT_EQ(lump.ActNameEditor()->text(), QStringLiteral("House Sale")) << "the name is shown trimmed";
    EXPECT_EQ(act->Name(), QStringLiteral("House Sale"));
    EXPECT_EQ(k.List->Grid()->item(0)->text(), QStringLiteral("House Sale"));
    w->SaveClient();
    EXPECT_EQ(testsupport::QueryText(file.Access(),
                                     QStringLiteral("select Fund_Name from CashInfusionInfo where CashInfusion_ID = %1").arg(act->ActID())),
              QStringLiteral("House Sale"));

    auto& known = add<TframeRetireKnownCashFlows>(*w, "TframeRetireKnownCashFlows");
    known.ShowRenameError = [&](const QString& t) { shown = t; };
    struct Refused {
        const char* name;
        const char* why;
    } refused[] = {{"house sale", "Account name already in use."},
                   {"SHORTFALL", "Account name already in use."},
                   {"", "Account name must have at least one character"}};
    for (const Refused& r : refused) {
        shown.clear();
        rename(known, QString::fromLatin1(r.name));
        EXPECT_EQ(shown, QStringLiteral("Unable to rename account: ") + QString::fromLatin1(r.why)) << r.name;
        EXPECT_EQ(known.ActNameEditor()->text(), QStringLiteral("New Known Income Account #1")) << "the old name comes back";
    }
    shown.clear();
    rename(lump, QStringLiteral("HOUSE SALE"));
    EXPECT_TRUE(shown.isEmpty()) << "a change of letter case is no clash";
    EXPECT_EQ(act->Name(), QStringLiteral("HOUSE SALE"));

    // Adding a second one in the list takes the next free number.
    k.List->AddClicked();
    settle();
    EXPECT_EQ(w->RetireCalcs().LumpSumActs()[1]->Name(), QStringLiteral("New Lump Sum Account #2"));
    EXPECT_EQ(k.Group->Caption(), QStringLiteral("Lump Sum (2)"));

    QString asked;
    w->OtherActs().AskDeleteAccount = [&](const QString& t) {
        asked = t;
        return false;
    };
    k.List->SetFocusedActID(act->ActID());
    k.List->DeleteClicked();
    EXPECT_EQ(asked, QStringLiteral("Do you want to delete \"HOUSE SALE\"?"));
    EXPECT_EQ(w->RetireCalcs().LumpSumActs().Count(), 2) << "Cancel keeps the account";
    w->OtherActs().AskDeleteAccount = [&](const QString&) { return true; };
    const int id = act->ActID();
    k.List->DeleteClicked();
    settle();
    EXPECT_EQ(w->RetireCalcs().LumpSumActs().Count(), 1);
    w->SaveClient();
    EXPECT_EQ(query(QStringLiteral("select count(*) from CashInfusionInfo where CashInfusion_ID = %1").arg(id)), 0);
    EXPECT_EQ(k.Group->Caption(), QStringLiteral("Lump Sum (1)"));
    EXPECT_EQ(k.List->Grid()->count(), 1);
}

// Each kind of account as the adviser keeps its list: two added, the second renamed by typing over
// its name (select all, type, Tab), the first deleted; the stored rows follow once the client is
// saved, and the client opened again lists the renamed one alone.
TEST_F(OtherAccountsPanelTest, AddedRenamedAndDeletedAccountsAreTheStoredRows)
{
    struct Kind {
        const char* ClassName;
        const char* Table;
        const char* NameColumn;
        const char* Renamed;
    };
    const Kind kinds[] = {{"TframePenCashFlowSavings", "SavingsInfo", "Fund_Name", "Trip Savings"},
                          {"TframeRetireKnownCashFlows", "KnownIncomeInfo", "KnownSavigns_Name", "Trip Rental"},
                          {"TframeRetireLumpSum", "CashInfusionInfo", "Fund_Name", "Trip House Sale"}};
    for (const Kind& kd : kinds) {
        SCOPED_TRACE(kd.ClassName);
        const auto storedNames = [&] {
            return testsupport::QueryText(file.Access(), QStringLiteral("select list(%1, '|') from %2 where Client_ID = %3")
                                                             .arg(QLatin1String(kd.NameColumn), QLatin1String(kd.Table))
                                                             .arg(file.ClientID()));
        };
        const auto listed = [&](TfrmQuickGap& w) {
            QStringList names;
            QListWidget* grid = kind(w, kd.ClassName).List->Grid();
            for (int i = 0; i < grid->count(); ++i)
                names << grid->item(i)->text();
            return names.join(QLatin1Char('|'));
        };
        {
            auto w = openAccounts();
            QApplication::setActiveWindow(w.get());
            TActTypeControls& k = kind(*w, kd.ClassName);
            k.List->AddClicked();
            settle();
            const int first = k.List->FocusedActID();
            k.List->AddClicked();
            settle();
            ASSERT_EQ(k.List->Grid()->count(), 2);
            ASSERT_NE(k.Editor, nullptr);
            testsupport::EnterValue(k.Editor->ActNameEditor(), QString::fromLatin1(kd.Renamed));
            settle();
            w->OtherActs().AskDeleteAccount = [](const QString&) { return true; };
            k.List->SetFocusedActID(first);
            k.List->DeleteClicked();
            settle();
            EXPECT_EQ(listed(*w).toStdString(), kd.Renamed);
            EXPECT_EQ(storedNames().toStdString(), "") << "nothing stored before the save";
            w->SaveClient();
            EXPECT_EQ(storedNames().toStdString(), kd.Renamed) << "the stored rows";
        }
        master.LoadFile(master.ClientID());
        auto w = openAccounts();
        EXPECT_EQ(listed(*w).toStdString(), kd.Renamed) << "after the client was opened again";
        EXPECT_EQ(storedNames().toStdString(), kd.Renamed) << "the stored rows after the client was opened again";
    }
}

TEST_F(OtherAccountsPanelTest, LumpSumEditsReachTheProjectionAndSurviveReopening)
{
    int id = 0;
    {
        auto w = openAccounts();
        auto& page = add<TframeRetireLumpSum>(*w, "TframeRetireLumpSum");
        engine::TLumpSumAct* act = page.ShownAccount();
        ASSERT_NE(act, nullptr);
        id = act->ActID();
        pick(page.EventType(), 2);
        typeIn(page.EventValue(), 5);
        EXPECT_EQ(act->Trigger(), 2);
        EXPECT_DOUBLE_EQ(act->TriggerValue(), 5);
        EXPECT_FALSE(page.MoveToStart()->isEnabled()) << "years after retirement cannot move";
        pick(page.EventType(), 0);
        EXPECT_EQ(page.EventValueCaption(), QStringLiteral("Client's Age"));
        EXPECT_DOUBLE_EQ(page.EventValue()->value(), 40) << "moved to the age's nearer bound";
        EXPECT_DOUBLE_EQ(act->TriggerValue(), 40);
        pick(page.EventType(), 1);
        EXPECT_TRUE(page.EventDateShown());
        EXPECT_FALSE(page.EventValueShown());
        pick(page.EventType(), 3);
        EXPECT_FALSE(page.EventDateShown() || page.EventValueShown()) << "life expectancy needs no value";
        pick(page.EventType(), 1);
        page.EventDate()->SetValue(EncodeDate(2035, 3, 15));
        emit page.EventDate()->editingFinished();
        typeIn(page.CurrentValue(), 250000);
        typeIn(page.AnnualIncrease(), 3);
        EXPECT_EQ(act->DistValue(), core::Money::fromDouble(250000));
        settle(120);
        EXPECT_EQ(page.CalculatedDateText(), QStringLiteral("March, 2035"));
        EXPECT_EQ(page.CalculatedValueText(), core::Format(QStringLiteral("%.0m"), {act->Value()}));
        EXPECT_GT(act->Value(), core::Money::fromDouble(250000)) << "grown by 3% a year until 2035";
        look(*w, QStringLiteral("other_acts_lump_sum.png"));
        w->SaveClient();
    }
    auto w = openAccounts();
    ASSERT_EQ(w->RetireCalcs().LumpSumActs().Count(), 1);
    engine::TLumpSumAct* act = w->RetireCalcs().LumpSumActs()[0];
    EXPECT_EQ(act->ActID(), id);
    EXPECT_EQ(act->Trigger(), 1);
    EXPECT_DOUBLE_EQ(act->TriggerValue(), EncodeDate(2035, 3, 15).serial());
    EXPECT_DOUBLE_EQ(act->Growth(), 3);
    EXPECT_EQ(act->DistValue(), core::Money::fromDouble(250000));
    TActTypeControls& k = kind(*w, "TframeRetireLumpSum");
    EXPECT_TRUE(k.Group->Expanded()) << "a group with accounts opens";
    auto* page = dynamic_cast<TframeRetireLumpSum*>(w->OtherActs().GetListEditor(k));
    w->OtherActs().CheckActiveEditor(page);
    EXPECT_DOUBLE_EQ(page->CurrentValue()->value(), 250000);
    EXPECT_EQ(page->EventDate()->Value(), EncodeDate(2035, 3, 15));
}

TEST_F(OtherAccountsPanelTest, KnownIncomeOwnersAndEventsAndReopening)
{
    {
        auto w = open();
        w->DataEntry().SetIncludeSpouse(true);
        w->MainTabs()->setCurrentIndex(1);
        settle();
        auto& page = add<TframeRetireKnownCashFlows>(*w, "TframeRetireKnownCashFlows");
        engine::TKnownIncomeAct* act = page.ShownAccount();
        ASSERT_NE(act, nullptr);
        EXPECT_TRUE(page.RowShown(page.Owner())) << "a spouse in the projection shows the owner";
        rename(page, QStringLiteral("Rental"));
        pick(page.NumPerYear(), 12);
        typeIn(page.PaymentValue(), 1000);
        pick(page.IncomeStarts(), static_cast<int>(engine::TKnownIncomeStarting::kisAge));
        typeIn(page.StartingAge(), 66);
        EXPECT_TRUE(page.RowShown(page.StartingAge()));
        pick(page.ReduceEvent(), static_cast<int>(engine::TKnownIncomeReduceEvent::kireOwnersDeath));
        EXPECT_TRUE(page.ReducePercent()->isEnabled());
        pick(page.IncomeEnds(), static_cast<int>(engine::TKnownIncomeEnding::kieYears));
        EXPECT_DOUBLE_EQ(page.EndingValue()->value(), 10) << "# of Years starts at 10";
        EXPECT_EQ(page.Caption(page.EndingValue()), QStringLiteral("# of Years"));
        EXPECT_EQ(act->EndMethod(), engine::TKnownIncomeEnding::kieYears);
        EXPECT_DOUBLE_EQ(act->EndValue(), 10);
        pick(page.IncomeEnds(), static_cast<int>(engine::TKnownIncomeEnding::kieOwnersDeath));
        EXPECT_EQ(act->PayValue(), core::Money::fromDouble(1000));
        EXPECT_EQ(act->StartMethod(), engine::TKnownIncomeStarting::kisAge);

        // Two owners have no owner's age or death: the events fall back and the increase is one COLA.
        pick(page.Owner(), static_cast<int>(plans::TRetireActOwner::raoBoth));
        EXPECT_EQ(ListValue(page.IncomeStarts()), static_cast<int>(engine::TKnownIncomeStarting::kisToday));
        EXPECT_EQ(ListValue(page.IncomeEnds()), static_cast<int>(engine::TKnownIncomeEnding::kieDate));
        EXPECT_EQ(ListValue(page.ReduceEvent()), static_cast<int>(engine::TKnownIncomeReduceEvent::kireNone));
        EXPECT_FALSE(page.RowShown(page.StartingAge()));
        EXPECT_FALSE(page.ReducePercent()->isEnabled());
        EXPECT_EQ(page.Caption(page.PreRetireCOLA()), QStringLiteral("Annual COLA"));
        EXPECT_EQ(page.IncomeStarts()->findData(static_cast<int>(engine::TKnownIncomeStarting::kisAge)), -1);
        EXPECT_EQ(act->Owner(), plans::TRetireActOwner::raoBoth);
        EXPECT_EQ(act->StartMethod(), engine::TKnownIncomeStarting::kisToday);
        EXPECT_EQ(act->EndMethod(), engine::TKnownIncomeEnding::kieDate);
        pick(page.Owner(), static_cast<int>(plans::TRetireActOwner::raoClient));
        pick(page.IncomeStarts(), static_cast<int>(engine::TKnownIncomeStarting::kisOwnerRetire));
        pick(page.IncomeEnds(), static_cast<int>(engine::TKnownIncomeEnding::kieOwnersDeath));
        settle(60);
        EXPECT_FALSE(page.StartDateText().isEmpty());
        EXPECT_TRUE(page.StartDateText().contains(QStringLiteral(", 20"))) << page.StartDateText().toStdString();
        look(*w, QStringLiteral("other_acts_known_income.png"));
        w->SaveClient();
    }
    master.LoadFile(master.ClientID());
    auto w = openAccounts();
    ASSERT_EQ(w->RetireCalcs().KnownIncomeActs().Count(), 1);
    engine::TKnownIncomeAct* act = w->RetireCalcs().KnownIncomeActs()[0];
    EXPECT_EQ(act->Name(), QStringLiteral("Rental"));
    EXPECT_EQ(act->PayPerYear(), 12);
    EXPECT_EQ(act->PayValue(), core::Money::fromDouble(1000));
    EXPECT_EQ(act->Owner(), plans::TRetireActOwner::raoClient);
    EXPECT_EQ(act->StartMethod(), engine::TKnownIncomeStarting::kisOwnerRetire);
    EXPECT_EQ(act->EndMethod(), engine::TKnownIncomeEnding::kieOwnersDeath);
}

TEST_F(OtherAccountsPanelTest, TheAdvisersGroupOrderIsKeptOnlyWhenItDiffersFromPageOrder)
{
    core::MemIni& ini = settings::Config()->INIFile();
    ini.EraseSection(QStringLiteral("OtherAccountsOrder"));
    {
        auto w = open();
        // Never opened: nothing written.
    }
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("OtherAccountsOrder")));
    QStringList moved;
    {
        auto w = openAccounts();
        TframeOtherActs& p = w->OtherActs();
        const int last = p.KindCount() - 1;
        p.MoveGroup(last, -1);
        for (int i = 0; i < p.KindCount(); ++i)
            moved << p.Kind(i).EditorClass->ClassName;
    }
    for (int i = 0; i < moved.size(); ++i)
        EXPECT_EQ(ini.ReadString(QStringLiteral("OtherAccountsOrder"), QStringLiteral("Item%1").arg(i), QString()), moved[i]);
    {
        auto w = openAccounts();
        TframeOtherActs& p = w->OtherActs();
        for (int i = 0; i < p.KindCount(); ++i)
            EXPECT_EQ(p.Kind(i).EditorClass->ClassName, moved[i]) << "built in the stored order";
    }
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OtherAccountsOrder"))) << "an unchanged custom order stays";
    ini.WriteString(QStringLiteral("OtherAccountsOrder"), QStringLiteral("Item0"), QStringLiteral("TframeNoSuchPage"));
    {
        auto w = openAccounts();
        TframeOtherActs& p = w->OtherActs();
        for (int i = 1; i < p.KindCount(); ++i)
            EXPECT_LT(p.Kind(i - 1).EditorClass->ClassPageOrder, p.Kind(i).EditorClass->ClassPageOrder) << "an unknown name: page order";
    }
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("OtherAccountsOrder")));
}

// The window closes while a group's "Move Up"/"Move Down" menu is open.
TEST_F(OtherAccountsPanelTest, TheWindowCanCloseWhileAGroupsMenuIsOpen)
{
    auto w = openAccounts();
    TActTypeGroup* group = w->OtherActs().Kind(0).Group;
    bool menuShown = false;
    QTimer::singleShot(0, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        menuShown = qobject_cast<QMenu*>(menu) != nullptr;
        w.reset();
        if (menu && QApplication::activePopupWidget() == menu)
            menu->close();
    });
    emit group->Header()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(menuShown);
    EXPECT_FALSE(w);
}

TEST_F(OtherAccountsPanelTest, SideFundEditsReachThePensionRowAndTheProjection)
{
    {
        auto w = open();
        db::TDBDataset& row = w->PensionData().dsqPension();
        row.Edit();
        row.FieldByName(QStringLiteral("HandleExcessIncome_ID")).SetAsInteger(5);
        row.Post();
    }
    auto w = openAccounts();
    TframeQGSideFund* sf = w->OtherActs().SideFund();
    ASSERT_NE(sf, nullptr);
    EXPECT_TRUE(sf->ExcessIncomeChoice(0)->isChecked()) << "a stored 5 reads as \"Deposit into Side Fund\"";
    EXPECT_FALSE(w->DataChanged());
    sf->PreRetireRate()->setValue(7);
    EXPECT_FALSE(w->DataChanged()) << "typing alone changes nothing";
    emit sf->PreRetireRate()->editingFinished();
    EXPECT_TRUE(w->DataChanged());
    EXPECT_DOUBLE_EQ(w->RetireCalcs().RetireValues().PreRetireROR(), 7);
    typeIn(sf->RetireRate(), 4.5);
    EXPECT_DOUBLE_EQ(w->RetireCalcs().RetireValues().RetireROR(), 4.5);
    sf->ExcessIncomeChoice(2)->click();
    EXPECT_EQ(w->RetireCalcs().Settings().HandleExcessIncome(), plans::TRetireHandleExcessIncome::rheiIgnore);
    sf->SavingsRaises()->setChecked(true);
    EXPECT_TRUE(w->RetireCalcs().RetireValues().IncreaseMonthlySavings());
    look(*w, QStringLiteral("other_acts_side_fund.png"));
    w->SaveClient();
    const QString where = QStringLiteral(" from PensionInfo where Client_ID = %1").arg(file.ClientID());
    EXPECT_EQ(query(QStringLiteral("select HandleExcessIncome_ID") + where), 2);
    EXPECT_EQ(query(QStringLiteral("select cast(PostRetSideFundInt * 10 as integer)") + where), 45);
    EXPECT_EQ(testsupport::QueryText(file.Access(), QStringLiteral("select IncMonthlySavings") + where), QStringLiteral("T"));
}

TEST_F(OtherAccountsPanelTest, EditorsFloatInDebugModeAndThePaneViewKeepsOneGroupOpen)
{
    const bool wasDebug = core::TQARNBaseForm::DebugMode();
    core::TQARNBaseForm::SetDebugMode(true);
    {
        auto w = openAccounts();
        TframeOtherActs& p = w->OtherActs();
        auto* box = p.findChild<QCheckBox*>(QStringLiteral("lcbFloatEditors"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isHidden()) << "offered in debug mode";
        ASSERT_NE(p.FloatingWindow(), nullptr);
        auto& lump = add<TframeRetireLumpSum>(*w, "TframeRetireLumpSum");
        box->setChecked(true);
        settle();
        EXPECT_EQ(lump.parentWidget(), p.FloatingWindow());
        EXPECT_TRUE(p.FloatingWindow()->isVisible());
        EXPECT_TRUE(lump.isVisible());
        auto& income = add<TframeRetireKnownCashFlows>(*w, "TframeRetireKnownCashFlows");
        EXPECT_EQ(income.parentWidget(), p.FloatingWindow()) << "a page made while floating floats too";
        EXPECT_FALSE(lump.isVisible()) << "one page at a time";
        p.FloatingWindow()->close();
        settle();
        EXPECT_FALSE(box->isChecked()) << "closing the window brings the editors back";
        EXPECT_NE(income.parentWidget(), p.FloatingWindow());
        EXPECT_TRUE(income.isVisible());

        // Two groups hold accounts and are open; the pane view keeps only one.
        TActTypeControls& lumps = kind(*w, "TframeRetireLumpSum");
        TActTypeControls& incomes = kind(*w, "TframeRetireKnownCashFlows");
        lumps.Group->SetExpanded(true);
        incomes.Group->SetExpanded(true);
        QStringList styles;
        for (QAction* a : p.ConfigNavPaneMenu()->actions())
            if (!a->isSeparator())
                styles << a->text();
        EXPECT_EQ(styles, (QStringList{QStringLiteral("Explorer View"), QStringLiteral("Pane View")}));
        p.SetNavigatorStyle(TframeOtherActs::TNavigatorStyle::nsPaneView);
        EXPECT_TRUE(incomes.Group->Expanded()) << "the active page's group stays open";
        EXPECT_FALSE(lumps.Group->Expanded());
        lumps.Group->Header()->click();
        EXPECT_TRUE(lumps.Group->Expanded());
        EXPECT_FALSE(incomes.Group->Expanded());
        p.SetNavigatorStyle(TframeOtherActs::TNavigatorStyle::nsExplorerView);
        incomes.Group->Header()->click();
        EXPECT_TRUE(lumps.Group->Expanded() && incomes.Group->Expanded()) << "the explorer view opens groups side by side";
    }
    core::TQARNBaseForm::SetDebugMode(wasDebug);
}

} // namespace
} // namespace qarn::quickgap
