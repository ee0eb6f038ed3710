// The TSP pair as the calculation settings and the adviser's schedule shape it: the names from
// the settings' TSP name, the scheduled (customised) contribution changes, the default
// accumulation rate, the survivor reduction of a TSP annuity and the Roth side's place.
#include "engine/accounts/cash_act_contrib_description.h"
#include "engine/custom_contrib_config.h"
#include "engine/retire_calc_settings.h"
#include "federal/annuity/tests/federal_test_account.h"
#include "federal/tsp/tsp_account.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <gtest/gtest.h>

#include <cmath>

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::engine::TSavingsActDepIncMethod;
using qarn::federal::FERS_ID;
using qarn::federal::TGFCSIFundType;
using qarn::federal::TTSPAccount;
using qarn::federal::TTSPContribMethod;
using qarn::federal::TTSPRothAccount;
using qarn::federal::test::Federal;

TEST(TSPAccountSettings, NamesComeFromTheSettingsTSPName)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    TTSPRothAccount& roth = f.act->TSPRothAccount();
    EXPECT_EQ(tsp.Name(), QStringLiteral("Federal Savings Plan"));
    EXPECT_EQ(f.act->DBPlan()->CashAct.Name, QStringLiteral("Federal Savings Plan"));
    roth.RothEnabled = true;
    EXPECT_EQ(tsp.Name(), QStringLiteral("Federal Savings Plan Pre-Tax"));
    EXPECT_EQ(tsp.ShortName(), QStringLiteral("Fed. Savings Plan Pre-Tax"));
    EXPECT_EQ(tsp.ActName(1), QStringLiteral("Client Federal Savings Plan Pre-Tax"));
    EXPECT_EQ(roth.Name(), QStringLiteral("Federal Savings Plan Roth"));
    EXPECT_EQ(roth.ShortName(), QStringLiteral("Fed. Savings Plan Roth"));
    EXPECT_EQ(roth.UniqueName(), QStringLiteral("TTSPRothAccount_0"));

    // The Roth side is calculated by the traditional account; asked to pay RMDs it still owes its
    // owner none (SECURE 2.0 Act sec. 325, IRC 402A(d)(5) from 2024), as the traditional side does.
    EXPECT_FALSE(roth.IsStandalone());
    EXPECT_EQ(roth.ParentAccount(), &tsp);
    EXPECT_TRUE(roth.Active());
    EXPECT_EQ(roth.RMDMethod(), qarn::plans::rarmNone);
    f.mgr.Settings().SetRMDsFromTSPRoth(true);
    EXPECT_EQ(roth.RMDMethod(), qarn::plans::rarmRMD);
    EXPECT_FALSE(roth.TakesOwnerRMDs());
    EXPECT_TRUE(tsp.TakesOwnerRMDs());
    roth.RothEnabled = false;
    EXPECT_FALSE(roth.Active());
}

// A scheduled change takes over from its date, but only while the increase is the customised
// kind; the Roth side follows its own schedule.
TEST(TSPAccountSettings, CustomisedChangesReplaceTheElectionFromTheirDates)
{
    const DateTime change = EncodeDate(2028, 7, 1);
    for (const bool customised : {false, true}) {
        Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62); // 4,000 every two weeks
        TTSPAccount& tsp = f.act->TSPAccount();
        TTSPRothAccount& roth = f.act->TSPRothAccount();
        tsp.ContribPercent = 5;
        roth.RothEnabled = true;
        roth.ContribPercent = 1;
        for (qarn::federal::TTSPBaseAccount* side :
             {static_cast<qarn::federal::TTSPBaseAccount*>(&tsp), static_cast<qarn::federal::TTSPBaseAccount*>(&roth)}) {
            side->CustomContribChanges().SetChangeMethodID(qarn::plans::ccetDate);
            auto& e = side->CustomContribChanges().Events().Add();
            e.SetDate(change);
            e.SetContribMethod(TTSPContribMethod::radmDollar);
            e.SetContribValue(side == &tsp ? 300 : 50);
            if (customised)
                side->DepositInc.SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        }
        f.act->Changed();
        f.act->FAS();
        const auto& pre = tsp.PreTaxRows();
        const auto& rothRows = tsp.RothRows();
        ASSERT_EQ(pre.size(), rothRows.size());
        int before = 0, after = 0;
        for (std::size_t i = 1; i < pre.size(); ++i) {
            if (pre[i].EEContrib == Money())
                continue; // the retirement date
            const bool later = customised && pre[i].Date >= change;
            EXPECT_EQ(pre[i].EEContrib, Money::fromUnits(later ? 300 : 200)) << customised << " " << i;
            EXPECT_EQ(rothRows[i].EEContrib, Money::fromUnits(later ? 50 : 40)) << customised << " " << i;
            (pre[i].Date >= change ? after : before)++;
        }
        EXPECT_GT(before, 20);
        EXPECT_GT(after, 100);
        EXPECT_EQ(tsp.ContribMethodForDate(change), customised ? TTSPContribMethod::radmDollar : TTSPContribMethod::radmPercentOfPay);
    }
}

