// Whole projections of the reference household for the payout rules an adviser reads off the
// results: a level payout to life expectancy empties its account to the cent, an annuity at a
// rate of 0 spreads the balance over the payout months, a withdrawal order stored for the first
// retirement year is followed in that year, and the household totals count the Roth side of a
// plan account.
#include "engine/accounts/savings_act.h"
#include "engine/cash_value_account.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::Money;

namespace {

TSavingsAct& addPayoutAccount(ReferenceHousehold& h, TRetirePayoutMethod aMethod, double aPayoutROR, double aBalance)
{
    auto& savings = h.calcs->SavingsActs();
    TSavingsAct& a = savings.AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, aMethod, aPayoutROR, 5, 0, Dollars(aBalance), 12,
                                        TRetireActDepMethod::radmDollar, 0, QStringLiteral("Payout"), 0, savings.Count() + 1);
    a.SetSavingsActType(TDCRetireActTaxType::rattPreTax);
    return a;
}

struct Paid {
    int months = 0;
    Money first, last, total, endBalance;
    bool level = true;
};

Paid paidBy(TRetireAccount& a)
{
    Paid p;
    const TActRetireMonths& m = a.MonthlyValues();
    Money previous;
    for (int i = 0; i < m.Count(); ++i) {
        const Money d = m.Items(i).TotalDist();
        if (d <= Money())
            continue;
        if (p.months == 0)
            p.first = d;
        else if (previous != p.first)
            p.level = false; // only the last payment may differ
        previous = d;
        p.last = d;
        p.total += d;
        ++p.months;
    }
    if (m.Count() > 0)
        p.endBalance = m.Last()->Balance();
    return p;
}

Money distsInYear(TRetireAccount& a, int aYear) { return a.MonthlyValues().TotalDistsForYear(aYear); }

} // namespace

// A payout amortised to the owner's life expectancy pays one level amount every month through the
// month of that date and leaves nothing: the last payment takes the few cents that remain.
TEST(ProjectionPayouts, AmortisedPayoutEmptiesTheAccountToTheCent)
{
    for (const auto method : {TRetirePayoutMethod::rpmAmortizeNoInflation, TRetirePayoutMethod::rpmAmortizeWithInflation}) {
        ReferenceHousehold h;
        TSavingsAct& a = addPayoutAccount(h, method, 5, 300000);
        h.values().Invalidate();
        h.values().MonthlyValues();
        const Paid p = paidBy(a);
        const qarn::core::DateTime lifeEnd = h.calcs->Client().RetireLifeExpectDate();
        const int months = qarn::core::GetMonthCount(h.calcs->Client().RetireDate(), lifeEnd);
        EXPECT_EQ(p.endBalance, Money()) << static_cast<int>(method);
        EXPECT_GE(p.months, months - 1) << static_cast<int>(method);
        EXPECT_GT(p.last, Money());
        if (method == TRetirePayoutMethod::rpmAmortizeNoInflation) {
            EXPECT_TRUE(p.level);
            EXPECT_LE(p.first - p.last, Dollars(10.00)); // the last payment is short by cents, not a month
        }
        // The payments end in the month of the life-expectancy date.
        const TActRetireMonths& m = a.MonthlyValues();
        qarn::core::DateTime lastPaid;
        for (int i = 0; i < m.Count(); ++i)
            if (m.Items(i).TotalDist() > Money())
                lastPaid = m.Items(i).Date();
        EXPECT_EQ(qarn::core::YearOf(lastPaid) * 12 + qarn::core::MonthOf(lastPaid),
                  qarn::core::YearOf(lifeEnd) * 12 + qarn::core::MonthOf(lifeEnd));
    }
}

// An annuity bought at a rate of 0 pays the balance spread evenly over the payout months; at a rate
// it pays the rate per 1,000 of the balance.
TEST(ProjectionPayouts, AnnuityAtARateOfZeroSpreadsTheBalanceEvenly)
{
    ReferenceHousehold h;
    TSavingsAct& a = addPayoutAccount(h, TRetirePayoutMethod::rpmAnnuitize, 0, 240000);
    h.values().Invalidate();
    h.values().MonthlyValues();
    const Paid p = paidBy(a);
    const Money atRetirement = a.RetireBalance();
    ASSERT_GT(atRetirement, Money());
    const std::size_t months = a.PayoutMonthEnds(a.DistStartDate()).size();
    ASSERT_GT(months, 400u);
    EXPECT_GT(p.first, Money());
    EXPECT_EQ(p.first, Money::fromDouble(std::nearbyint(atRetirement.toDouble() / months * 100) / 100));
    EXPECT_TRUE(p.level);

    ReferenceHousehold r;
    TSavingsAct& b = addPayoutAccount(r, TRetirePayoutMethod::rpmAnnuitize, 5.5, 240000);
    r.values().Invalidate();
    r.values().MonthlyValues();
    EXPECT_EQ(paidBy(b).first, Money::fromDouble(std::nearbyint(b.RetireBalance().toDouble() * 5.5 / 1000 * 100) / 100));
}

