// The person's pay: the paycheck history with raises both ways, FAS, raise rules and the income
// figures before and after retirement.
#include "core/clock.h"
#include "core/diagnostic_log.h"
#include "engine/person_income_history.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "support/engine_test_values.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::plans::TDBFASMethod;
using test::M;
using test::Today;

TEST(PersonIncomeHistory, RangeOfYearsFollowsEmploymentAndAge)
{
    Today t;
    struct Case {
        DateTime dob, doe;
        int firstYear, lastYear;
    } cases[] = {
        {EncodeDate(1986, 3, 1), EncodeDate(2010, 5, 1), 2005, 2076}, // aged 40: to birth year + 90
        {EncodeDate(1941, 1, 1), EncodeDate(1990, 5, 1), 1985, 2036}, // aged 85: to birth year + 95
        {EncodeDate(1986, 3, 1), EncodeDate(1949, 5, 1), 2025, 2076}, // employment out of range
        {EncodeDate(2000, 3, 1), EncodeDate(2002, 5, 1), 2001, 2090}, // never before the year after birth
    };
    for (const Case& c : cases) {
        TRetirePersonBase p;
        p.SetDOB(c.dob);
        p.SetDOE(c.doe);
        p.SetPayrollIncome(M(1000));
        const TPersonPaychecks& checks = p.IncomeHistory().Paychecks();
        ASSERT_GT(checks.Count(), 0);
        EXPECT_EQ(checks.Items(0).Year, c.firstYear);
        EXPECT_EQ(checks.Items(checks.Count() - 1).Year, c.lastYear);
        EXPECT_EQ(checks.Items(checks.Count() - 1).CheckNo, 12);
    }
}

TEST(PersonIncomeHistory, BiweeklyYearsRepeatTheirTemplateAndAgesAdvanceByDays)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1980, 7, 1));
    p.SetDOE(EncodeDate(2015, 1, 1));
    p.SetPayPerYear(26);
    const TPersonPaychecks& c = p.IncomeHistory().Paychecks();
    ASSERT_EQ(c.Count() % 26, 0);
    int firstOrdinary = -1;
    for (int i = 0; i < c.Count(); i += 26) {
        if (c.Items(i).LeapYear)
            continue;
        if (firstOrdinary < 0) {
            firstOrdinary = i;
            continue;
        }
        for (int k = 0; k < 26; ++k) {
            ASSERT_EQ(c.Items(i + k).Month, c.Items(firstOrdinary + k).Month);
            ASSERT_EQ(c.Items(i + k).Day, c.Items(firstOrdinary + k).Day);
            ASSERT_EQ(c.Items(i + k).CheckNo, k + 1);
        }
    }
    const TPersonPaycheck& a = c.Items(100);
    const TPersonPaycheck& b = c.Items(101);
    EXPECT_EQ(b.Days, b.Date.dayNumber() - a.Date.dayNumber());
    EXPECT_NEAR(b.Age - a.Age, b.Days / (b.LeapYear ? 366.0 : 365.0), 1e-5);
    const int before = p.IncomeHistory().BuildCount();
    p.IncomeHistory().Paychecks();
    p.SetFirstName("Pat");
    p.IncomeHistory().Paychecks();
    EXPECT_EQ(p.IncomeHistory().BuildCount(), before); // rebuilt only when a pay input changes
}

TEST(PersonIncomeHistory, RaisesApplyForwardAndUndoBackward)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1975, 2, 1));
    p.SetDOE(EncodeDate(2020, 1, 1));
    p.SetPayrollIncome(M(5000));
    p.SetRaises(3);
    const TPersonPaychecks& c = p.IncomeHistory().Paychecks();
    struct Case {
        DateTime date;
        double income;
    } cases[] = {
        {EncodeDate(2026, 6, 30), 5000},    {EncodeDate(2026, 12, 31), 5000},    {EncodeDate(2027, 1, 31), 5150},
        {EncodeDate(2028, 1, 31), 5304.50}, {EncodeDate(2026, 1, 31), 5000},     {EncodeDate(2025, 12, 31), 4854.37},
        {EncodeDate(2025, 1, 31), 4854.37}, {EncodeDate(2024, 12, 31), 4712.98},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.IncomeForDate(k.date), M(k.income)) << qarn::core::DateToInvariantString(k.date).toStdString();
    EXPECT_EQ(c.Items(c.IndexOfPriorDate(true, EncodeDate(2027, 1, 31))).Raise, 1.03);
    EXPECT_EQ(p.PaycheckIncomeForDate(EncodeDate(2015, 1, 1)), Money()); // before the first paycheck
    // Amounts move along the raise dates.
    EXPECT_EQ(p.RaiseAdjustedAmount(M(100), EncodeDate(2028, 2, 1)), M(106.09));
    EXPECT_EQ(p.RaiseAdjustedAmount(M(100), EncodeDate(2026, 1, 15)), M(97.09));
    EXPECT_EQ(p.RaiseAdjustedAmount(M(100), EncodeDate(2026, 12, 1)), M(100));
    const TPersonAnnualIncome* y2027 = p.IncomeHistory().Annual().ForYear(2027);
    ASSERT_NE(y2027, nullptr);
    EXPECT_EQ(y2027->Income, M(61800));
    EXPECT_EQ(p.IncomeHistory().AvgAnnualSalary(EncodeDate(2027, 1, 1), EncodeDate(2027, 12, 31)), M(61800));
    EXPECT_EQ(p.IncomeHistory().AvgAnnualSalary(EncodeDate(2027, 1, 2), EncodeDate(2027, 1, 20)), Money());
}

