// Withdrawals of an inherited IRA: the life-expectancy rule before 2020, the ten-year rule from
// 2020 with its start and sizing choices, the level amount that empties the account and the
// monthly amounts of the distribution phase.
//
// Public sources the rules are checked against:
// - Internal Revenue Code sec. 401(a)(9)(H)(i) (SECURE Act of 2019, sec. 401): a designated
//   beneficiary of an owner who died after 2019 must be paid out by the end of the tenth calendar
//   year after the year of death.
// - Treasury Decision 10001, 89 FR 58886 (19 July 2024), final regulations under sec. 401(a)(9):
//   when the owner died on or after the required beginning date, annual distributions are also
//   due in years 1-9 of the ten-year period, on the beneficiary's single life expectancy.
// - Treas. Reg. sec. 1.401(a)(9)-9(b) Single Life Table (IRS Publication 590-B, Appendix B,
//   Table I): the beneficiary's divisor at the age in the year after the year of death, reduced by
//   one for each later year.
#include "engine/accounts/inherited_ira_dist.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/money_literal.h"
#include "core/numbers.h"
#include "engine/irs_life_tables.h"
#include "engine/required_minimum_distributions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;
using SDM = TRetireActRMDSecureActDistMethod;
using SSM = TRetireActRMDSecureActDistStartMethod;

namespace {
using qarn::core::M;

TInheritedIRAInputs inputs(int aYear, SSM aStart, SDM aMethod, const qarn::core::TIntegerList* aWeights = nullptr)
{
    TInheritedIRAInputs in;
    in.YearInherited = aYear;
    in.OwnerBirthYear = 1970;
    in.OwnerRetireDate = EncodeDate(2036, 6, 30);
    in.OwnerRetireYear = 2036;
    in.OwnerRetireMonth = 6;
    in.StartMethod = aStart;
    in.DistMethod = aMethod;
    in.Weights = aWeights;
    return in;
}
} // namespace

TEST(InheritedIRA, TenYearRuleDividesThePreviousYearEndBalanceByTheYearsLeft)
{
    const auto in = inputs(2022, SSM::rsasImmediate, SDM::rsadDivide);
    const Money eoy = M(100000), now = M(104000);
    // Death in 2022: the years 2022 to 2032 share the balance, the deadline year is 2032.
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2022), M(9090.91));
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2026), M(14285.71));
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2030), M(33333.33));
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2031), M(50000));
    // From the deadline year on, everything left.
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2032), now);
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, now, 2033), now);
    // Other start methods take nothing before the deadline during accumulation.
    EXPECT_EQ(InheritedYearlyWithdrawal(inputs(2022, SSM::rsasRetire, SDM::rsadDivide), Money(), eoy, now, 2025), Money());
}

TEST(InheritedIRA, BeforeTwentyTwentyTheBeneficiarysSingleLifeDivisorShrinksByOneEachYear)
{
    // Beneficiary born 1970, inherited 2019: age 50 in 2020, Single Life Table divisor 36.2; 35.2 in
    // 2021 and 27.2 in 2029 (the divisor is not looked up again).
    EXPECT_DOUBLE_EQ(IRSLifeTables::SingleLife(50), 36.2);
    const auto in = inputs(2019, SSM::rsasImmediate, SDM::rsadDivide);
    const Money eoy = M(100000);
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2020), M(2762.43));
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2021), M(2840.91));
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2029), M(3676.47));
    // Never emptied by a ten-year deadline.
    EXPECT_LT(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2040), eoy);
}

TEST(InheritedIRA, DividingMeetsTheAnnualMinimumOfTheFinalRegulationsForAMiddleAgedBeneficiary)
{
    // An owner past the required beginning date leaves the account in 2024 to a beneficiary of 50
    // in 2025: the final regulations' minimum of year k is the balance over (36.2 - (k - 1)). The
    // ten-year division withdraws at least that in each of years 1-9.
    const auto in = inputs(2025, SSM::rsasImmediate, SDM::rsadDivide);
    const Money eoy = M(100000);
    for (int k = 1; k <= 9; ++k) {
        const Money minimum = Money::fromDouble(100000.0 / (IRSLifeTables::SingleLife(50) - (k - 1)));
        EXPECT_GE(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2025 + k - 1), minimum) << "year " << k;
    }
}

