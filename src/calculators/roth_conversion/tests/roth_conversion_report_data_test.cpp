// The Roth conversion reports' rows: which inputs are listed under which settings, the
// comparison list, the grid pipeline that gets the rows, the story-board rule and the questions.
#include "calculators/roth_conversion/roth_conversion_report_data.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "calculators/roth_conversion/roth_conversion_view.h"
#include "core/date_time.h"
#include "core/format.h"
#include "engine/federal_tax_models.h"
#include "platform/report/data_pipeline.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::calculators::roth_conversion {
namespace {

QStringList promptsOf(const TdmRothCalcs& dm)
{
    QStringList out;
    for (int i = 0; i < dm.Prompts().Count(); ++i)
        out << dm.Prompts().Items(i)->Prompt;
    return out;
}

class RothReportData : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::TBaseFederalTaxTableModelClasses& tables = engine::FederalTaxTableModelClasses();
        ASSERT_GT(tables.Count(), 0);
        in.FedTaxTableID = tables[tables.Count() - 1].ID;
    }
    void run()
    {
        AssignInputs(in, core::EncodeDate(1966, 5, 1), setup, calc);
        calc.Calculate();
        ASSERT_TRUE(calc.Errors().isEmpty()) << calc.Errors().join(QStringLiteral("; ")).toStdString();
        dm.PreparePrint();
    }
    QString field(const char* pipeline, const char* name, int rec = 0)
    {
        report::JitPipeline& p = dm.Pipeline(QString::fromLatin1(pipeline));
        p.moveTo(rec);
        return p.fieldValue(QString::fromLatin1(name)).toString();
    }

    core::FixedClock clock = testsupport::ClockAt(2026, 3, 1);
    TSetupRothConversion setup;
    TRothConversionInputs in;
    TRothAnlaysisCalc calc;
    TdmRothCalcs dm{calc, setup};
};

TEST_F(RothReportData, TheInputListFollowsTheSettingsAndTheTaxMethod)
{
    in.KnownAGI = false;
    run();
    QStringList p = promptsOf(dm);
    EXPECT_EQ(p.first(), QStringLiteral("Data"));
    EXPECT_TRUE(p.contains(QStringLiteral("Conversion Marginal Tax Rate")));
    EXPECT_FALSE(p.contains(QStringLiteral("Federal Tax Table")));
    EXPECT_FALSE(p.contains(QStringLiteral("Single Premium Conversion Bonus"))) << "bonus off";
    EXPECT_FALSE(p.contains(QStringLiteral("Non-Deductible IRA Balance"))) << "no basis";
    EXPECT_FALSE(p.contains(QStringLiteral("Taxes Paid By")));
    EXPECT_EQ(p.last(), QStringLiteral("Roth IRA Rate of Return"));

    setup.ShowConvertBonus = true;
    setup.ShowTaxesPaidBy = true;
    in.RothBonus = 0;
    in.KnownAGI = true;
    in.NonDeduct = 5000;
    in.Method = 1;
    in.NumYears = 4;
    run();
    p = promptsOf(dm);
    EXPECT_FALSE(p.contains(QStringLiteral("Single Premium Conversion Bonus"))) << "a bonus of 0 % is left out";
    for (const char* listed : {"Federal Tax Table", "Annual Increase in Tax Table", "Current Calendar Year Adjusted Gross Income (AGI)",
                               "Annual Increase in AGI", "Marginal State Tax Bracket", "Non-Deductible IRA Balance",
                               "Number of Years to Convert", "Taxes Paid By", "Non-Qualified After-Tax Rate of Return"})
        EXPECT_TRUE(p.contains(QString::fromLatin1(listed))) << listed;
    EXPECT_FALSE(p.contains(QStringLiteral("Conversion Marginal Tax Rate")));
    const int table = static_cast<int>(p.indexOf(QStringLiteral("Federal Tax Table")));
    EXPECT_FALSE(dm.Prompts().Items(table)->Value.isEmpty()) << "the table's name";

    in.RothBonus = 2.5;
    in.PayTaxWithDist = 1;
    in.NoPenalty = true;
    run();
    p = promptsOf(dm);
    const int bonus = static_cast<int>(p.indexOf(QStringLiteral("Single Premium Conversion Bonus")));
    ASSERT_GE(bonus, 0);
    EXPECT_EQ(dm.Prompts().Items(bonus)->Value, QStringLiteral("2.5%"));
    const int penalty = static_cast<int>(
        p.indexOf(QStringLiteral("Account Owner is at Least 59½ at Conversion and is Not Subject to a 10% Penalty")));
    ASSERT_GE(penalty, 0);
    EXPECT_EQ(dm.Prompts().Items(penalty)->Value, QStringLiteral("Yes"));
    EXPECT_FALSE(p.contains(QStringLiteral("Non-Qualified After-Tax Rate of Return"))) << "the IRA pays the tax";
    EXPECT_EQ(field("plRothConvertData", "TaxesPaidMethod"), QStringLiteral("IRA Account Distribution"));
    EXPECT_EQ(field("plRothConvertData", "ShowNoTaxDistPenaltyPrompt"), QStringLiteral("True"));
}

