// Run-wide settings notify only on real changes; account messages stay free of duplicates.
#include "engine/retire_calc_settings.h"

#include "engine/retire_act_msgs.h"

#include <gtest/gtest.h>

using namespace qarn::engine;

TEST(RetireCalcSettings, NotifyingSettersFireOnceAndKeepEffectiveCOLA)
{
    int fired = 0;
    TRetireCalcSettings s([&](TRetireCalcSettings&) { ++fired; });
    EXPECT_DOUBLE_EQ(s.EffectiveRetireCOLA(), 1.0);
    s.SetRetireCOLA(3);
    EXPECT_DOUBLE_EQ(s.EffectiveRetireCOLA(), 1.03);
    EXPECT_EQ(fired, 1);
    s.SetRetireCOLA(3.00001);
    EXPECT_EQ(fired, 1);
    s.SetIndexContribLimits(true);
    s.SetIndexContribLimits(true);
    s.SetHandleExcessIncome(qarn::plans::TRetireHandleExcessIncome::rheiIgnore);
    s.SetRMDsFrom401kRoth(true);
    s.SetPreRetireCOLA(2.5);
    EXPECT_EQ(fired, 5);
    s.DefaultPayoutROR = 7; // plain fields do not notify
    EXPECT_EQ(fired, 5);

    TRetireCalcSettings copy;
    s.SetRetireCOLA(2);
    copy.Assign(s);
    EXPECT_DOUBLE_EQ(copy.EffectiveRetireCOLA(), 1.02);
    EXPECT_TRUE(copy.IndexContribLimits());
    EXPECT_EQ(copy.DefaultPayoutROR, 7);

    copy.UseDefaultPayoutRORFlag = true;
    EXPECT_FALSE(copy.UseDefaultPayoutROR());
    copy.UseDefaultPayoutMethod = true;
    EXPECT_TRUE(copy.UseDefaultPayoutROR());
}

TEST(RetireActMsgs, DuplicatesIgnoreCaseAndClearByOccurrence)
{
    TRetireActMsgs msgs;
    TRetireActMsg& a = msgs.Add(TRetireMsgType::rmtWarning, TRetireMessageOccurs::rmoPreRetire, "401k", "Limit reached");
    TRetireActMsg& b = msgs.Add(TRetireMsgType::rmtWarning, TRetireMessageOccurs::rmoPreRetire, "401K", "LIMIT REACHED");
    EXPECT_EQ(&a, &b);
    msgs.Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoInRetire, "401k", "Ran out");
    msgs.Add(TRetireMsgType::rmtInfo, TRetireMessageOccurs::rmoInRetire, "401k", "Note");
    EXPECT_EQ(msgs.Count(), 3);
    EXPECT_EQ(msgs.Text(), QStringLiteral("Limit reachedRan outNote"));
    EXPECT_EQ(msgs.Strings().size(), 3);
    TRetireActMsgs other;
    other.Assign(msgs);
    other.Add(msgs);
    EXPECT_EQ(other.Count(), 3);
    msgs.Clear(TRetireMessageOccurs::rmoInRetire);
    ASSERT_EQ(msgs.Count(), 1);
    EXPECT_EQ(msgs.Items(0).Occurs, TRetireMessageOccurs::rmoPreRetire);
}

TEST(RetireActMsgs, IconNameByNearestSize)
{
    const int sizes[] = {16, 24, 32, 48, 128};
    const char* const names[] = {"HELP_16", "HELP_24", "HELP_32", "HELP_48", "HELP_128"};
    EXPECT_EQ(IconNameBySize(20, sizes, names), QStringLiteral("HELP_16"));
    EXPECT_EQ(IconNameBySize(21, sizes, names), QStringLiteral("HELP_24"));
    EXPECT_EQ(IconNameBySize(200, sizes, names), QStringLiteral("HELP_128"));
    EXPECT_EQ(IconNameBySize(20, std::span<const int>(sizes, 4), names), QString());
}
