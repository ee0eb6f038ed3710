// The Roth conversion analysis: validation, conversion methods, taxes, side account and RMDs.
#include "calculators/roth_conversion/roth_analysis_calc.h"

#include "core/clock.h"
#include "core/money_literal.h"

#include <gtest/gtest.h>

using namespace qarn::calculators::roth_conversion;
using qarn::core::EncodeDate;
using qarn::core::FixedClock;
using qarn::core::Money;

namespace {
using qarn::core::M;
}

class RothTest : public ::testing::Test {
protected:
    FixedClock clock{EncodeDate(2026, 3, 15)};
    TRothAnlaysisCalc calc;
    void SetUp() override
    {
        calc.SetDOB(EncodeDate(1975, 5, 1));
        calc.IRABalance = M(100000);
        calc.GrowthYears = 5;
        calc.TaxMethod = TRothConversionTaxMethod::ratmAvgTaxRate;
        calc.ConversionTaxBracket = 24;
        calc.PayoutTaxRate = 24;
    }
};

TEST_F(RothTest, ValidationMessagesStandTogether)
{
    calc.GrowthYears = 0;
    calc.NonDeductibleBalance = M(200000);
    calc.Calculate();
    ASSERT_EQ(calc.Errors().size(), 2);
    EXPECT_EQ(calc.Errors()[0], QStringLiteral("\"Number of Years until Distribution\" must be greater than zero."));
    EXPECT_EQ(calc.Months().Count(), 0);
    calc.GrowthYears = 3;
    calc.NonDeductibleBalance = Money();
    calc.TaxMethod = TRothConversionTaxMethod::ratmAGI;
    calc.FedTaxTblID = 3;
    calc.Calculate();
    ASSERT_EQ(calc.Errors().size(), 1);
    EXPECT_EQ(calc.Errors()[0], QStringLiteral("Unable to locate federal tax table for calculating taxation"));
}

TEST_F(RothTest, SingleConversionTodayWithSideAccountPayingTheTax)
{
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty());
    const auto& m = calc.Months();
    EXPECT_EQ(m[0].Caption(), QStringLiteral("Today, Before Convert"));
    EXPECT_EQ(m[1].Convert.IRAConverted, M(100000));
    EXPECT_EQ(m[1].Convert.IRABalance, Money());
    EXPECT_EQ(m[1].Convert.RothBalance, M(100000));
    EXPECT_EQ(calc.ConvertedTaxesToday, M(24000));
    EXPECT_EQ(m[0].Convert.NonQualBalance, M(24000)); // rates of 0: the tax itself
    EXPECT_EQ(m[1].Convert.NonQualBalance, Money());
    EXPECT_EQ(calc.TotalCurrent, M(124000));
    EXPECT_EQ(calc.YearsToConvert, 1);
    EXPECT_EQ(m[2].Caption(), QStringLiteral("Apr-2026"));
    EXPECT_EQ(m[m.Count() - 1].Date, EncodeDate(2031, 12, 31));
    EXPECT_EQ(calc.FutureNonConvertTaxes, M(24000));
    // Annual rows: two for today, then one per year-end.
    ASSERT_EQ(calc.Years().Count(), 2 + 6);
    EXPECT_EQ(calc.Years()[2].Date, EncodeDate(2026, 12, 31));
}

TEST_F(RothTest, NumberOfYearsSpreadsTheBalance)
{
    calc.ConvertTimePeriod = TRothConversionTimePeriod::rctpNumYears;
    calc.ConvertYears = 3;
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty());
    const auto& y = calc.Years();
    EXPECT_EQ(calc.Months()[1].Convert.IRAConverted, M(33333.33));
    EXPECT_EQ(y[3].Convert.IRAConverted, M(33333.34)); // January 2027: half of what is left
    EXPECT_EQ(y[4].Convert.IRAConverted, M(33333.33)); // January 2028: the rest
    EXPECT_EQ(y[4].Convert.IRABalance, Money());
    EXPECT_EQ(calc.YearsToConvert, 3);
}

