// Contribution configuration: scheduled changes, their stored text, automatic increases and the
// paycheck's elective contribution.
#include "core/clock.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/custom_contrib_config.h"
#include "engine/max_contrib_mgr.h"
#include "engine/retire_person_base.h"
#include "support/engine_test_values.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::M;
using test::Today;
namespace plans = qarn::plans;

TEST(CalcContributionValue, ElectiveContributionCases)
{
    TMaxContribMgr biweekly;
    biweekly.SetContribPerYear(26);
    EXPECT_EQ(biweekly.GetContrib(M(23000), 1), M(884.61));
    EXPECT_EQ(biweekly.GetContrib(M(23000), 0.5), M(442.30));

    TCashContribDepositInc pct, val, capped;
    pct.SetMethod(TSavingsActDepIncMethod::sadimIncContribPercent);
    pct.SetIncPercentage(10);
    pct.SetIncYears(3);
    pct.SetIncDate(EncodeDate(2020, 1, 1));
    val.SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    val.SetIncDollar(M(25));
    val.SetIncPercent(1);
    val.SetIncLimitMethod(TSavingsActIncLimiitMethod::saditMaxIncrease);
    val.SetMaxIncValue(30);
    val.SetIncDate(EncodeDate(2020, 7, 1));
    capped.Assign(val);
    capped.SetHasMaxContrib(true);
    capped.SetMaxContrib(120);

    const DateTime base = EncodeDate(2021, 6, 1);
    const DateTime date = EncodeDate(2026, 3, 1); // five 1 Januaries and five 1 Julys
    using DM = TRetireActDepMethod;
    struct Case {
        DM method;
        double percent, dollar;
        const TCashContribDepositInc* inc;
        double percentOfMax, other;
        double expected;
    } cases[] = {
        {DM::radmPercentOfPay, 6, 0, &pct, 0, 0, 79.86},     // 6 x 1.1^3 = 7.986 % of 1,000.00
        {DM::radmPercentOfPay, 95, 0, nullptr, 0, 0, 900},   // at most 90 %
        {DM::radmPercentOfPay, 5, 0, &val, 0, 0, 100},       // 5 + 5 x 1 points, within 30
        {DM::radmDollar, 0, 100, &val, 0, 0, 130},           // 100 + 5 x 25, limited to 100 + 30
        {DM::radmDollar, 0, 100, &capped, 0, 0, 120},        // capped at 120
        {DM::radmDollar, 0, 100.005, nullptr, 0, 0, 100.00}, // dollars to the cent (half to even)
        {DM::radmMaximum, 0, 0, nullptr, 100, 84.61, 800},   // the paycheck's share less other deposits
        {DM::radmMaximum, 0, 0, nullptr, 100, 900, 0},       // never below 0
        {DM::radmMaximum, 0, 0, nullptr, 50, 900, 442.30},   // a part of the maximum ignores others
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCalcContributionValue::CalcElectiveContribValue(date, base, M(23000), M(1000), M(c.other), c.method, c.percent,
                                                                   M(c.dollar), c.inc, c.percentOfMax, biweekly),
                  M(c.expected))
            << static_cast<int>(c.method) << " " << c.expected;
    EXPECT_THROW(
        TCalcContributionValue::CalcElectiveContribValue(date, base, M(1), M(1), M(0), static_cast<DM>(7), 0, M(0), nullptr, 0, biweekly),
        qarn::core::EQARNError);
}

TEST(CashContribDepositInc, WhenAnIncreaseApplies)
{
    TCashContribDepositInc inc;
    int changes = 0;
    inc.OnChange = [&] { ++changes; };
    using DM = TRetireActDepMethod;
    EXPECT_FALSE(inc.HasDepositIncrease(3, DM::radmPercentOfPay, 5, nullptr)); // no method
    inc.SetMethod(TSavingsActDepIncMethod::sadimIncContribValue);
    EXPECT_TRUE(inc.HasDepositIncrease(3, DM::radmPercentOfPay, 5, nullptr)); // raises grow a percent
    EXPECT_FALSE(inc.HasDepositIncrease(0, DM::radmPercentOfPay, 5, nullptr));
    inc.SetIncPercent(1);
    inc.SetIncYears(2);
    EXPECT_TRUE(inc.HasDepositIncrease(0, DM::radmPercentOfPay, 5, nullptr));
    EXPECT_FALSE(inc.HasDepositIncrease(3, DM::radmDollar, 5, nullptr)); // no dollar increase set
    EXPECT_FALSE(inc.HasDepositIncrease(3, DM::radmMaximum, 5, nullptr));
    inc.SetIncDate(EncodeDate(2026, 4, 9));
    EXPECT_EQ(inc.IncMonth(), 4);
    EXPECT_EQ(inc.IncDay(), 9);
    EXPECT_EQ(changes, 4);
    inc.SetIncPercent(1.00001);
    EXPECT_EQ(changes, 4);
    TCashContribDepositInc copy;
    copy.Assign(inc);
    EXPECT_TRUE(copy.Equals(inc));
    copy.Clear();
    EXPECT_FALSE(copy.Equals(inc));
}

