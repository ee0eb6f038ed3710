// The claiming engine: generated grids, duplicates, survivor and widow(er) scenarios, saving and
// the quick-select strategies.
#include "socialsecurity/ss_calcs.h"

#include "support/ss_fixture.h"
#include "testsupport/fixed_clock.h"

#include <QThreadPool>

#include <gtest/gtest.h>

using namespace qarn::socialsecurity;
using namespace qarn::socialsecurity::testing;
using qarn::core::FixedClock;
using T = TSSActionType;
using Q = TSSQuickSelectType;

namespace {
int CountWith(TSSScenarios& list, const std::function<bool(TSSScenario&)>& pred)
{
    int n = 0;
    for (int i = 0; i < list.Count(); ++i)
        n += pred(*list[i]) ? 1 : 0;
    return n;
}

// The last generated scenario whose client has both actions, dated as asked; null when none.
TSSScenario* WithClientActions(TSSScenarios& list, T aFirst, qarn::core::DateTime aFirstDate, T aSecond, qarn::core::DateTime aSecondDate)
{
    TSSScenario* found = nullptr;
    for (int i = 0; i < list.Count(); ++i) {
        const TSSAction* first = list[i]->Client().Actions().GetActionByType(aFirst);
        const TSSAction* second = list[i]->Client().Actions().GetActionByType(aSecond);
        if (first && second && first->Date() == aFirstDate && second->Date() == aSecondDate)
            found = list[i];
    }
    return found;
}

// The engine run for a single client with the benefits aBenefits gives, on the grid aFrequency.
struct SingleClientRun {
    std::unique_ptr<TSocialSecurityData> data;
    std::unique_ptr<TSocialSecurityCalcs> calcs;
};
SingleClientRun RunSingleClient(const PersonSpec& aClient, TScenarioFrequency aFrequency, const std::function<void(TSSClient&)>& aBenefits)
{
    SingleClientRun run{MakeData(aClient), nullptr};
    aBenefits(run.data->Client());
    run.data->ScenarioFreq = aFrequency;
    run.data->CalcPersons();
    run.calcs = std::make_unique<TSocialSecurityCalcs>(run.data.get());
    run.calcs->Calculate();
    return run;
}
} // namespace

TEST(SSCalcs, SingleGridEndsAtTheLastDate)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1964, 3, 20), 2000, 90}); // earliest start 1 July 2026, 70 in March 2034
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    // July 2026 ... July 2033 yearly, March 2034 (age 70) and the FRA month March 2031.
    EXPECT_EQ(generated.Count(), 10);
    EXPECT_EQ(CountWith(generated, [](TSSScenario& s) { return s.Client().Actions()[0]->Date() == D(2034, 3, 1); }), 1);
    EXPECT_EQ(CountWith(generated, [](TSSScenario& s) { return s.Client().Actions()[0]->Date() == D(2031, 3, 1); }), 1);
    EXPECT_EQ(calcs.CalcState(), TCalculatingState::csIdle);
    ASSERT_NE(generated.HighestIncome(), nullptr);
    // Claiming at 62 is reduced with a note naming both amounts.
    const TSSAction* early = generated.GetEarliest()->Client().Actions()[0];
    EXPECT_EQ(early->Notes.value(0), "(The benefit was reduced from $2,000 to $1,433 for filing before reaching FRA.)");

    calcs.SaveGeneratedScenarios(); // nothing chosen: nothing saved
    EXPECT_EQ(calcs.SavedScenarios1().Count(), 0);
}