TEST(InheritedIRA, CustomWeightsCountFromTheYearInheritedDuringAccumulation)
{
    qarn::core::TIntegerList w;
    w.SetAllowDuplicates(true);
    for (int v : {1, 1, 2})
        w.Add(v);
    const auto in = inputs(2022, SSM::rsasImmediate, SDM::rsadCustom, &w);
    const Money eoy = M(1000);
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2022), M(250));    // 1 of 4
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2023), M(333.33)); // 1 of 3
    EXPECT_EQ(InheritedYearlyWithdrawal(in, Money(), eoy, eoy, 2024), eoy);       // the last weight takes the rest
}

TEST(InheritedIRA, MonthlyAmountsDuringDistribution)
{
    qarn::core::TIntegerList w;
    w.SetAllowDuplicates(true);
    for (int v : {1, 3})
        w.Add(v);
    Money monthly;
    struct Row {
        const char* name;
        int inherited;
        SSM start;
        SDM method;
        int year, month;
        double balance, expected;
    } rows[] = {
        // 1/3 (2030 to the deadline year 2032) of the balance over the 12 months of January.
        {"divide, January", 2022, SSM::rsasImmediate, SDM::rsadDivide, 2030, 1, 12000, 333.33},
        // The retirement year (June) pays half of 1/5 (2036 to 2040), spread over July to December.
        {"divide, retirement year", 2030, SSM::rsasRetire, SDM::rsadDivide, 2036, 7, 12000, 200},
        // Immediate start counts the weights from the year after the year inherited.
        {"custom, immediate", 2022, SSM::rsasImmediate, SDM::rsadCustom, 2023, 1, 12000, 250},
        {"custom past the weights", 2022, SSM::rsasImmediate, SDM::rsadCustom, 2026, 1, 12000, 0},
    };
    for (const Row& r : rows) {
        const auto in = inputs(r.inherited, r.start, r.method, &w);
        monthly = Money();
        EXPECT_EQ(
            InheritedMonthlyWithdrawal(in, qarn::core::DateTime(), r.year, r.month, M(r.balance), EncodeDate(r.year, r.month, 28), monthly),
            M(r.expected))
            << r.name;
    }
    const auto in = inputs(2022, SSM::rsasYearAfterRetire, SDM::rsadDivide);
    // Nothing before the start date, everything in December of the deadline year.
    EXPECT_EQ(InheritedMonthlyWithdrawal(in, EncodeDate(2037, 1, 31), 2036, 12, M(5000), EncodeDate(2036, 12, 31), monthly), Money());
    EXPECT_EQ(InheritedMonthlyWithdrawal(in, qarn::core::DateTime(), 2032, 12, M(5000), EncodeDate(2032, 12, 31), monthly), M(5000));
    EXPECT_LT(InheritedMonthlyWithdrawal(in, qarn::core::DateTime(), 2031, 12, M(5000), EncodeDate(2031, 12, 31), monthly), M(5000));
    EXPECT_EQ(InheritedMonthlyWithdrawal(in, qarn::core::DateTime(), 2030, 3, Money(), EncodeDate(2030, 3, 31), monthly), Money());
}

TEST(InheritedIRA, LevelAmountEmptiesTheAccountByTheDeadline)
{
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    auto in = inputs(2026, SSM::rsasImmediate, SDM::rsadEven);
    in.OwnerRetireDate = EncodeDate(2030, 12, 31);
    in.OwnerRetireYear = 2030;
    in.OwnerRetireMonth = 12;
    const Money balance = M(100000);
    const Money a = SolveInheritedEvenDist(in, balance, 6, 5, 2026, EncodeDate(2026, 6, 14));
    EXPECT_GT(a, M(10000));
    EXPECT_LT(a, M(20000));
    // Replays the projection: year ends to retirement, then month ends to the deadline.
    Money b = balance;
    qarn::core::DateTime prev = EncodeDate(2026, 6, 14);
    auto grow = [&](qarn::core::DateTime d, double rate) {
        const int days = d.dayNumber() - prev.dayNumber();
        const double daily = 1.0 + qarn::core::DeAnnualizeReturn(rate, qarn::core::IsLeapYear(qarn::core::YearOf(d)) ? 366 : 365);
        b = Money::fromDouble(std::round(b.toDouble() * std::pow(daily, days) * 100) / 100);
        prev = d;
    };
    for (int y = 2026; y <= 2030; ++y) {
        grow(EncodeDate(y, 12, 31), 6);
        if (y > 2026)
            b -= a;
    }
    const Money m = Money::fromDouble(std::round(a.toDouble() / 12 * 100) / 100);
    for (qarn::core::DateTime d = qarn::core::NextMonthLastDay(prev, 1); d <= EncodeDate(2036, 12, 31);
         d = qarn::core::NextMonthLastDay(d, 1)) {
        grow(d, 5);
        b -= m;
    }
    EXPECT_LE(std::abs(b.toDouble()), 0.02 * 12) << "left at the deadline: " << b.toDouble();
    EXPECT_EQ(SolveInheritedEvenDist(in, Money(), 6, 5, 2026, EncodeDate(2026, 6, 14)), Money());
}