TEST(TSPAccountSettings, DefaultRatesAndSurvivorReductionFollowTheSettingsOnlyWhenAsked)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 5;
    tsp.Balance = Money::fromUnits(10000);
    qarn::engine::TRetireCalcSettings& settings = f.mgr.Settings();
    settings.UseDefaultAccumROR = true;
    settings.DefaultAccumROR = 6;
    f.act->Changed();
    f.act->FAS();
    const Money ownRate = tsp.RetireBalance(); // no growth of its own
    EXPECT_EQ(ownRate, tsp.PreTaxRows().back().Total());
    tsp.PreRetireRORSource = 1;
    f.act->Changed();
    f.act->FAS();
    EXPECT_GT(tsp.RetireBalance(), ownRate + Money::fromUnits(10000));
    EXPECT_DOUBLE_EQ(tsp.EffectivePreRetireROR(1), 6);
    settings.UseDefaultAccumROR = false;
    EXPECT_DOUBLE_EQ(tsp.EffectivePreRetireROR(1), 0);

    // The survivor reduction of a TSP annuity: the account's own unless the TSP uses the defaults.
    tsp.SetAnnuityReduceMethod(qarn::plans::TAnnuitySurvivorReduceMethod::asrmFirstDemise);
    tsp.SetAnnuityReduceValue(25);
    settings.UseDefaultPayoutMethod = true;
    settings.UseDefaultPayoutRORFlag = true;
    settings.DefaultAnnuityReduceMethod = qarn::plans::TAnnuitySurvivorReduceMethod::asrmOwnerDemise;
    settings.DefaultAnnuityReduceValue = 50;
    EXPECT_EQ(tsp.EffectiveAnnuityReduceMethod(), qarn::plans::TAnnuitySurvivorReduceMethod::asrmFirstDemise);
    EXPECT_DOUBLE_EQ(tsp.AnnuityReduceValue(), 25);
    settings.TSPUsesDefaultSettings = true;
    EXPECT_EQ(tsp.AnnuityReduceMethod(), qarn::plans::TAnnuitySurvivorReduceMethod::asrmOwnerDemise);
    EXPECT_DOUBLE_EQ(tsp.EffectiveAnnuityReduceValue(), 50);
}

// The Mixed choice: each life-cycle holding with money grows into its own rows beside the account,
// with its share of the elective and agency money; the holdings add up to the account.
TEST(TSPAccountSettings, MixedHoldingsGrowIntoTheirOwnRows)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    const auto& registry = qarn::federal::TSPLifeCycleFunds();
    tsp.LifeCycleFund = registry.ByID(2); // Mixed
    ASSERT_TRUE(tsp.UsesMixedAlloc());
    tsp.ContribPercent = 5;
    tsp.Balance = Money::fromUnits(10000);
    tsp.MixedAllocs.Add(registry.ByID(2050), Money::fromUnits(6000), Money()).EEWeightedAlloc = 0.6;
    tsp.MixedAllocs.Add(registry.ByID(3), Money::fromUnits(4000), Money()).EEWeightedAlloc = 0.4;
    f.act->Changed();
    f.act->FAS();
    // Without the five fund rates the holdings cannot grow, and keep no rows.
    EXPECT_TRUE(tsp.MixedAllocs.Items(0).PreRetireValues.empty());

    for (TGFCSIFundType t : {TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC, TGFCSIFundType::tspS, TGFCSIFundType::tspI})
        tsp.TSPRates.Add(t, 0);
    f.act->Changed();
    f.act->FAS();
    const auto& l2050 = tsp.MixedAllocs.Items(0).PreRetireValues;
    const auto& income = tsp.MixedAllocs.Items(1).PreRetireValues;
    ASSERT_EQ(l2050.size(), tsp.PreTaxRows().size());
    EXPECT_EQ(l2050[1].EEContrib, Money::fromUnits(120));
    EXPECT_EQ(l2050[1].ERContrib, Money::fromUnits(120));
    EXPECT_EQ(income[1].EEContrib, Money::fromUnits(80));
    EXPECT_EQ(tsp.MixedAllocs.Items(0).InitEEContrib(), Money::fromUnits(120));
    EXPECT_EQ(tsp.MixedAllocs.Items(0).RetireBalance() + tsp.MixedAllocs.Items(1).RetireBalance(), tsp.RetireBalance());
}