TEST(SSCalcs, CoupleGridHasNoDuplicates)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 88};
    PersonSpec spouse{D(1964, 5, 20), 1200, 92};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    // 9 client dates x 9 spouse dates (July 2026 yearly, then May 2034 at 70) plus both at FRA.
    EXPECT_EQ(generated.Count(), 9 * 9 + 1);
    for (int i = 0; i < generated.Count(); ++i)
        for (int j = i + 1; j < generated.Count(); ++j)
            ASSERT_FALSE(SameScenario(*generated[i], *generated[j])) << i << " " << j;

    // The client dies first: the spouse gets a survivor benefit when it is larger than the
    // spouse's own, and nothing follows it. The client's early claim leaves the survivor at least
    // 82.5 % of the client's PIA, 1,650, more than the spouse's own benefit at any age (1,200 at
    // FRA, 1,488 at 70): every scenario has one (42 U.S.C. 402(e)(2)(D)).
    int survivors = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        const TSSActions& a = generated[i]->Spouse().Actions();
        if (const TSSAction* s = a.GetActionByType(T::ssaSurvivor)) {
            ++survivors;
            EXPECT_EQ(a[a.Count() - 1], s);
            EXPECT_EQ(s->Date(), D(2052, 6, 1));
            EXPECT_GE(s->Income, 0.825 * 2000 - 1e-9);
        }
    }
    EXPECT_EQ(survivors, generated.Count());
}

TEST(SSCalcs, SurvivorMinimumAndLargerOwnBenefit)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 80};
    PersonSpec spouse{D(1964, 5, 20), 1900, 92};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    int raised = 0, none = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        const TSSAction* clientFile = s.Client().Actions().GetActionByType(T::ssaFile);
        const TSSAction* spouseFile = s.Spouse().Actions().GetActionByType(T::ssaFile);
        const TSSAction* survivor = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
        // No survivor benefit where the spouse's own is at least what the survivor would get:
        // the client's benefit, or 82.5 % of the client's PIA (1,650) after an early claim.
        if (spouseFile->Income >= std::max(clientFile->Income, 1650.0)) {
            EXPECT_EQ(survivor, nullptr);
            ++none;
        } else if (clientFile->Income < 1650) {
            ASSERT_NE(survivor, nullptr);
            EXPECT_DOUBLE_EQ(survivor->Income, 1650);
            EXPECT_EQ(survivor->Notes.value(0), "(The benefit was set to the minimum of 82.5% of the deceased spouse's PIA.)");
            ++raised;
        }
    }
    EXPECT_GT(raised, 0);
    EXPECT_GT(none, 0);
}

TEST(SSCalcs, SpouseWithoutOwnBenefit)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 88};
    PersonSpec spouse{D(1965, 5, 20), 0, 92, TSSBenefitMethod::ssbmNone};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    ASSERT_GT(generated.Count(), 0);
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        EXPECT_LE(s.OrigClientDate1(), s.OrigSpouseDate1());
        const TSSAction* spousal = s.Spouse().Actions().GetActionByType(T::ssaSpousal);
        ASSERT_NE(spousal, nullptr);
        EXPECT_EQ(s.Spouse().Actions().GetActionByType(T::ssaFile), nullptr);
        EXPECT_GE(spousal->Date(), s.Client().Actions()[0]->Date());
    }
}

TEST(SSCalcs, WidowScenariosKeepTheOwnBenefitSwitch)
{
    FixedClock clock(TestToday());
    auto data = MakeData({D(1967, 8, 20), 1800, 90});
    data->Client().HasWidowBenes = true;
    data->Client().PredeceasedPIA = M(2400);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    data->CalcPersons();
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    // Survivor benefit first, own benefit later: distinct strategies, not duplicates of the
    // survivor-only scenario.
    const int switches = CountWith(generated, [](TSSScenario& s) {
        return s.Client().Actions().HasAction(T::ssaSurvivor) && s.Client().Actions().HasAction(T::ssaFile);
    });
    EXPECT_GT(switches, 10);
    // At 60 the survivor benefit is 71.5%, from August, the month 60 is attained (42 U.S.C.
    // 402(e)(1); 20 CFR 404.410).
    const int at60 = CountWith(generated, [](TSSScenario& s) {
        const TSSAction* a = s.Client().Actions().GetActionByType(T::ssaSurvivor);
        return a && a->Date() == D(2027, 8, 1) && a->Income == 1716;
    });
    EXPECT_GE(at60, 1);
}

