// The employment-history dialog's periods: filling from a stored history, the consistency rule
// that holds OK back, the credited years, the marked dates, new rows and saving back.
#include "core/date_time.h"
#include "quickgap/qg_calc_years_periods.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::EncodeDate;
int day(int y, int m, int d) { return EncodeDate(y, m, d).dayNumber(); }

TCalcYearsPeriods periodsFrom(int aStart, int aEnd)
{
    TCalcYearsPeriods p;
    p.SetEffectiveStart(aStart);
    p.SetEndDate(aEnd);
    return p;
}

TEST(CalcYearsPeriods, AnEmptyHistoryIsOneFullRowAndSavesNoPeriod)
{
    TCalcYearsPeriods p = periodsFrom(day(2000, 1, 1), day(2025, 12, 31));
    p.Fill(engine::TEmploymentHistory());
    ASSERT_EQ(p.Count(), 1);
    EXPECT_EQ(p.Row(0).Start, day(2000, 1, 1));
    EXPECT_EQ(p.Row(0).End, day(2025, 12, 31));
    EXPECT_EQ(p.Row(0).Percent, 100.0);
    EXPECT_EQ(p.YOSText(0), QStringLiteral("26.0000"));
    EXPECT_EQ(p.FooterText(), QStringLiteral("26"));
    EXPECT_TRUE(p.Consistent());
    EXPECT_FALSE(p.CanDelete());
    engine::TEmploymentHistory saved;
    saved.AddTier(EncodeDate(1990, 1, 1), EncodeDate(1991, 1, 1), 50);
    p.SaveTo(saved);
    EXPECT_EQ(saved.Count(), 0) << "one row at 100 percent is no history";
}

TEST(CalcYearsPeriods, TenYearsAtHalfTimeCreditFive)
{
    TCalcYearsPeriods p = periodsFrom(day(2010, 1, 1), day(2019, 12, 31));
    p.Fill(engine::TEmploymentHistory());
    p.SetPercent(0, 50);
    EXPECT_EQ(p.YOSText(0), QStringLiteral("5.0000"));
    EXPECT_EQ(p.FooterText(), QStringLiteral("5"));
    p.SetPercent(0, std::nullopt);
    EXPECT_EQ(p.YOSText(0), QStringLiteral("N/A"));
    EXPECT_EQ(p.FooterText(), QStringLiteral("0"));
}

TEST(CalcYearsPeriods, RowsMeetingOnOneDayAreMarkedAndHoldOKBack)
{
    struct Case {
        int secondStart;
        bool consistent;
    };
    for (const Case c : {Case{day(2010, 6, 30), false}, Case{day(2010, 7, 1), true}}) {
        TCalcYearsPeriods p = periodsFrom(day(2000, 1, 1), day(2025, 12, 31));
        engine::TEmploymentHistory h;
        h.AddTier(core::DateTime(-1), EncodeDate(2010, 6, 30), 100);
        h.AddTier(core::DateTime(c.secondStart), core::DateTime(-1), 60);
        p.Fill(h);
        ASSERT_EQ(p.Count(), 2);
        EXPECT_EQ(p.Row(1).Start, c.secondStart);
        EXPECT_EQ(p.Consistent(), c.consistent);
        EXPECT_EQ(p.StartMarked(1), !c.consistent);
        EXPECT_EQ(p.EndMarked(0), !c.consistent);
        EXPECT_FALSE(p.StartMarked(0));
        EXPECT_FALSE(p.EndMarked(1));
    }
}

