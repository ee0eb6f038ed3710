// The MAC worksheet lines and results.
#include "calculators/mac/mea_worksheet.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "core/clock.h"
#include "core/money_literal.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::calculators::mac;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {

using qarn::core::M;

// A DC 403(b) plan with a mandatory 5 % contribution and a 3 % employer contribution.
class FakePlan : public TMEARetirementPlan {
public:
    QString PlanName() const override { return QStringLiteral("Sample 403(b) Plan"); }
    TPensionPlanType PlanType() const override { return TPensionPlanType::pptDC; }
    bool HasActivePensionAccount() const override { return true; }
    bool EEContribMandatory() const override { return mandatory; }
    double PreTaxDollarContrib(double, double, DateTime, double, DateTime, double salary) const override { return salary * 0.05; }
    TDCFundType FundType() const override { return TDCFundType::dcft403b; }
    double EmployerContribution(DateTime, double limit, double, double, double) const override { return std::min(limit, 100000.0) * 0.03; }
    double SalaryLimitForYear(int) const override { return 360000; }
    bool mandatory = false;
};

class MEAWorksheetTest : public ::testing::Test {
protected:
    qarn::core::FixedClock clock{EncodeDate(2026, 2, 1)};
    TMEAInputClass in;
    TdmMEA dm{in};
    void SetUp() override
    {
        in.SetInitializing(true);
        in.SetDOB(EncodeDate(1980, 3, 1));
        in.SetNormalRetireAge(65);
        in.SetMEAYear(2026);
        in.SetAnnualGrossComp(M(100000));
        in.SetInitializing(false);
    }
    const TMEAPrintItem& line(const TMEAPrintItems& items, int group, int number)
    {
        for (int i = 0; i < items.Count(); ++i)
            if (items[i].GroupID == group && items[i].Number == number && items[i].RowType == TMEAPrintItemRowType::mpirtLine)
                return items[i];
        static TMEAPrintItem none;
        return none;
    }
};

} // namespace

TEST_F(MEAWorksheetTest, FifteenYearCatchUp)
{
    in.SetEndOfYearYOS(20);
    in.SetTtlEEPriorOp403b(M(40000));
    dm.Calculate();
    const auto& c = dm.CalcsLeftColumn();
    EXPECT_EQ(line(c, 1, 3).Value, QStringLiteral("$100,000"));
    EXPECT_EQ(line(c, 1, 5).Value, QStringLiteral("$60,000"));
    EXPECT_EQ(line(c, 1, 6).Value, QStringLiteral("$15,000"));
    EXPECT_EQ(line(c, 1, 7).Value, QStringLiteral("$3,000"));
    EXPECT_DOUBLE_EQ(dm.Four03b_402gLimit(), 27500);
    EXPECT_TRUE(line(c, 1, 11).BoldValue);

    in.SetEndOfYearYOS(14.99);
    dm.Calculate();
    EXPECT_EQ(dm.CalcsLeftColumn()[2].Number, 1);
    EXPECT_EQ(line(dm.CalcsLeftColumn(), 1, 2).Value, QStringLiteral("N/A"));
    EXPECT_EQ(line(dm.CalcsLeftColumn(), 1, 7).Value, QStringLiteral("N/A"));
    EXPECT_EQ(line(dm.CalcsLeftColumn(), 1, 9).Value, QStringLiteral("$0"));
    EXPECT_DOUBLE_EQ(dm.Four03b_402gLimit(), 24500);

    in.SetEndOfYearYOS(20);
    in.SetExcess402gContrib(M(15000));
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four03b_402gLimit(), 24500);
}

TEST_F(MEAWorksheetTest, EmployerContributionsAndTheAge50CatchUp)
{
    FakePlan plan;
    in.SetRetirementPlan(&plan);
    in.SetEndOfYearYOS(5);
    in.SetERThisYear403b(M(70000));
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four03b_415cLimit(), 72000 - 3000 - 70000);
    EXPECT_LT(dm.Four03b_MAC(), 0);
    EXPECT_DOUBLE_EQ(dm.Four03b_EENetAllowable(), 0);

    in.SetERThisYear403b(Money());
    in.SetDOB(EncodeDate(1976, 12, 31)); // 50 on the last day of the year
    in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four03b_MAC(), 24500 + 8000);
    in.SetDOB(EncodeDate(1977, 1, 2));
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four03b_MAC(), 24500);
    EXPECT_EQ(dm.OverviewLeftColumn()[2].Value, QStringLiteral("$8,000"));
}

