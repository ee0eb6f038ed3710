// The accumulators of single life-cycle fund holdings: their share of the side's money, growth by
// the fund's blended quarter rate, agency money earned on Roth holdings invested pre-tax, the
// proportional reduction of the three balances, and their names.
#include "federal/tsp/tsp_life_cycle_accum.h"

#include "core/date_time.h"
#include "engine/rounding.h"
#include "federal/tsp/tsp_fund_rates.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <gtest/gtest.h>

#include <cmath>

using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::TBaseTSPAccumulators;
using qarn::federal::TBaseTSPContribInfo;
using qarn::federal::TGFCSIFundType;
using qarn::federal::TSPLifeCycleFunds;
using qarn::federal::TTSPAccumRow;
using qarn::federal::TTSPFundRates;
using qarn::federal::TTSPLifeCyclePreTaxAccum;
using qarn::federal::TTSPLifeCycleRothAccum;

namespace {
TTSPFundRates lifeCycleTestRates(double aRate)
{
    TTSPFundRates rates;
    for (TGFCSIFundType t : {TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC, TGFCSIFundType::tspS, TGFCSIFundType::tspI})
        rates.Add(t, aRate);
    return rates;
}
} // namespace

TEST(TSPLifeCycleAccum, HoldingsShareTheSidesMoneyAndRothAgencyMoneyGoesPreTax)
{
    const auto* l2050 = TSPLifeCycleFunds().ByID(2050);
    ASSERT_NE(l2050, nullptr);
    const TTSPFundRates rates = lifeCycleTestRates(4);
    std::vector<TTSPAccumRow> rothRows, preRows;
    TBaseTSPAccumulators holdings;
    auto& roth = holdings.Add(std::make_unique<TTSPLifeCycleRothAccum>(l2050, &rates, &rothRows));
    auto& pre = holdings.Add(std::make_unique<TTSPLifeCyclePreTaxAccum>(&roth, l2050, &rates, &preRows, true));
    EXPECT_EQ(holdings.FindLifeCyclePreTaxByFund(l2050), &pre);
    roth.ContribInfo().EEAllocatePercent = 0.5;
    pre.ContribInfo().EEAllocatePercent = 0.25;
    pre.ContribInfo().SetBalanceByType(2, Money::fromUnits(10000));
    holdings.SetHasERContrib(true);
    holdings.Initialize(EncodeDate(2026, 6, 14));
    ASSERT_EQ(preRows.size(), 1u);
    EXPECT_EQ(preRows[0].Balance, Money::fromUnits(10000));

    // 120 Roth and 400 pre-tax employee money on the pay date; 300 of agency money in all.
    holdings.InitContribs({Money::fromUnits(120), Money::fromUnits(400)});
    EXPECT_EQ(roth.EEContrib(), Money::fromUnits(60));
    EXPECT_EQ(pre.EEContrib(), Money::fromUnits(100));
    holdings.UpdateERContrib(true, Money::fromUnits(520), Money::fromUnits(300), Money());
    holdings.ProcessNextDate(false, 14, EncodeDate(2026, 6, 28));
    // The Roth holding's agency share (60 / 520 of 300) is invested in the pre-tax holding.
    const Money rothShare = qarn::engine::Cents(60.0L / 520 * 300);
    const Money preShare = qarn::engine::Cents(100.0L / 520 * 300);
    EXPECT_EQ(rothRows.back().ERContrib, Money());
    EXPECT_EQ(rothRows.back().EEBalance, Money::fromUnits(60));
    EXPECT_EQ(preRows.back().ERContrib, preShare + rothShare);
    EXPECT_EQ(roth.PendingERDep, Money());
    // The starting balance grows by the fund's blend of equal 4% rates over 14 days.
    const double g = std::pow(std::pow(1.04, 1.0 / 365), 14) - 1;
    EXPECT_NEAR(preRows.back().Interest.toDouble(), 10000 * g, 0.006);
    EXPECT_EQ(preRows.back().EEBalance, Money::fromUnits(100));

    EXPECT_EQ(roth.FundName(), l2050->Name() + QStringLiteral(" Roth"));
    EXPECT_EQ(pre.FundName(), l2050->Name() + QStringLiteral(" Pre-Tax"));
    TTSPLifeCyclePreTaxAccum alone(nullptr, l2050, &rates, &preRows, false);
    EXPECT_EQ(alone.FundName(), l2050->Name());
    qarn::federal::TBaseTSPLifeCycleFund unregistered(9999, QStringLiteral("L 2099"));
    TTSPLifeCyclePreTaxAccum stray(nullptr, &unregistered, &rates, &preRows, false);
    EXPECT_EQ(stray.FundName(), QStringLiteral("(unassigned)"));
    holdings.Add(std::make_unique<TTSPLifeCyclePreTaxAccum>(nullptr, l2050, &rates, &preRows, true));
    EXPECT_EQ(holdings.MatchingPreRetireObjects(), QStringLiteral("Count: 3:  1 = 2; "));
}

TEST(TSPLifeCycleAccum, ContribInfoSplitsAgencyMoneyAndReductionsByBalance)
{
    TBaseTSPContribInfo info;
    info.EEContrib = Money::fromUnits(50);
    info.UpdateERContrib(true, Money::fromUnits(200), Money::fromUnits(100), Money());
    EXPECT_EQ(info.ERContrib, Money::fromUnits(25));
    info.UpdateERContrib(true, Money(), Money::fromUnits(100), Money());
    EXPECT_EQ(info.ERContrib, Money::fromUnits(100));
    info.UpdateERContrib(true, Money::fromUnits(200), Money::fromUnits(100), Money::fromUnits(40));
    EXPECT_EQ(info.ERContrib, Money::fromUnits(40));
    info.UpdateERContrib(false, Money::fromUnits(200), Money::fromUnits(100), Money::fromUnits(40));
    EXPECT_EQ(info.ERContrib, Money());

    info.SetBalanceByType(0, Money::fromUnits(300));
    info.SetBalanceByType(1, Money::fromUnits(100));
    info.SetBalanceByType(2, Money::fromDouble(600));
    EXPECT_EQ(info.ReduceBalances(Money::fromUnits(100)), Money::fromUnits(100));
    EXPECT_EQ(info.EEBalance(), Money::fromUnits(270));
    EXPECT_EQ(info.ERBalance(), Money::fromUnits(90));
    EXPECT_EQ(info.Balance(), Money::fromUnits(540));
    // Never more than the balances hold.
    EXPECT_EQ(info.ReduceBalances(Money::fromUnits(5000)), Money::fromUnits(900));
    EXPECT_EQ(info.TotalBalance(), Money());
    EXPECT_EQ(info.ReduceBalances(Money::fromUnits(10)), Money());
}