TEST(PersonIncomeHistory, DiagnosticLogGetsTheHistoryUnderPaycheckIncome)
{
    Today t;
    auto& log = qarn::core::DiagnosticLogger::instance();
    QStringList sent;
    log.setHook([&](const qarn::core::DiagnosticCategory& c, const QString& text) { sent << c.name + QLatin1Char('|') + text; });
    log.setEnabled(true);
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1975, 2, 1));
    p.SetDOE(EncodeDate(2020, 1, 1));
    p.SetPayrollIncome(M(5000));
    p.SetRaises(3);
    p.IncomeHistory().Paychecks();
    log.setEnabled(false);
    log.setHook({});
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("Paycheck Income|Income History"))) << sent.first().left(60).toStdString();
    EXPECT_TRUE(sent.first().contains(QStringLiteral("Date\tYear\tMonth\tDay\tDays\tCheckNo\tIncome")));
    // Every paycheck answers its own income by date, so there is no table of differences.
    for (const QString& s : sent)
        EXPECT_FALSE(s.contains(QStringLiteral("Income Differences")));
}

TEST(PersonIncomeHistory, FinalAverageSalaryMethodsAndCache)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1975, 2, 1));
    p.SetDOE(EncodeDate(2024, 1, 1)); // paychecks from 2019
    p.SetPayrollIncome(M(5000));
    p.SetRaises(3);
    TPersonIncomeHistory& h = p.IncomeHistory();
    const DateTime end = EncodeDate(2028, 12, 31);
    // Simple: the annual pay of the end paycheck and of one and two years earlier.
    const Money simple = h.FASFromPaychecks(TDBFASMethod::fasmSimple, 3, nullptr, {}, Money(), end);
    EXPECT_EQ(simple, M((5304.50 + 5150 + 5000) * 12 / 3));
    EXPECT_EQ(h.FASFromPaychecks(TDBFASMethod::fasmSimple, 15, nullptr, {}, Money(), end), Money()); // too few paychecks
    // Exact over 2 years with a 60,000 yearly cap: 2027 pays 61,800 (capped), 2028 pays 63,654.
    const auto cap = [](int) { return M(60000); };
    QStringList log;
    EXPECT_EQ(h.FASFromPaychecks(TDBFASMethod::fasmExact, 2, &log, cap, Money(), end), M(60000));
    EXPECT_EQ(log.size(), 25);
    EXPECT_EQ(log.front(), QStringLiteral("Date\tIncome\tBelow Cap\tAccum"));
    // The cache is keyed without the cap (the plan's cap is fixed per plan): the capped result answers.
    EXPECT_EQ(h.FASFromPaychecks(TDBFASMethod::fasmExact, 2, nullptr, {}, Money(), end), M(60000));
    h.ClearFASCache();
    EXPECT_EQ(h.FASFromPaychecks(TDBFASMethod::fasmExact, 2, nullptr, {}, Money(), end), M((61800 + 63654) / 2.0));
    const int cached = h.FASCacheCount();
    h.FASFromPaychecks(TDBFASMethod::fasmExact, 2, nullptr, {}, Money(), end);
    EXPECT_EQ(h.FASCacheCount(), cached);
    EXPECT_EQ(h.FASFromPaychecks(TDBFASMethod::fasmManual, 2, nullptr, {}, Money(), end), Money());
    h.ClearFASCache();
    EXPECT_EQ(h.FASCacheCount(), 0);
}

