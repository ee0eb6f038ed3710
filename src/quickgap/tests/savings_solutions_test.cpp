// The comparisons of the retirement-solutions page: their names and texts, the savings wording by
// frequency, and the bars each comparison draws for the reference household.
#include "quickgap/savings_solutions.h"

#include "engine/projection/tests/support/reference_household.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/db_option_data.h"
#include "quickgap/savings_analysis_print.h"
#include "reports/report_variables.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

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
    EXPECT_EQ(ReplaceSavingsFreq(foot, 0, false, 26, true, CS::csClient, false),
              QStringLiteral("Monthly Savings Required for Various Retirement Ages"));
    EXPECT_EQ(ReplaceSavingsFreq(foot, 0, true, 26, true, CS::csSpouse, true),
              QStringLiteral("Savings per Spouse's Paycheck Required\nfor Various Retirement Ages"));
    EXPECT_EQ(ReplaceSavingsFreq(QStringLiteral("<SavingsFreq> / <SavingsFreq2>"), 1, true, 26, false, CS::csClient, false),
              QStringLiteral("savings per paycheck / savings per paycheck"));
    EXPECT_EQ(ReplaceSavingsFreq(QStringLiteral("<SavingsFreq>"), 0, true, 12, true, CS::csClient, false),
              QStringLiteral("Monthly Savings"))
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

// The bars each comparison draws for the reference household, and every input as it was afterwards.
class SavingsScenarios : public ::testing::Test {
protected:
    static void SetUpTestSuite() { household = new engine::test::ReferenceHousehold; }
    static void TearDownTestSuite()
    {
        delete household;
        household = nullptr;
    }
    static engine::TRetireCalcs& calcs() { return *household->calcs; }
    static QStringList labels(const TSavingsScenarioResult& aResult)
    {
        QStringList out;
        for (const auto& b : aResult.Bars)
            out << QString(b.Label).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return out;
    }
    static engine::test::ReferenceHousehold* household;
};
engine::test::ReferenceHousehold* SavingsScenarios::household = nullptr;

