// Early retirement of a defined-benefit account: months early, the penalty by method, whether
// retirement is allowed, the eligibility dates and the cache of eligibility results.
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
// A plan whose only normal requirement is the given one, early retirement from 55 with 5 years.
void setRules(TDBPlan& aPlan, double aAge, double aYOS, double aAgePlusYOS)
{
    auto& r = aPlan.EarlyRetire;
    r.NormalRequirements.Clear();
    r.AddNormalRetireRequirements(false, aYOS, aAge, aAgePlusYOS);
    r.EarlyRequirements.Clear();
    r.AddEarlyRetireRequirements(5, 55, 0, 0);
    r.Allowed = true;
}
} // namespace

// The Social Security early-retirement reduction as the Social Security Administration publishes
// it (ssa.gov, "Benefit reduction for early retirement": 5/9 of 1% for each of the first 36
// months): 36 months early takes 20%, so 880.00 a month becomes 704.00.
TEST(DBEarlyRetire, FiveNinthsOfOnePercentForThirtySixMonths)
{
    Household h(156);
    setRules(h.plan(), 65, 0, 0);
    auto& r = h.plan().EarlyRetire;
    r.PenaltyMethod = 1;
    r.TermMethod = 0;
    r.EarlyPenalty.Clear();
    r.EarlyPenalty.Add(60, 5.0 / 9.0);
    h.retireAt(62, 1); // 31 January 2028, three years before 65
    h.act->SetPrePenaltyValue(M(880 * 12));
    TDBEarlyRetire& e = h.act->EarlyRetire();
    EXPECT_TRUE(e.IsEarly());
    EXPECT_EQ(e.MonthsEarly(), 36);
    EXPECT_DOUBLE_EQ(e.PenaltyPercent(), 20);
    EXPECT_EQ(e.PenaltyValue(), M(2112));
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), M(704));
    EXPECT_TRUE(h.act->RetireAllowed());
}

TEST(DBEarlyRetire, MonthsEarlyByRequirement)
{
    struct Case {
        const char* name;
        double reqAge, reqYOS, reqSum;
        bool allYears;
        double age, yos;
        int expected;
    };
    const Case cases[] = {
        {"age 65 at 62.5", 65, 0, 0, false, 62.5, 20, 30},
        {"rule of 85 at 55 with 25, halved", 0, 0, 85, false, 55, 25, 30},
        {"rule of 85 at 55 with 25, all years", 0, 0, 85, true, 55, 25, 60},
        {"requirement met exactly", 65, 5, 0, false, 65, 5, 0},
        {"service short of the requirement", 0, 30, 0, false, 60, 27.5, 30},
        {"service with an age not reached", 60, 10, 0, false, 58, 12, 24},
        {"no requirement within reach waits 99 years", 0, 30, 80, false, 58, 20, 99 * 12},
    };
    for (const auto& c : cases) {
        Household h(156);
        setRules(h.plan(), c.reqAge, c.reqYOS, c.reqSum);
        h.plan().EarlyRetire.UseAllYearsAgePlusYOSPenalty = c.allYears;
        h.act->FAS();
        EXPECT_EQ(h.act->EarlyRetireNoCalc().CalcMonthsEarly(c.age, c.yos), c.expected) << c.name;
    }
}

TEST(DBEarlyRetire, PenaltyPercentByMethod)
{
    struct Case {
        const char* name;
        int method, termMethod;
        std::vector<std::pair<int, double>> list;
        int monthsEarly;
        double age, expected;
    };
    const Case cases[] = {
        {"tiered months", 2, 0, {{12, 0.5}, {60, 0.25}}, 30, 62.5, 10.5},
        {"first tier reaching the months", 1, 0, {{12, 0.5}, {60, 0.25}}, 30, 62.5, 7.5},
        {"months counted as whole years", 1, 1, {{12, 4.0}}, 30, 62.5, 12},
        {"interpolated by age", 3, 0, {{62, 20}, {63, 10}}, 30, 62.5, 15},
        {"interpolated by quarter years", 6, 0, {{62, 20}, {63, 10}}, 30, 62.6, 15},
        {"at the truncated age", 4, 0, {{62, 20}, {63, 10}}, 30, 62.6, 20},
        {"at the rounded age", 5, 0, {{62, 20}, {63, 10}}, 30, 62.6, 10},
        {"held at 100", 1, 0, {{400, 1.0}}, 300, 40, 100},
    };
    for (const auto& c : cases) {
        Household h(156);
        auto& r = h.plan().EarlyRetire;
        r.PenaltyMethod = c.method;
        r.TermMethod = c.termMethod;
        r.EarlyPenalty.Clear();
        for (const auto& [end, rate] : c.list)
            r.EarlyPenalty.Add(end, rate);
        h.act->FAS();
        EXPECT_NEAR(h.act->EarlyRetireNoCalc().CalcPenaltyPercent(c.age, c.monthsEarly), c.expected, 1e-9) << c.name;
    }
}

