// Range tests, range texts, default and valid IDs, flat indexes and the score grid.
#include "engine/asset_allocation/aa_portfolios.h"

#include "core/errors.h"

#include <gtest/gtest.h>

namespace qarn::engine::asset_allocation {
namespace {

TEST(AAPortfolios, LowestOfTwoTestsTheLowerScoreAgainstItsOwnRange)
{
    TAAPortfolio p(TAAPortfolioType::aapmtNormal, 1, TAAScoringMethod::aasmLowestOfTwo, "P", "", 0, 10, 20, 30, 0, 0, 5, 0);
    EXPECT_TRUE(p.ScoreInRange(5, 25));
    EXPECT_TRUE(p.ScoreInRange(25, 22));
    EXPECT_FALSE(p.ScoreInRange(15, 25));
    p.ScoringMethod = static_cast<TAAScoringMethod>(7);
    EXPECT_THROW(p.ScoreInRange(1, 1), core::EQARNError);
}

TEST(AAPortfolios, RangeTexts)
{
    TAAPortfolio p(TAAPortfolioType::aapmtNormal, 1, TAAScoringMethod::aasmStandard, "Growth", "", 10, 20, 1.5, 3, 0, 0, 0, 0);
    EXPECT_EQ(p.FormattedScoreRange("", ""), "Growth [10 to 20]");
    p.ScoringMethod = TAAScoringMethod::aasmTwoSeparateValues;
    EXPECT_EQ(p.FormattedScoreRange("", ""), "Growth [10 to 20, 1.5 to 3]");
    EXPECT_EQ(p.FormattedScoreRange("Risk", "Time"), "Risk 10 to 20, Time 1.5 to 3 ");
    p.ScoringMethod = TAAScoringMethod::aasmLowestOfTwo;
    EXPECT_EQ(p.FormattedScoreRange("", "Time"), "Growth [10 to 20 OR 1.5 to 3]");
}

TEST(AAPortfolios, DailyGrowthFactorsFollowTheRate)
{
    TAAPortfolio p(TAAPortfolioType::aapmtNormal, 1, TAAScoringMethod::aasmStandard, "P", "", 0, 0, 0, 0, 0, 0, 10, 0);
    EXPECT_NEAR(std::pow(p.DailyROR365(), 365), 1.10, 1e-12);
    EXPECT_NEAR(std::pow(p.DailyROR366(), 366), 1.10, 1e-12);
}

TEST(AAPortfolios, DefaultAndValidIDsInTheFamilyModel)
{
    TAAPortfolios empty;
    EXPECT_EQ(empty.DefaultID(), -1);
    EXPECT_TRUE(empty.ValidPortfolioID(12345));

    TAAPortfolios list(TAAPortfolioType::aapmtFamilyFunds, TAAStatisticsMethod::aasmFund, TAAScoringMethod::aasmStandard);
    list.Add(1, "First", "", 0, 10, 0, 0, 0, 0, 0, 0);
    TAAPortfolio* second = list.Add(2, "Second", "", 11, 20, 0, 0, 0, 0, 0, 0);
    second->Families.Add(50, "Family", {}, 0, 0, 0, TAAFamilyFundType::aafftDefault);
    EXPECT_EQ(list.DefaultID(), -1);
    EXPECT_TRUE(list.ValidPortfolioID(777));
    list[0]->Families.Add(40, "Own", {}, 0, 0, 0, TAAFamilyFundType::aafftNone);
    EXPECT_EQ(list.DefaultID(), 40);
    EXPECT_TRUE(list.ValidPortfolioID(50));
    EXPECT_FALSE(list.ValidPortfolioID(2));

    list.StatsMethod = TAAStatisticsMethod::aasmPortfolio;
    EXPECT_EQ(list.DefaultID(), 1);
    EXPECT_TRUE(list.ValidPortfolioID(2));
}

TEST(AAPortfolios, FlatIndexesCrossPortfolios)
{
    TAAPortfolios list(TAAPortfolioType::aapmtFamilyFunds, TAAStatisticsMethod::aasmNone, TAAScoringMethod::aasmStandard);
    TAAPortfolio* a = list.Add(1, "A", "", 0, 0, 0, 0, 0, 0, 0, 0);
    TAAPortfolio* b = list.Add(2, "B", "", 0, 0, 0, 0, 0, 0, 0, 0);
    TAAFamilyFund* fa = a->Families.Add(10, "FA", {}, 0, 0, 0, TAAFamilyFundType::aafftNone);
    TAAFamilyFund* fb = b->Families.Add(20, "FB", {}, 0, 0, 0, TAAFamilyFundType::aafftNone);
    fa->Funds.Add(100, "a1", 50, {}, 0, 0);
    TAAFund* b1 = fb->Funds.Add(200, "b1", 50, {}, 0, 0);
    EXPECT_EQ(list.GetFamilyIdx(fb), 1);
    EXPECT_EQ(list.GetFundIdx(b1), 1);
    EXPECT_EQ(list.TotalFundCount(), 2);
    TAAPortfolio* p = nullptr;
    TAAFamilyFund* f = nullptr;
    TAAFund* fund = nullptr;
    list.GetFamilyFundByIdx(1, p, f, fund);
    EXPECT_EQ(p, b);
    EXPECT_EQ(fund, b1);
    list.GetFamilyByIdx(2, p, f);
    EXPECT_EQ(f, nullptr);
    int portfolioIdx = 0;
    list.GetPortfolioFundByIdx(0, portfolioIdx, fund);
    EXPECT_EQ(portfolioIdx, -1);
    EXPECT_EQ(list.GetFamilyByID(20), fb);
}

TEST(AAPortfolios, AssignCopiesAndRefusesItself)
{
    TAAPortfolios list(TAAPortfolioType::aapmtNormal, TAAStatisticsMethod::aasmPortfolio, TAAScoringMethod::aasmTwoSeparateValues);
    list.Add(1, "A", "", 0, 10, 0, 5, 1, 2, 3, 0)->Funds.Add(9, "Fund", 100, {"note"}, 1, 1);
    list.ScoreModel = TAAPortfolioScoreModel::aapsmGrid;
    try {
        list.Assign(list);
        ADD_FAILURE() << "no exception";
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), "unable to assign TAAPortfolios to self");
    }
    EXPECT_EQ(list.Count(), 1);
    TAAPortfolios copy;
    copy.Assign(list);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.ScoreModel, TAAPortfolioScoreModel::aapsmGrid);
    EXPECT_EQ(copy.ScoringMethod, TAAScoringMethod::aasmTwoSeparateValues);
    EXPECT_EQ(copy[0]->Funds[0]->Notes, QStringList{"note"});
    EXPECT_NE(copy[0]->Funds[0], list[0]->Funds[0]);
}

