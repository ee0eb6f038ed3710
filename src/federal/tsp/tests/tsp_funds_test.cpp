// Life-cycle funds, fund rates, accumulators and agency contributions. Agency rule from the TSP
// ("Contribution Types", tsp.gov): an automatic 1% of basic pay plus matching of 100% of the
// first 3% and 50% of the next 2% contributed.
#include "core/date_time.h"
#include "core/errors.h"
#include "federal/tsp/tsp_accumulators.h"
#include "federal/tsp/tsp_fund_rates.h"
#include "federal/tsp/tsp_life_cycle_funds.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::federal;
using qarn::core::EncodeDate;
using qarn::core::Money;

TEST(TSPLifeCycleFunds, ShippedTablesAndQuarterLookup)
{
    const auto& funds = TSPLifeCycleFunds();
    const struct {
        int id, rows, firstYear, lastYear;
    } tables[] = {{3, 191, 2018, 2065},    {2010, 21, 2005, 2010},  {2020, 61, 2005, 2020}, {2030, 101, 2005, 2030},
                  {2050, 161, 2010, 2050}, {2070, 185, 2024, 2070}, {2075, 201, 2025, 2075}};
    for (const auto& t : tables) {
        const auto* f = funds.ByID(t.id);
        ASSERT_NE(f, nullptr) << t.id;
        EXPECT_EQ(static_cast<int>(f->Allocs().size()), t.rows) << t.id;
        EXPECT_EQ(f->Allocs().front().Year, t.firstYear);
        EXPECT_EQ(f->EndYear(), t.lastYear);
        for (const auto& q : f->Allocs())
            EXPECT_NEAR(q.GetTotal(), 1.0, 1e-4);
    }
    const auto* l2030 = funds.ByID(2030);
    EXPECT_DOUBLE_EQ(l2030->GetGFCSIValueForDate(EncodeDate(2004, 5, 1), TGFCSIFundType::tspG), 0.16);
    EXPECT_NEAR(l2030->GetGFCSIValueForDate(EncodeDate(2040, 5, 1), TGFCSIFundType::tspG), 0.6475, 1e-12);
    EXPECT_NEAR(l2030->GetGFCSIValueForDate(EncodeDate(2030, 2, 1), TGFCSIFundType::tspG), 0.6158, 1e-12);
    // L 2030 held 28.6% in G in the third quarter of 2014.
    EXPECT_NEAR(l2030->GetGFCSIValueForDate(EncodeDate(2014, 8, 15), TGFCSIFundType::tspG), 0.286, 1e-12);
    EXPECT_FALSE(l2030->AllocationChangeOccurs(EncodeDate(2026, 4, 1), EncodeDate(2026, 6, 30)));
    EXPECT_TRUE(funds.ByID(3)->AllocationChangeOccurs(EncodeDate(2030, 6, 30), EncodeDate(2030, 7, 1)));
    EXPECT_EQ(funds.ByID(3)->Name(), QStringLiteral("L Income"));
    EXPECT_EQ(funds.ByID(2045)->Name(), QStringLiteral("L 2045"));
    EXPECT_EQ(funds.ByID(7), nullptr);
    EXPECT_EQ(funds.LastLCF()->ID(), 2075);
    EXPECT_TRUE(funds.ByID(1)->IsCustom());
    EXPECT_TRUE(funds.ByID(2)->IsMixed());
    EXPECT_THROW(funds.ByID(1)->GetTSPValuesForDate(EncodeDate(2020, 1, 1)), std::out_of_range);
    // The registry lists the funds by ID: Custom GFCSI, Mixed, L Income, L 2010 ... L 2075.
    ASSERT_EQ(funds.Count(), 16);
    for (int i = 1; i < funds.Count(); ++i)
        EXPECT_LT(funds.Items(i - 1)->ID(), funds.Items(i)->ID()) << i;
    EXPECT_EQ(funds.Items(0)->Name(), QStringLiteral("Custom GFCSI"));
    // Each fund is of its own class, whose ID and name are known without an instance.
    EXPECT_NE(dynamic_cast<const TTSPL2030*>(l2030), nullptr);
    EXPECT_EQ(dynamic_cast<const TTSPL2035*>(l2030), nullptr);
    EXPECT_NE(dynamic_cast<const TTSPIncome*>(funds.ByID(TTSPIncome::ClassID)), nullptr);
    EXPECT_EQ(TTSPL2045::ClassID, 2045);
    EXPECT_EQ(TTSPL2045::ClassName(), QStringLiteral("L 2045"));
}

TEST(TSPLifeCycleFunds, DefaultFundByBirthYearAndExpiry)
{
    const auto& funds = TSPLifeCycleFunds();
    {
        qarn::core::FixedClock clock(EncodeDate(2025, 7, 1));
        EXPECT_EQ(funds.GetDefault(1962)->ID(), 2025);
    }
    {
        qarn::core::FixedClock clock(EncodeDate(2025, 7, 2));
        EXPECT_EQ(funds.GetDefault(1962)->ID(), 3);
        EXPECT_EQ(funds.GetDefault(1950)->ID(), 3);
        EXPECT_EQ(funds.GetDefault(1967)->ID(), 2030);
        EXPECT_EQ(funds.GetDefault(2007)->ID(), 2070);
        EXPECT_EQ(funds.GetDefault(2012)->ID(), 2075);
        EXPECT_FALSE(funds.ByID(3)->HasExpired());
    }
}

