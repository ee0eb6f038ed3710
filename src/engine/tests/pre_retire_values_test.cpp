// Pre-retirement rows: totals, interpolated balances, year questions and the annual summary.
#include "engine/pre_retire_values.h"

#include "core/clock.h"
#include "engine/retire_act_mgr.h"
#include "support/engine_test_values.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::Today;

namespace {
std::unique_ptr<TPreRetireBalance> row(DateTime d, double ror, double ee, double er, double bal, double loan = 0, double rmd = 0)
{
    return std::make_unique<TPreRetireBalance>(d, ror, M(ee), Money(), Money(), M(er), Money(), Money(), M(loan), Money(), M(bal), Money(),
                                               M(rmd));
}
} // namespace

TEST(PreRetireValues, RowTotalsAndInterpolatedBalance)
{
    TPreRetireBalances rows;
    const auto& r = rows.Add(row(EncodeDate(2026, 1, 1), 0, 100, 25, 10000, 50));
    EXPECT_EQ(r.TotalContrib(), M(175));
    // The later row adds 100.00 of contributions to a balance that grew from 10,000 to 10,150.
    rows.Add(row(EncodeDate(2026, 1, 11), 0, 100, 0, 10150));
    EXPECT_EQ(rows.BalanceForDate(EncodeDate(2026, 1, 6)), M(10025));
    EXPECT_EQ(rows.BalanceForDate(EncodeDate(2026, 1, 11)), M(10150));
    EXPECT_EQ(rows.BalanceForDate(EncodeDate(2025, 12, 1)), Money()); // before the first row
    EXPECT_EQ(rows.BalanceForDate(EncodeDate(2026, 2, 1)), M(10150)); // after the last row
    EXPECT_EQ(rows.EOYBalance(2026), M(10150));
    EXPECT_EQ(rows.EOYBalance(2027), Money());
    EXPECT_EQ(rows.ContribsForYear(2026), M(275));
    EXPECT_EQ(rows.EEContribForYear(2026), M(200));
    EXPECT_EQ(rows.IndexOfNearestDate(EncodeDate(2026, 1, 9)), 1);
    EXPECT_EQ(rows.IndexOfNearestDate(EncodeDate(2026, 1, 3)), 0);
    EXPECT_EQ(rows.IndexOfDate(EncodeDate(2026, 1, 3)), -1);
}

TEST(PreRetireValues, AddAllValuesAddsSameDaysAndAppendsOthers)
{
    TPreRetireBalances a, b;
    a.Add(row(EncodeDate(2026, 1, 15), 0.01, 100, 0, 1000));
    b.Add(row(EncodeDate(2026, 1, 15) + 0.5, 0.02, 50, 10, 500));
    b.Add(row(EncodeDate(2026, 1, 29), 0, 50, 0, 560));
    b.Items(0).Transfers().Add({});
    a.AddAllValues(b);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.Items(0).Balance(), M(1500));
    EXPECT_EQ(a.Items(0).EEContrib(), M(150));
    EXPECT_NEAR(a.Items(0).ROR(), 1.01 * 1.02 - 1, 1e-12);
    EXPECT_EQ(a.Items(1).Balance(), M(560));
    EXPECT_EQ(a.TransferCount(), 1);
}

TEST(PreRetireValues, AnnualRowsByCalendarYearOrTwelveMonths)
{
    const qarn::core::FixedClock clock(EncodeDate(2026, 6, 15));
    TRetireActMgr mgr;
    TPreRetireValues v(&mgr);
    // Only past years: the calendar-year summary stays empty.
    v.ItemizedValues().Add(row(EncodeDate(2024, 3, 1), 0, 10, 0, 100));
    v.UpdateAnnualizedList(26);
    EXPECT_EQ(v.AnnualValues().Count(), 0);

    // 53 biweekly rows from today: calendar years group by year, 12-month periods by 26 checks.
    v.Clear();
    DateTime d = EncodeDate(2026, 6, 19);
    for (int i = 0; i < 53; ++i, d = d + 14.0)
        v.ItemizedValues().Add(row(d, 0.001, 10, 5, 100.0 * (i + 1), 0, i == 52 ? 7 : 0));
    v.UpdateAnnualizedList(26);
    ASSERT_EQ(v.AnnualValues().Count(), 3); // 2026, 2027, 2028
    EXPECT_EQ(v.AnnualValues().Items(0).Year(), 2026);
    EXPECT_TRUE(v.HasRMD());

    mgr.AccumTrackingMethod = qarn::plans::cactm12Months;
    v.UpdateAnnualizedList(26);
    const TPreRetireBalances& a = v.AnnualValues();
    ASSERT_EQ(a.Count(), 3); // row 1 alone, rows 2-27, rows 28-53
    EXPECT_EQ(a.Items(0).Balance(), M(100));
    EXPECT_EQ(a.Items(1).EEContrib(), M(260));
    EXPECT_EQ(a.Items(1).TotalContrib(), M(390));
    EXPECT_EQ(a.Items(1).Balance(), M(2700));
    EXPECT_EQ(a.Items(1).Date(), v.ItemizedValues().Items(26).Date());
    EXPECT_EQ(a.Items(2).Balance(), M(5300));
    EXPECT_EQ(a.Items(2).RMD(), M(7));
    EXPECT_NEAR(a.Items(1).ROR(), std::pow(1.001, 26) - 1, 1e-12);
    EXPECT_EQ(v.RetireBalance(), M(5300));
    EXPECT_TRUE(v.HasAnnualBalance());
}

TEST(PreRetireValues, SwitchesFollowEachOther)
{
    TPreRetireValues v(nullptr);
    v.SetHasEEContrib(false);
    EXPECT_FALSE(v.HasEEBalance);
    EXPECT_FALSE(v.HasTotalContrib());
    EXPECT_EQ(v.Caption, QStringLiteral("Unassigned"));
    v.ItemizedValues().Add(row(EncodeDate(2026, 1, 1), 0, 0, 0, 0));
    v.ItemizedValues().Add(row(EncodeDate(2026, 1, 15), 0, 0, 0, 0, 12.5));
    EXPECT_TRUE(v.HasLoanPayment());
}
