// The cash-balance accumulator inside the sample cash-balance plan: contribution methods, the
// employer match, the yearly dollar increase, credits above the wage base, the custom stop date,
// the yearly interest from the balance a year earlier, and the start of the credits.
#include "core/ss_yearly_constants.h"
#include "engine/pre_retire_values.h"
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;
using CM = TCashActContribMethod;

namespace {
struct CashHousehold : Household {
    CashHousehold() : Household(350) { client.fixedRetireYOS = 15; }
    TDBCashAccount& cash() { return act->CashActNoCalc(); }
    TDBCashActAccumulator& accum() { return cash().Accum(); }
    const TPreRetireBalances& rows()
    {
        cash().Changed();
        act->Changed();
        cash().Calculate();
        return cash().PreRetireValues().ItemizedValues();
    }
};
Money sumOf(const TPreRetireBalances& r, Money (TPreRetireBalance::*aPart)() const, int aYear = 0)
{
    Money s;
    for (int i = 1; i < r.Count(); ++i)
        if (aYear == 0 || qarn::core::YearOf(r.Items(i).Date()) == aYear)
            s += (r.Items(i).*aPart)();
    return s;
}
} // namespace

TEST(DBCashActAccumulator, CreditsByMethod)
{
    struct Case {
        CM ee, er;
        double eePercent, erPercent, erMatch, erMax;
        double eePerDate, erPerDate;
    } cases[] = {
        {CM::cacmNone, CM::cacmPercent, 0, 5, 0, 0, 0, 375},
        // 50% match capped at 6% of pay on a deferral of 10% of pay: 3% of pay.
        {CM::cacmPercent, CM::cacmERMatch, 10, 0, 50, 6, 750, 225},
        {CM::cacmPercent, CM::cacmERMatch, 4, 0, 50, 6, 300, 150},
        {CM::cacmDollarPercent, CM::cacmNone, 2, 0, 0, 0, 150 + 100, 0},
    };
    for (const Case& c : cases) {
        CashHousehold h;
        TDBCashActAccumulator& a = h.accum();
        a.EEContrib().SetContribMethod(c.ee);
        a.EEContrib().SetPercent(c.eePercent);
        a.EEContrib().SetDollar(M(100));
        a.ERContrib().SetContribMethod(c.er);
        a.ERContrib().SetPercent(c.erPercent);
        a.ERContrib().FERMatchPercent = c.erMatch;
        a.ERContrib().FERMaxMatchPercent = c.erMax;
        const TPreRetireBalances& r = h.rows();
        const int n = r.Count() - 1;
        ASSERT_GT(n, 12);
        EXPECT_EQ(sumOf(r, &TPreRetireBalance::EEContrib), M(n * c.eePerDate)) << static_cast<int>(c.ee);
        EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib), M(n * c.erPerDate)) << static_cast<int>(c.er);
        EXPECT_EQ(h.cash().RetireEEBalance, M(n * c.eePerDate));
    }
}

// A yearly dollar increase falls on the given paycheck of every year, never on the first date.
TEST(DBCashActAccumulator, YearlyDollarIncrease)
{
    CashHousehold h;
    TDBERCashActContrib& er = h.accum().ERContrib();
    er.SetContribMethod(CM::cacmDollar);
    er.SetDollar(M(100));
    er.SetAnnualDollarContribInc(10);
    er.SetAnnualDollarContribIncCheckNo(1);
    const TPreRetireBalances& r = h.rows();
    int dates2026 = 0;
    for (int i = 1; i < r.Count(); ++i)
        dates2026 += qarn::core::YearOf(r.Items(i).Date()) == 2026;
    ASSERT_GT(dates2026, 0);
    EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib, 2026), M(dates2026 * 100.0));
    EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib, 2027), M(12 * 110.0));
}