TEST_F(RothTest, BonusBasisAndWithholding)
{
    calc.ShowConvertBonus = true;
    calc.RothBonus = 10;
    calc.ConversionTaxBracket = 20;
    calc.Calculate();
    EXPECT_EQ(calc.ConvertedRoth, M(110000));
    EXPECT_EQ(calc.ConvertedTaxesToday, M(22000));

    calc.ShowConvertBonus = false;
    calc.NonDeductibleBalance = M(20000);
    calc.Calculate();
    EXPECT_EQ(calc.ConvertedTaxesToday, M(16000)); // taxed on 80,000

    calc.NonDeductibleBalance = Money();
    calc.ConversionTaxBracket = 24;
    calc.TaxesPaidBy = TRothConversionTaxesPaidBy::rctpbIRADist;
    calc.Calculate();
    EXPECT_EQ(calc.ConvertedTaxesToday, M(26666.67));
    EXPECT_EQ(calc.ConvertedRoth, M(100000 - 26666.67));
    EXPECT_EQ(calc.ConvertedNonQualified, Money());
}

TEST_F(RothTest, TaxFromTheFederalTableOnTopOfAGI)
{
    calc.TaxMethod = TRothConversionTaxMethod::ratmAGI;
    calc.FedTaxTblID = 41; // 2026 joint
    calc.AGI = M(50000);
    calc.StateTxBracket = 5;
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty());
    EXPECT_EQ(calc.ConvertedTaxesToday, M(22424 - 5504 + 5000));
}

TEST_F(RothTest, DecemberRMDsOfAnOwnerPastTheStartAge)
{
    calc.SetDOB(EncodeDate(1950, 6, 15));
    calc.GrowthYears = 2;
    calc.ConvertTimePeriod = TRothConversionTimePeriod::rctpNumYears;
    calc.ConvertYears = 2;
    calc.NoTaxDistPenalty = true;
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty());
    const auto& y = calc.Years();
    EXPECT_EQ(y[2].NonConvert.IRARMD, Money());    // none in this year's December
    EXPECT_EQ(y[3].NonConvert.IRARMD, M(4366.81)); // 100,000 / 22.9 at 77
    EXPECT_EQ(y[3].Convert.IRARMD, Money());       // 50,000 / 22.9 less January's 50,000 conversion
    EXPECT_EQ(calc.TotalIRARMD, y[3].NonConvert.IRARMD + y[4].NonConvert.IRARMD);
}

TEST(RothDecember, TodayInDecemberStartsTheNextRowInJanuary)
{
    FixedClock clock(EncodeDate(2026, 12, 10));
    TRothAnlaysisCalc calc;
    calc.SetDOB(EncodeDate(1975, 5, 1));
    calc.IRABalance = M(1000);
    calc.GrowthYears = 1;
    calc.TaxMethod = TRothConversionTaxMethod::ratmAvgTaxRate;
    calc.Calculate();
    ASSERT_GE(calc.Months().Count(), 3);
    EXPECT_EQ(calc.Months()[2].Date, EncodeDate(2027, 1, 31));
}

// The federal models are chosen by year and status ("2026 Joint"), so a later calendar keeps
// working on the chosen table, whose name says its year.
TEST(RothAfterTheTables, ALaterCalendarStillCalculatesOnTheChosenTable)
{
    for (const int year : {2027, 2032}) {
        FixedClock clock{EncodeDate(year, 1, 1)};
        TRothAnlaysisCalc calc;
        calc.SetDOB(EncodeDate(year - 50, 5, 1));
        calc.IRABalance = M(100000);
        calc.GrowthYears = 5;
        calc.TaxMethod = TRothConversionTaxMethod::ratmAGI;
        calc.FedTaxTblID = 41; // 2026 joint
        calc.AGI = M(50000);
        calc.Calculate();
        ASSERT_TRUE(calc.Errors().isEmpty()) << year;
        EXPECT_EQ(calc.ConvertedTaxesToday, M(22424 - 5504)) << year;
        EXPECT_EQ(calc.Years()[2].Date, EncodeDate(year, 12, 31));
    }
}
