// Contribution limits by year, the fund-type registry and the clipping of contributions.
#include "plans/vocabulary/contrib_limits.h"

#include "core/clock.h"
#include "core/string_list.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "plans/vocabulary/contrib_limit_table.h"

#include <gtest/gtest.h>

using namespace qarn::plans;
using qarn::core::Money;

namespace {

Money dollars(std::int64_t d) { return Money::fromUnits(d); }

TEST(ContribLimits, CompensationLimitAndCatchupThresholdByYear)
{
    const struct {
        int year;
        std::int64_t limit;
        std::int64_t threshold;
    } cases[] = {
        {2007, 224500, 0},
        {2008, 230000, 0},
        {2024, 345000, 0},
        {2025, 350000, 145000},
        {2026, 360000, 150000}, // IRS Notice 2025-67: 150,000 for 2026
        // IRC 414(v)(7)(E) raises it only in multiples of 5,000: the published 150,000 stands until a
        // higher figure is published.
        {2027, 369000, 150000},
        {2028, 378500, 150000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TContribLimits::AnnualCompensationLimit(c.year), dollars(c.limit)) << c.year;
        EXPECT_EQ(TContribLimits::AnnualIncomeLimitCatchupContrib(c.year), dollars(c.threshold)) << c.year;
    }
    EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2030, 3), dollars(405000));
    EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(1999, 3), dollars(230000));
    EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2017, 3), dollars(270000));
}