// Credits on pay above the Social Security wage base only, at most the date's pay.
TEST(DBCashActAccumulator, PercentAboveTheWageBase)
{
    CashHousehold h;
    h.client.SetPayrollIncome(M(20000));
    TDBERCashActContrib& er = h.accum().ERContrib();
    er.SetContribMethod(CM::cacmPercentAboveSSWB);
    er.SetPercent(5);
    const TPreRetireBalances& r = h.rows();
    EXPECT_TRUE(h.accum().FSSWBRequired);
    const Money wageBase = qarn::core::GetSSILForYear(2027);
    Money expected, ytd;
    for (int m = 0; m < 12; ++m) {
        ytd += M(20000);
        if (ytd > wageBase)
            expected += Cents(std::min(ytd - wageBase, M(20000)).toExtended() * 0.05L);
    }
    EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib, 2027), expected);
    EXPECT_GT(expected, Money());
}

// A custom stop date ends the credits; interest goes on.
TEST(DBCashActAccumulator, CustomStopDateEndsCreditsNotInterest)
{
    CashHousehold h;
    TDBCashActAccumulator& a = h.accum();
    a.ERContrib().SetContribMethod(CM::cacmPercent);
    a.ERContrib().SetPercent(5);
    a.FContribsStopMethod = TDBCashActContribStopMethod::cacsmCustomDate;
    a.FCustomContribStopDate = EncodeDate(2026, 12, 31);
    a.SetROR(4);
    const TPreRetireBalances& r = h.rows();
    EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib, 2027), Money());
    EXPECT_GT(sumOf(r, &TPreRetireBalance::ERContrib, 2026), Money());
    EXPECT_GT(sumOf(r, &TPreRetireBalance::ERInterest, 2027), Money());
}

// Yearly interest in December from the balances of a year earlier.
TEST(DBCashActAccumulator, AnnualInterestFromTheBalanceAYearEarlier)
{
    CashHousehold h;
    h.cash().ActBalance = M(100000);
    TDBCashActAccumulator& a = h.accum();
    a.FInterestAccrueMethod = TDBCashActInterestAccrueMethod::caicmAnnual;
    a.FInterestAccrueMonth = 12;
    a.SetROR(4);
    const TPreRetireBalances& r = h.rows();
    std::vector<Money> credited;
    for (int i = 1; i < r.Count(); ++i)
        if (r.Items(i).Interest() > Money()) {
            credited.push_back(r.Items(i).Interest());
            EXPECT_EQ(qarn::core::MonthOf(r.Items(i).Date()), 12);
        }
    // December 2026 from the starting balance (the first row stands for a year earlier), December
    // 2027 from the balance of December 2026.
    ASSERT_EQ(credited.size(), 2u);
    EXPECT_EQ(credited[0], M(4000));
    EXPECT_EQ(credited[1], M(4160));
}

TEST(DBCashActAccumulator, StartOfTheCredits)
{
    CashHousehold h;
    TDBCashActAccumulator& a = h.accum();
    const DateTime retire = h.client.RetireDate();
    a.FStartMonthsBeforeRetire = 6;
    EXPECT_EQ(a.CalcInitialDate(DateTime()), qarn::core::IncMonth(retire + 1.0, -6) - 1.0);
    a.FStartMonthsBeforeRetire = 0;
    a.FStartMonthsFromNow = 3;
    // Before the 28th the months are counted from today.
    EXPECT_EQ(a.CalcInitialDate(DateTime()), EncodeDate(2026, 9, 15));
    // From the 28th on, from five days later, less the five days.
    qarn::core::Clock::setFixed(EncodeDate(2026, 1, 31));
    EXPECT_EQ(a.CalcInitialDate(DateTime()), qarn::core::IncMonth(EncodeDate(2026, 2, 5), 3) - 5.0);
    qarn::core::Clock::setFixed(EncodeDate(2026, 6, 15));
    a.FStartMonthsFromNow = 0;
    a.FStartDate = EncodeDate(2026, 10, 1);
    EXPECT_EQ(a.CalcInitialDate(EncodeDate(2026, 6, 14)), EncodeDate(2026, 10, 1));
    // Credits then start at that date.
    a.ERContrib().SetContribMethod(CM::cacmPercent);
    a.ERContrib().SetPercent(5);
    const TPreRetireBalances& r = h.rows();
    EXPECT_EQ(r.Items(0).Date(), EncodeDate(2026, 10, 1));
    EXPECT_EQ(sumOf(r, &TPreRetireBalance::ERContrib, 2026), M(3 * 375.0));
}
