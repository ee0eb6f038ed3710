// The MAC inputs' derived values and the 457 history.
#include "calculators/mac/mea_input_class.h"

#include "calculators/mac/mea_historic_457.h"
#include "core/clock.h"

#include <gtest/gtest.h>

using namespace qarn::calculators::mac;
using qarn::core::EncodeDate;

TEST(MEAInput, DerivedValues)
{
    qarn::core::FixedClock clock(EncodeDate(2025, 5, 1));
    TMEAInputClass in;
    EXPECT_DOUBLE_EQ(in.CurrAge(), 0.0);
    EXPECT_TRUE(in.Dirty()); // no calculation year yet
    in.SetDOB(EncodeDate(1961, 7, 1));
    in.SetNormalRetireAge(65);
    in.SetRetireMonth(7); // in the month of the 65th birthday, July 2026
    in.SetDOE(EncodeDate(2006, 1, 1));
    in.SetWorkStatus(TWorkStatus::wsPartTime);
    in.SetWorkPercent(50);
    in.SetMEAYear(2025);
    EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 10.0);
    EXPECT_EQ(in.RetireYear(), 2026);
    EXPECT_EQ(in.YearsUntilRetire(), 1);
    EXPECT_TRUE(in.Within3YearsOfNormalRetire());
    EXPECT_EQ(in.Four57DoubleUpYears(), QStringLiteral("2023-2025"));
    in.SetMEAYear(2022);
    EXPECT_FALSE(in.Within3YearsOfNormalRetire());
    in.SetEndOfYearYOS(12.5);
    EXPECT_FALSE(in.CalcEndOfYearYOS());
    EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 12.5);
    in.SetWorkStatus(TWorkStatus::wsFullTime);
    EXPECT_DOUBLE_EQ(in.WorkPercent(), 100.0);
    // Retiring in June, before the birthday month, is retiring in June 2027.
    in.SetMEAYear(2025);
    in.SetRetireMonth(6);
    EXPECT_EQ(in.RetireYear(), 2027);
    EXPECT_EQ(in.YearsUntilRetire(), 2);
}

// Without a date of employment there is no service to count, full-time or part-time.
TEST(MEAInput, NoDateOfEmploymentCountsNoService)
{
    qarn::core::FixedClock clock(EncodeDate(2025, 5, 1));
    for (const TWorkStatus status : {TWorkStatus::wsFullTime, TWorkStatus::wsPartTime}) {
        TMEAInputClass in;
        in.SetDOB(EncodeDate(1962, 3, 1));
        in.SetNormalRetireAge(65);
        in.SetWorkStatus(status);
        in.SetMEAYear(2025);
        EXPECT_DOUBLE_EQ(in.EndOfYearYOS(), 0.0);
    }
}

TEST(MEAInput, BulkAssignmentNotifiesOnce)
{
    TMEAInputClass in;
    int calls = 0;
    in.OnChanged = [&](TMEAInputClass&) { ++calls; };
    in.SetInitializing(true);
    in.SetMEAYear(2025);
    in.SetNormalRetireAge(62);
    in.SetInitializing(false);
    EXPECT_EQ(calls, 1);
    in.SetEmployerContribsExcessFring(true);
    in.SetExcessFringeToTSA(qarn::core::Money::fromDouble(500));
    in.SetEmployerContribsExcessFring(false);
    EXPECT_EQ(in.ExcessFringeToTSA(), qarn::core::Money());
}

TEST(MEA457History, UnusedDeferrals)
{
    TMEA457HistoricComp early(1999, 3000, 20000, 8000);
    EXPECT_DOUBLE_EQ(early.Unused(), 2000);
    TMEA457HistoricComp over(2003, 12500, 0, 12000);
    EXPECT_DOUBLE_EQ(over.Unused(), 0);
}

TEST(MEA457History, StoredFormRoundTrips)
{
    TMEA457HistoricComps list;
    list.SetMEACalcyear(2003);
    list.SetFirstyear(1999);
    ASSERT_EQ(list.Count(), 5);
    list[0].Comp = 45000.7;
    list[0].Contrib = 3000;
    list[4].Contrib = 9000;
    const QByteArray text = list.SaveToStream();
    EXPECT_EQ(text.count("Comp"), 3);
    EXPECT_EQ(text.count("Year"), 5);
    EXPECT_TRUE(text.startsWith("Comp1999=45000\r\nYear1999=3000\r\n"));
    TMEA457HistoricComps again;
    again.LoadFromStream(1999, 2003, text);
    ASSERT_EQ(again.Count(), 5);
    EXPECT_DOUBLE_EQ(again[0].Comp, 45000);
    EXPECT_DOUBLE_EQ(again[4].Contrib, 9000);
    EXPECT_DOUBLE_EQ(again[4].Limit(), 12000);
    list.SetFirstyear(1990);
    EXPECT_EQ(list.Firstyear(), 1997);
    EXPECT_EQ(list[0].Year, 1997);
}