TEST_F(MEAWorksheetTest, FourFiftySevenTakesTheGreaterOfDoubleUpAndCatchUp)
{
    in.SetCalcType(TMEACalcType::mct457);
    in.SetDOB(EncodeDate(1962, 3, 1)); // double-up years 2024-2026
    in.SetEEDoubleUpParticipation(true);
    in.SetUnused457Contribs(M(5000));
    in.SetFour57HasCatchUp(true);
    in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four57_MAC(), 24500 + 8000);
    EXPECT_EQ(dm.CalcsRightColumn().Count(), 0);
    EXPECT_GT(dm.CalcsLeftColumn().Count(), 0);
    EXPECT_EQ(dm.CalcsLeftColumn()[0].Text, QStringLiteral("457(b) Account"));
    in.SetFour57HasCatchUp(false);
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four57_MAC(), 24500 + 5000);
}

TEST_F(MEAWorksheetTest, FourFiftySevenIncludableCompensationStopsAtZero)
{
    FakePlan plan;
    plan.mandatory = true;
    in.SetRetirementPlan(&plan);
    in.SetCalcType(TMEACalcType::mctBoth);
    in.SetAnnualGrossComp(M(1000));
    in.SetPreTaxDollarsToBuyYOS(M(2000));
    in.SetERThisYear457(M(300));
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four57_IncludableComp(), 0);
    EXPECT_DOUBLE_EQ(dm.Four57_MAC(), -300);
    EXPECT_DOUBLE_EQ(dm.Four03b_IncludableComp(), 950);
    EXPECT_GT(dm.CalcsRightColumn().Count(), 0);
    EXPECT_GT(dm.Inputs().Count(), 10);
    EXPECT_EQ(dm.Inputs()[5].Value, QStringLiteral("Sample 403(b) Plan"));
}

// With the calendar past the limit tables the worksheet still works out every line for the
// current year, on the last table year's limits, and says so.
TEST(MEAWorksheetAfterTheTables, CalculatesTheCurrentYearOnTheLastTablesLimits)
{
    for (const int year : {kLastTableYear + 1, kLastTableYear + 6}) {
        qarn::core::FixedClock clock{EncodeDate(year, 1, 1)};
        TMEAInputClass in;
        TdmMEA dm{in};
        in.SetInitializing(true);
        in.SetDOB(EncodeDate(1975, 3, 1));
        in.SetNormalRetireAge(65);
        in.SetMEAYear(qarn::core::YearOf(qarn::core::Clock::today()));
        in.SetAnnualGrossComp(M(100000));
        in.SetCalcType(TMEACalcType::mctBoth);
        in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);
        in.SetFour57HasCatchUp(true);
        in.SetInitializing(false);
        ASSERT_EQ(LastCalculationYear(), year);
        ASSERT_NO_THROW(dm.Calculate()) << year;
        EXPECT_DOUBLE_EQ(dm.BasicLimit(), 24500) << year;
        EXPECT_TRUE(std::isfinite(dm.Four03b_MAC()) && dm.Four03b_MAC() >= 24500) << year;
        EXPECT_TRUE(std::isfinite(dm.Four57_MAC()) && dm.Four57_MAC() >= 24500) << year;
        EXPECT_EQ(dm.LimitsNote(), QStringLiteral("2026 limits used: %1 limits are not in the tables").arg(year));
    }
}