// Taking one's own benefit after a survivor benefit pays the larger of the two, not both: the
// survivor benefit is reduced by one's own (42 U.S.C. 402(k)(3)(A)). Survivor benefit 1,716 from
// 60 (71.5% of 2,400); own PIA 1,800 with FRA in August 2034: own at 63 (1,350) leaves 1,716 in
// all, own at 67 pays 1,800, own at 70 (1,800 + 24%) pays 2,232.
TEST(SSCalcs, AnOwnBenefitAfterASurvivorBenefitPaysTheLargerOfTheTwo)
{
    FixedClock clock(TestToday());
    SingleClientRun run = RunSingleClient({D(1967, 8, 20), 1800, 90}, TScenarioFrequency::sfAnnual, [](TSSClient& c) {
        c.HasWidowBenes = true;
        c.PredeceasedPIA = M(2400);
    });
    const struct {
        int year;
        double total;
    } cases[] = {{2030, 1716}, {2034, 1800}, {2037, 2232}};
    for (const auto& c : cases) {
        TSSScenario* s = WithClientActions(run.calcs->GeneratedScenarios(), T::ssaSurvivor, D(2027, 8, 1), T::ssaFile, D(c.year, 8, 1));
        ASSERT_NE(s, nullptr) << c.year;
        EXPECT_NEAR(s->IncomeForMonth(c.year, 7), 1716, 1e-6) << c.year;
        EXPECT_NEAR(s->IncomeForMonth(c.year, 9), c.total, 1e-6) << c.year;
    }
}

// A widow(er) is entitled from the month 60 is attained (42 U.S.C. 402(e)(1): no "throughout the
// month" condition, as for a benefit of one's own; POMS RS 00207.009), and an age is attained the
// day before the birthday (20 CFR 404.2(c)(4)): born 1 September, 60 is attained on 31 August. The
// survivor's full retirement age (67) is attained the same way, so the first month is always 84
// months before it: 71.5 % of the deceased's PIA (20 CFR 404.410), 1,716.00 of 2,400.
TEST(SSCalcs, WidowBenefitStartsAtSixtyAtSeventyOneAndAHalfPercent)
{
    FixedClock clock(TestToday());
    const struct {
        qarn::core::DateTime dob, first;
        double amount;
    } cases[] = {
        {D(1967, 9, 1), D(2027, 8, 1), 1716.00},
        {D(1967, 9, 2), D(2027, 9, 1), 1716.00},
        {D(1967, 9, 3), D(2027, 9, 1), 1716.00},
        {D(1967, 9, 15), D(2027, 9, 1), 1716.00},
    };
    for (const auto& c : cases) {
        auto data = MakeData({c.dob, 1800, 90});
        data->Client().HasWidowBenes = true;
        data->Client().PredeceasedPIA = M(2400);
        data->ScenarioFreq = TScenarioFrequency::sfMonthly;
        data->CalcPersons();
        TSocialSecurityCalcs calcs(data.get());
        calcs.Calculate();
        qarn::core::DateTime first(99999.0);
        double amount = 0;
        auto& generated = calcs.GeneratedScenarios();
        for (int i = 0; i < generated.Count(); ++i)
            if (const TSSAction* a = generated[i]->Client().Actions().GetActionByType(T::ssaSurvivor); a && a->Date() < first) {
                first = a->Date();
                amount = a->Income;
            }
        const std::string dob = qarn::core::DateToInvariantString(c.dob).toStdString();
        EXPECT_EQ(first, c.first) << dob;
        EXPECT_NEAR(amount, c.amount, 1e-6) << dob;
    }
}

