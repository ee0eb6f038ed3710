// Accumulator state: period growth, interest crediting and holding, loans, year-end fees and
// inherited distributions, the list orders, and a level-deposit run against the closed form.
#include "engine/act_accumulators.h"

#include "core/clock.h"
#include "core/finance_functions.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_act_mgr.h"
#include "support/engine_test_values.h"
#include "support/test_accounts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::plans::TAccumDate;
using qarn::plans::TInterestCredit;
using test::M;
using test::Today;
using test::TTestAccount;

namespace {

TAccumDate accumDate(DateTime d, int days, bool leap = false)
{
    TAccumDate a;
    a.Date = d;
    a.Days = days;
    a.IsLeapYear = leap;
    a.Year = static_cast<quint16>(qarn::core::YearOf(d));
    a.NextYear = a.Year;
    return a;
}

// One date of the accumulation in the order the run uses.
void step(TBaseActAccumulator& a, TActAccumulators& list, const TAccumDate& d, int number)
{
    a.InitForDate(d);
    a.ProcessDateForLoanPayment(number, d.Date);
    Money deposits;
    a.CalcEEDesiredContrib(d, deposits);
    a.CalcEEActualContrib(d, list);
    if (a.FHasERContrib)
        a.ProcessDateForER(d);
    a.EndDateProcessing(d, d.HasDeposit || d.IsLastDate);
}

struct Fixture {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TTestAccount act{&mgr, nullptr};
    TBaseActAccumulator acc{&act, nullptr};
    TActAccumulators list{&mgr};
    Fixture() { list.Add(&acc); }
};
} // namespace

TEST(ActAccumulators, PeriodGrowthFromTheFactorTables)
{
    Fixture f;
    f.acc.InitForDate(accumDate(EncodeDate(2026, 7, 1), 14));
    EXPECT_DOUBLE_EQ(f.acc.FUsedROR, 0); // a fresh accumulator grows by nothing
    f.acc.SetROR(5);
    struct Case {
        int days;
        bool leap;
        double expected;
    } cases[] = {{14, false, std::pow(1.05, 14.0 / 365) - 1},
                 {31, true, std::pow(1.05, 31.0 / 366) - 1},
                 {0, false, 0},
                 {1, false, std::pow(1.05, 1.0 / 365) - 1},
                 {400, false, std::pow(1.05, 400.0 / 365) - 1}};
    for (const Case& c : cases) {
        f.acc.InitForDate(accumDate(EncodeDate(2026, 7, 1), c.days, c.leap));
        EXPECT_NEAR(f.acc.FUsedROR, c.expected, 1e-13) << c.days;
    }
    f.acc.SetRateForPeriodFunc([](DateTime from, DateTime to, DateTime) { return 1.0 + (to - from) / 1000.0; });
    f.acc.InitForDate(accumDate(EncodeDate(2026, 7, 1), 20));
    EXPECT_NEAR(f.acc.FUsedROR, 0.02, 1e-12);
}

TEST(ActAccumulators, QuarterlyCreditingHoldsInterestUntilTheQuarterEnds)
{
    Fixture f;
    f.acc.SetROR(12);
    f.acc.FInterestCredit = TInterestCredit::icQuarterly;
    f.acc.FEEBalance = M(10000);
    f.acc.Initialize(EncodeDate(2026, 6, 30));
    f.acc.FEEBalance = M(10000);
    f.acc.AfterActInitialized();
    Money held;
    for (int m = 7; m <= 9; ++m) {
        TAccumDate d = accumDate(EncodeDate(2026, m, 28), 30);
        d.Quarter = 3;
        d.NextQuarter = m < 9 ? 3 : 4;
        f.acc.InitForDate(d);
        const Money expectedPart = Money::fromDouble(qarn::core::MoneyRound(f.acc.FUsedROR * 10000));
        const Money credited = f.acc.CalcEEInterest(d);
        held += expectedPart;
        EXPECT_EQ(credited, m < 9 ? Money() : held) << m;
    }
    EXPECT_EQ(f.acc.FEEHoldInterest, Money());
}

TEST(ActAccumulators, LoanRepaysOnTheFirstDatesOnly)
{
    Fixture f;
    f.acc.FHasLoan = true;
    f.acc.FNumLoanPayments = 3;
    f.acc.FOngoingLoanPayment = M(150);
    f.acc.Initialize(EncodeDate(2026, 6, 30));
    f.acc.AfterActInitialized();
    for (int n = 1; n <= 5; ++n)
        step(f.acc, f.list, accumDate(EncodeDate(2026, 6, 30) + 14.0 * n, 14), n);
    const TPreRetireBalances& rows = f.act.PreRetireValues().ItemizedValues();
    ASSERT_EQ(rows.Count(), 6);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(rows.Items(n).LoanPayment(), n <= 3 ? M(150) : Money()) << n;
    EXPECT_EQ(rows.Last()->Balance(), M(450)); // repayments land in the general balance
    EXPECT_TRUE(f.list.HasLoan());
}

namespace {
class TInheritingAccumulator : public TBaseActAccumulator {
public:
    using TBaseActAccumulator::TBaseActAccumulator;
    Money GetInheritedRMD(int, Money, Money) override { return M(999999); }
};
} // namespace