TEST(TSPLifeCycleFunds, MalformedTablesAreRefused)
{
    TBaseTSPLifeCycleFunds funds;
    funds.Add(std::make_unique<TBaseTSPLifeCycleFund>(2030, QStringLiteral("L 2030")));
    const QString head = QStringLiteral("fund,year,quarter,G,F,C,S,I\n");
    EXPECT_THROW(LoadTSPLifeCycleFunds(funds, head + QStringLiteral("2030,2020,1,50,50,1,0,0\n")), qarn::core::EQARNError);
    EXPECT_THROW(LoadTSPLifeCycleFunds(funds, head + QStringLiteral("2030,2020,1,100,0,0,0,0\n2030,2020,3,100,0,0,0,0\n")),
                 qarn::core::EQARNError);
    EXPECT_THROW(LoadTSPLifeCycleFunds(funds, head + QStringLiteral("9999,2020,1,100,0,0,0,0\n")), qarn::core::EQARNError);
}

TEST(TSPFundRates, BlendedDailyGrowth)
{
    TTSPFundRates rates;
    EXPECT_FALSE(rates.AllAssigned());
    for (auto t : kGFCSIFunds)
        rates.Add(t, t == TGFCSIFundType::tspG ? 3.0 : 8.0);
    EXPECT_TRUE(rates.AllAssigned());
    TTSPAllocQuarter allG({2020, 1, 100, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(rates.GetAllocROR(allG, false), rates.ByType(TGFCSIFundType::tspG)->Rate365());
    EXPECT_DOUBLE_EQ(rates.GetAllocROR(allG, true), std::pow(1.03, 1.0 / 366));
    TTSPFundRates partial;
    partial.Add(TGFCSIFundType::tspG, 3);
    EXPECT_THROW(partial.GetAllocROR(allG, false), qarn::core::EQARNError);
}

TEST(TSPAccumulators, GrowthContributionsAndAgencyMoney)
{
    TFedPreTaxActAccum acc(QStringLiteral("TSP"));
    acc.SetPreRetireROR(5);
    EXPECT_NEAR(acc.PeriodGrowth(true, 31), std::pow(1.05, 31.0 / 366) - 1, 1e-12);
    EXPECT_NEAR(acc.PeriodGrowth(false, 45), std::pow(1.05, 45.0 / 365) - 1, 1e-12);

    // Interest is taken before the period's contribution is added.
    TBaseTSPAccumulators accs;
    auto& pre = accs.Add(std::make_unique<TFedPreTaxActAccum>(QStringLiteral("TSP")));
    auto& roth = accs.Add(std::make_unique<TFedRothActAccum>(QStringLiteral("TSP Roth")));
    accs.SetHasERContrib(true);
    accs.Initialize(EncodeDate(2026, 1, 1));
    pre.SetPreRetireROR(0);
    accs.InitContribs({Money::fromUnits(40), Money::fromUnits(60)});
    accs.UpdateERContrib(true, Money::fromUnits(100), Money::fromUnits(90), Money());
    accs.ProcessNextDate(false, 14, EncodeDate(2026, 1, 15));
    EXPECT_EQ(pre.EEBalance(), Money::fromUnits(60));
    EXPECT_EQ(pre.ERBalance(), Money::fromUnits(90));
    EXPECT_EQ(roth.EEBalance(), Money::fromUnits(40));
    EXPECT_EQ(roth.ERBalance(), Money()); // no agency money on the Roth side
    EXPECT_EQ(accs.BalanceByTaxType(TTSPActTaxType::tspattPreTax), Money::fromUnits(150));
    ASSERT_EQ(pre.Rows().size(), 2u);
    EXPECT_EQ(pre.Rows().back().ERContrib, Money::fromUnits(90));
}

TEST(TSPAccumulators, LoanRepaymentSplit)
{
    TBaseTSPAccumulators accs;
    auto& pre = accs.Add(std::make_unique<TFedPreTaxActAccum>(QStringLiteral("TSP")));
    auto& roth = accs.Add(std::make_unique<TFedRothActAccum>(QStringLiteral("TSP Roth")));
    accs.InitLoanPayments(Money::fromUnits(200), 25);
    EXPECT_EQ(roth.LoanPayment(), Money::fromUnits(50));
    EXPECT_EQ(pre.LoanPayment(), Money::fromUnits(150));
    accs.InitLoanPayments(Money::fromUnits(200), 0);
    EXPECT_EQ(roth.LoanPayment(), Money());
    EXPECT_EQ(pre.LoanPayment(), Money::fromUnits(200));

    TBaseTSPAccumulators preOnly;
    preOnly.Add(std::make_unique<TFedPreTaxActAccum>(QStringLiteral("TSP")));
    try {
        preOnly.InitLoanPayments(Money::fromUnits(200), 25);
        FAIL();
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to locate accumulators for TSP Roth Account for loan payments."));
    }
}

TEST(TSPAgencyContributions, AutomaticOnePercentAndMatching)
{
    const struct {
        double ee, agency;
    } cases[] = {{0, 20}, {20, 40}, {60, 80}, {80, 90}, {100, 100}, {300, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcAgencyContrib(Money::fromUnits(2000), Money::fromDouble(c.ee)), Money::fromDouble(c.agency)) << c.ee;
    EXPECT_EQ(CalcAgencyContrib(Money(), Money::fromUnits(50)), Money());
    EXPECT_EQ(CalcAgencyContrib(Money::fromUnits(-5), Money()), Money());
}
