// The savings account: new accounts, deposit wording, accumulation to retirement, the pre-tax and
// Roth pair sharing one limit, an inherited IRA's withdrawals and the list's footer and names.
#include "engine/accounts/savings_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/money_literal.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "settings/register_settings_classes.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;
using RDM = TRetireActDepMethod;

namespace {
using qarn::core::M;

struct Saver {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TSavingsActs acts{&mgr};
    Saver()
    {
        client.SetDOB(EncodeDate(1966, 1, 15));
        client.SetDOE(EncodeDate(2011, 1, 1));
        client.SetPayPerYear(12);
        client.SetPayrollIncome(M(5000));
        client.SetRetireAgeInt(62);
        client.SetRetireMonth(1); // 31 January 2028
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
    TSavingsAct& add(RDM aMethod, double aDeposit, double aBalance = 0, double aROR = 0)
    {
        return acts.AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded, 4, aROR, aDeposit,
                               M(aBalance), 12, aMethod, 0, QStringLiteral("Account %1").arg(acts.Count() + 1), 0, acts.Count() + 1);
    }
};
} // namespace

TEST(SavingsAct, NewAccountsDepositNothingInDollarsTwelveTimesAYear)
{
    static const bool registered = (qarn::settings::registerSettingsClasses(), true);
    (void)registered;
    Saver s;
    TSavingsAct& a = s.acts.AddAct(7);
    EXPECT_EQ(a.ActID(), 7);
    EXPECT_EQ(a.Name(), QStringLiteral("New Savings Account #1"));
    EXPECT_EQ(a.DepType(), RDM::radmDollar);
    EXPECT_EQ(a.DepPerYear(), 12);
    EXPECT_EQ(a.DepDollar(), Money());
    EXPECT_FALSE(a.HasDeposit());
    EXPECT_TRUE(a.Active());
    EXPECT_EQ(a.RMDYearInherited(), 2026);
    EXPECT_EQ(a.UniqueName(), QStringLiteral("TSavingsAct_7"));
    EXPECT_EQ(s.acts.AddAct(8).Name(), QStringLiteral("New Savings Account #2"));
}

TEST(SavingsAct, DepositText)
{
    Saver s;
    struct Row {
        RDM method;
        double value;
        const char* text;
    } rows[] = {{RDM::radmDollar, 1200, "$1,200"},
                {RDM::radmDollar, 99.5, "$99.50"},
                {RDM::radmPercentOfPay, 6.125, "6.125%"},
                {RDM::radmPercentOfPay, 6, "6%"},
                {RDM::radmMaximum, 0, "Maximum"}};
    for (const Row& r : rows)
        EXPECT_EQ(s.add(r.method, r.value).DepositText(), QString::fromLatin1(r.text)) << r.text;
}

TEST(SavingsAct, DepositsAndGrowthCarryTheBalanceToRetirement)
{
    Saver s;
    TSavingsAct& pct = s.add(RDM::radmPercentOfPay, 10);
    TSavingsAct& dollars = s.add(RDM::radmDollar, 300, 10000);
    TSavingsAct& grown = s.add(RDM::radmDollar, 0, 10000, 5);
    // Monthly pay dates from June 2026 to January 2028.
    EXPECT_EQ(pct.RetireBalance(), M(20 * 500.0));
    EXPECT_EQ(dollars.RetireBalance(), M(10000 + 20 * 300.0));
    EXPECT_GT(grown.RetireBalance(), M(10700));
    EXPECT_LT(grown.RetireBalance(), M(10900));
    EXPECT_FALSE(pct.Dirty());
    pct.SetDepPercent(5);
    EXPECT_TRUE(pct.Dirty());
    EXPECT_EQ(pct.RetireBalance(), M(20 * 250.0));
    // Each calculation makes new accumulators; the pay dates are built once while the owner's pay
    // stays the same, and again when it changes.
    EXPECT_EQ(pct.Calculator().DateBuilds(), 1);
    s.client.SetPayrollIncome(M(6000));
    pct.Invalidate();
    EXPECT_EQ(pct.RetireBalance(), M(20 * 300.0));
    EXPECT_EQ(pct.Calculator().DateBuilds(), 2);
}

