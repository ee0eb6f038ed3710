// Edits in the accumulation grid: carried or single rate changes, annual deposits spread over the
// year, the opening row, the gain of account 1 over account 2 and the distribution marker.
#include "calculators/interest/interest_grid_edit.h"

#include "core/money_literal.h"

#include <gtest/gtest.h>

namespace qarn::calculators::interest {
namespace {

using qarn::core::M;
using V = TIntCalcGridDisplayType;
using I = TIntCalcGridItem;

TIntCalcClass account()
{
    TIntCalcClass c;
    c.CurrentValue = M(10000);
    c.NumYears = 10;
    c.DepPerYear = 12;
    c.DepValue = M(100);
    c.IntRate = 5;
    c.CalcDeposits(true, true);
    return c;
}

TEST(InterestGridEdit, ARateChangeReachesItsYearOrEveryLaterYear)
{
    for (const bool carry : {false, true}) {
        TIntCalcClass c = account();
        const Money before = c.Years()[c.Years().Count() - 1].EndBalance();
        ASSERT_TRUE(SetGridValue(c, V::gdtAnnual, 3, I::gitRate, 8, carry));
        RecalcFromGrid(c, V::gdtAnnual);
        for (int y = 1; y < c.Years().Count(); ++y)
            EXPECT_DOUBLE_EQ(c.Years()[y].ROR(), (y == 3 || (carry && y > 3)) ? 8 : 5) << "year " << y << " carry " << carry;
        for (int p = 1; p < c.Deposits().Count(); ++p) {
            const int year = c.Deposits()[p].Year();
            EXPECT_DOUBLE_EQ(c.Deposits()[p].ROR(), (year == 3 || (carry && year > 3)) ? 8 : 5) << "period " << p;
        }
        EXPECT_TRUE(c.Years()[3].InterestChanged());
        EXPECT_FALSE(c.Years()[2].InterestChanged());
        EXPECT_GT(c.Years()[c.Years().Count() - 1].EndBalance(), before);
        EXPECT_TRUE(c.Years().Changed());
    }
}

TEST(InterestGridEdit, AnAnnualDepositIsSpreadOverTheYearsDeposits)
{
    TIntCalcClass c = account();
    ASSERT_TRUE(SetGridValue(c, V::gdtAnnual, 2, I::gitAnnualDeposit, 1200.5, false));
    RecalcFromGrid(c, V::gdtAnnual);
    for (int p = 1; p < c.Deposits().Count(); ++p)
        EXPECT_EQ(c.Deposits()[p].Deposit(), c.Deposits()[p].Year() == 2 ? M(100.04) : M(100)) << "period " << p;

    EXPECT_FALSE(GridCellEditable(c, V::gdtAnnual, 0, I::gitRate)) << "the opening row";
    EXPECT_FALSE(SetGridValue(c, V::gdtAllValues, 0, I::gitDeposit, 5, true));
    ASSERT_TRUE(SetGridValue(c, V::gdtAllValues, 5, I::gitDeposit, 250, false));
    RecalcFromGrid(c, V::gdtAllValues);
    EXPECT_EQ(c.Deposits()[5].Deposit(), M(250));
    EXPECT_TRUE(c.Deposits()[5].DepositChanged());
}

TEST(InterestGridEdit, GainAndMarker)
{
    TIntCalcClass a1 = account();
    TIntCalcClass a2 = account();
    SetGridValue(a1, V::gdtAnnual, 1, I::gitRate, 7, true);
    RecalcFromGrid(a1, V::gdtAnnual);
    for (int r = 0; r < a1.Years().Count(); ++r) {
        const std::optional<Money> gain = AccountGain(a1, a2, V::gdtAnnual, r);
        ASSERT_TRUE(gain);
        EXPECT_EQ(*gain, a1.Years()[r].EndBalance() - a2.Years()[r].EndBalance());
    }
    EXPECT_GT(*AccountGain(a1, a2, V::gdtAnnual, a1.Years().Count() - 1), Money());
    EXPECT_FALSE(AccountGain(a1, a2, V::gdtAnnual, 999));
    EXPECT_DOUBLE_EQ(DistributionMarkerX(10, 12, V::gdtAnnual), 10);
    EXPECT_DOUBLE_EQ(DistributionMarkerX(10, 12, V::gdtIndividual), 10);
    EXPECT_DOUBLE_EQ(DistributionMarkerX(10, 12, V::gdtAllValues), 120);
}

} // namespace
} // namespace qarn::calculators::interest