// A widow(er)'s benefit is first reduced for age (42 U.S.C. 402(q); 20 CFR 404.410: 28.5 % spread
// over the months from 60 to the survivor full retirement age), then held to the limit of 42
// U.S.C. 402(e)(2)(D) when the deceased claimed early (POMS RS 00615.320: the lower of the two),
// and is not paid before 60 (402(e)(1)(B)(i)). The client, born 10 March 1964 with a PIA of 2,000,
// claims in April 2026 (59 months early: 1,408) and dies in March 2027, at 63: the limit is 1,650.
// A spouse born 10 March 1966 gets it from April 2027, 71 months before her survivor full
// retirement age (67, March 2033): 75.91 % of 2,000 = 1,518. One born 10 March 1970, 57 at the
// death, gets it from March 2030, the month 60 is attained: 71.5 % = 1,430.
TEST(SSCalcs, ASurvivorsBenefitIsReducedForAgeAndPaidFromSixty)
{
    FixedClock clock(D(2026, 1, 15));
    const struct {
        qarn::core::DateTime spouseDob, first;
        double amount;
    } cases[] = {
        {D(1966, 3, 10), D(2027, 4, 1), 1518},
        {D(1970, 3, 10), D(2030, 3, 1), 1430},
    };
    for (const auto& c : cases) {
        const std::string dob = qarn::core::DateToInvariantString(c.spouseDob).toStdString();
        PersonSpec client{D(1964, 3, 10), 2000, 63};
        PersonSpec spouse{c.spouseDob, 500, 90};
        auto data = MakeData(client, &spouse);
        data->ScenarioFreq = TScenarioFrequency::sfAnnual;
        TSocialSecurityCalcs calcs(data.get());
        calcs.Calculate();
        auto& generated = calcs.GeneratedScenarios();
        int found = 0;
        for (int i = 0; i < generated.Count(); ++i) {
            TSSScenario& s = *generated[i];
            const TSSAction* claim = s.Client().Actions().GetActionByType(T::ssaFile);
            if (!claim || claim->Date() != D(2026, 4, 1))
                continue;
            ASSERT_NEAR(claim->Income, 1408, 1e-6);
            const TSSAction* survivor = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
            ASSERT_NE(survivor, nullptr) << dob;
            // The claim put off to the survivor full retirement age is a scenario of its own.
            if (survivor->Date() == s.Spouse().Person().SurvivorFRAFirstDayOfMonth())
                continue;
            EXPECT_EQ(survivor->Date(), c.first) << dob;
            EXPECT_NEAR(survivor->Income, c.amount, 1e-6) << dob;
            const int year = qarn::core::YearOf(c.first), month = qarn::core::MonthOf(c.first);
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(year, month), c.amount, 1e-6) << dob;
            ++found;
        }
        EXPECT_GT(found, 0) << dob;
    }
}