// From 2025 a client of 60 to 63 at the end of the year gets the higher catch-up (11,250 in 2025
// and 2026) in place of the age-50 one, on a line of its own in both accounts.
TEST_F(MEAWorksheetTest, AgeSixtyToSixtyThreeCatchUp)
{
    in.SetCalcType(TMEACalcType::mctBoth);
    in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);
    in.SetFour57HasCatchUp(true);
    in.SetEndOfYearYOS(5); // no 15-year catch-up
    const struct {
        int year;
        int bornYear, bornMonth, bornDay;
        double mac;
        const char* why;
    } cases[] = {
        {2026, 1966, 12, 31, 24500 + 11250, "60 on the last day of the year"},
        {2026, 1967, 1, 2, 24500 + 8000, "59 at the end of the year"},
        {2026, 1963, 1, 2, 24500 + 11250, "63 at the end of the year"},
        {2026, 1962, 12, 31, 24500 + 8000, "64 at the end of the year"},
        {2025, 1963, 6, 1, 23500 + 11250, "62 in the first year of the rule"},
        {2024, 1963, 6, 1, 23000 + 7500, "before the rule"},
    };
    for (const auto& c : cases) {
        in.SetMEAYear(c.year);
        in.SetDOB(EncodeDate(c.bornYear, c.bornMonth, c.bornDay));
        dm.Calculate();
        EXPECT_DOUBLE_EQ(dm.Four03b_MAC(), c.mac) << c.why;
        EXPECT_DOUBLE_EQ(dm.Four57_MAC(), c.mac) << c.why;
    }

    in.SetMEAYear(2026);
    in.SetDOB(EncodeDate(1964, 6, 1));
    dm.Calculate();
    const auto& c = dm.CalcsLeftColumn();
    EXPECT_EQ(line(c, 4, 5).Text,
              QStringLiteral("Higher catch up for ages 60 to 63: Enter $3,250 ($11,250 less the $8,000 of Line 4) if the "
                             "client is 60 to 63 years by the end of this year"));
    EXPECT_EQ(line(c, 4, 5).Value, QStringLiteral("$3,250"));
    EXPECT_EQ(line(c, 4, 6).Text, QStringLiteral("403(b) MAC: Line 3 plus Line 4 and Line 5"));
    EXPECT_EQ(line(c, 4, 6).Value, QStringLiteral("$35,750"));
    EXPECT_EQ(line(c, 4, 9).Text, QStringLiteral("Line 7 plus Line 8"));
    EXPECT_EQ(line(c, 4, 10).Text, QStringLiteral("Line 6 minus Line 9"));
    EXPECT_EQ(line(c, 4, 11).Text, QStringLiteral("Remaining 403(b) Maximum Allowable Contribution: Line 10"));
    const auto& r = dm.CalcsRightColumn();
    EXPECT_EQ(line(r, 2, 4).Value, QStringLiteral("$3,250"));
    EXPECT_EQ(line(r, 2, 5).Value, QStringLiteral("$35,750"));
    EXPECT_EQ(line(r, 2, 7).Text, QStringLiteral("Line 5 minus Line 6"));
    EXPECT_EQ(dm.OverviewLeftColumn()[3].Text, QStringLiteral("Age 60 to 63 Catch Up Amount"));
    EXPECT_EQ(dm.OverviewLeftColumn()[3].Value, QStringLiteral("$11,250"));
}

// A catch-up is limited to the compensation left after the other elective deferrals (IRC
// 414(v)(2)(A)(ii)), and the deferrals to the compensation itself (415(c)(1)(B)): a client of 61
// in 2026 with no pay entered may contribute nothing, with 30,000 the 24,500 limit and 5,500 of
// catch-up, with 40,000 the 24,500 and all of the 11,250 catch-up.
TEST_F(MEAWorksheetTest, TheCatchUpIsLimitedToThePayLeft)
{
    in.SetMatureSaverAppliedTo(TMatureSaverAppliedTo::msatBoth);
    in.SetEndOfYearYOS(5);
    in.SetDOB(EncodeDate(1965, 6, 1));
    for (const auto& [pay, mac] : {std::pair{0.0, 0.0}, {30000.0, 30000.0}, {40000.0, 35750.0}}) {
        in.SetAnnualGrossComp(Money::fromDouble(pay));
        dm.Calculate();
        EXPECT_DOUBLE_EQ(dm.Four03b_MAC(), mac) << pay;
    }
    in.SetDOB(EncodeDate(1970, 6, 1)); // 56: the 8,000 catch-up
    in.SetAnnualGrossComp(Money());
    dm.Calculate();
    EXPECT_DOUBLE_EQ(dm.Four03b_MAC(), 0);
    EXPECT_EQ(line(dm.CalcsLeftColumn(), 4, 4).Value, QStringLiteral("$0"));
}