TEST(CalcYearsPeriods, AStoredHistoryComesBackAfterSaving)
{
    TCalcYearsPeriods p = periodsFrom(day(2000, 1, 1), day(2025, 12, 31));
    engine::TEmploymentHistory h;
    // An open end is stored as the zero date; the last row's end always is the end date.
    h.AddTier(core::DateTime(-1), EncodeDate(2009, 12, 31), 100);
    h.AddTier(EncodeDate(2010, 1, 1), EncodeDate(2014, 12, 31), 50);
    h.AddTier(EncodeDate(2015, 1, 1), core::DateTime(0.0), 80);
    p.Fill(h);
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Row(0).Start, day(2000, 1, 1));
    EXPECT_EQ(p.Row(2).End, day(2025, 12, 31));
    EXPECT_TRUE(p.Consistent());
    EXPECT_EQ(p.YOSText(1), QStringLiteral("2.5000"));
    EXPECT_EQ(p.FooterText(), QStringLiteral("21.3")) << "10 + 2.5 + 8.8";

    engine::TEmploymentHistory saved;
    p.SaveTo(saved);
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_EQ(saved.GetTier(0).StartDateInt(), -1);
    EXPECT_EQ(saved.GetTier(0).EndDateInt(), day(2009, 12, 31));
    EXPECT_EQ(saved.GetTier(2).StartDateInt(), day(2015, 1, 1));
    EXPECT_EQ(saved.GetTier(2).EndDateInt(), -1);
    EXPECT_DOUBLE_EQ(saved.GetTier(1).Percent(), 50);
}

TEST(CalcYearsPeriods, MiddleRowsFollowOnAndNewRowsCopyTheirNeighbours)
{
    TCalcYearsPeriods p = periodsFrom(day(2000, 1, 1), day(2025, 12, 31));
    engine::TEmploymentHistory h;
    h.AddTier(core::DateTime(-1), EncodeDate(2010, 12, 31), 100);
    h.AddTier(EncodeDate(2005, 1, 1), EncodeDate(2008, 1, 1), 50); // goes back before the first end
    h.AddTier(core::DateTime(-1), core::DateTime(-1), 80);
    p.Fill(h);
    EXPECT_EQ(p.Row(1).Start, day(2010, 12, 31)) << "an earlier start moves to the running date";
    EXPECT_EQ(p.Row(1).End, day(2011, 1, 1)) << "and so does an earlier end";
    EXPECT_EQ(p.Row(2).Start, day(2011, 1, 1));
    EXPECT_FALSE(p.Consistent()) << "the walk can leave a start on the previous end";

    TCalcYearsPeriods q = periodsFrom(day(2000, 1, 1), day(2025, 12, 31));
    q.Fill(engine::TEmploymentHistory());
    q.InsertRow(1);
    ASSERT_EQ(q.Count(), 2);
    EXPECT_EQ(q.Row(1).Start, day(2000, 1, 1)) << "the start of the row before";
    EXPECT_EQ(q.Row(1).End, -1) << "the last row is open until the bounds are set";
    q.FixBounds();
    EXPECT_EQ(q.Row(1).End, day(2025, 12, 31));
    EXPECT_FALSE(q.Consistent());
    q.SetEnd(0, day(2012, 12, 31));
    q.SetStart(1, day(2013, 1, 1));
    EXPECT_TRUE(q.Consistent());
    q.SetEnd(0, day(2026, 6, 30));
    q.SortByEnd();
    EXPECT_EQ(q.Row(1).End, day(2026, 6, 30)) << "rows stay ordered by their ending dates";
    q.DeleteRow(0);
    q.DeleteRow(0);
    EXPECT_EQ(q.Count(), 1) << "the last row cannot be deleted";
}

TEST(CalcYearsPeriods, AStartOutsideTheRangeStartsTheFirstRowAtZero)
{
    TCalcYearsPeriods p = periodsFrom(0, day(2025, 12, 31));
    p.Fill(engine::TEmploymentHistory());
    EXPECT_EQ(p.Row(0).Start, 0);
    EXPECT_TRUE(p.Consistent());
    // The row shows no start date, so it credits no years: not the 126 years since day 0.
    EXPECT_EQ(p.YOSText(0), QStringLiteral("N/A"));
    EXPECT_EQ(p.FooterText(), QStringLiteral("0"));
}

} // namespace
} // namespace qarn::quickgap