TEST(DBEarlyRetire, RetirementTooEarlyIsRefusedWithAWarning)
{
    Household h(156);
    h.plan().EarlyRetire.Allowed = false;
    h.client.fixedRetireYOS = 3; // short of the 5 years every requirement asks
    h.retireAt(61, 1);
    EXPECT_FALSE(h.act->RetireAllowed());
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), Money());
    bool warned = false;
    for (int i = 0; i < h.act->Notations().Count(); ++i)
        warned |= h.act->Notations().ID(i) == 1000 &&
                  h.act->Notations().Text(i) ==
                      QStringLiteral("Warning: Retirement is earlier than retirement plan permits. Unable to calculate values.");
    EXPECT_TRUE(warned);
    // No alternative option is offered when retirement is not allowed.
    EXPECT_EQ(h.act->Options().VisibleCount(), 1);
    EXPECT_THROW(h.act->EarlyRetireNoCalc().SetPenaltyPercent(5), qarn::core::EQARNError);
}

TEST(DBEarlyRetire, EligibilityDates)
{
    using qarn::core::LastDayOfMonth;
    // Age 65 only, the member 60 on the valuation date (30 June 2026).
    Household h(156);
    setRules(h.plan(), 65, 0, 0);
    TDBRetireAgeElgibilityOptions n;
    h.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.EarliestLeaveDate, EncodeDate(2026, 6, 30));
    EXPECT_EQ(n.DeferredStartDate, EncodeDate(2031, 1, 31));
    EXPECT_EQ(n.SameLeaveAndBenefitDate, EncodeDate(2031, 1, 31));
    EXPECT_EQ(n.SameLeaveAndBenefitAge, EligibilityAge(h.client.DOB(), EncodeDate(2031, 1, 31)));

    // 30 years of service, reached on 1 January 2041 with employment from 2011.
    Household s(156);
    setRules(s.plan(), 0, 30, 0);
    s.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.EarliestLeaveDate, EncodeDate(2041, 1, 31));
    EXPECT_EQ(n.SameLeaveAndBenefitDate, EncodeDate(2041, 1, 31));
    // A requirement out of reach before 2299 leaves the dates at 0.
    setRules(s.plan(), 0, 400, 0);
    s.act->ClearRetireAgeCalcs();
    s.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.EarliestLeaveDate, DateTime());
    EXPECT_EQ(n.SameLeaveAndBenefitDate, DateTime());

    // The record's ages are 30/360 ages cut to whole days.
    EXPECT_EQ(EligibilityAge(EncodeDate(1960, 3, 15), EncodeDate(2025, 1, 31)), M(23679.0 / 365));
}

TEST(DBEarlyRetire, YoungestBenefitAgeMovesTheStart)
{
    Household h(156);
    setRules(h.plan(), 0, 20, 80);
    h.plan().EarlyRetire.Allowed = false;
    h.act->FAS();
    EXPECT_DOUBLE_EQ(h.act->EarlyRetireNoCalc().YoungestBenefitAge(20), 60);
    EXPECT_DOUBLE_EQ(h.act->EarlyRetireNoCalc().YoungestBenefitAge(19), 99);
}

TEST(DBEarlyRetire, EligibilityCacheAnswersOnlyForTheSameInputs)
{
    Household h(156);
    TDBRetireAgeElgibilityOptions n;
    h.act->CalcNormalRetireOptions(n);
    const DateTime same = n.SameLeaveAndBenefitDate;
    // A requirement change in the plan text is not an input: the cached answer stands...
    setRules(h.plan(), 65, 0, 0);
    h.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.SameLeaveAndBenefitDate, same);
    // ...as it does for a pay change; a new retirement date, date of employment or added
    // qualifying service, or a deferred-retirement election, is a new input.
    h.client.SetPayrollIncome(M(9000));
    h.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.SameLeaveAndBenefitDate, same);
    h.retireAt(63, 1);
    h.act->CalcNormalRetireOptions(n);
    EXPECT_EQ(n.SameLeaveAndBenefitDate, EncodeDate(2031, 1, 31));

    // Added qualifying service brings the benefit of a rule of 85 nearer.
    Household k(156);
    setRules(k.plan(), 0, 0, 85);
    k.act->CalcNormalRetireOptions(n);
    const DateTime first = n.CurrentBenefitDate;
    EXPECT_GT(first, k.client.RetireDate());
    k.act->SetAddQualifyingYOS(2);
    k.act->CalcNormalRetireOptions(n);
    EXPECT_NEAR(first - n.CurrentBenefitDate, 2 * 365.25, 31);
    // Reaching 85 while still at work: the benefit is the one of that earlier date.
    k.client.SetDOE(EncodeDate(2001, 1, 1));
    k.act->CalcNormalRetireOptions(n);
    EXPECT_LT(n.SameLeaveAndBenefitDate, k.client.RetireDate());
    EXPECT_EQ(n.CurrentBenefitDate, n.SameLeaveAndBenefitDate);
}