// The survivor benefit of every scenario of a grid is worked out on all cores at once: it reads no
// clock (the system clock's time zone lock held them up one after the other). The law's figure
// stays: born 10 March 1966, 71 months before the survivor full retirement age, 75.91 % of 2,000
// = 1,518 (20 CFR 404.410).
TEST(SSCalcs, AGridsSurvivorBenefitsReadNoClock)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1); // the count is read on this thread alone
    qarn::testsupport::CountedClock clock(D(2026, 1, 15) + 0.5);
    PersonSpec client{D(1964, 3, 10), 2000, 63};
    PersonSpec spouse{D(1966, 3, 10), 500, 90};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfMonthly;
    TSocialSecurityCalcs calcs(data.get());
    clock.restart();
    calcs.Calculate();
    const int reads = clock.count();
    pool->setMaxThreadCount(threads);
    auto& generated = calcs.GeneratedScenarios();
    ASSERT_GT(generated.Count(), 0);
    // The own benefit of each of the 2 x 96 claiming months is worked out once, before the grid.
    EXPECT_LE(reads, 2 * 96 + 8);
    int found = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        const TSSAction* claim = generated[i]->Client().Actions().GetActionByType(T::ssaFile);
        const TSSAction* survivor = generated[i]->Spouse().Actions().GetActionByType(T::ssaSurvivor);
        if (claim && survivor && claim->Date() == D(2026, 4, 1) && survivor->Date() != D(2033, 3, 1)) {
            EXPECT_EQ(survivor->Date(), D(2027, 4, 1));
            EXPECT_NEAR(survivor->Income, 1518, 1e-6);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

// Deemed filing joins only one's own and a spouse's benefits (42 U.S.C. 402(r)); a widow(er) may
// take her own reduced benefit first and the survivor benefit later, unreduced from the survivor
// full retirement age (POMS GN 00204.035; 20 CFR 404.410), or the other way round. Born 10 March
// 1966, own PIA 1,400, the late spouse's PIA 2,000, no pay, no COLA, living to December 2060: own
// at 62 and 1 month (April 2028, 59 months early: 985), the survivor benefit at 67 (March 2033):
// 59 x 985 + 334 x 2,000 = 726,115, the highest the law allows (the best the grid offered before
// was 688,928: the survivor benefit at 60, 1,430, then her own at 70, 1,736).
TEST(SSCalcs, AWidowsOwnBenefitFirstAndTheSurvivorBenefitAtHerFullRetirementAge)
{
    FixedClock clock(D(2026, 1, 5));
    SingleClientRun run = RunSingleClient({D(1966, 3, 10), 1400, 94.8}, TScenarioFrequency::sfMonthly, [](TSSClient& c) {
        c.HasWidowBenes = true;
        c.PredeceasedPIA = M(2000);
    });
    ASSERT_EQ(run.data->Client().LifeExpectYear(), 2060);
    auto& generated = run.calcs->GeneratedScenarios();
    TSSScenario* ownFirst = WithClientActions(generated, T::ssaFile, D(2028, 4, 1), T::ssaSurvivor, D(2033, 3, 1));
    ASSERT_NE(ownFirst, nullptr);
    EXPECT_NEAR(ownFirst->IncomeForMonth(2028, 4), 985, 1e-6);
    EXPECT_NEAR(ownFirst->IncomeForMonth(2033, 2), 985, 1e-6);
    EXPECT_NEAR(ownFirst->IncomeForMonth(2033, 3), 2000, 1e-6);
    EXPECT_NEAR(ownFirst->LifetimeIncome(), 726115, 1e-6);
    ASSERT_NE(generated.HighestIncome(), nullptr);
    EXPECT_NEAR(generated.HighestIncome()->LifetimeIncome(), 726115, 1e-6);
    // The other way round stays: the survivor benefit at 60 (March 2026, 71.5 %: 1,430), her own
    // at 70 (1,736).
    TSSScenario* survivorFirst = WithClientActions(generated, T::ssaSurvivor, D(2026, 3, 1), T::ssaFile, D(2036, 3, 1));
    ASSERT_NE(survivorFirst, nullptr);
    EXPECT_NEAR(survivorFirst->IncomeForMonth(2036, 2), 1430, 1e-6);
    EXPECT_NEAR(survivorFirst->IncomeForMonth(2036, 3), 1736, 1e-6);
}

// A couple's survivor may put the survivor benefit off too, and one who dies before claiming
// leaves it on the whole PIA (42 U.S.C. 402(e)(1), no claim of his needed; the limit of
// 402(e)(2)(D) only follows an early claim). The client, born 10 March 1964, PIA 2,000, dies in
// March 2027 at 63; the spouse, born 10 March 1966, own PIA 1,400, lives to March 2056. Were he to
// claim at 62 and 1 month (1,408 for 12 months) and she take the survivor benefit at the death
// (April 2027, 71 months early: 1,518 for 348 months), they would have 545,160. The law allows
// more: he claims nothing, she takes her own at 62 and 1 month (April 2028: 985 for 59 months) and
// the survivor benefit at 67 (March 2033: 2,000 for 277 months): 612,115.
TEST(SSCalcs, ACouplesSurvivorMayPutTheSurvivorBenefitOffToHerFullRetirementAge)
{
    FixedClock clock(D(2026, 1, 15));
    PersonSpec client{D(1964, 3, 10), 2000, 63};
    PersonSpec spouse{D(1966, 3, 10), 1400, 90};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfMonthly;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    TSSScenario* highest = generated.HighestIncome();
    ASSERT_NE(highest, nullptr);
    EXPECT_NEAR(highest->LifetimeIncome(), 612115, 1e-6);
    EXPECT_TRUE(highest->Client().Actions().Empty());
    const TSSAction* own = highest->Spouse().Actions().GetActionByType(T::ssaFile);
    const TSSAction* survivor = highest->Spouse().Actions().GetActionByType(T::ssaSurvivor);
    ASSERT_TRUE(own && survivor);
    EXPECT_EQ(own->Date(), D(2028, 4, 1));
    EXPECT_EQ(survivor->Date(), D(2033, 3, 1));
    EXPECT_NEAR(highest->IncomeForMonth(2033, 3), 2000, 1e-6);
    // After his early claim, put off to 67 it is held to 82.5 % of his PIA: 985, then 1,650.
    int later = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        const TSSAction* claim = s.Client().Actions().GetActionByType(T::ssaFile);
        const TSSAction* a = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
        const TSSAction* first = s.Spouse().Actions().GetActionByType(T::ssaFile);
        if (claim && claim->Date() == D(2026, 4, 1) && a && a->Date() == D(2033, 3, 1) && first && first->Date() == D(2028, 4, 1)) {
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2030, 1), 985, 1e-6);
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2034, 1), 1650, 1e-6);
            ++later;
        }
    }
    EXPECT_EQ(later, 1);
}

