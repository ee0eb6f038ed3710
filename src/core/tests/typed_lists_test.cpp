// Integer, floating and date lists, payment schedules, the change notifier and the groups list.
#include "core/date_time_list.h"
#include "core/double_list.h"
#include "core/integer_list.h"
#include "core/notify_event_mgr.h"
#include "core/qarn_groups.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {
DateTime ListDate(int y, int m, int d) { return EncodeDate(y, m, d); }

std::vector<DateTime> datesOf(const TDateTimeList& list)
{
    std::vector<DateTime> dates;
    for (int i = 0; i < list.Count(); ++i)
        dates.push_back(list[i]);
    return dates;
}
} // namespace

TEST(IntegerList, DuplicatesSortingAndCommaText)
{
    TIntegerList list(false);
    EXPECT_EQ(list.Add(3), 0);
    EXPECT_EQ(list.Add(1), 1);
    EXPECT_EQ(list.Add(3), 0);
    EXPECT_EQ(list.Add(2), 2);
    EXPECT_EQ(list.IDArray(), (TIntegerArray{3, 1, 2}));
    list.SetSorted(true);
    EXPECT_EQ(list.CommaText(), QStringLiteral("1, 2, 3"));
    EXPECT_EQ(list.Add(0), 3); // the append position, before sorting
    EXPECT_EQ(list.IDArray(), (TIntegerArray{0, 1, 2, 3}));
    EXPECT_EQ(list.Min(), 0);
    EXPECT_EQ(list.Max(), 3);
    EXPECT_EQ(list.AddItemValues(-5, 100), 6);
    EXPECT_EQ(list.AddItemValues(3, 1), 0);

    list.SetCommaText(QStringLiteral("4,x, 5,-999999999"));
    EXPECT_EQ(list.IDArray(), (TIntegerArray{4, 5}));
    TIntegerList empty;
    EXPECT_EQ(empty.CommaText(), QString());
    EXPECT_EQ(empty.Min(), 0);
}

TEST(IntegerList, UpdatesDeferSortingAndDuplicatesCanBeRemoved)
{
    TIntegerList list(true);
    list.SetAllowDuplicates(true);
    list.BeginUpdate();
    for (int v : {5, 2, 5, 9, 2})
        list.Add(v);
    EXPECT_EQ(list.IDArray(), (TIntegerArray{5, 2, 5, 9, 2}));
    list.EndUpdate();
    EXPECT_EQ(list.IDArray(), (TIntegerArray{2, 2, 5, 5, 9}));
    list.SetAllowDuplicates(false);
    EXPECT_EQ(list.IDArray(), (TIntegerArray{2, 5, 9}));
    list.EndUpdate(); // never below zero
    list.Add(1);
    EXPECT_EQ(list[0], 1);
    list.Assign(list);
    EXPECT_EQ(list.Count(), 4);
}

