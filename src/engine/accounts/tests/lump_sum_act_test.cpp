// A lump sum: the event date of each trigger, the clamped trigger value, growth to the event, the
// errors of an event outside retirement, the one month it pays and the list's fresh names.
#include "engine/accounts/lump_sum_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/money_literal.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
using qarn::core::M;
DateTime monthEnd(int y, int m) { return qarn::core::LastDayOfMonth(EncodeDate(y, m, 1)); }

struct LumpSumHousehold {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TLumpSumActs acts{&mgr};
    LumpSumHousehold()
    {
        client.SetDOB(EncodeDate(1966, 3, 15));
        client.SetRetireAgeInt(64);
        client.SetRetireMonth(3); // 31 March 2030
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
    TLumpSumAct& add(int aTrigger, double aValue, double aGrowth = 0, double aAmount = 100)
    {
        TLumpSumAct& a = acts.AddAct(acts.Count() + 1);
        a.SetTrigger(aTrigger);
        a.SetTriggerValue(aValue);
        a.SetGrowth(aGrowth);
        a.SetDistValue(M(aAmount));
        return a;
    }
};
} // namespace

TEST(LumpSum, EventDateOfEachTrigger)
{
    LumpSumHousehold h;
    struct Row {
        int trigger;
        double value;
        DateTime expected;
    } rows[] = {
        {0, 70, monthEnd(2036, 3)},
        {1, EncodeDate(2031, 7, 4).serial(), monthEnd(2031, 7)},
        // Zero years after retirement is the month after the retirement month.
        {2, 0, monthEnd(2030, 4)},
        {2, 2, monthEnd(2032, 3)},
        {3, 0, monthEnd(2056, 3)},
    };
    for (const Row& r : rows) {
        TLumpSumAct& a = h.add(r.trigger, r.value);
        EXPECT_EQ(a.DistStartDate(), r.expected) << "trigger " << r.trigger;
        EXPECT_EQ(a.DistRequestEndDate(), r.expected);
    }
}

TEST(LumpSum, TriggerValuesAreClampedToTheTriggersRange)
{
    LumpSumHousehold h;
    TLumpSumAct& a = h.add(0, 30);
    EXPECT_DOUBLE_EQ(a.TriggerValue(), 40);
    a.SetTrigger(1);
    a.SetTriggerValue(EncodeDate(2005, 1, 1).serial());
    EXPECT_DOUBLE_EQ(a.TriggerValue(), 40179);
    a.SetTriggerValue(100000);
    EXPECT_DOUBLE_EQ(a.TriggerValue(), 73050);
    // A new trigger clamps nothing by itself; the next value is clamped to its range.
    a.SetTrigger(3);
    EXPECT_DOUBLE_EQ(a.TriggerValue(), 73050);
    a.SetTriggerValue(5);
    EXPECT_DOUBLE_EQ(a.TriggerValue(), 0);
    EXPECT_EQ(a.TriggerValueText(), QStringLiteral("N/A"));
    EXPECT_EQ(h.add(0, 70.5).TriggerValueText(), QStringLiteral("70.5"));
}

TEST(LumpSum, GrowsToTheEventAndPaysInItsMonthOnly)
{
    LumpSumHousehold h;
    // Two 1 January dates between today and the event (2027 and 2028): 100 x 1.03^2.
    TLumpSumAct& grown = h.add(1, EncodeDate(2028, 5, 1).serial(), 3);
    EXPECT_EQ(grown.Value(), M(106.09));
    // A past event keeps the entered amount.
    TLumpSumAct& past = h.add(1, EncodeDate(2020, 5, 1).serial(), 3);
    EXPECT_EQ(past.Value(), M(100));
    // A growth that leaves the money range pays nothing and warns once.
    TLumpSumAct& huge = h.add(0, 80, 1000, 1e9);
    EXPECT_EQ(huge.Value(), Money());
    EXPECT_TRUE(huge.RangeWarned());
    EXPECT_EQ(huge.Errors().Count(), 1);

    TLumpSumAct& a = h.add(2, 1, 0, 5000);
    const DateTime event = monthEnd(2031, 3);
    ASSERT_EQ(a.DistStartDate(), event);
    TRetireMonthContext month;
    month.Date = monthEnd(2031, 2);
    a.BeginMonth(month);
    double taxable = 1;
    EXPECT_EQ(a.RequestFunds(month, taxable), Money());
    month.Date = event;
    a.BeginMonth(month);
    EXPECT_EQ(a.RequestFunds(month, taxable), M(5000));
    EXPECT_DOUBLE_EQ(taxable, 0);
    ASSERT_EQ(a.MonthlyValues().Count(), 1);
    EXPECT_EQ(a.MonthlyValues().Last()->TotalDist(), M(5000));
    EXPECT_FALSE(h.acts.MonthsOutOfStep());
}

TEST(LumpSum, EventsOutsideRetirementAreFlaggedOrMoved)
{
    LumpSumHousehold h;
    TLumpSumAct& early = h.add(0, 60);
    early.Calculate();
    ASSERT_EQ(early.Errors().Count(), 1);
    EXPECT_EQ(early.Errors().Items(0).Msg,
              QStringLiteral("Lump sum distribution occurs prior to the start of retirement and is not taken into consideration"));
    TLumpSumAct& moved = h.add(0, 60);
    moved.SetMovePreRetireEventToStart(true);
    EXPECT_EQ(moved.DistStartDate(), monthEnd(2030, 3));
    EXPECT_EQ(moved.Errors().Count(), 0);
    TLumpSumAct& late = h.add(1, EncodeDate(2070, 1, 1).serial());
    late.Calculate();
    ASSERT_EQ(late.Errors().Count(), 1);
    EXPECT_EQ(late.Errors().Items(0).Msg,
              QStringLiteral("Lump sum distribution occurs after retirement and is not taken into consideration"));
}

TEST(LumpSum, FreshNamesSkipNamesInUse)
{
    LumpSumHousehold h;
    EXPECT_EQ(h.acts.AddAct(1).Name(), QStringLiteral("New Lump Sum Account #1"));
    EXPECT_EQ(h.acts.AddAct(2).Name(), QStringLiteral("New Lump Sum Account #2"));
    h.acts.RemoveByID(1);
    h.acts.Items(0)->SetName(QStringLiteral("new lump sum account #2"));
    EXPECT_EQ(h.acts.AddAct(3).Name(), QStringLiteral("New Lump Sum Account #3"));
    TLumpSumActs copy{&h.mgr};
    copy.Assign(h.acts);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Items(1)->ActID(), 3);
    EXPECT_DOUBLE_EQ(copy.Items(1)->TriggerValue(), 70);
}
