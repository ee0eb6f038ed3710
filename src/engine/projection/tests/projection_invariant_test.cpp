// Whole projections of the reference household: every month the money the accounts paid out is
// exactly what met the need, went to the side fund or was ignored; every balance moves only by
// growth, deposits and payouts; a failing run keeps the previous results.
#include "engine/cash_value_account.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::Money;
using RT = TRetireAccountRequestType;

namespace {

// Checks the books of a finished projection; answers the number of months checked.
int ExpectNoMoneyLost(TRetireSavingValues& v)
{
    TRetireValuesMonthlyMonies& months = v.MonthlyValues();
    TRetireSideFundAct& fund = v.SideFundAct();
    for (int i = 1; i < months.Count(); ++i) {
        const TRetireValuesTimePeriod& p = months[i];
        Money paid, used;
        for (const TRetireAccountIncome& e : p.Accounts()) {
            const Money pre = e.GetTotalIncome({}, {}, TRetireIncomeTaxType::rittPreTax);
            paid += pre;
            used += e.GetTotalIncome({}, {}, TRetireIncomeTaxType::rittAfterTax);
            const TActRetireMonth* m = e.Account->MonthlyValues().ItemByDate(p.Date());
            if (pre > Money()) {
                EXPECT_TRUE(m) << qPrintable(e.Account->Name()) << " paid without a month record in period " << i;
                if (m)
                    EXPECT_EQ(m->TotalDist(), pre) << qPrintable(e.Account->Name()) << " in period " << i;
            }
        }
        const Money excess = fund.Deposits().DepositByDate(p.Date());
        EXPECT_EQ(paid, used + excess + p.IgnoredIncome()) << "period " << i;
        EXPECT_LE(used, p.TotalNeed()) << "period " << i;
    }
    TRetireAccounts acts;
    v.GetAccounts(acts, false);
    for (TRetireAccount* a : acts) {
        if (!dynamic_cast<TCashValueAccount*>(a) && a != &fund)
            continue;
        TActRetireMonths& m = a->MonthlyValues();
        for (int j = 1; j < m.Count(); ++j) {
            const TActRetireMonth& prev = m.Items(j - 1);
            const TActRetireMonth& cur = m.Items(j);
            EXPECT_EQ(cur.Balance(), prev.Balance() + cur.Interest() + cur.TotalDeposits() - cur.TotalDist() - cur.Fee())
                << qPrintable(a->Name()) << " month " << j;
        }
    }
    return months.Count() - 1;
}

} // namespace

TEST(Projection, ReferenceHouseholdLosesNoMoneyInAnyMonth)
{
    for (auto excess : {TRetireHandleExcessIncome::rheiDepositSideFund, TRetireHandleExcessIncome::rheiIgnore}) {
        ReferenceHousehold h;
        h.calcs->Settings().SetHandleExcessIncome(excess);
        TRetireSavingValues& v = h.values();
        const int months = ExpectNoMoneyLost(v);
        // From the client's retirement (March 2038) to the spouse's 100th year (August 2078).
        EXPECT_EQ(months + 1, h.calcs->RetireMonthCount());
        EXPECT_GT(months, 480);
        EXPECT_FALSE(v.Dirty());
        EXPECT_EQ(v.SavingsNeededPreTax(), Money::fromUnits(-1));
    }
}

TEST(Projection, ReferenceHouseholdWithEvenDistributionsAndALeanerPlan)
{
    ReferenceHousehold h;
    TRetireSavingValues& v = h.values();
    v.EvenDistributions = true;
    v.IncomeModels().PercentModel().SetBothRetired(120);
    v.Invalidate();
    ExpectNoMoneyLost(v);
    EXPECT_TRUE(v.HasShortfall());
    EXPECT_GT(v.RetireSavingsNeeded(), Money());
}

// Every rerun (as the funding searches make) starts the accounts' months afresh: the books still
// balance and the results are those of the first run.
TEST(Projection, ARerunGivesTheFirstRunsResults)
{
    ReferenceHousehold h;
    TRetireSavingValues& v = h.values();
    auto snapshot = [&v] {
        std::vector<Money> figures;
        TRetireValuesMonthlyMonies& months = v.MonthlyValues();
        for (int i = 1; i < months.Count(); ++i) {
            figures.push_back(months[i].GrossIncome());
            figures.push_back(months[i].Accounts().GetTotalBalance());
        }
        TRetireAccounts acts;
        v.GetAccounts(acts, false);
        for (TRetireAccount* a : acts)
            figures.push_back(Money::fromUnits(a->MonthlyValues().Count()));
        return figures;
    };
    const std::vector<Money> first = snapshot();
    for (int run = 0; run < 2; ++run) {
        h.calcs->Invalidate();
        EXPECT_EQ(snapshot(), first) << "rerun " << run + 1;
        ExpectNoMoneyLost(v);
    }
}
