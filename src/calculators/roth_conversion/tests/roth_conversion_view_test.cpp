// What the Roth conversion window shows for fixed inputs: who pays the tax and how it is taxed
// under the settings, the comparison of values and year rows against the calculation, and the
// comparison bars.
#include "calculators/roth_conversion/roth_conversion_view.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "core/date_time.h"
#include "core/format.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::calculators::roth_conversion {
namespace {

TEST(RothConversionView, SettingsDecideThePayerAndTheTaxMethod)
{
    struct Case {
        bool showPaidBy, allowAGI, knownAGI;
        int stored;
        TRothConversionTaxesPaidBy payer;
        TRothConversionTaxMethod method;
    };
    const Case cases[] = {
        {false, true, true, 1, TRothConversionTaxesPaidBy::rctpbNonQualified, TRothConversionTaxMethod::ratmAGI},
        {true, true, true, 1, TRothConversionTaxesPaidBy::rctpbIRADist, TRothConversionTaxMethod::ratmAGI},
        {true, false, true, 0, TRothConversionTaxesPaidBy::rctpbNonQualified, TRothConversionTaxMethod::ratmAvgTaxRate},
        {true, true, false, 0, TRothConversionTaxesPaidBy::rctpbNonQualified, TRothConversionTaxMethod::ratmAvgTaxRate},
    };
    for (const Case& c : cases) {
        TSetupRothConversion setup;
        setup.ShowTaxesPaidBy = c.showPaidBy;
        setup.AllowFedAGITaxation = c.allowAGI;
        TRothConversionInputs in;
        in.KnownAGI = c.knownAGI;
        in.PayTaxWithDist = c.stored;
        EXPECT_EQ(EffectiveTaxesPaidBy(in, setup), c.payer);
        EXPECT_EQ(EffectiveTaxMethod(in, setup), c.method);
    }
}

TEST(RothConversionView, ComparisonAndYearRowsAreTheCalculationsFigures)
{
    const auto clock = testsupport::ClockAt(2026, 3, 1);
    TSetupRothConversion setup;
    TRothConversionInputs in;
    in.KnownAGI = false; // one average rate: 25 % on conversion and payout
    TRothAnlaysisCalc calc;
    AssignInputs(in, core::EncodeDate(1966, 5, 1), setup, calc);
    calc.Calculate();
    ASSERT_TRUE(calc.Errors().isEmpty()) << calc.Errors().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(calc.TaxMethod, TRothConversionTaxMethod::ratmAvgTaxRate);

    const TRothComparison cmp = BuildComparison(calc, TRothConversionTaxesPaidBy::rctpbNonQualified);
    auto m = [](Money v) { return core::Format(QStringLiteral("%.0m"), {v}); };
    EXPECT_EQ(cmp.Rows[0][0], QStringLiteral("IRA"));
    EXPECT_EQ(cmp.Rows[0][1], QStringLiteral("$100,000"));
    EXPECT_EQ(cmp.Rows[2][3], m(calc.TotalIRARMD));
    EXPECT_EQ(cmp.Rows[3][2], m(calc.ConvertedTaxesToday));
    EXPECT_EQ(cmp.Rows[4][4], m(calc.FutureConvertRoth));
    EXPECT_EQ(cmp.Rows[4][1], QStringLiteral("N/A"));
    EXPECT_EQ(cmp.Footers[2], m(calc.TotalFutureNonConvert - calc.FutureNonConvertTaxes));
    const TRothComparison byIRA = BuildComparison(calc, TRothConversionTaxesPaidBy::rctpbIRADist);
    EXPECT_EQ(byIRA.Rows[1][1], QStringLiteral("N/A")) << "no side account when the IRA pays the tax";

    const std::vector<TRothYearRow> rows = BuildYearRows(calc.Years());
    ASSERT_EQ(static_cast<int>(rows.size()), calc.Years().Count());
    ASSERT_GE(rows.size(), 30u);
    const TRothAnalysisTime& last = calc.Years()[calc.Years().Count() - 1];
    EXPECT_EQ(rows.back()[1], core::FormatFloat(QStringLiteral("$,0;($,0)"), last.NonConvert.IRABalance.toDouble()));
    EXPECT_EQ(rows.back()[9], core::FormatFloat(QStringLiteral("$,0;($,0)"), last.Convert.RothBalance.toDouble()));
    EXPECT_EQ(rows.back()[4], QString()) << "nothing is left in the converted IRA";

    const auto bars = BuildComparisonBars(calc, in.GrowthYears);
    EXPECT_EQ(bars[2].Caption, QStringLiteral("30 Years\nWithout Conversion\nAfter Tax"));
    EXPECT_DOUBLE_EQ(bars[3].Roth, calc.FutureConvertRoth.toDouble());
    EXPECT_EQ(RothConversionQnA().size(), 9u);
    // The required beginning age is 75 for those born in 1960 or later (IRC 401(a)(9)(C)(v)).
    EXPECT_TRUE(RothConversionQnA()[5].Answer.contains(QStringLiteral("turns 73 (75 for those born in 1960 or later)")));
}

} // namespace
} // namespace qarn::calculators::roth_conversion
