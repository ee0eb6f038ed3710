// A known income stream: when it pays, how it grows before and after the owner's retirement, the
// reduction after a death and the income saved before retirement.
#include "engine/accounts/known_income_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::EncodeDate;
using qarn::core::Money;

namespace {
struct KnownIncomeHousehold {
    qarn::core::FixedClock clock{EncodeDate(2026, 6, 15)};
    TRetireActMgr mgr;
    TRetirePersonBase client{&mgr, TClientSpouse::csClient};
    TKnownIncomeActs acts{&mgr};
    KnownIncomeHousehold()
    {
        client.SetDOB(EncodeDate(1966, 3, 15));
        client.SetRetireAgeInt(64);
        client.SetRetireMonth(3); // 31 March 2030
        client.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
        client.SetRetireLifeExpectAgeData(90);
    }
    TKnownIncomeAct& add(double aPay, int aPerYear, double aPre, double aPost, bool aCompound,
                         TKnownIncomeStarting aStart = TKnownIncomeStarting::kisOwnerRetire, int aPreRetireIncome = 0, double aSave = 100)
    {
        return acts.AddAccount(acts.Count() + 1, QStringLiteral("Income %1").arg(acts.Count()), TRetireActOwner::raoClient,
                               Money::fromDouble(aPay), aPerYear, aPre, aPost, aCompound, aStart, 0, TKnownIncomeEnding::kieOwnersDeath, 0,
                               aPreRetireIncome, aSave);
    }
    static qarn::core::DateTime monthEnd(int y, int m) { return qarn::core::LastDayOfMonth(EncodeDate(y, m, 1)); }
};
} // namespace

TEST(KnownIncome, PaysFromTheMonthAfterRetirementAndGrowsByAnniversary)
{
    KnownIncomeHousehold h;
    TKnownIncomeAct& flat = h.add(1000, 12, 0, 0, true);
    EXPECT_EQ(flat.Payment(h.monthEnd(2030, 3)), Money());
    EXPECT_EQ(flat.Payment(h.monthEnd(2030, 4)), Money::fromUnits(1000));
    EXPECT_EQ(flat.EndDate(), h.monthEnd(2056, 3));
    EXPECT_TRUE(flat.Active());
    struct Row {
        int year, month;
        double compound, simple;
    };
    // 3% a year after retirement on a value of 2,000 at retirement; the simple stream pays 1,800
    // today, grown (simply, three whole years) to 2,000 at retirement, and adds 3% of 1,800 a year.
    TKnownIncomeAct& compound = h.add(2000, 12, 0, 3, true);
    TKnownIncomeAct& simple = h.add(1800, 12, 100.0 * 200 / 5400, 3, false);
    ASSERT_TRUE(simple.Active());
    EXPECT_EQ(simple.PayValueAtRetire(), Money::fromUnits(2000));
    for (const Row& r : {Row{2031, 2, 2000, 2000}, Row{2031, 3, 2060, 2054}, Row{2032, 3, 2121.80, 2108}}) {
        EXPECT_EQ(compound.Payment(h.monthEnd(r.year, r.month)), Money::fromDouble(r.compound)) << r.year;
        EXPECT_EQ(simple.Payment(h.monthEnd(r.year, r.month)), Money::fromDouble(r.simple)) << r.year;
    }
    // Quarterly from a start in February: February, May, August, November.
    TKnownIncomeAct& quarterly = h.acts.AddAccount(9, QStringLiteral("Q"), TRetireActOwner::raoClient, Money::fromUnits(500), 4, 0, 0, true,
                                                   TKnownIncomeStarting::kisDate, EncodeDate(2031, 2, 10).serial(),
                                                   TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        if (quarterly.Payment(h.monthEnd(2032, m)) > Money())
            months.push_back(m);
    EXPECT_EQ(months, (std::vector<int>{2, 5, 8, 11}));
}

TEST(KnownIncome, ReductionAndSavedPreRetirementIncome)
{
    KnownIncomeHousehold h;
    TKnownIncomeAct& a = h.add(1000, 12, 0, 0, true);
    a.SetReduceEvent(TKnownIncomeReduceEvent::kireFristDeath);
    a.SetReducePercent(50);
    EXPECT_EQ(a.Payment(h.monthEnd(2056, 3)), Money::fromUnits(1000));
    a.SetReducePercent(150);
    a.SetEndMethod(TKnownIncomeEnding::kieDate);
    a.SetEndValue(EncodeDate(2060, 1, 1).serial());
    EXPECT_EQ(a.Payment(h.monthEnd(2056, 4)), Money());
    a.SetReducePercent(-20);
    EXPECT_EQ(a.Payment(h.monthEnd(2056, 4)), Money::fromUnits(1000));
    // Received from today, saved at half until the first retirement: nothing is paid before it.
    TKnownIncomeAct& saved = h.add(100, 12, 0, 0, true, TKnownIncomeStarting::kisToday, 1, 50);
    EXPECT_EQ(saved.Payment(h.monthEnd(2027, 6)), Money());
    EXPECT_GT(saved.PreRetireSavings(), Money::fromUnits(100 * 45 / 2));
    EXPECT_EQ(saved.DistStartDate(), h.monthEnd(2030, 4));
    // A stream starting after the retirement end takes no part.
    TKnownIncomeAct& late = h.acts.AddAccount(20, QStringLiteral("Late"), TRetireActOwner::raoClient, Money::fromUnits(1), 12, 0, 0, true,
                                              TKnownIncomeStarting::kisDate, EncodeDate(2090, 1, 1).serial(),
                                              TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
    EXPECT_FALSE(late.Active());
    EXPECT_EQ(late.Errors().Count(), 1);
}
