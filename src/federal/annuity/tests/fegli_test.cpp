// FEGLI against OPM's rules (opm.gov/healthcare-insurance/life-insurance: "Basic", "Options",
// "Program Premiums"): Basic insurance amount = pay rounded up to the next 1,000 plus 2,000, the
// extra benefit doubling it at 35 and under, the employee rate of 0.16 per 1,000 bi-weekly.
#include "federal/annuity/fegli.h"

#include "core/date_helpers.h"
#include "engine/rounding.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

using namespace qarn::federal;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
struct FEGLIFixture : ::testing::Test {
    qarn::core::FixedClock clock{EncodeDate(2026, 1, 15)};
    TFEGLIClass f;
    void SetUp() override
    {
        f.DOB = EncodeDate(1991, 1, 10); // 35 today
        f.PayPerYear = 26;
        f.Salary = Money::fromDouble(1969.2308); // 51,200 a year
        f.RetireAgeInt = 62;
        f.RetireMonth = 1;
        f.YearsAfterRetire = 10;
    }
};
} // namespace

TEST(FEGLIBasic, AmountAndExtraBenefit)
{
    // OPM, FEGLI Handbook "Basic Insurance Amount": annual basic pay rounded up to the next 1,000,
    // plus 2,000, and at least 10,000.
    const struct {
        double pay, bia;
    } amounts[] = {{51200, 54000}, {51000, 53000},   {51000.01, 54000}, {7999.99, 10000},
                   {8000, 10000},  {8000.01, 11000}, {3500, 10000},     {0, 10000}};
    for (const auto& a : amounts)
        EXPECT_EQ(TFEGLIClass::BasicInsuranceAmount(Money::fromDouble(a.pay)), Money::fromDouble(a.bia)) << a.pay;
    const struct {
        double age, factor;
    } cases[] = {{30, 2.0}, {35.9, 2.0}, {36, 1.9}, {40.5, 1.5}, {44.99, 1.1}, {45, 1.0}, {60, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(TFEGLIClass::ExtraBenefitFactor(c.age), c.factor, 1e-9) << c.age;
}

TEST_F(FEGLIFixture, EmployeePremiumAndCoverageToday)
{
    f.Calculate();
    ASSERT_TRUE(f.ErrorMsgs.isEmpty());
    ASSERT_FALSE(f.Paychecks.empty());
    EXPECT_EQ(f.Paychecks.front().BasicCoverage, Money::fromUnits(108000));
    EXPECT_EQ(f.Paychecks.front().BasicPremium, Money::fromDouble(8.64));
    EXPECT_EQ(f.CurrentInsurance(), Money::fromUnits(108000));

    f.PayPerYear = 12;
    f.Salary = Money::fromDouble(4266.6667);
    f.Calculate();
    EXPECT_EQ(f.Paychecks.front().BasicPremium, Money::fromDouble(18.72));

    f.PostalEmployee = true;
    f.Calculate();
    for (const auto& p : f.Paychecks)
        if (!p.Retired)
            EXPECT_EQ(p.BasicPremium, Money()) << p.Age;
}

TEST_F(FEGLIFixture, AnnuitantReductionsFromSixtyFive)
{
    f.DOB = EncodeDate(1966, 1, 10); // 60 today, retiring at 62
    f.YearsAfterRetire = 10;
    f.BasicAge65Reduction = TBasicAge65Reduction::br75Percent;
    f.Calculate();
    const Money amount = TFEGLIClass::BasicInsuranceAmount(Money::fromUnits(51200));
    bool sawRetiredUnder65 = false, sawFloor = false;
    for (const auto& p : f.Paychecks) {
        if (p.Retired && p.Date < f.Age65Date) {
            sawRetiredUnder65 = true;
            // 0.3467 a month per 1,000, per two-week period.
            EXPECT_EQ(p.BasicPremium, qarn::engine::Cents(54 * 0.3467 * 12 / 26.0));
        }
        if (p.Date >= f.ReductionStartDate) {
            EXPECT_EQ(p.BasicPremium, Money());
            EXPECT_GE(p.BasicCoverage, amount * 0.25);
            if (p.BasicCoverage == amount * 0.25)
                sawFloor = true;
        }
    }
    EXPECT_TRUE(sawRetiredUnder65);
    EXPECT_TRUE(sawFloor);
}

TEST_F(FEGLIFixture, OptionCUnitFollowsDependents)
{
    f.OptionCCoverage = true;
    f.OptionCMultiplier = 1;
    f.OptionCSpouse = true;
    f.OptionCDependents = {{QStringLiteral("A"), EncodeDate(2010, 6, 1), false}, {QStringLiteral("B"), EncodeDate(2012, 6, 1), false}};
    f.Calculate();
    EXPECT_EQ(f.Paychecks.front().OptionCCoverage, Money::fromUnits(10000));
    Money afterA;
    for (const auto& p : f.Paychecks)
        if (p.Date > EncodeDate(2032, 7, 1) && p.Date < EncodeDate(2034, 5, 1))
            afterA = p.OptionCCoverage;
    EXPECT_EQ(afterA, Money::fromUnits(7500));
    f.OptionCDependents[0].ContinueAfter22 = true;
    f.Calculate();
    for (const auto& p : f.Paychecks)
        if (p.Date > EncodeDate(2032, 7, 1) && p.Date < EncodeDate(2034, 5, 1))
            EXPECT_EQ(p.OptionCCoverage, Money::fromUnits(10000));
}

TEST_F(FEGLIFixture, InputErrorsAndKeyYears)
{
    f.YearsAfterRetire = 51;
    f.Calculate();
    EXPECT_EQ(f.ErrorMsgs, QStringList{QStringLiteral("Years after retirement must be between 0 and 50.")});
    EXPECT_TRUE(f.Paychecks.empty());

    f.DOB = EncodeDate(1985, 12, 1); // 40 today, retiring at 57
    f.RetireAgeInt = 57;
    f.YearsAfterRetire = 5;
    f.Calculate();
    QList<int> ages;
    for (const auto& y : f.KeyYears)
        ages << static_cast<int>(y.Age);
    EXPECT_EQ(ages, (QList<int>{41, 45, 50, 55, 56, 57, 58, 60}));
}

// What report columns read: a part's premium, accumulated premium or coverage, and whether any
// row has a value for it.
TEST_F(FEGLIFixture, ReportColumnsReadEachPartsFigures)
{
    f.OptionACoverage = true;
    f.Calculate();
    ASSERT_FALSE(f.Years.empty());
    const TFEGLIYear& first = f.Paychecks.front();
    EXPECT_EQ(first.GetBasicValue(TFEGLIInsuranceValue::fivCoverage), Money::fromUnits(108000));
    EXPECT_EQ(first.GetBasicValue(TFEGLIInsuranceValue::fivPremium), Money::fromDouble(8.64));
    EXPECT_EQ(first.GetOptionAValue(TFEGLIInsuranceValue::fivCoverage), Money::fromUnits(10000));
    EXPECT_EQ(f.Years.back().GetOptionAValue(TFEGLIInsuranceValue::fivAccumPremium), f.Years.back().OptionAAccumPremium);
    EXPECT_TRUE(f.Years.HasBasicPremium());
    EXPECT_TRUE(f.Years.HasOptionA(TFEGLIInsuranceValue::fivCoverage));
    EXPECT_TRUE(f.Years.HasOptionA(TFEGLIInsuranceValue::fivPremium));
    EXPECT_FALSE(f.Years.HasOptionBPremium());
    EXPECT_FALSE(f.Years.HasOptionCPremium());
    EXPECT_EQ(first.GetOptionBValue(TFEGLIInsuranceValue::fivCoverage), Money());
}