TEST_F(SavingsScenarios, EachComparisonVariesItsValueAroundTheCurrentOneWithinItsLimits)
{
    engine::TRetireCalcs& c = calcs();
    engine::TRetireCalcSettings& settings = c.RetireValues().Settings();
    engine::TDCAccount* dc = c.Spouse().DCAct();
    ASSERT_NE(dc, nullptr);
    auto inflation = [&](double aPre, double aPost) {
        return [&settings, aPre, aPost] {
            settings.SetPreRetireCOLA(aPre);
            settings.SetRetireCOLA(aPost);
        };
    };
    auto clientRetires = [&](int aAge, int aMonth) {
        return [&c, aAge, aMonth] {
            c.Client().SetRetireAgeInt(aAge);
            c.Client().SetRetireMonth(aMonth);
        };
    };
    struct Case {
        const char* what;
        CS person;
        S comparison;
        std::function<void()> set;
        QStringList bars;
    } cases[] = {
        {"about 12 years to wait: a year between bars",
         CS::csClient,
         S::cvWaiting,
         clientRetires(62, 3),
         {"Start Today", "Waiting 1y", "Waiting 2y", "Waiting 3y", "Waiting 4y"}},
        {"about 8 years to wait: half a year between bars",
         CS::csClient,
         S::cvWaiting,
         clientRetires(58, 3),
         {"Start Today", "Waiting 6m", "Waiting 1y", "Waiting 1y 6m", "Waiting 2y"}},
        {"1.3 years to wait: only waits shorter than that",
         CS::csClient,
         S::cvWaiting,
         clientRetires(51, 9),
         {"Start Today", "Waiting 6m", "Waiting 1y"}},
        {"an account rate of 11.5% tries nothing above 12%",
         CS::csSpouse,
         S::cvDCAccumROR,
         [dc] { dc->SetAccumROR(11.5); },
         {"10.5%", "11%", "11.5% (Current)", "12%"}},
        {"an additional-savings rate of 11%",
         CS::csSpouse,
         S::cvAddSavingsPreRetireROR,
         [&c] { c.RetireValues().SetPreRetireROR(11); },
         {"10%", "10.5%", "11% (Current)", "11.5%", "12%"}},
        {"one inflation rate of 0.5% starts at none",
         CS::csClient,
         S::cvInflation,
         inflation(0.5, 0.5),
         {"0%", "0.5% (Current)", "1%", "1.5%", "2%"}},
        {"two inflation rates start from the smaller one",
         CS::csClient,
         S::cvInflation,
         inflation(3, 0.5),
         {"2.5% / 0%", "3% / 0.5% (Current)", "3.5% / 1%", "4% / 1.5%", "4.5% / 2%"}},
        {"a life expectancy of 112 has no bar past 120",
         CS::csSpouse,
         S::cvLifeExpect,
         [&c] { c.Spouse().SetRetireLifeExpectAgeData(112); },
         {"102y", "107y", "112y (Current)", "117y"}},
        {"the retirement ages around 65", CS::csSpouse, S::cvRetireAge, [] {}, {"63y", "64y", "65y (Current)", "66y", "67y"}},
        {"a retirement date moved into the past retires now and keeps its bar as the current one",
         CS::csClient,
         S::cvRetireAge,
         clientRetires(50, 3),
         {"50y (Current)", "51y", "52y"}},
        {"a retirement age passed years ago: the bar names the age at which the figure retires (now, at 50)",
         CS::csClient,
         S::cvRetireAge,
         clientRetires(47, 3),
         {"50y (Current)"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const double accum = dc->AccumROR(), addRate = c.RetireValues().PreRetireROR(), pre = settings.PreRetireCOLA(),
                     post = settings.RetireCOLA();
        const double life = c.Spouse().RetireLifeExpectAgeData();
        const int age = c.Client().RetireAgeInt(), month = c.Client().RetireMonth();
        k.set();
        const core::Money need = c.RetireValues().GetMonthlySavingsNeededNoTax(k.person, 0);
        const double rate = dc->AccumROR(), retireAge = c.Person(k.person).RetireAgeDbl();
        const TSavingsScenarioResult r = RunSavingsScenario(c, k.person, k.comparison, false, true);
        EXPECT_EQ(labels(r), k.bars) << labels(r).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(c.RetireValues().GetMonthlySavingsNeededNoTax(k.person, 0), need) << "the inputs are as they were";
        EXPECT_DOUBLE_EQ(dc->AccumROR(), rate);
        EXPECT_DOUBLE_EQ(c.Person(k.person).RetireAgeDbl(), retireAge);
        if (k.comparison == S::cvRetireAge)
            EXPECT_FALSE(AdoptSavingsBar(c, k.person, k.comparison, false,
                                         static_cast<int>(k.bars.indexOf(QRegularExpression(QStringLiteral(".*\\(Current\\)")))),
                                         r.Comparisons))
                << "the current age's bar changes nothing";
        dc->SetAccumROR(accum);
        c.RetireValues().SetPreRetireROR(addRate);
        inflation(pre, post)();
        c.Spouse().SetRetireLifeExpectAgeData(life);
        clientRetires(age, month)();
    }
}

TEST_F(SavingsScenarios, OnlyThePersonsOwnKindOfPlanIsCompared)
{
    const TSavingsSolutionSet db = GetSavingsConfigurableControls(calcs(), CS::csClient, TSavingsControlFilter::vsfComparison,
                                                                  S::cvWaiting);
    const TSavingsSolutionSet dc = GetSavingsConfigurableControls(calcs(), CS::csSpouse, TSavingsControlFilter::vsfComparison,
                                                                  S::cvWaiting);
    EXPECT_TRUE(db.Contains(S::cvDBOption));
    EXPECT_FALSE(db.Contains(S::cvDCAccumROR));
    EXPECT_FALSE(dc.Contains(S::cvDBOption));
    EXPECT_TRUE(dc.Contains(S::cvDCAccumROR));
    EXPECT_TRUE(dc.Contains(S::cvDCPayoutROR));
    EXPECT_TRUE(RunSavingsScenario(calcs(), CS::csSpouse, S::cvDBOption, false, false).Bars.empty());
    EXPECT_FALSE(RunSavingsScenario(calcs(), CS::csClient, S::cvDBOption, false, false).Bars.empty());
}

// With no month left before the first retirement (the client's date passed; today 15 June 2026)
// the monthly savings do not apply: "N/A" in the rows and on the Cost of Waiting chart, where the
// old figure was the whole lump sum at retirement. A retirement two months away spreads the
// need over the saving dates left.
TEST(SavingsWithoutMonthsLeft, MonthlyFiguresReadNAAndAFewMonthsSpreadTheNeed)
{
    engine::test::ReferenceHousehold household;
    engine::TRetireCalcs& c = *household.calcs;
    engine::TRetireSavingValues& v = c.RetireValues();
    c.Client().SetRetireAgeInt(50); // March 2026
    const core::Money lump = v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0);
    ASSERT_GT(lump, core::Money());
    EXPECT_FALSE(v.HasSavingDatesLeft(CS::csClient, 0));
    EXPECT_EQ(v.GetMonthlySavingsNeededNoTax(CS::csClient, 0), core::Money());
    EXPECT_EQ(MonthlySavingsText(v, CS::csClient, 0), QStringLiteral("N/A"));
    EXPECT_EQ(MonthlySavingsText(v, CS::csClient, 1), QStringLiteral("N/A"));
    const TSavingsScenarioResult waiting = RunSavingsScenario(c, CS::csClient, S::cvWaiting, false, false);
    ASSERT_EQ(waiting.Bars.size(), 1u);
    EXPECT_EQ(waiting.Bars[0].Label, QStringLiteral("Start Today"));
    EXPECT_TRUE(waiting.Bars[0].NotApplicable);
    // The plan's survivor options give their monthly savings as "N/A" too.
    TDBOptionData options(c);
    options.SetDBAct(c.Client().DBAct());
    options.UpdateData();
    ASSERT_GT(options.RecordCount(), 0);
    EXPECT_TRUE(options.Row(0).SavingsTodayNA);
    EXPECT_EQ(options.GetValue(0, TDBOptionData::diSavingsToday).toString(), QStringLiteral("N/A"));

    c.Client().SetRetireAgeInt(50);
    c.Client().SetRetireMonth(8); // August 2026: the ends of June and July are left
    ASSERT_TRUE(v.HasSavingDatesLeft(CS::csClient, 0));
    const core::Money soon = v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0);
    const core::Money monthly = v.GetMonthlySavingsNeededNoTax(CS::csClient, 0);
    EXPECT_GT(monthly, core::Money());
    EXPECT_LT(monthly.toDouble(), soon.toDouble() * 0.75) << "spread over the months left, not the whole sum";
    EXPECT_NE(MonthlySavingsText(v, CS::csClient, 0), QStringLiteral("N/A"));
}

} // namespace
} // namespace qarn::quickgap