// And the other way round: the survivor benefit at the death, then one's own, larger, later; the
// survivor benefit pays only its excess over one's own (42 U.S.C. 402(k)(3)(A)). The client, born
// 10 March 1964, claims in April 2026 (1,408) and dies in March 2027; the spouse, born 10 March
// 1966, own PIA 1,800: the survivor benefit from April 2027 (1,518), her own at 70 (March 2036,
// 1,800 + 24 % = 2,232).
TEST(SSCalcs, ACouplesSurvivorMaySwitchToALargerOwnBenefitLater)
{
    FixedClock clock(D(2026, 1, 15));
    PersonSpec client{D(1964, 3, 10), 2000, 63};
    PersonSpec spouse{D(1966, 3, 10), 1800, 90};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    int found = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        const TSSAction* claim = s.Client().Actions().GetActionByType(T::ssaFile);
        const TSSAction* survivor = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
        const TSSAction* own = s.Spouse().Actions().GetActionByType(T::ssaFile);
        if (claim && claim->Date() == D(2026, 4, 1) && survivor && survivor->Date() == D(2027, 4, 1) && own &&
            own->Date() == D(2036, 3, 1)) {
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2036, 2), 1518, 1e-6);
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2036, 3), 2232, 1e-6);
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

// One who dies before he could claim leaves a survivor benefit all the same (42 U.S.C. 402(e)(1)):
// the client, born 10 March 1966 with a PIA of 2,000, dies at 61 in March 2027; the spouse, born
// 10 March 1964, 63, takes it from April 2027, 47 months before her survivor full retirement age
// (67, March 2031): 2,000 x (1 - 28.5 % x 47 / 84) = 1,681 (20 CFR 404.410).
TEST(SSCalcs, ASurvivorOfOneWhoDiedBeforeHeCouldClaim)
{
    FixedClock clock(D(2026, 1, 15));
    PersonSpec client{D(1966, 3, 10), 2000, 61};
    PersonSpec spouse{D(1964, 3, 10), 500, 90};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfMonthly;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    int found = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        EXPECT_TRUE(s.Client().Actions().Empty());
        const TSSAction* survivor = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
        if (survivor && survivor->Date() == D(2027, 4, 1)) {
            EXPECT_NEAR(survivor->Income, 1681, 1e-6);
            EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2027, 4), 1681, 1e-6);
            ++found;
        }
    }
    EXPECT_GT(found, 0);
}

