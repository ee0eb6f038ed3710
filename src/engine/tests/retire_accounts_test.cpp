// Account lists, notations, configuration menus and transaction records.
#include "engine/retire_accounts.h"

#include "core/clock.h"
#include "core/command_line.h"
#include "core/date_helpers.h"
#include "engine/acts_popup_menu_items.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_act_notations.h"
#include "engine/retire_act_tx.h"
#include "engine/retire_person_base.h"
#include "support/test_accounts.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::TTestAccount;

namespace {
class TTestOtherAccounts : public TBaseRetireOtherAccounts<TTestAccount> {
public:
    using TBaseRetireOtherAccounts::TBaseRetireOtherAccounts;
    QString NewAccountCaption() const override { return QStringLiteral("New Savings Account"); }
    void MoveSpouseActsToClient() override {}
};
} // namespace

TEST(RetireAccounts, SearchesRemovalAndNewNames)
{
    TRetireActMgr mgr;
    TTestOtherAccounts list(&mgr);
    auto* a = new TTestAccount(&mgr, nullptr);
    auto* b = new TTestAccount(&mgr, nullptr);
    a->SetActID(1);
    a->unique = QStringLiteral("Roth_1");
    a->SetName(QStringLiteral("New Savings Account #3"));
    b->SetActID(2);
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(list.NewAccountName(), QStringLiteral("New Savings Account #4")); // #3 is taken
    list.RemoveByID(99);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(a->changedCount + b->changedCount, 0);
    TRetireAccounts all(&mgr);
    mgr.GetAccounts(all, true);
    EXPECT_EQ(all.FindByUniqueName(QStringLiteral("roth_1")), a);
    EXPECT_EQ(all.FindByUniqueName(QStringLiteral("none")), nullptr);
    EXPECT_EQ(all.AddIfAbsent(b), 1);
    list.RemoveByID(2); // frees the account, which unregisters itself
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(mgr.Accounts().Count(), 1);
}

TEST(RetireAccounts, ChartOrdersStartEarlyThenLastLongerThenSmaller)
{
    TRetireActMgr mgr;
    TTestAccount shortAct(&mgr, nullptr), longAct(&mgr, nullptr), later(&mgr, nullptr);
    const auto fill = [](TRetireAccount& a, int firstMonth, int months, double balance) {
        for (int i = 0; i < months; ++i)
            a.MonthlyValues().AddMonth(1.0, 0, Money::fromDouble(balance), 65, EncodeDate(2030, firstMonth, 1) + 30.0 * i);
    };
    fill(shortAct, 1, 12, 1000);
    fill(longAct, 1, 30, 500);
    fill(later, 3, 40, 10);
    TRetireAccounts list;
    list.Add(&later);
    list.Add(&shortAct);
    list.Add(&longAct);
    list.SortForRetireYearsBalanceChart();
    EXPECT_EQ(list[0], &longAct);
    EXPECT_EQ(list[1], &shortAct);
    EXPECT_EQ(list[2], &later);
}

TEST(RetireActNotations, ReplaceRemoveAndRanges)
{
    qarn::core::SetDebugMode(false);
    TRetireActNotations n;
    n.Add(9, "nine");
    n.Add(10, "ten");
    n.Add(19, "nineteen");
    n.Add(20, "twenty");
    EXPECT_EQ(n.Add(-1, "debug only"), 0);
    EXPECT_EQ(n.Count(), 4);
    EXPECT_EQ(n.Add(10, "ten again"), 3); // replaced and moved to the end
    EXPECT_EQ(n.Text(3), QStringLiteral("ten again"));
    n.DeleteRange(10, 19);
    ASSERT_EQ(n.Count(), 2);
    EXPECT_EQ(n.ID(0), 9);
    EXPECT_EQ(n.ID(1), 20);
    EXPECT_EQ(n.AllText(), QStringLiteral("nine\r\ntwenty"));
    n.Remove(9);
    EXPECT_EQ(n.Count(), 1);
}

TEST(ActsPopupMenuItems, SignatureLines)
{
    TActsPopupMenuItems items;
    EXPECT_EQ(items.ToString(), QString());
    items.Add(1, 0, QString());
    items.Add(3, 7, QStringLiteral("Annual"), 2);
    EXPECT_EQ(items.ToString(), QStringLiteral("0,1,\r\n7,3,Annual,2"));
}

TEST(RetireActTx, CopiesKeepClassAndAlternativeTexts)
{
    const qarn::core::FixedClock clock(EncodeDate(2026, 6, 15));
    TRetireActTxDeposit d(2, EncodeDate(2026, 1, 1), nullptr, nullptr);
    d.DepositValue = 3.5;
    d.Texts[0] = QStringLiteral("Deposit");
    d.AltTexts[0] = QStringLiteral("Rollover");
    d.Amount = Money::fromUnits(10);
    auto copy = d.CreateCopy();
    auto* dep = dynamic_cast<TRetireActTxDeposit*>(copy.get());
    ASSERT_NE(dep, nullptr);
    EXPECT_EQ(dep->DepositValue, 3.5);
    EXPECT_EQ(dep->Text(0), QStringLiteral("Deposit"));
    dep->UseAltText = true;
    EXPECT_EQ(dep->Text(0), QStringLiteral("Rollover"));
    EXPECT_EQ(TRetireActTxRequestDef::MinDate(), EncodeDate(2025, 12, 31));
    EXPECT_EQ(TRetireActTxRequestDef::MaxDate(), EncodeDate(2099, 12, 31));
}

TEST(RetireAccounts, MonthsOutOfStepWithinOneMonth)
{
    const qarn::core::FixedClock clock(EncodeDate(2026, 6, 15));
    TRetireActMgr mgr;
    TRetirePersonBase client(&mgr, TClientSpouse::csClient);
    client.SetDOB(EncodeDate(1960, 1, 15));
    client.SetRetireAgeInt(67);
    client.SetRetireMonth(1);
    client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    client.SetRetireLifeExpectAgeData(70); // 36 months retired
    ASSERT_EQ(client.MonthsRetired(), 36);
    TTestOtherAccounts list(&mgr);
    auto* a = new TTestAccount(&mgr, &client);
    list.Add(a);
    EXPECT_TRUE(list.MonthsOutOfStep()); // no months yet
    for (int i = 0; i < 35; ++i)
        a->MonthlyValues().AddMonth(1.0, 0, Money(), 67, qarn::core::NextMonthLastDay(client.RetireDate(), i));
    EXPECT_FALSE(list.MonthsOutOfStep()); // one short is in step
    a->active = false;
    a->MonthlyValues().Clear();
    EXPECT_FALSE(list.MonthsOutOfStep()); // inactive accounts do not count
    TTestOtherAccounts empty(&mgr);
    EXPECT_FALSE(empty.MonthsOutOfStep());
}