TEST(IntegerList, ArraysDiffer)
{
    struct Case {
        TIntegerArray a, b;
        bool differ;
    } cases[] = {
        {{1, 2, 3}, {3, 2, 1}, false}, {{1, 1, 2}, {1, 2, 3}, true}, {{1, 2}, {1, 2, 2}, true}, {{}, {}, false},
        {{1, 1, 2}, {2, 1, 2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerArraysDiffer(c.a, c.b), c.differ);
}

TEST(DoubleList, DuplicateRulesAndTexts)
{
    TDoubleList list;
    for (double v : {1.5, 2.0, 3.25})
        list.Add(v);
    EXPECT_EQ(list.GetCommaText(), QStringLiteral("1.5,2,3.25"));
    EXPECT_EQ(list.GetCommaText(QStringLiteral("%.2f")), QStringLiteral("1.50,2.00,3.25"));
    EXPECT_EQ(list.TrimmedCommaText(1), QStringLiteral("1.5,2,3.3"));
    EXPECT_DOUBLE_EQ(list.Sum(), 6.75);
    EXPECT_EQ(list.IndexOf(2.00005, 0.0001), 1);
    EXPECT_EQ(list.IndexOf(2.00005), -1);

    list.SetDuplicates(Duplicates::dupIgnore);
    EXPECT_EQ(list.Add(2.0), 1);
    EXPECT_EQ(list.Count(), 3);
    list.SetDuplicates(Duplicates::dupError);
    try {
        list.Add(2.0);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Value already exists in list (2.00)"));
    }
    list.SetDuplicates(Duplicates::dupIgnore);
    TDoubleClass* zero = list.Add();
    EXPECT_EQ(list.Add(), zero);
    list.SetSorted(true);
    EXPECT_EQ(list[0], 0.0);

    list.SetCommaText(QStringLiteral("3.5,\"1.25\",2"));
    EXPECT_EQ(list.GetCommaText(), QStringLiteral("1.25,2,3.5"));
    EXPECT_THROW(list.SetCommaText(QStringLiteral("1,abc")), EConvertError);
}

TEST(DateTimeList, DaysFromThePreviousItemAndDuplicates)
{
    TDateTimeList list;
    list.Add(ListDate(2024, 1, 31));
    list.Add(ListDate(2024, 3, 1));
    list.Add(ListDate(2024, 1, 31));
    EXPECT_EQ(list.Items(0)->Days(), 0);
    EXPECT_EQ(list.Items(1)->Days(), 30);
    EXPECT_EQ(list.Items(2)->Days(), -30);
    list.RemoveDuplicates();
    EXPECT_EQ(list.Count(), 2);
    list.SetDuplicates(Duplicates::dupError);
    try {
        list.Add(ListDate(2024, 3, 1));
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Value already exists in list (3/1/2024)"));
    }
    TDateTimeClass leapDay(ListDate(2024, 2, 29));
    EXPECT_EQ(leapDay.DateForYear(2023), ListDate(2023, 2, 28));
    EXPECT_TRUE(leapDay.LeapYear());
}

TEST(DateTimeList, GenericSchedules)
{
    TDateTimeList monthly;
    monthly.CreateGenericYearSchedule(12, false);
    EXPECT_TRUE(monthly.GenericYear());
    EXPECT_EQ(monthly.Count(), 12);
    EXPECT_EQ(monthly.GetNextDate(ListDate(2024, 2, 15)), ListDate(2024, 2, 29));
    EXPECT_EQ(monthly.GetNextDate(ListDate(2024, 2, 28)), ListDate(2024, 2, 29));
    EXPECT_EQ(monthly.GetNextDate(ListDate(2023, 12, 31)), ListDate(2024, 1, 31));
    EXPECT_EQ(monthly.GetPriorDate(ListDate(2024, 3, 15)), ListDate(2024, 2, 29));
    EXPECT_EQ(monthly.GetPriorDate(ListDate(2024, 1, 15)), ListDate(2023, 12, 31));

    TDateTimeList semiMonthly;
    semiMonthly.CreateGenericYearSchedule(24, false);
    EXPECT_EQ(semiMonthly.DateNoInYear(ListDate(2023, 3, 20)), 5);
    EXPECT_EQ(semiMonthly.DateNoInYear(ListDate(2024, 3, 20)), 5);

    TDateTimeList bimonthly;
    bimonthly.CreateGenericYearSchedule(6, false);
    EXPECT_EQ(bimonthly.GetNextDate(ListDate(2023, 12, 31)), ListDate(2024, 2, 29));

    TDateTimeList quarterly;
    quarterly.CreateGenericYearSchedule(4, true);
    EXPECT_EQ(datesOf(quarterly),
              (std::vector<DateTime>{ListDate(2000, 3, 31), ListDate(2000, 6, 30), ListDate(2000, 9, 30), ListDate(2000, 12, 31)}));

    TDateTimeList biweekly;
    biweekly.CreateGenericYearSchedule(26, false);
    ASSERT_EQ(biweekly.Count(), 26);
    EXPECT_EQ(biweekly[25], ListDate(1900, 12, 31));
    EXPECT_EQ(biweekly.Items(0)->NumInYear(), 1);
    int number = 0;
    biweekly.GetNextDate(ListDate(2023, 12, 30), &number);
    EXPECT_EQ(number, 26);

    TDateTimeList none;
    none.CreateGenericYearSchedule(0, false);
    EXPECT_FALSE(none.GenericYear());
    EXPECT_EQ(none.GetNextDate(ListDate(2024, 1, 1)).serial(), -1.0);
}

TEST(DateTimeList, GeneratedDateLists)
{
    TDateTimeList list;
    list.GenerateDateList(12, ListDate(2023, 1, 15), ListDate(2023, 4, 30), false);
    EXPECT_EQ(datesOf(list), (std::vector<DateTime>{ListDate(2023, 1, 15), ListDate(2023, 1, 31), ListDate(2023, 2, 28),
                                                    ListDate(2023, 3, 31), ListDate(2023, 4, 30)}));
    list.GenerateDateList(12, ListDate(2023, 11, 30), ListDate(2024, 3, 31), true);
    EXPECT_EQ(datesOf(list), (std::vector<DateTime>{ListDate(2023, 11, 30), ListDate(2023, 12, 31), ListDate(2024, 1, 31),
                                                    ListDate(2024, 2, 29), ListDate(2024, 3, 31)}));
    EXPECT_EQ(list.Items(1)->NumInYear(), 12);
    EXPECT_EQ(list.Items(3)->NumInYear(), 2);
    EXPECT_EQ(list.DateNoInYear(ListDate(2024, 2, 29)), 2);
    EXPECT_EQ(list.GetNextDate(ListDate(2024, 1, 31)), ListDate(2024, 2, 29));
    EXPECT_EQ(list.GetNextDate(ListDate(2024, 3, 31)).serial(), -1.0);
    EXPECT_EQ(list.GetPriorDate(ListDate(2023, 11, 30)).serial(), -1.0);
}

namespace {
struct Listener {
    int calls = 0;
    void* lastSender = nullptr;
    void changed(void* sender)
    {
        ++calls;
        lastSender = sender;
    }
    void other(void*) { calls += 100; }
};
} // namespace

TEST(NotifyEventMgr, RegistrationsAndUpdateBrackets)
{
    TNotifyEventMgr mgr;
    Listener a, b;
    mgr.RegisterMethod(NotifyEvent(&a, &Listener::changed));
    mgr.RegisterMethod(NotifyEvent(&a, &Listener::changed));
    mgr.RegisterMethod(NotifyEvent(&b, &Listener::changed));
    EXPECT_EQ(mgr.Count(), 2);
    int sender = 0;
    mgr.BeginUpdate();
    mgr.CallEvent(&sender);
    mgr.CallEvent(&sender);
    EXPECT_EQ(a.calls, 0);
    mgr.EndUpdate(&sender);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.lastSender, &sender);
    mgr.BeginUpdate();
    mgr.EndUpdate(&sender);
    EXPECT_EQ(a.calls, 1);

    mgr.RegisterMethod(NotifyEvent(&a, &Listener::other));
    EXPECT_EQ(mgr.Count(), 3);
    mgr.UnregisterMethod(NotifyEvent(&a, &Listener::changed));
    mgr.CallEvent(nullptr);
    EXPECT_EQ(a.calls, 101);
    mgr.UnregisterObj(&a);
    EXPECT_EQ(mgr.Count(), 1);

    // A handler that unregisters during the call does not cut the running call short.
    TNotifyEventMgr selfRemoving;
    int later = 0;
    selfRemoving.RegisterMethod(NotifyEvent("first", &later, [&](void*) { selfRemoving.UnregisterObj(&b); }));
    selfRemoving.RegisterMethod(NotifyEvent(&b, &Listener::changed));
    selfRemoving.CallEvent(nullptr);
    EXPECT_EQ(b.calls, 3);
    EXPECT_EQ(selfRemoving.Count(), 1);
}

TEST(QARNGroups, SortByNameIgnoringCase)
{
    TQARNGroups groups;
    groups.Add(1, ListDate(2024, 1, 1), QStringLiteral("beta"));
    groups.Add(2, ListDate(2024, 1, 1), QStringLiteral("Alpha"));
    groups.Add(3, ListDate(2024, 1, 1), QStringLiteral("alpha"));
    groups.SortByName();
    EXPECT_EQ(groups.Items(0)->ID(), 2);
    EXPECT_EQ(groups.Items(1)->ID(), 3);
    EXPECT_EQ(groups.Items(2)->Name(), QStringLiteral("beta"));
}