TEST(InheritedIRA, UnknownSizingMethodIsReportedByName)
{
    auto in = inputs(2022, SSM::rsasImmediate, static_cast<SDM>(7));
    try {
        InheritedYearlyWithdrawal(in, Money(), M(100), M(100), 2023);
        FAIL() << "no error";
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unhandled method for Secure Act Inherited RMD distribution method: ")));
    }
}

// The final regulations (T.D. 10001) with IRS Notice 2024-35: when the owner died on or after the
// required beginning date, years 1-9 also need an RMD on the beneficiary's single life divisor of
// the year after death, less one each later year (Publication 590-B, Table I); those of 2021-2024
// are waived, so the first one due is for 2025. The planned withdrawal is never less than it.
TEST(InheritedIRA, OwnerPastTheRequiredBeginningDateAddsYearlyRMDsFrom2025)
{
    const Money b = M(100000);
    const struct {
        int bene, death, year;
        double rmd;
        const char* how;
    } cases[] = {
        {1970, 2022, 2022, 0, "the year of death"},
        {1970, 2022, 2023, 0, "year 1, waived"},
        {1970, 2022, 2024, 0, "year 2, waived"},
        {1970, 2022, 2025, 3184.71, "53 in 2023: 33.4 - 2 = 31.4"},
        {1970, 2022, 2031, 3937.01, "year 9: 33.4 - 8 = 25.4"},
        {1970, 2022, 2032, 0, "the deadline year: the whole balance, no RMD"},
        {1960, 2020, 2025, 4504.50, "61 in 2021: 26.2 - 4 = 22.2"},
        {1940, 2024, 2025, 12345.68, "85 in 2025: 8.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRMDCalcClass::QuickCalcTenYearAnnualRMD(c.bene, c.death, c.year, b), M(c.rmd)) << c.how;

    // A beneficiary who waits for retirement still takes each year's RMD; dividing takes more.
    auto waits = inputs(2022, SSM::rsasRetire, SDM::rsadDivide);
    waits.AnnualRMDs = true;
    EXPECT_EQ(InheritedYearlyWithdrawal(waits, Money(), b, b, 2024), Money());
    EXPECT_EQ(InheritedYearlyWithdrawal(waits, Money(), b, b, 2025), M(3184.71));
    auto divides = inputs(2022, SSM::rsasImmediate, SDM::rsadDivide);
    divides.AnnualRMDs = true;
    EXPECT_EQ(InheritedYearlyWithdrawal(divides, Money(), b, b, 2025), M(12500.00)); // 1/8 > 3,184.71
    // During distribution, before the planned start, the year's RMD is spread over its months.
    Money monthly;
    auto later = inputs(2022, SSM::rsasYearAfterRetire, SDM::rsadDivide);
    later.AnnualRMDs = true;
    EXPECT_EQ(InheritedMonthlyWithdrawal(later, EncodeDate(2037, 1, 31), 2025, 1, b, EncodeDate(2025, 1, 31), monthly), M(265.39));
    later.AnnualRMDs = false;
    EXPECT_EQ(InheritedMonthlyWithdrawal(later, EncodeDate(2037, 1, 31), 2025, 1, b, EncodeDate(2025, 1, 31), monthly), Money());
}