// A survivor benefit withheld under the earnings test is recomputed at the survivor full
// retirement age for the months withheld (20 CFR 404.412; 42 U.S.C. 402(q)(7)), still within the
// limit of 402(e)(2)(D): the client, born 10 March 1964, PIA 2,000, claims in April 2026 (1,408)
// and dies in March 2027; the spouse, born 10 March 1966, own PIA 500, earns 5,000 a month to 66.
// Her survivor benefit from April 2027, 1,518 (71 months early), is withheld while she works; from
// March 2033 it is the larger of 1,408 and 82.5 % of 2,000: 1,650.
TEST(SSCalcs, ACouplesSurvivorBenefitWithheldIsRecomputedAtHerFullRetirementAge)
{
    FixedClock clock(D(2026, 1, 15));
    PersonSpec client{D(1964, 3, 10), 2000, 63};
    PersonSpec spouse{D(1966, 3, 10), 500, 90, TSSBenefitMethod::ssbmProjectedValue, 66, 3};
    auto data = MakeData(client, &spouse);
    data->Spouse().Income.PayPerYear = 12;
    data->Spouse().Income.Income = M(5000);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    data->CalcPersons();
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    int found = 0;
    for (int i = 0; i < generated.Count(); ++i) {
        TSSScenario& s = *generated[i];
        const TSSAction* claim = s.Client().Actions().GetActionByType(T::ssaFile);
        const TSSAction* survivor = s.Spouse().Actions().GetActionByType(T::ssaSurvivor);
        if (!claim || claim->Date() != D(2026, 4, 1) || !survivor || survivor->Date() != D(2027, 4, 1))
            continue;
        EXPECT_NEAR(survivor->Income, 1518, 1e-6);
        EXPECT_LT(s.Spouse().Incomes().IncomeForYear(2029), 1518 * 12 - 1);
        EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2033, 2), 1518, 1e-6);
        EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2033, 3), 1650, 1e-6);
        EXPECT_NEAR(s.Spouse().Incomes().IncomeForMonth(2040, 1), 1650, 1e-6);
        ++found;
    }
    EXPECT_GT(found, 0);
}

// Filing for a divorced spouse's benefit is also filing for one's own (42 U.S.C. 402(r)): the
// own benefit plus the excess of half the ex-spouse's PIA over one's own PIA, each with its own
// reduction or credit. Own PIA 800, ex-spouse's 2,000, full retirement age 67 in May 2031: at 62
// (July 2026, 58 months early) 566 + 131 = 697; at 67 800 + 200; at 70 992 (+24%) + 200.
TEST(SSCalcs, AnExSpousesBenefitIsPaidOnTopOfOnesOwn)
{
    FixedClock clock(TestToday());
    SingleClientRun run = RunSingleClient({D(1964, 5, 20), 800, 90}, TScenarioFrequency::sfMonthly, [](TSSClient& c) {
        c.HasExSpouseBenes = true;
        c.ExSpousePIA = M(2000);
    });
    const struct {
        qarn::core::DateTime date;
        double firstMonth;
    } cases[] = {{D(2026, 7, 1), 697}, {D(2031, 5, 1), 1000}, {D(2034, 5, 1), 1192}};
    for (const auto& c : cases) {
        TSSScenario* s = WithClientActions(run.calcs->GeneratedScenarios(), T::ssaFile, c.date, T::ssaSpousal, c.date);
        ASSERT_NE(s, nullptr) << qarn::core::DateToInvariantString(c.date).toStdString();
        const int year = qarn::core::YearOf(c.date), month = qarn::core::MonthOf(c.date);
        EXPECT_NEAR(s->IncomeForMonth(year, month), c.firstMonth, 1e-6) << year;
    }
}