TEST(AAScoreGrid, BandsIncludeTheirUpperBound)
{
    TSecondScoreItems bands;
    for (double v : {10.0, 20.0, 30.0})
        bands.Add(v);
    const std::pair<double, int> cases[] = {{0, 0}, {10, 0}, {10.5, 1}, {30, 2}, {31, -1}, {-1, -1}};
    for (const auto& [score, band] : cases)
        EXPECT_EQ(bands.GetScoreIndex(score), band) << score;
    EXPECT_EQ(bands.CommaText(), "10,20,30");
}

TEST(AAScoreGrid, LookupAndCopy)
{
    TPortfolioGridData grid;
    grid.Score1List.Add(10);
    grid.Score1List.Add(20);
    grid.Score2List.Add(5)->Descrip = "Short";
    grid.Score2List.Add(10)->Descrip = "Long";
    grid.UpdateScoreGrid();
    grid.ScoreTable[1][0] = 7;
    EXPECT_EQ(grid.GetPortfolioIDFromGrid(15, 3), 7);
    EXPECT_EQ(grid.GetPortfolioIDFromGrid(15, 8), -1);
    EXPECT_EQ(grid.GetPortfolioIDFromGrid(25, 3), -1);
    EXPECT_EQ(grid.SecondScoreDescrip(8), "Long");
    EXPECT_EQ(grid.SecondScoreDescrip(80), "");

    TSecondScoreItems copy;
    copy.Assign(grid.Score2List);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy[1]->Descrip, "Long");
    copy[1]->Descrip = "Changed";
    EXPECT_EQ(grid.Score2List[1]->Descrip, "Long");
}

} // namespace
} // namespace qarn::engine::asset_allocation
