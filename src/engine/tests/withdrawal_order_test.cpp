// Withdrawal order: per-year account lists by year, their INI text, the default criteria and the
// comparison's consistency.
#include "engine/withdrawal_order.h"

#include <gtest/gtest.h>

#include <random>

using namespace qarn::engine;
using namespace qarn::settings;
using qarn::core::Money;
using P = qarn::plans::TRetirePayoutMethod;
using N = TRetireTaxNeutralDistPriority;

namespace {

struct TestAct : IRetireActDistSortOptions {
    Money balance;
    bool hasROR = true;
    double ror = 0;
    P method = P::rpmAsNeeded;
    bool hasMethod = true;
    int id = 0;
    Money DistBalance() const override { return balance; }
    bool HasDistROR() const override { return hasROR; }
    double DistROR() const override { return ror; }
    const void* DistAccount() const override { return this; }
    P DistPayoutMethod() const override { return method; }
    bool HasDistPayoutMethod() const override { return hasMethod; }
    int DistActID() const override { return id; }
};

TDistSortEntry entry(const TestAct& a, const QString& name, TDistActCategory c = TDistActCategory::dacRetirePlan)
{
    return {&a, name, c, 0};
}

QStringList names(const std::vector<TDistSortEntry>& list)
{
    QStringList out;
    for (const auto& e : list)
        out << e.InternalName;
    return out;
}

TEST(WithdrawalOrder, PerYearListsApplyFromTheirYear)
{
    TRetireActDistMgr mgr;
    int changes = 0;
    mgr.OnChanged = [&](TRetireActDistMgr*) { ++changes; };
    mgr.TaxNeutral.SetOrder(2031, {"B_2", "A_1"});
    mgr.TaxNeutral.SetOrder(2035, {"A_1", "B_2"});
    mgr.TaxNeutral.SetOrder(2031, {"B_2"}); // replaces, keeps one entry
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(mgr.TaxNeutral.Years.Count(), 2);
    TestAct a, b;
    a.ror = 1;
    b.ror = 2;
    mgr.TaxNeutral.DefaultDist.Priorities.AddDefaultItems();
    const struct {
        int year;
        QStringList expected;
    } cases[] = {{2030, {"A_1", "B_2"}}, {2031, {"A_1", "B_2"}}, {2034, {"A_1", "B_2"}}, {2035, {"A_1", "B_2"}}, {0, {"A_1", "B_2"}}};
    // With only B listed in 2031, unlisted A comes first; 2035 lists A first; others use the rates.
    for (const auto& c : cases) {
        std::vector<TDistSortEntry> list{entry(b, "B_2"), entry(a, "A_1")};
        mgr.TaxNeutral.SortRetireActs(c.year, list);
        EXPECT_EQ(names(list), c.expected) << c.year;
    }
    b.ror = 0.5; // B's lower rate puts it first by default, not where a list decides
    std::vector<TDistSortEntry> list{entry(a, "A_1"), entry(b, "B_2")};
    mgr.TaxNeutral.SortRetireActs(2030, list);
    EXPECT_EQ(names(list), (QStringList{"B_2", "A_1"}));
    mgr.TaxNeutral.SortRetireActs(2036, list);
    EXPECT_EQ(names(list), (QStringList{"A_1", "B_2"}));
    EXPECT_TRUE(mgr.TaxNeutral.GetHasPostRetirementSortOrder(2032));
    EXPECT_FALSE(mgr.TaxNeutral.GetHasPostRetirementSortOrder(2035));
    mgr.ClearCustomOrderingForYear(2031);
    EXPECT_FALSE(mgr.GetHasCustomizationForYear(2031));
    mgr.ClearCustomOrdering();
    EXPECT_FALSE(mgr.HasCustomOrdering());
    EXPECT_EQ(changes, 5);
}

TEST(WithdrawalOrder, PerYearListsSurviveTheirIniText)
{
    TRetireActDistMgr mgr;
    mgr.TaxNeutral.SetOrder(2040, {"TSavingsAct_3 S", "Roth; \"x\"=%_4"});
    mgr.TaxNeutral.SetOrder(2031, {"TPensionAct_1"});
    qarn::core::MemIni ini;
    ini.WriteString("ActPriority-ByDate_9", "Year", "1999"); // stale, erased on save
    mgr.SaveToINIFile(ini);
    EXPECT_FALSE(ini.SectionExists("ActPriority-ByDate_9"));
    EXPECT_EQ(ini.ReadInteger("ActPriority-ByDate", "Count", 0), 2);
    EXPECT_EQ(ini.ReadInteger("ActPriority-ByDate_1", "Year", 0), 2031);
    TRetireActDistMgr back;
    back.LoadFromINIFile(ini);
    ASSERT_EQ(back.TaxNeutral.Years.Count(), 2);
    EXPECT_EQ(back.TaxNeutral.Years.Items(1).Year, 2040);
    EXPECT_EQ(back.TaxNeutral.Years.Items(1).Acts, (QStringList{"TSavingsAct_3 S", "Roth; \"x\"=%_4"}));
    // An entry without a year applies to every year, a sort without year included.
    qarn::core::MemIni noYear;
    noYear.WriteInteger("ActPriority-ByDate", "Count", 1);
    noYear.WriteString("ActPriority-ByDate_1", "Accounts", "B_2%0D%0A");
    TRetireActDistMgr any;
    any.LoadFromINIFile(noYear);
    ASSERT_NE(any.TaxNeutral.Years.PriorityForYear(0), nullptr);
    EXPECT_EQ(any.TaxNeutral.Years.PriorityForYear(0)->Year, -1);
}

TEST(WithdrawalOrder, DefaultCriteriaAndTies)
{
    TTaxNeutralDistSetup config;
    config.Priorities.AddDefaultItems(); // side fund, lower rate, lower balance
    TestAct side, noRate, low, high, big;
    side.ror = 9;
    noRate.hasROR = false;
    low.ror = 1;
    high.ror = 5;
    big.ror = 5;
    big.balance = Money::fromUnits(500);
    high.balance = Money::fromUnits(100);
    std::vector<TDistSortEntry> list{entry(noRate, "N_1"), entry(big, "Big_2"), entry(high, "High_3"), entry(low, "Low_4"),
                                     entry(side, "Side_0", TDistActCategory::dacSideFund)};
    TTaxNeutralConfig neutral(nullptr);
    neutral.DefaultDist = config;
    neutral.SortRetireActs(list);
    // The side-fund category ranks first among the listed criteria; then rates, missing rate last.
    EXPECT_EQ(names(list), (QStringList{"Side_0", "Low_4", "High_3", "Big_2", "N_1"}));

    // Equal on every criterion: the side fund first, then names without regard to case.
    TTaxNeutralDistSetup none;
    none.Priorities.clear();
    TestAct x, y, s;
    EXPECT_LT(TTaxNeutralCompareActs::CompareActSortOrder(none, entry(s, "zz", TDistActCategory::dacSideFund), entry(x, "aa")), 0);
    EXPECT_LT(TTaxNeutralCompareActs::CompareActSortOrder(none, entry(x, "alpha"), entry(y, "BETA")), 0);
    EXPECT_EQ(TTaxNeutralCompareActs::CompareActSortOrder(none, entry(x, "a"), entry(x, "a")), 0);
}

TEST(WithdrawalOrder, ComparisonIsAStrictWeakOrdering)
{
    // Mixed criteria, payout methods outside the ranking and missing values: for random account
    // sets the comparison must be antisymmetric and transitive.
    TTaxNeutralDistSetup config;
    config.Priorities.Add({N::rtndpPayoutMethod, N::rtndpSavingsActs, N::rtndpHigherRetireBalance});
    config.PayoutMethodPriority.removeAll(P::rpmInterest);
    std::mt19937 rng(7);
    std::vector<TestAct> acts(12);
    std::vector<TDistSortEntry> entries;
    for (int i = 0; i < 12; ++i) {
        TestAct& a = acts[i];
        a.hasMethod = rng() % 4 != 0;
        a.method = static_cast<P>(rng() % 11);
        a.balance = Money::fromUnits(static_cast<int>(rng() % 3) * 100);
        a.hasROR = rng() % 3 != 0;
        entries.push_back(
            {&a, QStringLiteral("Act_%1").arg(rng() % 4), static_cast<TDistActCategory>(rng() % 5), static_cast<int>(rng() % 2)});
    }
    auto cmp = [&](int i, int j) { return TTaxNeutralCompareActs::CompareActSortOrder(config, entries[i], entries[j]); };
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            EXPECT_EQ(cmp(i, j) < 0, cmp(j, i) > 0) << i << "," << j;
            for (int k = 0; k < 12; ++k)
                if (cmp(i, j) < 0 && cmp(j, k) < 0)
                    EXPECT_LT(cmp(i, k), 0) << i << "," << j << "," << k;
        }
}

} // namespace
