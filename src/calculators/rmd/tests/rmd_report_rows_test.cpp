// The texts the RMD reports and chart print: report ages and factors, the fixed config texts,
// the chart marks and axis labels.
#include "calculators/rmd/rmd_calc_view.h"
#include "calculators/rmd/rmd_report_data.h"
#include "core/errors.h"
#include "testsupport/fixed_clock.h"

#include <gtest/gtest.h>

namespace qarn::calculators::rmd {
namespace {

TEST(RMDReportRowsTest, AgesAndFactorsAsTheYearsPrintThem)
{
    EXPECT_EQ(RMDReportAgeText(74.999, false, 70, true), QStringLiteral("74.99"));
    EXPECT_EQ(RMDReportAgeText(74.999, false, 70, false), QStringLiteral("74"));
    EXPECT_EQ(RMDReportAgeText(80.2, true, -1, false), QStringLiteral("80/-"));
    EXPECT_EQ(RMDReportAgeText(0, true, 66.5, false), QStringLiteral("-/66"));
    EXPECT_EQ(RMDReportFactor(25.5).toString(), QStringLiteral("25.5"));
    EXPECT_EQ(RMDReportFactor(26.0).toString(), QStringLiteral("26"));
    EXPECT_TRUE(RMDReportFactor(0).isNull());
}

TEST(RMDReportRowsTest, TheConfigPipelineAnswersItsTwoTextsAndRefusesOthers)
{
    const QString rtf = TRMDReportData::ConfigField(QStringLiteral("disclaimer"), 73).toString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Segoe UI")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs16")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("the LIN calculations should only be used")));
    EXPECT_TRUE(TRMDReportData::ConfigField(QStringLiteral("Descrip"), 73).toString().contains(QStringLiteral("\r\r")));
    try {
        TRMDReportData::ConfigField(QStringLiteral("Title"), 73);
        FAIL() << "no error";
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("unable to access RMD Config Field: Title"));
    }
}

TEST(RMDReportRowsTest, AxisLabelsAndTitles)
{
    EXPECT_EQ(RMDLeftAxisLabel(QStringLiteral("1,250,000"), 1250000), QStringLiteral("1,250k"));
    EXPECT_EQ(RMDLeftAxisLabel(QStringLiteral("8,000"), 9000), QStringLiteral("8,000"));
    EXPECT_EQ(RMDLeftAxisTitle(true, true, {}), QStringLiteral("Hypothetical Values"));
    EXPECT_EQ(RMDLeftAxisTitle(true, false, {}), QStringLiteral("Hypothetical\rAccount Balance"));
    EXPECT_EQ(RMDLeftAxisTitle(false, true, {}), QStringLiteral("Hypothetical\rDistribution"));
    EXPECT_EQ(RMDLeftAxisTitle(false, false, QStringLiteral("X")), QStringLiteral("X"));

    const core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    engine::TRMDAccount a;
    a.SetClientsDOB(core::EncodeDate(1960, 3, 1));
    a.SetRetireAge(67);
    a.SetHasBene(false);
    a.SetAccountValue(core::Money::fromDouble(300000));
    a.SetPreRetireInterestRate(6);
    a.SetPostRetireInterestRate(4);
    a.SetDepPerYear(1);
    ASSERT_GT(a.YearCount(), 20);
    EXPECT_EQ(RMDBottomAxisTitle(a), QStringLiteral("Client's Age"));
    // The end-of-year age 66.8 counts as 66, as in the grid.
    EXPECT_EQ(RMDBottomAxisLabel(a, QStringLiteral("0")), QStringLiteral("66"));
    EXPECT_EQ(RMDBottomAxisLabel(a, QStringLiteral("2.5")), QStringLiteral("2.5"));
    EXPECT_EQ(RMDBottomAxisLabel(a, QStringLiteral("x")), QString());
    EXPECT_EQ(RMDBottomAxisLabel(a, QString::number(a.YearCount())), QString());

    // Born 1960: distributions start at 75; retirement at 67 is passed in the year turning 67.
    const TRMDChartMarks m = FindRMDChartMarks(a);
    ASSERT_GE(m.RetireIdx, 0);
    ASSERT_GE(m.RMDAgeIdx, 0);
    EXPECT_EQ(static_cast<int>(a.Year(m.RetireIdx).ClientAge), 67);
    EXPECT_EQ(static_cast<int>(a.Year(m.RMDAgeIdx).ClientAge), engine::GetRMDStartAge(1960));
    EXPECT_EQ(RMDMarkText(m, m.RMDAgeIdx, 75), QStringLiteral("Year turn 75"));
    EXPECT_EQ(RMDMarkText(m, m.RetireIdx, 75), QStringLiteral("Retirement"));
    EXPECT_EQ(RMDMarkText(m, m.RMDAgeIdx + 1, 75), QString());
    // Each mark sits over its grid row's age: the year turning 75 is the first row with an RMD.
    const auto rows = BuildRMDDetails(a, TRMDSetup());
    for (const int i : {m.RetireIdx, m.RMDAgeIdx})
        EXPECT_EQ(RMDBottomAxisLabel(a, QString::number(i)), rows[i].ClientAge) << i;
    EXPECT_EQ(RMDBottomAxisLabel(a, QString::number(m.RMDAgeIdx)), QStringLiteral("75"));
    EXPECT_TRUE(rows[m.RMDAgeIdx].HasRMD);
    EXPECT_FALSE(rows[m.RMDAgeIdx - 1].HasRMD);

    // With the beneficiary's values shown, both ages are counted the same way.
    a.SetHasBene(true);
    a.SetBenesDOB(core::EncodeDate(1962, 10, 1));
    a.SetShowBeneDist(true);
    EXPECT_EQ(RMDBottomAxisLabel(a, QStringLiteral("0")), QStringLiteral("66/64"));
}

} // namespace
} // namespace qarn::calculators::rmd