TEST(SavingsAct, TheDefaultRateOfTheProjectionReplacesTheAccountsRate)
{
    Saver s;
    TSavingsAct& a = s.add(RDM::radmDollar, 0, 10000, 0);
    EXPECT_EQ(a.RetireBalance(), M(10000));
    s.mgr.Settings().UseDefaultAccumROR = true;
    s.mgr.Settings().DefaultAccumROR = 5;
    EXPECT_TRUE(a.Dirty());
    EXPECT_DOUBLE_EQ(a.GetPreRetireROR(), 5);
    EXPECT_GT(a.RetireBalance(), M(10700));
}

TEST(SavingsAct, TheAccumulationTakesTheAttachedGrowthAndFee)
{
    Saver s;
    TSavingsAct& charged = s.add(RDM::radmDollar, 0, 10000);
    charged.SetAccumFeeSource([](DateTime) { return 1.0; });
    // 1 % of the balance at the end of 2026 and of 2027, before the January 2028 retirement.
    EXPECT_EQ(charged.RetireBalance(), M(9801));
    Money fees;
    const TPreRetireBalances& rows = charged.PreRetireValues().ItemizedValues();
    for (int i = 0; i < rows.Count(); ++i)
        fees += rows.Items(i).Fee();
    EXPECT_EQ(fees, M(199));

    // A sequence of returns replaces the account's own 4 %: 1 % on every pay period.
    TSavingsAct& seq = s.add(RDM::radmDollar, 0, 10000, 4);
    seq.SetReturnSource([](DateTime, DateTime, DateTime) { return 1.01; });
    const Money reached = seq.RetireBalance();
    const int periods = seq.PreRetireValues().ItemizedValues().Count() - 1;
    EXPECT_EQ(periods, 20);
    Money expected = M(10000);
    for (int i = 0; i < periods; ++i)
        expected += Cents(expected.toExtended() * (1.01 - 1));
    EXPECT_EQ(reached, expected);
}

TEST(SavingsAct, PreTaxAndRothPairShareOneLimit)
{
    Saver s;
    // Under 50: no catch-up contributions.
    s.client.SetDOB(EncodeDate(1980, 1, 15));
    s.client.SetRetireAgeInt(48);
    TSavingsAct& pre = s.add(RDM::radmMaximum, 0);
    TSavingsAct& roth = s.add(RDM::radmMaximum, 0);
    for (TSavingsAct* a : {&pre, &roth})
        a->SetContribLimitClassID(2); // 401(k) limits: the high-income catch-up rule pairs them
    roth.SetSavingsActType(TDCRetireActTaxType::rattRoth);
    pre.SetAssociatedRothAct(roth.UniqueName());
    EXPECT_EQ(pre.RothPartner(), &roth);
    EXPECT_EQ(roth.PreTaxPartner(), &pre);

    // Calculating the Roth side calculates the pair; together they stay within one limit.
    const Money both = roth.RetireBalance() + pre.RetireBalance();
    EXPECT_FALSE(pre.Dirty());
    EXPECT_DOUBLE_EQ(pre.MaxContribPercent(), 50);
    EXPECT_DOUBLE_EQ(roth.MaxContribPercent(), 50);
    EXPECT_EQ(pre.RetireBalance(), roth.RetireBalance());
    TSavingsAct& alone = s.add(RDM::radmMaximum, 0);
    alone.SetContribLimitClassID(2);
    EXPECT_EQ(both, alone.RetireBalance());

    // A second pre-tax account naming the same Roth account leaves it without a partner.
    TSavingsAct& other = s.add(RDM::radmMaximum, 0);
    other.SetContribLimitClassID(2);
    other.SetAssociatedRothAct(roth.UniqueName().toLower());
    EXPECT_EQ(pre.RothPartner(), nullptr);
    EXPECT_EQ(roth.PreTaxPartner(), nullptr);
    EXPECT_EQ(pre.RetireBalance(), alone.RetireBalance());
}

