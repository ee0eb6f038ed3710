// The account manager: reference dates, household questions, registration and filtering.
#include "engine/retire_act_mgr.h"

#include "core/clock.h"
#include "engine/retire_person_base.h"
#include "support/test_accounts.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using test::TTestAccount;

TEST(RetireActMgr, ReferenceDatesAreFixedAtCreation)
{
    std::unique_ptr<TRetireActMgr> mgr;
    {
        const qarn::core::FixedClock clock(EncodeDate(2024, 3, 1) + 0.4);
        mgr = std::make_unique<TRetireActMgr>();
    }
    EXPECT_EQ(mgr->CurrentYear(), 2024);
    EXPECT_EQ(mgr->CurrentMonthEnd(), EncodeDate(2024, 3, 31));
    EXPECT_EQ(mgr->StartDate(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(mgr->AccumTrackingMethod, qarn::plans::cactmCalendarYear);
    EXPECT_FALSE(mgr->IsPensionPortal());
}

TEST(RetireActMgr, HouseholdDatesWithAndWithoutSpouse)
{
    const qarn::core::FixedClock clock(EncodeDate(2026, 6, 15));
    TRetireActMgr mgr;
    TRetirePersonBase client(&mgr, TClientSpouse::csClient);
    client.SetDOB(EncodeDate(1965, 4, 10));
    client.SetRetireAgeInt(65);
    client.SetRetireMonth(6);
    EXPECT_FALSE(mgr.HasSpouse());
    EXPECT_EQ(mgr.FirstRetireDate(), client.RetireDate());
    EXPECT_EQ(mgr.LastRetireDate(), client.RetireDate());
    EXPECT_EQ(mgr.RetireEndDate(), client.RetireLifeExpectDate());
    EXPECT_EQ(mgr.FirstLifeExpectDate(), client.RetireLifeExpectDate());
    EXPECT_EQ(mgr.RetireStatusForDate(EncodeDate(2026, 7, 31)), RetireStatusBit(TClientSpouse::csClient));
    EXPECT_FALSE(mgr.SameRetireDate());

    TRetirePersonBase spouse(&mgr, TClientSpouse::csSpouse);
    client.SetSpouse(&spouse);
    spouse.SetSpouse(&client);
    spouse.SetDOB(EncodeDate(1967, 9, 1));
    spouse.SetRetireAgeInt(62);
    spouse.SetRetireMonth(9);
    EXPECT_EQ(client.SpousesDOB(), spouse.DOB()); // the birth date reaches the other side
    ASSERT_TRUE(mgr.HasSpouse());
    EXPECT_EQ(mgr.FirstRetireDate(), EncodeDate(2029, 9, 30));
    EXPECT_EQ(mgr.LastRetireDate(), EncodeDate(2030, 6, 30));
    EXPECT_EQ(mgr.RetireStatusForDate(EncodeDate(2029, 9, 30)), RetireStatusBit(TClientSpouse::csSpouse));
    EXPECT_EQ(mgr.RetireStatusForDate(EncodeDate(2030, 6, 30)), 3);
    EXPECT_EQ(mgr.RetireStatusForDate(EncodeDate(2029, 1, 31)), 0);
    EXPECT_EQ(mgr.RetireEndDate(), std::max(client.RetireLifeExpectDate(), spouse.RetireLifeExpectDate()));
    spouse.SetRetireDate(client.RetireDate());
    EXPECT_TRUE(mgr.SameRetireDate());
}

TEST(RetireActMgr, RegistrationFilteringAndInvalidation)
{
    TRetireActMgr mgr;
    TRetirePersonBase client(&mgr, TClientSpouse::csClient);
    TRetirePersonBase spouse(&mgr, TClientSpouse::csSpouse);
    TTestAccount own(&mgr, &client), spouses(&mgr, &spouse), orphan(&mgr, nullptr), inactive(&mgr, &client);
    inactive.active = false;
    EXPECT_EQ(client.Accounts().Count(), 2);
    EXPECT_TRUE(mgr.IsValidAct(&orphan));
    mgr.RegisterAct(&own); // registered twice, listed once
    EXPECT_EQ(mgr.Accounts().Count(), 4);
    TRetireAccounts list;
    mgr.GetAccounts(list, false);
    ASSERT_EQ(list.Count(), 2); // no spouse linked: the spouse's account is left out
    EXPECT_EQ(list[0], &own);
    EXPECT_EQ(list[1], &orphan);
    mgr.GetAccounts(list, true, [](TRetireAccount& a) { return a.Person() != nullptr; });
    EXPECT_EQ(list.Count(), 2);
    client.SetSpouse(&spouse);
    mgr.GetAccounts(list, true);
    EXPECT_EQ(list.Count(), 4);

    int invalidated = 0;
    mgr.OnInvalidateCalcs = [&](TRetireActMgr&) { ++invalidated; };
    own.EndCalculate();
    mgr.Settings().SetRetireCOLA(2.5); // a notifying setting invalidates every account
    EXPECT_TRUE(own.Dirty());
    EXPECT_EQ(invalidated, 1);

    mgr.UnregisterAct(&orphan);
    mgr.UnregisterAct(&orphan); // not listed any more: nothing happens
    EXPECT_FALSE(mgr.IsValidAct(&orphan));
    mgr.UnregisterAct(&spouses);
    EXPECT_EQ(spouse.Accounts().Count(), 0);
    EXPECT_EQ(client.Accounts().Count(), 2);
    mgr.RegisterAct(&orphan);
    mgr.RegisterAct(&spouses);
    EXPECT_TRUE(orphan.Registered());
    EXPECT_EQ(orphan.ActMgr(), &mgr);
}

// However an account came to be listed, destroying it first takes it out of the list, so the manager never calls
// into a destroyed account.
TEST(RetireActMgr, AnAccountDestroyedFirstAlwaysLeavesTheList)
{
    enum class Way { RegisteredTwice, UnregisteredAndRegisteredAgain, RegisteredWithAnotherManager };
    for (const Way way : {Way::RegisteredTwice, Way::UnregisteredAndRegisteredAgain, Way::RegisteredWithAnotherManager}) {
        SCOPED_TRACE(static_cast<int>(way));
        TRetireActMgr mgr, other;
        {
            TTestAccount act(&mgr, nullptr);
            switch (way) {
            case Way::RegisteredTwice: mgr.RegisterAct(&act); break;
            case Way::UnregisteredAndRegisteredAgain:
                mgr.UnregisterAct(&act);
                EXPECT_FALSE(act.Registered());
                EXPECT_EQ(act.ActMgr(), &mgr); // it still reads its manager's settings
                mgr.RegisterAct(&act);
                break;
            case Way::RegisteredWithAnotherManager:
                other.RegisterAct(&act);
                EXPECT_FALSE(mgr.IsValidAct(&act));
                EXPECT_EQ(act.ActMgr(), &other);
                break;
            }
            EXPECT_EQ(mgr.Accounts().Count() + other.Accounts().Count(), 1);
        }
        EXPECT_EQ(mgr.Accounts().Count(), 0);
        EXPECT_EQ(other.Accounts().Count(), 0);
    }
}

TEST(RetireActMgr, SavingsMessageAndStartPrompts)
{
    using qarn::plans::TAddSavingsFreq;
    EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(true, true, TClientSpouse::csSpouse, 26, TAddSavingsFreq::asfPrePaycheck),
              QStringLiteral("Additional Savings is per Spouse's Paycheck and Occurs Until the First Retirement."));
    EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(false, false, TClientSpouse::csClient, 24, TAddSavingsFreq::asfPrePaycheck),
              QStringLiteral("Additional Savings is per Paycheck and Occurs Until Retirement."));
    EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(true, false, TClientSpouse::csClient, 12, TAddSavingsFreq::asfPrePaycheck),
              QStringLiteral("Additional Savings is Monthly and Occurs Until Retirement."));
    EXPECT_EQ(TDistStartMethodPrompt::Prompt(TSavingsDistStartMethods::sdsmOwnersAge, false), QStringLiteral("Owner's Age"));
    EXPECT_EQ(TDistStartMethodPrompt::Prompt(TSavingsDistStartMethods::sdsm59Half, true), QStringLiteral("Start Date"));
    EXPECT_EQ(TDistStartMethodPrompt::Prompt(TSavingsDistStartMethods::sdsmAtRetirement, false), QString());
}