// The election reads like any savings account's: the report sentence of each side.
TEST(TSPAccountSettings, TheElectionIsDescribedLikeAnySavingsAccount)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 5;
    QString text;
    qarn::engine::DescribeCashActContrib(&tsp, text);
    EXPECT_EQ(text, QStringLiteral("Contributes 5% of gross pay."));
    tsp.ContribMethod = TTSPContribMethod::radmMaximum;
    tsp.PreTaxPercent = 70;
    f.act->TSPRothAccount().RothEnabled = true;
    f.act->TSPRothAccount().ContribMethod = TTSPContribMethod::radmMaximum;
    qarn::engine::DescribeCashActContrib(&tsp, text);
    EXPECT_EQ(text, QStringLiteral("Contributes 70% of the maximum allowable contribution."));
    qarn::engine::DescribeCashActContrib(&f.act->TSPRothAccount(), text);
    EXPECT_EQ(text, QStringLiteral("Contributes 30% of the maximum allowable contribution."));
}

// A raise reaches the contribution on the person's raise paycheck of each year, not on the
// first pay date of the year.
TEST(TSPAccountSettings, RaisesTakeEffectOnTheRaisePaycheck)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62); // 4,000 every two weeks from June 2026
    f.client.SetRaises(2);
    f.client.SetRaiseCheckNo(5);
    TTSPAccount& tsp = f.act->TSPAccount();
    tsp.ContribPercent = 5;
    f.act->Changed();
    f.act->FAS();
    std::vector<Money> year2027, year2026;
    for (const auto& r : tsp.PreTaxRows()) {
        if (r.EEContrib <= Money())
            continue;
        if (qarn::core::YearOf(r.Date) == 2027)
            year2027.push_back(r.EEContrib);
        else if (qarn::core::YearOf(r.Date) == 2026)
            year2026.push_back(r.EEContrib);
    }
    ASSERT_EQ(year2027.size(), 26u);
    // This year's raise paycheck has passed: no raise before 2027.
    EXPECT_EQ(year2026.back(), Money::fromUnits(200));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(year2027[i], Money::fromUnits(200)) << i;
    EXPECT_EQ(year2027[4], Money::fromUnits(204)); // 5% of 4,080
    EXPECT_EQ(year2027.back(), Money::fromUnits(204));
}

// The year's employee limit: 2026, age 54 (IRS Notice 2025-67: 24,500 and an 8,000 catch-up).
TEST(TSPAccountSettings, AnnualEmployeeLimitOfTheYear)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    EXPECT_EQ(tsp.AnnualEELimit(false, false, 0), Money::fromUnits(24500));
    EXPECT_EQ(tsp.AnnualEELimit(true, false, 0), Money::fromUnits(32500));
    EXPECT_EQ(f.act->TSPRothAccount().AnnualEELimit(true, false, 0), Money::fromUnits(32500));
}