TEST(SavingsAct, InheritedIRAWithdrawsYearlyAndIsEmptyAtTheDeadline)
{
    Saver s;
    s.client.SetRetireAgeInt(70); // retires January 2036, after the 2034 deadline (death in 2024)
    TSavingsAct& ira = s.add(RDM::radmDollar, 0, 100000);
    ira.SetRMDMethod(2);
    ira.SetRMDYearInherited(2024);
    ira.SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod::rsasImmediate);
    ira.SetSecureActDistMethod(TRetireActRMDSecureActDistMethod::rsadDivide);
    EXPECT_TRUE(ira.TakesInheritedRMDsBeforeRetirement());
    EXPECT_EQ(ira.RetireBalance(), Money());
    const TPreRetireBalances& rows = ira.PreRetireValues().ItemizedValues();
    // 2027 takes an eighth (2027 to 2034) of the 2026 year-end balance (100,000 without growth);
    // the account is empty at the end of the tenth year after the year of death.
    EXPECT_EQ(rows.EOYBalance(2027), M(87500));
    EXPECT_GT(rows.EOYBalance(2033), Money());
    EXPECT_EQ(rows.EOYBalance(2034), Money());

    // Starting at retirement, before the deadline: nothing comes out while accumulating.
    Saver later;
    TSavingsAct& wait = later.add(RDM::radmDollar, 0, 100000);
    wait.SetRMDMethod(2);
    wait.SetRMDYearInherited(2024);
    wait.SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod::rsasRetire);
    EXPECT_FALSE(wait.TakesInheritedRMDsBeforeRetirement());
    EXPECT_EQ(wait.RetireBalance(), M(100000));
    // Unless the owner died past the required beginning date: the yearly RMDs come out from 2025
    // (beneficiary born 1966: 59 in 2025, Table I 28.0).
    wait.SetInheritedAnnualRMDs(true);
    EXPECT_TRUE(wait.TakesInheritedRMDsBeforeRetirement());
    EXPECT_LT(wait.RetireBalance(), M(100000));
    EXPECT_GT(wait.RetireBalance(), Money());
}

TEST(SavingsAct, AssignCopiesTheAccountAndTheListItsAccounts)
{
    Saver s;
    TSavingsAct& a = s.add(RDM::radmPercentOfPay, 7, 2500, 3);
    a.SetRMDMethod(1);
    a.SetMaxActBalanceCOLA(2);
    a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    a.DepositInc().SetIncPercent(1);
    a.SecureActDistYears().Add(3);
    TSavingsActs copy{&s.mgr};
    copy.Assign(s.acts);
    ASSERT_EQ(copy.Count(), 1);
    const TSavingsAct& c = *copy.Items(0);
    EXPECT_EQ(c.ActID(), a.ActID());
    EXPECT_EQ(c.Name(), a.Name());
    EXPECT_EQ(c.DepType(), RDM::radmPercentOfPay);
    EXPECT_DOUBLE_EQ(c.DepPercent(), 7);
    EXPECT_EQ(c.Balance(), M(2500));
    EXPECT_DOUBLE_EQ(c.PreRetireROR(), 3);
    EXPECT_EQ(c.RMDMethod(), 1);
    EXPECT_DOUBLE_EQ(c.MaxActBalanceCOLA(), 2);
    EXPECT_EQ(c.DepositInc().Method(), TSavingsActDepIncMethod::sadimIncContribValue);
    EXPECT_EQ(c.SecureActDistYears().Count(), 1);
    EXPECT_TRUE(copy.HasInheritedIRA() == false);
    EXPECT_TRUE(s.acts.FooterText().startsWith(QStringLiteral("Current Total Balance:\t$2,500\rTotal Est. Retire Balance:\t$")))
        << s.acts.FooterText().toStdString();
    s.acts.Delete(a.ActID());
    EXPECT_EQ(s.acts.Count(), 0);
}
