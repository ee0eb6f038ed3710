// The comparisons of the retirement-solutions page: their names and texts, and the savings
// wording by frequency.
#include "quickgap/savings_analysis_print.h"
#include "quickgap/savings_solutions.h"
#include "platform/report/data_pipeline.h"
#include "reports/report_variables.h"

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

TEST(SavingsAnalysisPrint, ReportVariablesFillTheirPlacesAndMissingOnesReadNA)
{
    reports::ReportVariables().GetByName(QStringLiteral("Shortfall"))->Value = core::Variant(QStringLiteral("$1,200"));
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Short by <!Shortfall!> a month.", "Short by $1,200 a month."},
        {"<!NoSuchVariable!> and <!Shortfall!>", "N/A and $1,200"},
        {"An unclosed <!Shortfall stays.", "An unclosed <!Shortfall stays."},
        {"No variables.", "No variables."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TdmDBCalcSavingsAnalysis::ReplaceReportVariables(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(SavingsAnalysisPrint, BarsAreCountedAcrossTheComparisonsInOrder)
{
    TRetirementScenarios list;
    TRetirementScenario& ages = list.Add(CS::csClient, S::cvRetireAge, QStringLiteral("d"), QStringLiteral("Ages"));
    ages.FScenarios.Add(QStringLiteral("62"), 0, 100);
    ages.FScenarios.Add(QStringLiteral("63"), 0, 80);
    TRetirementScenario& spouse = list.Add(CS::csSpouse, S::cvRetireAge, QStringLiteral("d"), QStringLiteral("Ages"));
    spouse.FScenarios.Add(QStringLiteral("60"), 0, 50);
    EXPECT_EQ(list.GetScenarioCount(), 3);
    EXPECT_EQ(list.GetScanrioByIdx(2)->FMonthlySavings, 50);
    EXPECT_EQ(list.GetScanrioByIdx(1)->FScenarioNo, 2);
    EXPECT_EQ(list.GetScanrioByIdx(3), nullptr);
    EXPECT_EQ(list.GetScenarios(S::cvRetireAge), &ages);
    EXPECT_EQ(list.GetScenarios(S::cvWaiting), nullptr);

    TdmDBCalcSavingsAnalysis dm(nullptr, nullptr);
    dm.BeforePrint(false);
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plSavingsAnalysis"))->recordCount(), 0) << "nothing chosen for printing";
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plGASavingsAnalysisCurrent"))->recordCount(), 0);
    dm.SetCurrDescrip(CS::csSpouse, QStringLiteral("x"));
    dm.BeforePrint(true);
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plGASavingsAnalysisCurrent"))->recordCount(), 2);
    EXPECT_TRUE(dm.PageHeader().endsWith(QStringLiteral(" Additional savings occurs until the first retirement.")));
}

} // namespace
} // namespace qarn::quickgap
