// Portfolios by years to retirement, the profiles that suit a score, and the rate texts.
#include "engine/asset_allocation/aa_risk_profiles.h"

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

// Portfolios C (4%), M (6%) and A (8%).
struct Fixture {
    TAAPortfolios portfolios;
    TAAPortfolio* C = portfolios.Add(1, "C", "", 0, 10, 0, 0, 0, 0, 4, 0);
    TAAPortfolio* M = portfolios.Add(2, "M", "", 12, 20, 0, 0, 0, 0, 6, 0);
    TAAPortfolio* A = portfolios.Add(3, "A", "", 21, 30, 0, 0, 0, 0, 8, 0);

    TAASRiskProfileYearsOutPortfolios cells(std::initializer_list<TAAPortfolio*> aPortfolios,
                                            std::initializer_list<int> aYears = {0, 5, 10, 99})
    {
        TAASRiskProfileYearsOutPortfolios out;
        auto y = aYears.begin();
        for (TAAPortfolio* p : aPortfolios)
            out.Add(*y++, p);
        return out;
    }
};

TEST(AARiskProfiles, PortfolioByYearsOut)
{
    Fixture f;
    const auto cells = f.cells({f.C, f.C, f.M, f.A}, {5, 5, 10, 99});
    EXPECT_EQ(cells.GetByYearsOut(0), f.C);
    EXPECT_EQ(cells.GetByYearsOut(7), f.M);
    EXPECT_EQ(cells.GetByYearsOut(200), f.A);
    EXPECT_EQ(TAASRiskProfileYearsOutPortfolios().GetByYearsOut(3), nullptr);
}

TEST(AARiskProfiles, PreRetirementRateTexts)
{
    Fixture f;
    struct Case {
        std::vector<TAAPortfolio*> cells;
        double years;
        const char* text;
    };
    const Case cases[] = {
        {{f.C, f.C, f.M, f.M}, 12, "6% for 7 Years, and then 4% until retirement"},
        {{f.C, f.C, f.M, f.A}, 30, "8% for 20 Years, and then 6% for 5 Years, and then 4% until retirement"},
        {{f.C, f.C, f.M, f.A}, 3, "4% until retirement"},
        {{f.C, f.C, f.M, f.M}, 6.5, "6% for 1 Year, 6 Months, and then 4% until retirement"},
        {{f.C, f.C, f.M, f.M}, 5.5, "6% for 6 Months, and then 4% until retirement"},
    };
    for (const Case& c : cases) {
        TAASRiskProfileYearsOutPortfolios cells;
        const int years[] = {0, 5, 10, 99};
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            cells.Add(years[i], c.cells[i]);
        EXPECT_EQ(cells.GetPreRetireRORDescrip(c.years), c.text) << c.years;
    }
    EXPECT_EQ(TAASRiskProfileYearsOutPortfolios().GetPreRetireRORDescrip(3), "N/A");
}

TEST(AARiskProfiles, RetirementRateNeedsExactlyOneRetirementColumn)
{
    Fixture f;
    EXPECT_EQ(f.cells({f.C, f.M}).GetRetireRORDesrip(0), "4%");
    EXPECT_EQ(f.cells({f.C, f.M, f.A}, {0, 0, 5}).GetRetireRORDesrip(0), "N/A");
    EXPECT_EQ(TAASRiskProfileYearsOutPortfolios().GetRetireRORDesrip(0), "N/A");
    f.C->SetROR(4.5);
    EXPECT_EQ(f.cells({f.C}).GetRetireRORDesrip(0), "4.5%");
}

// Profiles Low (portfolio 0..10 at every column) and High (12..20).
struct TwoProfiles : Fixture {
    TAARiskProfiles profiles{&portfolios};
    TwoProfiles()
    {
        for (int y : {0, 5, 10, 99})
            profiles.YearsOut.Add(y);
        TAARiskProfile* low = profiles.Add(1, "Low", 0, false);
        TAARiskProfile* high = profiles.Add(2, "High", 1, true);
        for (int y : {0, 5, 10, 99}) {
            low->Profiles().Add(y, C);
            high->Profiles().Add(y, M);
        }
    }
    QList<int> pick(int aYears, double aScore)
    {
        core::StringList strs;
        profiles.GetRiskProfiles(strs, aYears, aScore, 0);
        QList<int> ids;
        for (int i = 0; i < strs.Count(); ++i)
            ids << ProfileIDOfLine(strs, i);
        return ids;
    }
};

TEST(AARiskProfiles, ProfilesForAScore)
{
    TwoProfiles t;
    EXPECT_EQ(t.pick(3, 11), QList<int>{1});   // in the gap, a tie goes to the lower profile
    EXPECT_EQ(t.pick(3, 11.5), QList<int>{2}); // nearer the higher profile
    EXPECT_EQ(t.pick(3, 25), QList<int>{2});   // above the last profile
    EXPECT_EQ(t.pick(3, 500), QList<int>{2});
    EXPECT_EQ(t.pick(3, -5), QList<int>{1});
    EXPECT_EQ(t.pick(0, 15), QList<int>{2});
    EXPECT_TRUE(t.pick(120, 5).isEmpty()); // beyond every column
    EXPECT_EQ(t.profiles.DefaultID(), 2);
}

TEST(AARiskProfiles, AProfileWithoutACellAtTheColumnIsNeverPicked)
{
    TwoProfiles t;
    TAARiskProfile* shortOne = t.profiles.Add(3, "Short", 2, false);
    shortOne->Profiles().Add(0, t.A);
    EXPECT_EQ(t.pick(0, 25), QList<int>{3});
    // High is not the last profile, so nothing above its range suits it.
    EXPECT_TRUE(t.pick(99, 25).isEmpty());
    EXPECT_EQ(t.pick(99, 15), QList<int>{2});
}

TEST(AARiskProfiles, AssignIntoAStandaloneProfileCopiesThePortfolios)
{
    TwoProfiles t;
    TAARiskProfile copy;
    copy.Assign(*t.profiles[1]);
    EXPECT_TRUE(copy.OwnsPortfolios());
    EXPECT_TRUE(copy.DefaultProfile());
    ASSERT_EQ(copy.Profiles().Count(), 4);
    EXPECT_NE(copy.Profiles()[0]->Portfolio(), t.M);
    EXPECT_EQ(copy.Profiles()[0]->Portfolio()->Name, "M");
    EXPECT_EQ(copy.PreRetireRORDescrip(12), "6% until retirement");
}

} // namespace
} // namespace qarn::engine::asset_allocation