TEST(SSCalcs, SavingNamesAndQuickSelect)
{
    FixedClock clock(TestToday());
    PersonSpec client{D(1964, 5, 20), 2000, 88};
    PersonSpec spouse{D(1965, 5, 20), 1500, 92};
    auto data = MakeData(client, &spouse);
    data->ScenarioFreq = TScenarioFrequency::sfAnnual;
    TSocialSecurityCalcs calcs(data.get());
    calcs.Calculate();
    auto& generated = calcs.GeneratedScenarios();
    ASSERT_GT(generated.Count(), 4);
    generated[1]->ID = 4;
    generated[2]->ID = 5;
    generated[3]->ID = 6;
    generated[4]->ID = 7;
    generated[4]->TagName = "scenario 2";
    calcs.SaveGeneratedScenarios();
    auto& saved = calcs.SavedScenarios1();
    ASSERT_EQ(saved.Count(), 4);
    EXPECT_EQ(saved.ByID(4)->TagName, "Scenario 1");
    EXPECT_EQ(saved.ByID(5)->TagName, "Scenario 3");
    EXPECT_EQ(saved.ByID(6)->TagName, "Scenario 4");
    EXPECT_EQ(generated[3]->TagName, "Scenario 4");

    calcs.UpdateQuickSelectScenarios();
    auto& qs = calcs.QuickSelectManager();
    EXPECT_EQ(qs.GetQuickSelectByType(Q::qstHighestReal)->Tag, -1); // no present-value analysis
    TSSScenario* highest = qs.GetQuickSelectByType(Q::qstHighest)->Scenario();
    ASSERT_NE(highest, nullptr);
    EXPECT_EQ(highest, generated.HighestIncome());
    EXPECT_NE(std::find(highest->QuickSelectIds.begin(), highest->QuickSelectIds.end(), int(Q::qstHighest)), highest->QuickSelectIds.end());
    TSSScenario* both = qs.GetQuickSelectByType(Q::qstClientSpouseFRA)->Scenario();
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Client().Actions()[0]->Date(), D(2031, 5, 1));
    EXPECT_EQ(both->Spouse().Actions()[0]->Date(), D(2032, 5, 1));
    TSSScenario* earliest = qs.GetQuickSelectByType(Q::qstEarliest)->Scenario();
    EXPECT_EQ(earliest->Client().Actions()[0]->Date(), D(2026, 7, 1));
    EXPECT_EQ(earliest->Spouse().Actions()[0]->Date(), D(2027, 6, 1));
    EXPECT_NE(std::find(earliest->QuickSelectIds.begin(), earliest->QuickSelectIds.end(), int(Q::qstEarliest)),
              earliest->QuickSelectIds.end());

    data->CalcAnalysis = TSSCompareIncomeMethod::sscaTimeValueMoney;
    data->RetireCOLA = 3;
    calcs.UpdateScenarioAnalysis();
    EXPECT_DOUBLE_EQ(generated[0]->TimeValueRate(), 0.03);
    calcs.UpdateQuickSelectScenarios();
    EXPECT_NE(qs.GetQuickSelectByType(Q::qstHighestReal)->Tag, -1);
    EXPECT_EQ(qs.GetQuickSelectByType(Q::qstHighestInvestment)->Tag, -1);

    // Without a spouse the spouse strategies pick nothing.
    data->IncludeSpouse = false;
    calcs.Calculate();
    calcs.UpdateQuickSelectScenarios();
    EXPECT_EQ(qs.GetQuickSelectByType(Q::qstEarlyClientLateSpouse)->Tag, -1);
    EXPECT_EQ(qs.GetQuickSelectByType(Q::qstClientSpouseFRA)->Tag, -1);
    EXPECT_NE(qs.GetQuickSelectByType(Q::qstClientFRA)->Tag, -1);
    // The saved scenarios keep their identifiers on the matching generated ones.
    calcs.ApplySavedIDs();
}
