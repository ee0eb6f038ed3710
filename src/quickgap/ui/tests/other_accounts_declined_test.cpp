// Accounts of the "Other Accounts" tab added, changed or deleted in Quick Gap are stored only
// when the adviser saves the client: declined (the window's No), the rows stay as they were
// stored, and the window and a new one show them so; saved, the rows are what was typed. Loaded
// again, the window lists each stored account once.
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/ui/tests/other_accounts_fixture.h"
#include "testsupport/db/test_databases.h"

#include <QDoubleSpinBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <string>

namespace qarn::quickgap {
namespace {

struct Kind {
    const char* ClassName;
    const char* Table;
    const char* Key;
    const char* ValueColumn;
    const char* ValueEditor;
};

const Kind kKinds[] = {{"TframePenCashFlowSavings", "SavingsInfo", "Savings_Id", "Balance", "curBalance"},
                       {"TframeRetireKnownCashFlows", "KnownIncomeInfo", "KnownIncome_Id", "PayValue", "curPaymentValue"},
                       {"TframeRetireLumpSum", "CashInfusionInfo", "CashInfusion_Id", "DistValue", "curCurrentValue"}};

enum class Edit { Add, Change, Delete };

struct Case {
    const Kind* kind;
    Edit edit;
    bool saved;
};

std::string caseName(const ::testing::TestParamInfo<Case>& aInfo)
{
    const char* edit = aInfo.param.edit == Edit::Add ? "Added" : aInfo.param.edit == Edit::Change ? "Changed" : "Deleted";
    return std::string(aInfo.param.kind->ClassName + 6) + "_" + edit + (aInfo.param.saved ? "_Saved" : "_Declined");
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Kind& k : kKinds)
        for (Edit e : {Edit::Add, Edit::Change, Edit::Delete})
            for (bool saved : {false, true})
                all.push_back({&k, e, saved});
    return all;
}

class OtherAccountsDeclinedTest : public OtherAccountsFixture, public ::testing::WithParamInterface<Case> {
protected:
    const Kind& kd() const { return *GetParam().kind; }
    // "id=value" of each of the client's rows of the kind, in key order.
    QString storedRows()
    {
        return testsupport::QueryText(file.Access(),
                                      QStringLiteral("select list(%1 || '=' || cast(%2 as integer), '|') from (select %1, %2 "
                                                     "from %3 where Client_ID = %4 order by %1)")
                                          .arg(QLatin1String(kd().Key), QLatin1String(kd().ValueColumn), QLatin1String(kd().Table))
                                          .arg(file.ClientID()));
    }
    // The names the window's list of the kind shows.
    QStringList listed(TfrmQuickGap& w)
    {
        QStringList names;
        QListWidget* grid = kind(w, kd().ClassName).List->Grid();
        for (int i = 0; i < grid->count(); ++i)
            names << grid->item(i)->text();
        return names;
    }
    void typeValue(TfrmQuickGap& w, double aValue)
    {
        TframeBaseCFE* page = kind(w, kd().ClassName).Editor;
        ASSERT_NE(page, nullptr);
        auto* e = page->findChild<QDoubleSpinBox*>(QString::fromLatin1(kd().ValueEditor));
        ASSERT_NE(e, nullptr) << kd().ValueEditor;
        typeIn(e, aValue);
        settle();
    }
};

TEST_P(OtherAccountsDeclinedTest, OnlyASavedEditReachesTheStoredRows)
{
    // One account stored beforehand, as a former save left it.
    {
        auto w = open();
        toAccounts(*w);
        add<TframeBaseCFE>(*w, kd().ClassName);
        typeValue(*w, 1000);
        w->SaveClient();
        w->ClearDataChangeFlag();
    }
    const QString before = storedRows();
    ASSERT_TRUE(before.endsWith(QLatin1String("=1000"))) << before.toStdString();
    master.LoadFile(master.ClientID());

    auto w = open();
    toAccounts(*w);
    const QStringList listedBefore = listed(*w);
    ASSERT_EQ(listedBefore.size(), 1);
    TActTypeControls& k = kind(*w, kd().ClassName);
    switch (GetParam().edit) {
    case Edit::Add:
        add<TframeBaseCFE>(*w, kd().ClassName);
        typeValue(*w, 20000);
        break;
    case Edit::Change:
        k.List->SetFocusedActID(before.section(QLatin1Char('='), 0, 0).toInt());
        w->OtherActs().CheckActiveEditor(w->OtherActs().GetListEditor(k));
        settle();
        ASSERT_EQ(k.Editor->AccountID(), k.List->FocusedActID());
        typeValue(*w, 20000);
        break;
    case Edit::Delete:
        w->OtherActs().AskDeleteAccount = [](const QString&) { return true; };
        k.List->DeleteClicked();
        settle();
        break;
    }
    EXPECT_TRUE(w->DataChanged()) << "the window asks about it";
    EXPECT_EQ(storedRows(), before) << "nothing is stored before the adviser agrees";
    if (GetParam().saved) {
        w->SaveClient();
        w->ClearDataChangeFlag();
    } else {
        w->CancelDataChanges();
        EXPECT_EQ(listed(*w), listedBefore) << "the window shows the stored accounts again";
        EXPECT_EQ(
            w->RetireCalcs().SavingsActs().Count() + w->RetireCalcs().KnownIncomeActs().Count() + w->RetireCalcs().LumpSumActs().Count(), 1)
            << "the projection holds the stored accounts once";
    }
    EXPECT_FALSE(w->PensionData().GetDataChanged()) << "no edit of the accounts is pending";
    const QString after = storedRows();
    if (!GetParam().saved)
        EXPECT_EQ(after, before);
    else if (GetParam().edit == Edit::Add)
        EXPECT_EQ(after, before + QStringLiteral("|") + after.section(QLatin1Char('|'), 1)) << after.toStdString();
    else if (GetParam().edit == Edit::Change)
        EXPECT_EQ(after, before.section(QLatin1Char('='), 0, 0) + QStringLiteral("=20000"));
    else
        EXPECT_EQ(after, QString());
    if (GetParam().saved && GetParam().edit == Edit::Add)
        EXPECT_TRUE(after.endsWith(QLatin1String("=20000"))) << after.toStdString();
    w.reset();
    master.LoadFile(master.ClientID());
    auto again = open();
    toAccounts(*again);
    EXPECT_EQ(listed(*again).size(), after.isEmpty() ? 0 : after.count(QLatin1Char('|')) + 1) << "opened again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherAccountsDeclinedTest, ::testing::ValuesIn(cases()), caseName);

// The window loaded again (another window stored the client's rows, or the client was opened
// anew) lists each stored account once.
class OtherAccountsReloadTest : public OtherAccountsFixture {};

TEST_F(OtherAccountsReloadTest, LoadedAgainTheWindowListsEachAccountOnce)
{
    auto w = open();
    toAccounts(*w);
    for (const Kind& k : kKinds)
        add<TframeBaseCFE>(*w, k.ClassName);
    w->SaveClient();
    w->ClearDataChangeFlag();
    bool show = true;
    w->LoadClient(show);
    settle();
    engine::TRetireCalcs& rc = w->RetireCalcs();
    EXPECT_EQ(rc.SavingsActs().Count(), 1);
    EXPECT_EQ(rc.KnownIncomeActs().Count(), 1);
    EXPECT_EQ(rc.LumpSumActs().Count(), 1);
    for (const Kind& k : kKinds)
        EXPECT_EQ(kind(*w, k.ClassName).List->Grid()->count(), 1) << k.ClassName;
}

} // namespace
} // namespace qarn::quickgap
