// The TSP pair under the year's limits: the elective deferral limit shared by the traditional and
// Roth sides, catch-up that may not go pre-tax moving to Roth, the maximum method spread over the
// pay dates, and the per-fund rows of reports.
// Sources: IRS Notice 2025-67 (2026: elective deferral limit $24,500, catch-up $8,000); TSP
// "Contribution limits" (tsp.gov: one limit for traditional and Roth together).
#include "federal/annuity/tests/federal_test_account.h"
#include "federal/tsp/tsp_account.h"
#include "federal/tsp/tsp_fund_reports.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <gtest/gtest.h>

#include <map>

using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::FERS_ID;
using qarn::federal::TTSPAccumRow;
using qarn::federal::test::Federal;

namespace {
std::map<int, Money> tspEmployeeMoneyByYear(const std::vector<TTSPAccumRow>& aRows)
{
    std::map<int, Money> byYear;
    for (const TTSPAccumRow& r : aRows)
        byYear[qarn::core::YearOf(r.Date)] += r.EEContrib;
    return byYear;
}
} // namespace

TEST(TSPLimits, TheElectiveLimitStopsThePreTaxSideAndCatchUpGoesRoth)
{
    // 10,000 every two weeks at 15%: 1,500 a pay date, 39,000 a year asked for.
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    f.client.SetPayrollIncome(Money::fromUnits(10000));
    qarn::federal::TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 15;
    f.act->Changed();
    f.act->FAS();
    // No income record allows pre-tax catch-up, so 2027 stops at the base limit.
    EXPECT_EQ(tspEmployeeMoneyByYear(tsp.PreTaxRows())[2027], Money::fromUnits(24500));

    f.act->TSPRothAccount().RothEnabled = true;
    f.act->Changed();
    f.act->FAS();
    // The same election, all pre-tax: the 8,000 of catch-up (the person is over 50) goes Roth.
    EXPECT_EQ(tspEmployeeMoneyByYear(tsp.PreTaxRows())[2027], Money::fromUnits(24500));
    EXPECT_EQ(tspEmployeeMoneyByYear(tsp.RothRows())[2027], Money::fromUnits(8000));
}

TEST(TSPLimits, TheMaximumIsTheYearsLimitOverThePayDatesSplitBetweenTheSides)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62, 1980); // under 50 until 2030
    qarn::federal::TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribMethod = qarn::federal::TTSPContribMethod::radmMaximum;
    f.act->Changed();
    f.act->FAS();
    EXPECT_EQ(tsp.ContribText(), QStringLiteral("Maximum"));
    EXPECT_EQ(tsp.PreTaxRows()[3].EEContrib, Money::fromDouble(942.30)); // 24,500 / 26, cents cut
    EXPECT_LE(tspEmployeeMoneyByYear(tsp.PreTaxRows())[2027], Money::fromUnits(24500));

    tsp.PreTaxPercent = 70;
    f.act->TSPRothAccount().RothEnabled = true;
    f.act->Changed();
    f.act->FAS();
    EXPECT_TRUE(tsp.IsMaxWithRoth());
    EXPECT_EQ(tsp.PreTaxRows()[3].EEContrib, Money::fromDouble(659.61));
    EXPECT_EQ(tsp.RothRows()[3].EEContrib, Money::fromDouble(282.69));
    EXPECT_DOUBLE_EQ(f.act->TSPRothAccount().ContribShare(), 30);

    tsp.ContribMethod = qarn::federal::TTSPContribMethod::radmPercentOfPay;
    tsp.ContribPercent = 5.25;
    EXPECT_EQ(tsp.ContribText(), QStringLiteral("5.25%"));
    EXPECT_EQ(tsp.ContribValue(), Money::fromDouble(5.25));
}

TEST(TSPLimits, ReportRowsPerFundOrForTheWholeAccount)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    qarn::federal::TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 5;
    tsp.Balance = Money::fromUnits(50000);
    const auto& registry = qarn::federal::TSPLifeCycleFunds();
    const qarn::federal::TBaseTSPLifeCycleFund* l2050 = registry.ByID(2050);
    ASSERT_NE(l2050, nullptr);
    tsp.LifeCycleFund = l2050;
    f.act->Changed();
    f.act->FAS(); // the federal account switches the agency money on for FERS

    // One row for an L fund: 200 of employee and 200 of agency money a pay date.
    qarn::federal::TTSPActFundContribs rows;
    qarn::federal::TTSPContribAlloc(&tsp).GetContribInfo(*l2050, rows);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Items(0).LifeCycleID, 2050);
    EXPECT_EQ(rows.Items(0).EEPayContrib, Money::fromUnits(200));
    EXPECT_EQ(rows.Items(0).ERYearContrib, Money::fromUnits(5200));
    EXPECT_EQ(rows.Items(0).GetValueByType(qarn::federal::TTSPDataValueType::ttdvtContrib), Money::fromUnits(400));
    EXPECT_EQ(rows.Items(0).CurrentBalance, Money::fromUnits(50000));
    EXPECT_GT(rows.Items(0).RetireBalance, Money::fromUnits(50000));

    // The balance today by fund: the L fund's present mix of the 50,000.
    qarn::federal::TTSPFundAllocs byFund;
    qarn::federal::TTSPCurrentAlloc(&tsp).GetClientAlloc(*l2050, byFund);
    EXPECT_NEAR(byFund.GetTotalBalance().toDouble(), 50000, 5);

    // A custom choice: a row per fund with money; funds with nothing give none.
    const qarn::federal::TBaseTSPLifeCycleFund* custom = registry.ByID(1);
    ASSERT_NE(custom, nullptr);
    tsp.LifeCycleFund = custom;
    tsp.Funds.Add(qarn::federal::TGFCSIFundType::tspG, 0, Money());
    tsp.Funds.Add(qarn::federal::TGFCSIFundType::tspC, 100, Money::fromUnits(8000)).EEFundsWeightedAlloc = 1;
    tsp.Funds.ByType(qarn::federal::TGFCSIFundType::tspC)->ERFundsWeightedAlloc = 1;
    qarn::federal::TTSPActFundContribs customRows;
    qarn::federal::TTSPContribAlloc(&tsp).GetContribInfo(*custom, customRows);
    ASSERT_EQ(customRows.Count(), 1);
    EXPECT_EQ(customRows.Items(0).FundType, qarn::federal::TGFCSIFundType::tspC);
    EXPECT_EQ(customRows.Items(0).EEPayContrib, Money::fromUnits(200));
    EXPECT_EQ(customRows.Items(0).CurrentBalance, Money::fromUnits(8000));
    qarn::federal::TTSPFundAllocs customByFund;
    qarn::federal::TTSPCurrentAlloc(&tsp).GetClientAlloc(*custom, customByFund);
    EXPECT_EQ(customByFund.GetBalanceByFundType(qarn::federal::TGFCSIFundType::tspC), Money::fromUnits(8000));
    EXPECT_EQ(customByFund.Count(), 1);
}