// An order entered for the first retirement year alone is followed in that year: the account put
// first pays the shortfall before the others.
TEST(ProjectionWithdrawalOrder, AnOrderForTheFirstRetirementYearAloneIsFollowed)
{
    auto run = [](bool aWithOrder, Money& aIRA, Money& aSavings) {
        ReferenceHousehold h;
        h.values().IncomeModels().PercentModel().SetFirstRetired(140);
        h.values().Invalidate();
        h.values().MonthlyValues();
        TRetireAccounts acts;
        h.values().GetAccounts(acts, false, [](TRetireAccount& a) { return a.AllowReRequest(); });
        TRetireAccount *ira = nullptr, *savings = nullptr;
        QStringList order;
        for (TRetireAccount* a : acts) {
            if (a->Name() == QLatin1String("Traditional IRA"))
                ira = a;
            else if (a->Name() == QLatin1String("Savings"))
                savings = a;
        }
        ASSERT_TRUE(ira && savings);
        order << ira->InternalName();
        for (TRetireAccount* a : acts)
            if (a != ira)
                order << a->InternalName();
        const int year = h.calcs->FirstRetireYear();
        if (aWithOrder) {
            h.values().DistMgr().TaxNeutral.SetOrder(year, order);
            h.values().Invalidate();
            h.values().MonthlyValues();
        }
        aIRA = distsInYear(*ira, year);
        aSavings = distsInYear(*savings, year);
    };
    Money iraDefault, savingsDefault, iraOrdered, savingsOrdered;
    run(false, iraDefault, savingsDefault);
    run(true, iraOrdered, savingsOrdered);
    ASSERT_GT(savingsDefault, Money()) << "the default order draws on the savings account first";
    EXPECT_GT(iraOrdered, iraDefault);
    EXPECT_LT(savingsOrdered, savingsDefault);
}

// The household's current and retirement balances and its savings per period count the Roth side
// of the spouse's 401(k), as the account rows of the gap report do.
TEST(ProjectionTotals, HouseholdTotalsCountTheRothSideOfAPlan)
{
    ReferenceHousehold h;
    TDCAccount* dc = h.calcs->Spouse().DCAct();
    ASSERT_TRUE(dc && dc->DCPlan());
    dc->DCPlan()->StoredHasRothAct = true;
    TDCRothAccount& roth = dc->RothAct();
    roth.SetActBalance(Dollars(25000));
    roth.SetAccumROR(6);
    roth.SetContribMethod(TRetireActDepMethod::radmPercentOfPay);
    roth.SetElectivePercent(2);
    h.values().Invalidate();
    ASSERT_TRUE(roth.Active());

    TRetireAccounts acts;
    h.values().GetAccounts(acts, false);
    Money current, atRetirement;
    for (TRetireAccount* a : acts) {
        if (auto* d = dynamic_cast<TDCAccount*>(a)) {
            current += d->ActBalance();
            atRetirement += d->RetireActBalance();
        } else if (dynamic_cast<TSavingsAct*>(a) || dynamic_cast<TDCRothAccount*>(a)) {
            auto* c = dynamic_cast<TCashValueAccount*>(a);
            current += c->CurrentBalance();
            atRetirement += c->RetireBalance();
        }
    }
    EXPECT_EQ(h.values().CurrBalance(), current);
    EXPECT_EQ(h.values().CurrBalance(), Dollars(150000 + 25000 + 50000 + 120000 + 40000));
    EXPECT_EQ(h.values().RetireBalance(), atRetirement);
    EXPECT_GT(roth.RetireBalance(), Dollars(25000));

    // 6 % pre-tax and 2 % Roth of the spouse's 6,000 a month, and the three savings deposits.
    EXPECT_EQ(h.values().CurrRetireSavings(), Dollars(360 + 120 + 300 + 500 + 250));
}
