// Result periods and their lists: what counts as shortfall and funding, how periods combine, the
// year look-ups, the side fund's books and the present value of later shortfalls.
#include "core/date_helpers.h"
#include "engine/rounding.h"
#include "support/reference_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using qarn::core::EncodeDate;
using qarn::core::Money;
using RT = TRetireAccountRequestType;

namespace {
// A stand-in account for the periods' bookkeeping.
class Payer : public TRetireSideFundAct {
public:
    using TRetireSideFundAct::TRetireSideFundAct;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
};
} // namespace

TEST(ResultPeriod, ShortfallFundingAndCombining)
{
    TRetireActMgr mgr;
    Payer a(&mgr);
    struct Row {
        double income, shortfall;
    };
    for (const Row& r : {Row{99.95, 0}, Row{99.85, 0.15}, Row{100.50, -0.50}, Row{100.10, 0}}) {
        TRetireValuesTimePeriod p(&mgr);
        p.SetNeed(TClientSpouse::csClient, Dollars(100));
        p.AddAccount(&a, RT::rartRequired, Dollars(r.income), Money(), Dollars(r.income), Money(), Money(), Money());
        EXPECT_EQ(p.Shortfall(), Dollars(r.shortfall)) << r.income;
    }
    TRetireValuesTimePeriod p(&mgr);
    EXPECT_EQ(p.Shortfall(), Money());
    EXPECT_DOUBLE_EQ(p.PercentFunded(), 0);
    p.SetNeed(TClientSpouse::csClient, Dollars(1000));
    p.AddAccount(&a, RT::rartRequired, Dollars(400), Money(), Dollars(400), Money(), Dollars(10), Money());
    p.AddAccount(&a, RT::rartGuaranteedAdj, Dollars(100), Money(), Dollars(100), Money(), Dollars(20), Money());
    p.AddAccount(&a, RT::rartTransfer, Dollars(900), Money(), Dollars(900), Money(), Dollars(30), Money());
    EXPECT_EQ(p.Accounts().Count(), 1);
    EXPECT_EQ(p.BalanceByAccount(&a), Dollars(30));
    EXPECT_EQ(p.Shortfall(), Dollars(600));    // neither guaranteed adjustments nor transfers count
    EXPECT_DOUBLE_EQ(p.PercentFunded(), 50.0); // guaranteed adjustments do
    EXPECT_EQ(p.GrossIncome(), Dollars(1400));
    p.AddBalanceToAct(&a, Dollars(-100));
    EXPECT_EQ(p.BalanceByAccount(&a), Money());
    Payer b(&mgr);
    p.AddBalanceToAct(&b, Dollars(5));
    EXPECT_EQ(p.Accounts().Count(), 1);
    p.AverageValues(12);
    EXPECT_EQ(p.IncomeByAccount(&a, {RT::rartRequired}, {}, TRetireIncomeTaxType::rittAfterTax, false), Dollars(33.33));
    EXPECT_DOUBLE_EQ(p.Reciprocal(), 1.0 / 12);
    TRetireValuesTimePeriod q(&mgr);
    q.AddAccount(&a, RT::rartRequired, Dollars(100), Money(), Dollars(100), Money(), Money(), Money());
    q.AverageValues(0);
    EXPECT_EQ(q.GrossIncome(), Dollars(100));
    q.AverageValues(12);
    EXPECT_EQ(q.GrossIncome(), Dollars(8.33));
}

TEST(ResultPeriods, YearIndexesAndThePresentValueOfShortfalls)
{
    TRetireActMgr mgr;
    TRetireValuesMonthlyMonies months(&mgr, nullptr);
    for (qarn::core::DateTime d = EncodeDate(2030, 3, 31); d <= EncodeDate(2035, 6, 30); d = qarn::core::NextMonthLastDay(d, 1))
        months.Add(d, 1, TIncomeTimePeriods::itpBothRetired);
    months.UpdateAnnualIndexes();
    int s = -1, e = -1;
    months.GetIndexesForYear(2030, s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(0, 9));
    months.GetIndexesForYear(2032, s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(22, 33));
    months.GetIndexesForYear(2035, s, e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(months.Count() - 6, months.Count() - 1));
    EXPECT_EQ(months[0].Days(), 0);
    months.SetRetireRate(0);
    EXPECT_DOUBLE_EQ(months[0].MonthlyRate, 0);
    EXPECT_DOUBLE_EQ(months[5].MonthlyRate, 1.0);
    EXPECT_EQ(months.IndexOfDate(EncodeDate(2031, 1, 15)), -1);

    // A shortfall of 100.00 in period 2 only, growth 1.01 and 1.02 in periods 1 and 2.
    TRetireValuesMonthlyMonies three(&mgr, nullptr);
    for (int m = 1; m <= 3; ++m)
        three.Add(qarn::core::LastDayOfMonth(EncodeDate(2030, m, 1)), 1, TIncomeTimePeriods::itpBothRetired);
    three[1].MonthlyRate = 1.01;
    three[2].MonthlyRate = 1.02;
    three[2].SetNeed(TClientSpouse::csClient, Dollars(100));
    EXPECT_EQ(AddSavingsNeededAtRates(three, true), Dollars(97.07));
    EXPECT_EQ(three[0].NewSavingsBalance, Dollars(97.07));
    EXPECT_EQ(three[1].NewSavingsBalance, Dollars(98.04));
    EXPECT_EQ(three[2].NewSavingsBalance, Dollars(100.00));
    EXPECT_EQ(three[2].NewSavingsIncome, Dollars(100.00));
    EXPECT_EQ(three[1].NewSavingsIncome, Money());
    three[2].SetNeed(TClientSpouse::csClient, Money());
    EXPECT_EQ(AddSavingsNeededAtRates(three, true), Money());
}