TEST(RetirePersonPay, InputLimitsAndRaiseRules)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1970, 1, 1));
    p.SetPayPerYear(26);
    p.SetRaiseCheckNo(0);
    EXPECT_EQ(p.RaiseCheckNo(), 1);
    p.SetRaiseCheckNo(30);
    EXPECT_EQ(p.RaiseCheckNo(), 26);
    p.SetPayPerYear(0);
    EXPECT_EQ(p.PayPerYear(), 1);
    p.SetPayPerYear(12);
    EXPECT_EQ(p.NextCheckNo(), 6); // 15 June: June's check comes next
    p.SetRaiseCheckNo(1);

    p.SetRaiseMethod(TPreRetireRaiseMethod::prrmEveryOtherYear);
    for (int y : {2020, 2025, 2026})
        EXPECT_FALSE(p.AllowRaiseForYear(y)) << y;
    EXPECT_NE(p.AllowRaiseForYear(2027), p.AllowRaiseForYear(2028));
    p.SetRaiseMethod(TPreRetireRaiseMethod::prrmWaitUntilDate);
    p.SetRaiseStartDate(EncodeDate(2029, 1, 15));
    EXPECT_FALSE(p.AllowRaiseForYear(2028));
    EXPECT_TRUE(p.AllowRaiseForYear(2030));
    EXPECT_TRUE(p.AllowRaiseForYear(2029)); // 15 January is not after the 31 January raise check
    EXPECT_FALSE(p.AllowRaiseForDate(EncodeDate(2029, 1, 14)));
}

TEST(RetirePersonPay, RetirementIncomes)
{
    Today t;
    TRetireActMgr mgr;
    TRetirePersonBase p(&mgr);
    p.SetDOB(EncodeDate(1965, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(6); // 30 June 2030
    p.SetPayPerYear(26);
    p.SetPayrollIncome(M(2000));
    EXPECT_EQ(p.RetireAnnualIncome(), M(52000));
    EXPECT_EQ(p.RetireMonthlyProratedIncome(), M(4333.33));
    EXPECT_EQ(p.RetireAnnualProratedIncome(), M(51999.96));

    p.SetPayPerYear(12);
    p.SetPayrollIncome(M(5000));
    p.SetRaises(3);
    p.SetRaiseCheckNo(6); // the raise point is the retirement month: no proration
    const Money atRetire = p.PaycheckIncomeForDate(p.RetireDate());
    EXPECT_EQ(p.RetireMonthlyProratedIncome(), atRetire);
    // Twelve checks back from June 2030: June's is raised, the eleven before it are not.
    EXPECT_EQ(p.RetireAnnualIncome(), atRetire + M(qarn::core::MoneyRound(atRetire.toDouble() / 1.03) * 11));
    p.SetRaiseCheckNo(1);
    const Money monthly = p.PaycheckIncomeForDate(p.RetireDate());
    EXPECT_EQ(p.RetireMonthlyProratedIncome(), M(qarn::core::MoneyRound((1 + 0.03 * (0.5 - 1.0 / 12)) * monthly.toDouble())));

    mgr.Settings().SetRetireCOLA(3);
    const Money base = p.RetireMonthlyProratedIncome();
    EXPECT_EQ(p.GetRetireMonthlyIncomeForDate(EncodeDate(2031, 6, 28)), base);
    EXPECT_EQ(p.GetRetireMonthlyIncomeForDate(EncodeDate(2031, 6, 29)), M(qarn::core::MoneyRound(base.toDouble() * 1.03)));
    EXPECT_EQ(p.AnnualIncomeForYear(2031), Money());
}

TEST(RetirePersonPay, IncomeSoFarAndByYear)
{
    Today t;
    TRetirePersonBase p;
    p.SetDOB(EncodeDate(1980, 1, 1));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(3);
    p.SetPayrollIncome(M(1000));
    p.SetDOE(EncodeDate(2026, 3, 10)); // hired this year: only pay dates from March on count
    EXPECT_DOUBLE_EQ(p.YTDIncome(), 3000);
    p.SetDOE(EncodeDate(2010, 3, 10));
    EXPECT_DOUBLE_EQ(p.YTDIncome(), 5000);
    p.SetRaises(10);
    p.SetRaiseCheckNo(3);
    EXPECT_DOUBLE_EQ(p.YTDIncome(), 2 * 909.09 + 3 * 1000);
    // 2027: January and February at this year's 1,000, then ten checks raised to 1,100.
    EXPECT_EQ(p.AnnualIncomeForYear(2027), M(2 * 1000 + 10 * 1100));
    EXPECT_DOUBLE_EQ(p.CalendarIncomeAfterDate(EncodeDate(2027, 11, 15)), 2 * 1100);
    // The retirement year pays January to March, raising at the third check.
    const Money jan2045 = p.PaycheckIncomeForDate(EncodeDate(2045, 1, 31));
    EXPECT_EQ(p.AnnualIncomeForYear(2045), jan2045 * 2.0L + M(qarn::core::MoneyRound(jan2045.toDouble() * 1.1)));
    EXPECT_EQ(p.NumPaychecksLastWorkYear(), 3);
    EXPECT_EQ(p.PaychecksUntilRetire(), 3 + 12 * (2045 - 2026) - 6 + 1);
}