// IRC 414(v)(7)(A): catch-up contributions must be Roth for an employee whose wages from the
// employer in the preceding year exceed the threshold (150,000 for 2026, IRS Notice 2025-67); the
// IRS's transition period (Notice 2023-62) ran through 2025.
TEST(ContribLimits, CatchupIsRothOnlyWhenThePriorYearsWagesExceedTheThreshold)
{
    const struct {
        int year;
        Money priorYearWages;
        bool mayBePreTax;
    } cases[] = {
        {2025, dollars(400000), true}, {2026, dollars(150000), true},  {2026, dollars(150000) + Money::fromRaw(100), false},
        {2027, dollars(150000), true}, {2027, dollars(154000), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TContribLimits::CatchupMayBePreTax(c.year, c.priorYearWages), c.mayBePreTax)
            << c.year << " " << c.priorYearWages.toDouble();
}

TEST(ContribLimits, RegistryOrderAndLookups)
{
    TRetireFundTypeClasses& funds = RetireFunds();
    EXPECT_EQ(funds.GetIDByName("ira"), 9);
    EXPECT_EQ(funds.GetIDByName("nothing"), 2);
    EXPECT_EQ(funds.DefaultFundClass(), &T401kFund::Class());
    qarn::core::StringList names;
    funds.GetFundTypes(false, names);
    EXPECT_EQ(names.Text(), "401(k)\r\n403(b)\r\n457(b)\r\nIRA\r\nOther\r\n");
    names.Clear();
    funds.GetFundTypes(true, names, {TDCFundType::dcftIRA});
    EXPECT_EQ(names.Text(), "401(k)\r\n403(b)\r\n457(b)\r\nCustom Plan\r\nOther\r\n");
    EXPECT_EQ(T401kFund::Class().AnnualEEContribLimit(), dollars(24500));
    EXPECT_EQ(TSimpleIRA::Class().AnnualEEHigherCatchUpMinDollar(), dollars(5250));
    EXPECT_EQ(TIRAFund::Class().AnnualEECatchup(), dollars(1100));
    EXPECT_EQ(TSEPIRAFund::Class().AnnualTotalContribLimit(0), dollars(72000));
}

TEST(ContribLimits, EmployeeContributionIsClippedToTheYearsRoom)
{
    struct Case {
        bool catchupAllowed;
        bool rollover;
        bool includeCatchup;
        std::int64_t allowed;
        std::int64_t excess;
    };
    const Case cases[] = {{false, true, true, 700, 1300}, {true, true, true, 2000, 0}, {false, true, false, 700, 0}};
    for (const Case& c : cases) {
        TAnnualContribInfo info;
        info.SetFundClass(&T401kFund::Class());
        info.UpdateLimitsForYear(2026, 1970, true, c.includeCatchup, false, false, 0);
        info.SetYTDValues(dollars(23800), Money(), Money());
        TDCContribConfig config;
        config.IncomeAllowsCatchUp = c.catchupAllowed;
        config.RolloverCatchupContrib = c.rollover;
        EXPECT_EQ(info.GetEEActualContrib(config, dollars(2000)), dollars(c.allowed));
        EXPECT_EQ(config.ExcessContrib, dollars(c.excess));
    }
    TAnnualContribInfo none;
    TDCContribConfig config;
    EXPECT_EQ(none.GetEEActualContrib(config, dollars(500)), dollars(500));
    EXPECT_EQ(none.YTDTotalContrib, Money());
}

TEST(ContribLimits, IndexingAgeSixtyAndYearToDateValues)
{
    TAnnualContribInfo info;
    info.SetFundClass(&T401kFund::Class());
    info.UpdateLimitsForYear(2035, 1990, true, false, false, false, 2.5);
    EXPECT_EQ(info.EEAnnualLimit.BaseLimit, dollars(24500));
    info.IndexContribLimits = true;
    info.UpdateLimitsForYear(2027, 1990, true, false, false, false, 2.5);
    EXPECT_EQ(info.EEAnnualLimit.BaseLimit, dollars(25000));
    info.IndexContribLimits = false;
    info.UpdateLimitsForYear(2026, 1964, true, true, true, false, 0);
    EXPECT_EQ(info.EEAnnualLimit.CatchupLimit, dollars(11250)) << "IRS Notice 2025-67";
    EXPECT_EQ(info.TotalAnnualLimit, dollars(80000));

    // The published age 60-63 amounts are no multiples of 500 and are used as they stand
    // (rounding them down gave 11,000 and 5,000).
    const struct {
        int year;
        const TBaseRetireFundType* fund;
        int amount;
    } sixtyToSixtyThree[] = {{2025, &T401kFund::Class(), 11250},
                             {2026, &T401kFund::Class(), 11250},
                             {2025, &TSimpleIRA::Class(), 5250},
                             {2026, &TSimpleIRA::Class(), 5250}};
    for (const auto& c : sixtyToSixtyThree) {
        TAnnualContribInfo older;
        older.SetFundClass(c.fund);
        older.UpdateLimitsForYear(c.year, c.year - 61, true, true, true, false, 0);
        EXPECT_EQ(older.EEAnnualLimit.CatchupLimit, dollars(c.amount)) << c.year << " " << c.fund->FundName().toStdString();
    }

    TAnnualContribInfo ytd;
    ytd.SetFundClass(&T401kFund::Class());
    ytd.EEAnnualLimit.BaseLimit = dollars(24500);
    ytd.SetYTDValues(dollars(20000), dollars(10000), dollars(5000));
    EXPECT_EQ(ytd.YTDEEContrib.YTDRoth, dollars(4500));
    EXPECT_EQ(ytd.YTDEEContrib.YTDPreTax, dollars(20000));
    EXPECT_EQ(ytd.YTDERContrib, dollars(5000));
}

TEST(ContribLimits, FundTypeDescription)
{
    EXPECT_EQ(TIRAFund::Class().Description(),
              "Participant contributions are limited to $7,500 with an additional $1,100 of contribution allowed when the participant "
              "is age 50 or over. No employer contributions are allowed. Base year for limits is 2026.");
    EXPECT_EQ(TAnnualContribInfo().Description(), "None");
}

// The catch-up named is the one of the participant's age at the end of the year: 2026 (IRS Notice
// 2025-67) $8,000 from 50 (IRC 414(v)(2)(B)), $11,250 from 60 to 63 (IRC 414(v)(2)(E)); SIMPLE
// IRAs $4,000 and $5,250. Without a participant both are named.
TEST(ContribLimits, FundTypeDescriptionNamesTheCatchUpOfTheParticipantsAge)
{
    const QString total = QStringLiteral(
        " The total combined employee and employer contributions may not exceed $72,000. Base year for limits is 2026.");
    EXPECT_EQ(T401kFund::Class().Description(62),
              "Participant contributions are limited to $24,500 with an additional $11,250 of contribution allowed when the participant "
              "is age 60 to 63." +
                  total);
    EXPECT_EQ(T401kFund::Class().Description(66),
              "Participant contributions are limited to $24,500 with an additional $8,000 of contribution allowed when the participant "
              "is age 50 or over." +
                  total);
    EXPECT_EQ(T401kFund::Class().Description(),
              "Participant contributions are limited to $24,500 with an additional $8,000 of contribution allowed when the participant "
              "is age 50 or over ($11,250 at ages 60 to 63)." +
                  total);
    EXPECT_TRUE(TSimpleIRA::Class().Description(60).contains(
        QStringLiteral("an additional $5,250 of contribution allowed when the participant is age 60 to 63.")));
    TAnnualContribInfo plan;
    plan.SetFundClass(&T401kFund::Class());
    EXPECT_EQ(plan.Description(63), T401kFund::Class().Description(63));
}

} // namespace

// After the limit table's last year the fund types keep its limits (their description says which
// year they stand on) and the compensation limit is projected by its rule.
TEST(ContribLimits, YearsAfterTheTableKeepTheLastRowAndSaySo)
{
    for (const int year : {kLastLimitYear + 1, kLastLimitYear + 6}) {
        const qarn::core::FixedClock clock(qarn::core::EncodeDate(year, 1, 1));
        TAnnualContribInfo info;
        info.SetFundClass(&T401kFund::Class());
        info.UpdateLimitsForYear(year, year - 55, true, true, false, false, 0);
        EXPECT_EQ(info.EEAnnualLimit.BaseLimit, dollars(24500)) << year;
        EXPECT_EQ(info.EEAnnualLimit.CatchupLimit, dollars(8000)) << year;
        EXPECT_GT(TContribLimits::AnnualCompensationLimit(year), dollars(360000)) << year;
        EXPECT_TRUE(info.Description().endsWith(QStringLiteral("Base year for limits is 2026."))) << info.Description().toStdString();
    }
}