TEST_F(RothReportData, ComparisonGridAndCalcsCarryTheCalculationsFigures)
{
    run();
    auto m = [](Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };
    const reports::TGrid4ColumnItems& g = dm.CompareGrid();
    ASSERT_EQ(g.Count(), 9);
    EXPECT_EQ(g.Items(0)->Caption, QStringLiteral("Comparison of Options"));
    EXPECT_EQ(field("plRothConvertCompareGrid", "2ClmHeaderRight", 1), QStringLiteral("Estimated Future Values"));
    EXPECT_EQ(g.Items(5)->Caption, QStringLiteral("RMDs"));
    EXPECT_EQ(g.Items(5)->Value3, m(calc.TotalIRARMD));
    EXPECT_EQ(g.Items(7)->Value4, m(calc.FutureConvertRoth));
    EXPECT_EQ(g.Items(8)->RecType, reports::TGrid4ColumnRecType::g4tTotal);
    EXPECT_EQ(g.Items(8)->Value3, m(calc.TotalFutureNonConvert - calc.FutureNonConvertTaxes));
    EXPECT_EQ(field("plRothConvertCalcs", "ConvertTaxation"), m(calc.ConvertedTaxesToday));
    EXPECT_EQ(field("plRothConvertCalcs", "FutureNonConvRoth"), QStringLiteral("N/A"));
    EXPECT_EQ(field("plRothConvertCalcs", "ConvertAvgTaxation"), QString());
    EXPECT_EQ(field("plRothConvertData", "NumYears"), QStringLiteral("30"));
    EXPECT_EQ(field("plRothConvertData", "NoSuchField"), QString());
}

// The RMDs the unconverted IRA pays out are part of that side's value: after their tax they count
// in its total, so its column adds up, in print and on screen (an owner born in 1951 takes RMDs
// from 73, in 2024, through the 30 years).
TEST_F(RothReportData, TheNonConvertedTotalHoldsTheRMDsAfterTheirTax)
{
    in.KnownAGI = false; // one average rate: 25 % on conversion and payout
    AssignInputs(in, core::EncodeDate(1951, 5, 1), setup, calc);
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty()) << calc.Errors().join(QStringLiteral("; ")).toStdString();
    dm.PreparePrint();
    ASSERT_GT(calc.TotalIRARMD, Money());
    auto dollars = [](QString t) {
        t.remove(QLatin1Char('$')).remove(QLatin1Char(','));
        return t == QLatin1String("N/A") ? 0.0 : t.toDouble();
    };
    const reports::TGrid4ColumnItems& g = dm.CompareGrid();
    double printed = 0;
    for (int i = 3; i < 8; ++i)
        printed += (g.Items(i)->Caption == QLatin1String("Taxation") ? -1 : 1) * dollars(g.Items(i)->Value3);
    EXPECT_NEAR(printed, dollars(g.Items(8)->Value3), 3.0) << "IRA + non-qualified + RMDs - taxation";
    const TRothComparison screen = BuildComparison(calc, TRothConversionTaxesPaidBy::rctpbNonQualified);
    double shown = 0;
    for (const auto& row : screen.Rows)
        shown += (row[0] == QLatin1String("Taxation") ? -1 : 1) * dollars(row[3]);
    EXPECT_NEAR(shown, dollars(screen.Footers[2]), 3.0);
    // The RMDs are taxed at the payout rate, 25 %: three quarters of them reach the total.
    const Money withoutRMDs = calc.FutureNonConvertIRAAfterTax + calc.FutureNonConvertNonQual;
    EXPECT_NEAR((calc.FutureNonConvertAfterTax() - withoutRMDs).toDouble(), calc.TotalIRARMD.toDouble() * 0.75, 0.01);
}

TEST_F(RothReportData, OneGridPipelineGetsTheAnnualOrMonthlyRows)
{
    run();
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plRothConvertGridNoAct")).recordCount(), calc.Years().Count());
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plRothConvertGridSideAct")).recordCount(), 0);
    EXPECT_EQ(field("plRothConvertGridNoAct", "Date"), calc.Years()[0].Caption());
    EXPECT_EQ(field("plRothConvertGridNoAct", "ConvertIRABalance", calc.Years().Count() - 1), QString()) << "empty when not above 0";

    setup.ShowTaxesPaidBy = true;
    setup.GridShowMonthlyValues = true;
    run();
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plRothConvertGridNoAct")).recordCount(), 0);
    EXPECT_EQ(dm.Pipeline(QStringLiteral("plRothConvertGridSideAct")).recordCount(), calc.Months().Count());
}

TEST_F(RothReportData, TheStoryBoardNeedsTheIRAFullyConverted)
{
    run();
    const QStringList storyboard{QStringLiteral("Storyboard")};
    EXPECT_TRUE(dm.GetEnableReport(storyboard));
    in.Method = 2; // $1,000 a year cannot convert $100,000 before the distribution
    in.AnnualAmount = 1000;
    run();
    ASSERT_FALSE(FullyConverted(calc));
    EXPECT_FALSE(dm.GetEnableReport(storyboard));
    EXPECT_TRUE(dm.GetEnableReport({QStringLiteral("Other")}));

    EXPECT_EQ(field("plRothConvQnA", "Number", 0), QStringLiteral("#1."));
    EXPECT_EQ(field("plRothConvQnA", "Number", 8), QStringLiteral("#9."));
    EXPECT_EQ(field("plRothConvQnA", "IsDisclaimer", 7), QStringLiteral("False"));
    EXPECT_EQ(field("plRothConvQnA", "IsDisclaimer", 8), QStringLiteral("True"));
    EXPECT_EQ(field("plRothConvQnA", "Question", 9), QString());
}

} // namespace
} // namespace qarn::calculators::roth_conversion
