// The comparisons of the retirement-solutions page: their names and texts, and the savings
// wording by frequency.
#include "quickgap/savings_solutions.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using S = TRetireSavingsSolution;
using CS = core::TClientSpouse;

TEST(SavingsSolutions, EachComparisonHasItsNames)
{
    EXPECT_EQ(SavingsSolutionInfo(S::cvWaiting).Name, QStringLiteral("Cost of Waiting"));
    EXPECT_EQ(SavingsSolutionInfo(S::cvWaiting).ShortName, QStringLiteral("CTW"));
    EXPECT_EQ(SavingsSolutionInfo(S::cvAddSavingsPreRetireROR).ShortName, QStringLiteral("AddSavignsAccumROR"));
    EXPECT_EQ(SavingsSolutionInfo(S::cvRetireIncomeNeeded).Title, QStringLiteral("Changes in Income Level"));
    EXPECT_TRUE(SavingsSolutionInfo(S::cvLifeExpect).DescripTemplate.contains(QStringLiteral("%LifeExpectAge%")));
}

TEST(SavingsSolutions, SavingsAreNamedByTheirFrequency)
{
    const QString foot = SavingsSolutionInfo(S::cvRetireAge).FootText;
    EXPECT_EQ(ReplaceSavingsFreq(foot, 0, false, 26, true, CS::csClient, false), QStringLiteral("Monthly Savings Required for Various Retirement Ages"));
    EXPECT_EQ(ReplaceSavingsFreq(foot, 0, true, 26, true, CS::csSpouse, true),
              QStringLiteral("Savings per Spouse's Paycheck Required\nfor Various Retirement Ages"));
    EXPECT_EQ(ReplaceSavingsFreq(QStringLiteral("<SavingsFreq> / <SavingsFreq2>"), 1, true, 26, false, CS::csClient, false),
              QStringLiteral("savings per paycheck / savings per paycheck"));
    EXPECT_EQ(ReplaceSavingsFreq(QStringLiteral("<SavingsFreq>"), 0, true, 12, true, CS::csClient, false), QStringLiteral("Monthly Savings"))
        << "a person paid monthly saves monthly";
}

} // namespace
} // namespace qarn::quickgap
