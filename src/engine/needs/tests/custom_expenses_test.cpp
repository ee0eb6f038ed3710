// Extra expenses of retirement: when each falls, how it grows, how it reads, and the stored items.
#include "engine/needs/custom_expenses.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/mem_ini.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
struct ExpensesHousehold {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TRetireCustomExpenses expenses{&mgr};
    ExpensesHousehold()
    {
        client.SetDOB(EncodeDate(1965, 1, 15));
        client.SetRetireAgeInt(65);
        client.SetRetireMonth(1);
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
    Money at(TRetireCustomExpense& e, int y, int m, TCustomExpenseTaxTypeSet types = {})
    {
        TRetireIncomeNeed month;
        month.Initialize(qarn::core::LastDayOfMonth(EncodeDate(y, m, 1)), 1, TIncomeTimePeriods::itpBothRetired);
        return e.ExpenseForDate(month, types);
    }
};
TSpecialExpenseItem Item(TSpecialExpenseFreq aFreq, TSpecialExpenseStartMethod aStart, double aStartValue, TSpecialExpenseEndMethod aEnd,
                         double aEndValue, double aValue, double aCOLA)
{
    TSpecialExpenseItem i;
    i.ID = 7;
    i.Name = QStringLiteral("Travel");
    i.Freq = aFreq;
    i.StartMethod = aStart;
    i.StartDate = qarn::core::DateTime(aStartValue);
    i.StartAge = aStartValue;
    i.EndMethod = aEnd;
    i.EndMonths = static_cast<int>(aEndValue);
    i.EndYears = aEndValue;
    i.Value = Money::fromDouble(aValue);
    i.COLA = aCOLA;
    return i;
}
} // namespace

TEST(CustomExpenses, WhenEachExpenseFallsAndHowItGrows)
{
    ExpensesHousehold h;
    using F = TSpecialExpenseFreq;
    using S = TSpecialExpenseStartMethod;
    using E = TSpecialExpenseEndMethod;
    const double start = EncodeDate(2027, 3, 31).serial();
    TRetireCustomExpense& monthly = h.expenses.Add(Item(F::sefMonthly, S::resmDate, start, E::seemNumYears, 10, 100, 3));
    EXPECT_EQ(h.at(monthly, 2027, 5), Money::fromUnits(100)); // still the first year from today
    EXPECT_EQ(h.at(monthly, 2027, 6), Money::fromUnits(103));
    EXPECT_EQ(h.at(monthly, 2027, 2), Money()); // before its start
    EXPECT_EQ(h.at(monthly, 2028, 7), Money::fromDouble(106.09));
    EXPECT_EQ(monthly.EndDate(), EncodeDate(2037, 2, 28));
    EXPECT_EQ(h.at(monthly, 2027, 5, {TCustomExpenseTaxType::cettNotTaxed}), Money());
    TRetireCustomExpense& annual = h.expenses.Add(Item(F::sefAnnaully, S::resmDate, start, E::seemNumYears, 5, 1200, 0));
    EXPECT_EQ(h.at(annual, 2029, 3), Money::fromUnits(1200));
    EXPECT_EQ(h.at(annual, 2029, 4), Money());
    TRetireCustomExpense& lump = h.expenses.Add(Item(F::sefLumpSum, S::resmDate, start, E::seemNumYears, 5, 5000, 0));
    EXPECT_EQ(h.at(lump, 2027, 3), Money::fromUnits(5000));
    EXPECT_EQ(h.at(lump, 2027, 4), Money());
    TRetireCustomExpense& months42 = h.expenses.Add(
        Item(F::sefMonthly, S::resmDate, EncodeDate(2025, 1, 31).serial(), E::seemmMonths, 42, 10, 0));
    EXPECT_EQ(months42.EndDate(), EncodeDate(2028, 6, 30));
    lump.SetActive(false);
    EXPECT_EQ(h.at(lump, 2027, 3), Money());
    TRetireCustomExpenseItems items;
    TRetireIncomeNeed march;
    march.Initialize(EncodeDate(2029, 3, 31), 1, TIncomeTimePeriods::itpBothRetired);
    h.expenses.ExpensesForDates(march, items);
    EXPECT_EQ(items.GetByID(7), Money::fromUnits(1200) + Money::fromDouble(106.09));
    EXPECT_EQ(
        monthly.Description(false),
        QStringLiteral(
            "Travel: Starting on Mar, 2027 a monthly expense of $100 which continues for 10 years. The value will increase by 3% annually."));
}

TEST(SpecialExpenses, ExamplesNamesErrorsAndStorage)
{
    ExpensesHousehold h;
    TSpecialExpenseItems items(&h.client, nullptr);
    qarn::core::MemIni ini;
    items.LoadFromINIFile(true, QStringLiteral("Special"), ini);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Items(0).Name, QStringLiteral("Nursing Home"));
    EXPECT_FALSE(items.Items(1).Active);
    EXPECT_EQ(items.Items(2).ID, -3);
    while (items.Count() > 0)
        items.Delete(0);
    items.SaveToINIFile(QStringLiteral("Special"), ini);
    items.LoadFromINIFile(true, QStringLiteral("Special"), ini);
    EXPECT_EQ(items.Count(), 0);
    TSpecialExpenseItem& a = items.Add();
    a.Name = QStringLiteral("Travel");
    items.Add().Name = QStringLiteral("Travel #1");
    EXPECT_EQ(items.GetNewName(QStringLiteral("Travel")), QStringLiteral("Travel #2"));
    EXPECT_EQ(items.GetNewName(QString()), QStringLiteral("Special Expense #1"));
    a.EndMethod = TSpecialExpenseEndMethod::seemFirstDeceased;
    a.StartAge = 39.99;
    qarn::core::TBadDataMsgs msgs;
    a.GetErrors(false, msgs);
    ASSERT_EQ(msgs.Count(), 1);
    EXPECT_EQ(
        msgs.Items(0).Description(),
        QStringLiteral(
            "Special Expense \"Travel\" has the following errors:  #1) Age (39.99) for Start Method is not a valid value (should be between 40 and 120). #2) End Method requires spouse but there is no spouse."));
    a.StartAge = 40;
    a.EndMethod = TSpecialExpenseEndMethod::seemNumYears;
    a.Value = Money::fromUnits(250);
    items.SaveToINIFile(QStringLiteral("S"), ini);
    TSpecialExpenseItems back(&h.client, nullptr);
    back.LoadFromINIFile(true, QStringLiteral("S"), ini);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0).Value, Money::fromUnits(250));
    EXPECT_DOUBLE_EQ(back.Items(0).StartAge, 40);
}