// The daily rate of a day: the payout growth from retirement, the life-cycle fund's blend before,
// nothing for a custom allocation, the given rate while the fund rates are missing.
TEST(TSPAccountSettings, PeriodRateBeforeAndAfterRetirement)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62); // retiring January 2034
    TTSPAccount& tsp = f.act->TSPAccount();
    const auto& registry = qarn::federal::TSPLifeCycleFunds();
    const DateTime working = EncodeDate(2027, 5, 3), leapDay = EncodeDate(2028, 5, 3), retired = EncodeDate(2035, 5, 3);
    EXPECT_DOUBLE_EQ(tsp.AdjustDailyRate(0, 0.0002, working), 0.0002); // no fund chosen
    tsp.LifeCycleFund = registry.ByID(2050);
    EXPECT_DOUBLE_EQ(tsp.AdjustDailyRate(0, 0.0002, working), 0.0002); // no fund rates yet
    for (TGFCSIFundType t : {TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC, TGFCSIFundType::tspS, TGFCSIFundType::tspI})
        tsp.TSPRates.Add(t, 4);
    EXPECT_NEAR(tsp.AdjustDailyRate(0, 0.0002, working), std::pow(1.04, 1.0 / 365) - 1, 1e-12);
    EXPECT_NEAR(tsp.AdjustDailyRate(1, 0.0002, leapDay), std::pow(1.04, 1.0 / 366) - 1, 1e-12);
    tsp.LifeCycleFund = registry.ByID(1); // Custom GFCSI
    EXPECT_DOUBLE_EQ(tsp.AdjustDailyRate(0, 0.0002, working), 0);
    tsp.SetPayoutROR(5);
    const double payout = 1 + tsp.GrowthROR() / 100;
    EXPECT_GT(payout, 1.0);
    EXPECT_NEAR(tsp.AdjustDailyRate(0, 0.0002, retired), std::pow(payout, 1.0 / 365) - 1, 1e-12);
}

// A loan of a Mixed account is repaid into its fund holdings by their contributions, so the
// holdings still add up to the account.
TEST(TSPAccountSettings, MixedHoldingsTakeTheirShareOfLoanRepayments)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    const auto& registry = qarn::federal::TSPLifeCycleFunds();
    tsp.LifeCycleFund = registry.ByID(2);
    tsp.ContribPercent = 5;
    tsp.Balance = Money::fromUnits(10000);
    tsp.MixedAllocs.Add(registry.ByID(2050), Money::fromUnits(6000), Money()).EEWeightedAlloc = 0.6;
    tsp.MixedAllocs.Add(registry.ByID(3), Money::fromUnits(4000), Money()).EEWeightedAlloc = 0.4;
    for (TGFCSIFundType t : {TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC, TGFCSIFundType::tspS, TGFCSIFundType::tspI})
        tsp.TSPRates.Add(t, 0);
    tsp.HasLoan = true;
    tsp.LoanPayment = Money::fromUnits(100);
    tsp.LoanPaymentsLeft = 3;
    f.act->Changed();
    f.act->FAS();
    const auto& l2050 = tsp.MixedAllocs.Items(0).PreRetireValues;
    const auto& income = tsp.MixedAllocs.Items(1).PreRetireValues;
    ASSERT_GT(l2050.size(), 5u);
    EXPECT_EQ(tsp.PreTaxRows()[1].LoanPayment, Money::fromUnits(100));
    EXPECT_EQ(l2050[1].LoanPayment, Money::fromUnits(60));
    EXPECT_EQ(income[3].LoanPayment, Money::fromUnits(40));
    EXPECT_EQ(l2050[4].LoanPayment, Money());
    EXPECT_EQ(tsp.MixedAllocs.Items(0).RetireBalance() + tsp.MixedAllocs.Items(1).RetireBalance(), tsp.RetireBalance());
}

// A setter stores a changed election and recalculates the pair on the next read.
TEST(TSPAccountSettings, SettersChangeTheAccount)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 62);
    TTSPAccount& tsp = f.act->TSPAccount();
    tsp.SetContribPercent(5);
    const Money at5 = tsp.RetireBalance();
    EXPECT_FALSE(tsp.Dirty());
    tsp.SetContribPercent(5.00001); // within the tolerance: no change
    EXPECT_FALSE(tsp.Dirty());
    tsp.SetContribMethod(TTSPContribMethod::radmDollar);
    tsp.SetContribDollar(Money::fromUnits(100));
    EXPECT_TRUE(tsp.Dirty());
    EXPECT_LT(tsp.RetireBalance(), at5); // 100 a pay date and its smaller match
    const Money flat = tsp.RetireBalance();
    tsp.SetPreRetireROR(4);
    EXPECT_GT(tsp.RetireBalance(), flat);
}
