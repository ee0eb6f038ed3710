// The per-fund lists of a TSP account: individual-fund holdings and allocations, life-cycle
// holdings, balances by fund and a life-cycle fund's present mix.
#include "federal/tsp/tsp_fund_allocations.h"

#include "core/clock.h"
#include "federal/tsp/tsp_fund_reports.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <gtest/gtest.h>

using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::federal::TGFCSIFundType;

TEST(TSPFundAllocations, IndividualFundsTellTheirListOfEveryChange)
{
    int changes = 0;
    qarn::federal::TGFCSIFunds funds([&] { ++changes; });
    qarn::federal::TGFCSIFund& g = funds.Add(TGFCSIFundType::tspG, 60, Money::fromDouble(1000.40));
    funds.Add(TGFCSIFundType::tspC, 40, Money::fromDouble(2000.40));
    const int afterAdding = changes;
    g.SetEEContribAlloc(60.00001); // within the tolerance: no change
    g.SetBalance(Money::fromDouble(1000.404));
    EXPECT_EQ(changes, afterAdding);
    g.SetEEContribAlloc(50);
    EXPECT_EQ(changes, afterAdding + 1);
    EXPECT_DOUBLE_EQ(funds.TotalEEContribAlloc(), 90);
    // Whole dollars at each addition: 1,000 + 2,000.
    EXPECT_EQ(funds.TotalBalance(), Money::fromUnits(3000));
    g.EEWeightedAlloc = 0.55;
    EXPECT_DOUBLE_EQ(funds.ElectivePercent(TGFCSIFundType::tspG), 55);
    EXPECT_DOUBLE_EQ(funds.ElectivePercent(TGFCSIFundType::tspI), 0);
    EXPECT_EQ(funds.ByID(static_cast<int>(TGFCSIFundType::tspC))->Name(), QStringLiteral("C"));

    // A copy is deep, and its changes are its own list's.
    int copyChanges = 0;
    qarn::federal::TGFCSIFunds copy([&] { ++copyChanges; });
    copy.Assign(funds);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_DOUBLE_EQ(copy.ByType(TGFCSIFundType::tspG)->EEWeightedAlloc, 0.55);
    copy.ByType(TGFCSIFundType::tspG)->SetBalance(Money::fromUnits(5));
    EXPECT_EQ(copyChanges, 1);
    EXPECT_EQ(g.Balance(), Money::fromDouble(1000.40));
}

TEST(TSPFundAllocations, BalancesByFundSumPerFund)
{
    qarn::federal::TTSPFundAllocs allocs;
    EXPECT_DOUBLE_EQ(allocs.GetFundTypeAlloc(TGFCSIFundType::tspG), 0);
    allocs.Add(TGFCSIFundType::tspG, Money::fromUnits(300));
    allocs.Add(TGFCSIFundType::tspC, Money::fromUnits(600));
    allocs.Add(TGFCSIFundType::tspG, Money::fromUnits(100));
    EXPECT_EQ(allocs.Count(), 2);
    EXPECT_EQ(allocs.GetBalanceByFundType(TGFCSIFundType::tspG), Money::fromUnits(400));
    EXPECT_EQ(allocs.GetBalanceByFundType(TGFCSIFundType::tspS), Money());
    EXPECT_EQ(allocs.GetTotalBalance(), Money::fromUnits(1000));
    EXPECT_DOUBLE_EQ(allocs.GetFundTypeAlloc(TGFCSIFundType::tspG), 40);
}

TEST(TSPFundAllocations, LifeCycleHoldingsAndTheFundMixOfToday)
{
    // L 2030 in the third quarter of 2014 held 28.6% in G (the other four shares are made up).
    qarn::federal::TBaseTSPLifeCycleFunds registry;
    registry.Add(std::make_unique<qarn::federal::TBaseTSPLifeCycleFund>(2030, QStringLiteral("L 2030")));
    registry.Add(std::make_unique<qarn::federal::TBaseTSPLifeCycleFund>(2010, QStringLiteral("L 2010")));
    qarn::federal::LoadTSPLifeCycleFunds(registry, QStringLiteral("fund,year,quarter,G,F,C,S,I\n"
                                                                  "2030,2014,3,28.6,6.4,35.4,11.3,18.3\n"
                                                                  "2010,2010,4,74,7,12,3,4\n"));
    qarn::core::FixedClock clock{EncodeDate(2014, 8, 1)};
    qarn::federal::TTSPCurrentAlloc current(nullptr, &registry);
    qarn::federal::TTSPFundAllocs mix;
    current.GetLifeCycleAlloc(2030, mix);
    EXPECT_NEAR(mix.GetFundTypeAlloc(TGFCSIFundType::tspG), 28.6, 1e-9);
    EXPECT_EQ(mix.GetTotalBalance(), Money::fromUnits(100000));
    qarn::federal::TTSPFundAllocs none;
    current.GetLifeCycleAlloc(1999, none);
    EXPECT_EQ(none.Count(), 0);

    int changes = 0;
    qarn::federal::TTSPMixedAllocs holdings([&] { ++changes; });
    holdings.Clear();
    EXPECT_EQ(changes, 0); // nothing to clear
    holdings.Add(registry.ByID(2030), Money::fromDouble(5000.4), Money::fromUnits(100));
    holdings.Add(registry.ByID(2010), Money::fromUnits(1000), Money());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(holdings.TotalBalance(), Money::fromUnits(6000));
    EXPECT_EQ(holdings.TotalContrib(), Money::fromUnits(100));
    EXPECT_EQ(holdings.FindByFund(registry.ByID(2010)), &holdings.Items(1));
    EXPECT_TRUE(holdings.HasExpiredFunds()); // L 2010 ended with 2010
    // Before an accumulation a holding's contribution is its own, with no agency money.
    EXPECT_EQ(holdings.Items(0).InitEEContrib(), Money::fromUnits(100));
    EXPECT_EQ(holdings.Items(0).InitERContrib(), Money());
    EXPECT_TRUE(holdings.Items(1).HasValues());

    qarn::federal::TTSPActFundContrib row;
    row.ActType = qarn::federal::TTSPActType::tatLifeCycleFund;
    row.LifeCycleID = 1999;
    EXPECT_EQ(row.Name(registry), QStringLiteral("(unassigned)"));
    row.LifeCycleID = 2030;
    EXPECT_EQ(row.Name(registry), QStringLiteral("L 2030"));
}