TEST(SideFund, GrowthDepositsAndWithdrawals)
{
    TRetireActMgr mgr;
    TRetireSideFundAct fund(&mgr);
    Payer source(&mgr);
    fund.SetRetireROR(6);
    fund.Calculate();
    TRetireMonthContext m;
    m.Date = EncodeDate(2030, 1, 31);
    fund.BeginMonth(m);
    fund.DepositExcessIncome(&source, RT::rartRequired, Dollars(100), m.Date);
    fund.DepositExcessIncome(&source, RT::rartRMDRequirements, Dollars(50), m.Date);
    fund.DepositExcessIncome(&source, RT::rartRequired, Money(), m.Date);
    EXPECT_EQ(fund.Deposits().Count(), 2);
    EXPECT_EQ(fund.MonthlyValues().Last()->Balance(), Dollars(150));
    m.Date = EncodeDate(2030, 3, 3); // 31 days later
    m.Days = 31;
    Money taken;
    fund.ReRequestFunds(RT::rartRestrictedNeed, EncodeDate(2030, 1, 31), Dollars(50), 0, taken, nullptr);
    EXPECT_EQ(taken, Dollars(100));
    fund.BeginMonth(m);
    EXPECT_EQ(fund.MonthlyValues().Last()->Interest(), Dollars(0.50)); // 6% over 31 days on 100.00
    Money balance = Dollars(1);
    EXPECT_EQ(fund.ReRequestFunds(RT::rartRestrictedNeed, EncodeDate(2030, 2, 15), Dollars(10), 0, balance, nullptr), Money());
    EXPECT_EQ(balance, Money());
    EXPECT_EQ(fund.ReRequestFunds(RT::rartRestrictedNeed, m.Date, Dollars(1000), 0, balance, nullptr), Dollars(100.50));
    EXPECT_EQ(balance, Money());
    EXPECT_EQ(fund.ExcessDepositsFromAct(&source, TRetireMoneyType::rmtRetireAverage, {}, {}, m.Date), Dollars(150));
    EXPECT_EQ(fund.ExcessDepositsFromAct(&source, TRetireMoneyType::rmtMonthly, {}, {}, m.Date), Money());
    EXPECT_EQ(fund.ExcessDepositsFromAct(&source, TRetireMoneyType::rmtAnnualTotal, {RT::rartRequired}, {}, m.Date), Dollars(100));

    // Without growth the year-end release gives back exactly what is left.
    TRetireSideFundAct still(&mgr);
    still.Calculate();
    TRetireMonthContext j;
    j.Date = EncodeDate(2031, 1, 31);
    still.BeginMonth(j);
    still.DepositExcessIncome(&source, RT::rartRequired, Dollars(80), j.Date);
    TSideFundActAdjBalances back;
    still.RemoveYearDeposits(back);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Items(0).Balance, Dollars(80));
    EXPECT_EQ(still.MonthlyValues().Last()->Balance(), Money());
}

// After the first death the survivor still has the household's need: the survivor percent of both
// persons' pay, also when the survivor never earned any.
TEST(ResultPeriods, TheSurvivorsYearsCarryTheHouseholdsNeed)
{
    for (double spousePay : {0.0, 6000.0}) {
        ReferenceHousehold h;
        TRetireCalcs& c = *h.calcs;
        c.Client().SetRetireLifeExpectAgeData(80);
        c.Spouse().SetPayrollIncome(Dollars(spousePay));
        TRetireValuesMonthlyMonies& months = h.values().MonthlyValues();
        const qarn::core::DateTime clientDies = c.Client().RetireLifeExpectDate(), spouseDies = c.Spouse().RetireLifeExpectDate();
        int survivorMonths = 0;
        for (int i = 0; i < months.Count(); ++i) {
            TRetireValuesTimePeriod& m = months[i];
            if (m.Date() <= clientDies || m.Date() > spouseDies)
                continue;
            ++survivorMonths;
            const long double pay = c.Client().GetRetireMonthlyIncomeForDate(m.Date()).toExtended() +
                                    c.Spouse().GetRetireMonthlyIncomeForDate(m.Date()).toExtended();
            ASSERT_EQ(m.GetNeed(TClientSpouse::csClient), Money()) << spousePay;
            ASSERT_EQ(m.GetNeed(TClientSpouse::csSpouse), Cents(pay * 0.65L)) << spousePay << " " << i;
        }
        EXPECT_GT(survivorMonths, 60) << spousePay;
        // The survivor's years are measured against that need in the annual periods too.
        TRetireValuesTimePeriod* year = h.values().AnnualValues().ByYear(qarn::core::YearOf(clientDies) + 2);
        ASSERT_NE(year, nullptr);
        EXPECT_GT(year->TotalNeed(), Dollars(12 * 5000)) << spousePay;
    }
}
