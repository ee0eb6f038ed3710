// The federal account's retirement options: when leave and benefit can first coincide, the
// earliest leave with a deferred start, the MRA+10 early option, and their caches.
// Sources: OPM "FERS Information: Eligibility" (immediate: MRA with 30 years, 60 with 20, 62 with 5;
// MRA+10 reduced 5% a year under 62; special categories 50 with 20 or any age with 25) and the
// MRA table by birth year (OPM "FERS: Minimum Retirement Age").
#include "core/date_helpers.h"
#include "federal/annuity/federal_account.h"
#include "federal/annuity/tests/federal_test_account.h"

#include <gtest/gtest.h>

using qarn::core::DateTime;
using qarn::core::EncodeDate;
using qarn::core::Money;
using qarn::engine::TDBRetireAgeElgibilityOptions;
using qarn::federal::FERS_ID;
using qarn::federal::TFedEmployeeType;
using qarn::federal::test::Federal;

TEST(FedRetireOptions, ThirtyYearsAtTheMinimumRetirementAge)
{
    // Born January 1970 (MRA 57), hired January 1995: 30 years before the MRA.
    Federal f(FERS_ID, EncodeDate(1995, 1, 1), 60, 1970);
    TDBRetireAgeElgibilityOptions o;
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(o.SameLeaveAndBenefitDate, EncodeDate(2027, 1, 31));
    EXPECT_EQ(o.SameLeaveAndBenefitAge,
              Money::fromDouble(qarn::engine::RoundTo(std::trunc(EncodeDate(2027, 1, 31) - EncodeDate(1970, 1, 15)) / 365, 4)));
    EXPECT_NEAR(o.SameLeaveAndBenefitYOS.toDouble(), 32.08, 0.01);
    // Retiring at 60 is after that date: no penalty from then on.
    EXPECT_EQ(f.act->NoPenaltyDate(), EncodeDate(2027, 1, 31));
}

TEST(FedRetireOptions, TwelveYearsAtFiftySevenGiveTheReducedMRAPlusTenOption)
{
    // Born January 1972 (MRA 57), hired January 2017, leaving at 57 in January 2029.
    Federal f(FERS_ID, EncodeDate(2017, 1, 1), 57);
    TDBRetireAgeElgibilityOptions normal, early;
    f.act->CalcNormalRetireOptions(normal);
    EXPECT_EQ(normal.SameLeaveAndBenefitDate, EncodeDate(2034, 1, 31)); // 62 with 5 years
    // Today (June 2026) 9.5 years: the deferred annuity waits for 62.
    EXPECT_EQ(normal.EarliestLeaveDate, EncodeDate(2026, 6, 30));
    EXPECT_EQ(normal.DeferredStartDate, EncodeDate(2034, 1, 31));
    f.act->CalcEarlyRetireOptions(early);
    EXPECT_EQ(early.SameLeaveAndBenefitDate, EncodeDate(2029, 1, 31)); // MRA with 10 years
    EXPECT_EQ(early.EarliestLeaveDate, EncodeDate(2026, 12, 31));      // 10 years of service
    EXPECT_EQ(early.DeferredStartDate, EncodeDate(2029, 1, 31));
    EXPECT_NEAR(f.act->NoPenaltyAge(), 62.04, 0.01);
    EXPECT_NEAR(f.act->EarlyRetireAge(), 57.04, 0.01);
    EXPECT_TRUE(f.act->EarlyReductionApplies());
}

TEST(FedRetireOptions, SpecialCategoriesMayGoWithTwentyYearsAtFifty)
{
    Federal f(FERS_ID, EncodeDate(2007, 2, 1), 57);
    f.act->EmployeeType = TFedEmployeeType::fetLawEnforecement;
    f.act->Changed();
    TDBRetireAgeElgibilityOptions o;
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(o.SameLeaveAndBenefitDate, EncodeDate(2027, 1, 31)); // 20 years, past 50
}

TEST(FedRetireOptions, CachesAnswerOnlyForTheSameInputs)
{
    Federal f(FERS_ID, EncodeDate(2017, 1, 1), 57);
    TDBRetireAgeElgibilityOptions o;
    f.act->CalcNormalRetireOptions(o);
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(f.act->NormalOptionsCache().Count(), 1);
    f.act->IncludeMilitarySvc = true; // a new input alone makes a new entry
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(f.act->NormalOptionsCache().Count(), 2);
    f.act->IncludeMilitarySvc = false;
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(f.act->NormalOptionsCache().Count(), 2);

    // The benefit date of the current retirement follows a later retirement: 60 with 15 years
    // still waits for 62, 62 itself starts at once.
    EXPECT_EQ(o.CurrentBenefitDate, EncodeDate(2034, 1, 31));
    f.client.SetRetireAgeInt(63);
    f.act->CalcNormalRetireOptions(o);
    EXPECT_EQ(o.CurrentBenefitDate, f.client.RetireDate());
    EXPECT_EQ(f.act->NormalOptionsCache().Count(), 3);
    f.act->CalcEarlyRetireOptions(o);
    f.act->CalcEarlyRetireOptions(o);
    EXPECT_EQ(f.act->EarlyOptionsCache().Count(), 1);
}