TEST(ActAccumulators, YearEndFeeAndInheritedDistribution)
{
    Fixture f;
    f.acc.FAnnualFeePercent = 1;
    f.acc.FBalance = M(20000);
    f.acc.Initialize(EncodeDate(2026, 6, 30));
    f.acc.FERBalance = M(5000);
    f.acc.AfterActInitialized();
    TAccumDate d = accumDate(EncodeDate(2026, 12, 31), 30);
    d.LastInYear = true;
    step(f.acc, f.list, d, 1);
    const TPreRetireBalance& row = *f.act.PreRetireValues().ItemizedValues().Last();
    EXPECT_EQ(row.Fee(), M(250));
    EXPECT_EQ(row.Balance(), M(19800));
    EXPECT_EQ(row.ERBalance(), M(4950));
    EXPECT_EQ(row.EEBalance(), Money()); // nothing taken from an empty balance

    TTestAccount inh(&f.mgr, nullptr);
    TInheritingAccumulator a(&inh, nullptr);
    a.FBalance = M(8000);
    a.Initialize(EncodeDate(2026, 12, 31));
    a.FHasInhertiedRMDs = true;
    a.AfterActInitialized();
    TAccumDate next = accumDate(EncodeDate(2027, 12, 31), 365);
    next.LastInYear = true;
    TActAccumulators list2;
    list2.Add(&a);
    step(a, list2, next, 1);
    EXPECT_EQ(inh.PreRetireValues().ItemizedValues().Last()->RMD(), M(8000));
    EXPECT_EQ(a.FAccumBalance, Money());
}

TEST(ActAccumulators, DefaultOrderByUniqueNameIgnoringCase)
{
    Fixture f;
    TTestAccount b(&f.mgr, nullptr), c(&f.mgr, nullptr);
    f.act.unique = QStringLiteral("b");
    b.unique = QStringLiteral("A");
    c.unique = QStringLiteral("c");
    TBaseActAccumulator ab(&b, nullptr), ac(&c, nullptr);
    TActAccumulators two;
    two.Add(&f.acc);
    two.Add(&ab);
    two.SortDefault();
    EXPECT_EQ(&two.Items(0), &ab);
    TActAccumulators three;
    three.Add(&ac);
    three.Add(&f.acc);
    three.Add(&ab);
    three.SortDefault();
    EXPECT_EQ(&three.Items(0), &ab);
    EXPECT_EQ(&three.Items(2), &ac);
    EXPECT_EQ(three.InitialDate(), DateTime());
    TActAccumulators withMgr(&f.mgr);
    withMgr.Add(&f.acc);
    EXPECT_EQ(withMgr.InitialDate(), EncodeDate(2026, 6, 14));
}

TEST(ActAccumulators, ExcessEmployeeMoneyMovesToItsTarget)
{
    Fixture f;
    TTestAccount target(&f.mgr, nullptr);
    target.unique = QStringLiteral("Roth_2");
    TBaseActAccumulator t(&target, nullptr);
    f.list.Add(&t);
    f.acc.FContribConfig.TargetActUniqueName = QStringLiteral("roth_2");
    f.acc.FContribConfig.ExcessContrib = M(75);
    EXPECT_TRUE(f.list.HasEEDepositTransfers());
    EXPECT_EQ(f.list.GetEEContribsForAct(QStringLiteral("ROTH_2")), M(75));
    EXPECT_FALSE(f.list.HasEEDepositTransfers());
}

// Level deposits at the end of equal periods at a fixed rate: the balance is the future value
// D ((1 + i)^n - 1) / i, here over 30 years of 30-day periods. Interest is rounded to the cent at
// every date, so the run may drift from the unrounded formula by a few cents (at most half a cent
// a date, in practice a random walk of about 0.3 cents x sqrt(n)); without growth it is exact.
TEST(ActAccumulators, LevelDepositsMatchTheFutureValueFormula)
{
    struct Case {
        double ror, deposit;
    } cases[] = {{5, 500}, {8, 1200}, {0.5, 75}, {0, 333.33}};
    for (const Case& c : cases) {
        Fixture f;
        f.acc.SetROR(c.ror);
        f.acc.FOnGetEEDesiredContrib = [&](TBaseActAccumulator&, qarn::plans::TDCContribConfig&, const TAccumDate&, Money, Money) {
            return M(c.deposit);
        };
        f.acc.Initialize(EncodeDate(2026, 6, 30));
        f.acc.AfterActInitialized();
        const int n = 365;
        for (int k = 1; k <= n; ++k)
            step(f.acc, f.list, accumDate(EncodeDate(2026, 6, 30) + 30.0 * k, 30), k);
        const long double i = std::pow(1.0L + c.ror / 100.0L, 30.0L / 365.0L) - 1.0L;
        const long double fv = c.ror > 0 ? qarn::core::FutureValue(i, n, -c.deposit, 0, 0) : n * c.deposit;
        EXPECT_NEAR(f.acc.TotalAccumBalance().toDouble(), static_cast<double>(fv), c.ror > 0 ? 0.01 * std::sqrt(n) : 0.001) << c.ror;
        EXPECT_EQ(f.act.PreRetireValues().ItemizedValues().Last()->EEContrib(), M(c.deposit));
    }
}