TEST(CustomContribConfig, EventsSortKeysAndStoredText)
{
    Today t;
    TRetirePersonBase person;
    person.SetDOB(EncodeDate(1980, 6, 15));
    int changes = 0;
    TCustomContribConfig cfg(&person, [&] { ++changes; });
    cfg.SetChangeEventType(plans::ccetDate);
    TContribChangeEvent& first = cfg.Events().Add(); // default: a year after today
    EXPECT_EQ(first.Date(), EncodeDate(2027, 6, 15));
    EXPECT_NEAR(first.Age(), 47, 1e-9);
    EXPECT_EQ(first.CalendarYear(), 2027);
    TContribChangeEvent& second = cfg.Events().Add(); // a year after the latest event
    EXPECT_EQ(second.Date(), EncodeDate(2028, 6, 15));
    second.SetDate(EncodeDate(2027, 6, 15));
    second.SetAlwaysFirst(true);
    cfg.Events().Sort();
    cfg.Events().Items(0).SetPercentContrib(4);
    EXPECT_EQ(cfg.Events().GetEventForDate(EncodeDate(2027, 6, 15))->AlwaysFirst(), true);
    EXPECT_EQ(cfg.Events().GetEventForDate(EncodeDate(2027, 6, 14)), nullptr);
    EXPECT_GT(changes, 0);

    // Changing the key type keeps every event on its date.
    cfg.SetChangeEventType(plans::ccetAge);
    EXPECT_EQ(cfg.Events().Items(0).Date(), EncodeDate(2027, 6, 15));
    cfg.UpdateValues();
    EXPECT_EQ(cfg.Events().Items(0).Date(), EncodeDate(2027, 6, 15));

    QString text;
    cfg.Events().SaveToString(plans::ccetAge, text);
    TCustomContribConfig loaded(&person);
    loaded.Events().LoadFromString(TRetireActDepMethod::radmDollar, plans::ccetAge, text);
    ASSERT_EQ(loaded.Events().Count(), 2);
    EXPECT_FALSE(loaded.Events().ListsDiffer(cfg.Events()));
    EXPECT_EQ(loaded.Events().Items(0).Date(), EncodeDate(2027, 6, 15));
    EXPECT_EQ(loaded.Events().Items(1).PercentContrib(), 4);
}

TEST(CustomContribConfig, LoadingSkipsMalformedItems)
{
    Today t;
    TCustomContribConfig cfg(nullptr);
    const QString text = QStringLiteral("[Main]\nCount=5\n"
                                        "[Item_0]\nDate=47000\nContribMethod=0\n"            // percent without Percent: dropped
                                        "[Item_1]\nDate=47100\nMethod=1\nPercent=-1\n"       // Method=1: the maximum
                                        "[Item_2]\nDate=47200\nContribMethod=5\nPercent=3\n" // unknown method: dropped
                                        "[Item_3]\nContribMethod=1\nDollar=50\n"             // no key: dropped
                                        "[Item_4]\nDate=47300\nMethod=0\nPercent=6\n");      // the account's method
    cfg.Events().LoadFromString(TRetireActDepMethod::radmPercentOfPay, plans::ccetDate, text);
    ASSERT_EQ(cfg.Events().Count(), 2);
    EXPECT_EQ(cfg.Events().Items(0).ContribMethod(), TRetireActDepMethod::radmMaximum);
    EXPECT_EQ(cfg.Events().Items(1).ContribMethod(), TRetireActDepMethod::radmPercentOfPay);
    EXPECT_EQ(cfg.Events().Items(1).PercentContrib(), 6);
    EXPECT_FALSE(cfg.Events().Loading());
    EXPECT_TRUE(cfg.Events().UsesContribMethod(TRetireActDepMethod::radmMaximum));
    TCustomContribConfig copy(nullptr);
    copy.Assign(cfg);
    EXPECT_FALSE(copy.Events().ListsDiffer(cfg.Events()));
    copy.Events().Items(1).SetPercentContrib(7);
    EXPECT_TRUE(copy.Events().ListsDiffer(cfg.Events()));
    copy.SetChangeMethodID(9);
    EXPECT_EQ(copy.ChangeEventType(), plans::ccetAge);
}
