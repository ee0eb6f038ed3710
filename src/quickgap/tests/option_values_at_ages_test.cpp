// The values of a defined-benefit plan at several retirement dates: their texts by row
// identifier, the planned column, and which grid rows show under which display choices.
#include "quickgap/option_values_at_ages.h"

#include "core/date_time.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using core::Money;

TRetirementAgeValues* addColumn(TRetirementAgeValuesList& aList, bool aCurrent, int aYear, double aMonthly, double aChange)
{
    return aList.Add(aCurrent, core::EncodeDate(aYear, 6, 30), 60.5 + (aYear - 2040), core::DateTime(), 20.25, 81234.56,
                     Money::fromDouble(aMonthly * 12), Money::fromDouble(aCurrent ? 0 : 150), aCurrent ? 0 : 6.5, aChange,
                     Money::fromDouble(aMonthly), Money::fromDouble(aChange * 10), 1.75);
}

TEST(OptionValuesAtAges, EachRowHasItsText)
{
    TRetirementAgeValuesList list;
    TRetirementAgeValues* before = addColumn(list, false, 2039, 1900, -5);
    TRetirementAgeValues* planned = addColumn(list, true, 2040, 2000, 0);
    before->SurvivorAnnuities().Add(1800.004, 100.0);
    EXPECT_EQ(list.CurrentColumnIdx(), 1);
    EXPECT_TRUE(list.PenaltyOccurs());
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarMonthlyAnnuity), QStringLiteral("$2,000"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarAnnualAnnuity), QStringLiteral("$24,000"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarMonthlyChange), QStringLiteral("N/A")) << "no change at the planned date";
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarAnnualChange), QStringLiteral("N/A"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarPercentChange), QStringLiteral("0.00%")) << "shown for the planned date too";
    EXPECT_EQ(before->GetDisplayValueByIdx(rarMonthlyChange), QStringLiteral("-$50"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarAnnualChange), QStringLiteral("-$600"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarPenaltyPercent), QStringLiteral("6.50%"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarAge), QStringLiteral("59y 6m"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarYOS), QStringLiteral("20y 3m"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarFAS), QStringLiteral("$81,235"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarDelayedDate), QStringLiteral("N/A"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarSurvivorFirst + 2), QStringLiteral("$1,800"));
    EXPECT_EQ(before->GetDisplayValueByIdx(rarSurvivorFirst + 1), QStringLiteral("$1,200")) << "the annual cost";
    EXPECT_EQ(before->SurvivorAnnuities().Items(0).MonthlyAnnuity(), Money::fromRaw(18000040));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarSurvivorFirst), QStringLiteral("Not Available"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarComparisonFirst + 7), QStringLiteral("N/A"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(20), QString());
    planned->Comparisons().Add(7, QStringLiteral("Plan"), QStringLiteral("Benefit"), QStringLiteral("Full"));
    EXPECT_EQ(planned->GetDisplayValueByIdx(rarComparisonFirst + 7), QStringLiteral("Full"));
}

// A row of percents reads down its columns with one number of decimals, however many the
// figures have (years of service of 22.79, 30.225 and 35.58 at 2.4% a year).
TEST(OptionValuesAtAges, PercentRowsShowTwoDecimalsInEveryColumn)
{
    TRetirementAgeValuesList list;
    const double crediting[] = {54.706666, 72.54, 85.4, 100};
    const char* const shown[] = {"54.71%", "72.54%", "85.40%", "100.00%"};
    for (int i = 0; i < 4; ++i)
        list.Add(i == 2, core::EncodeDate(2040 + i, 6, 30), 60 + i, core::DateTime(), 20 + i, 80000, Money::fromDouble(24000), Money(),
                 crediting[i] / 10, crediting[i] - 50, Money::fromDouble(2000), Money(), crediting[i]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Items(i).GetDisplayValueByIdx(rarPercentCrediting), QString::fromLatin1(shown[i])) << i;
        for (const int row : {rarPercentCrediting, rarPenaltyPercent, rarPercentChange}) {
            const QString t = list.Items(i).GetDisplayValueByIdx(row);
            EXPECT_TRUE(t.endsWith(QLatin1Char('%'))) << t.toStdString();
            EXPECT_EQ(t.size() - t.indexOf(QLatin1Char('.')), 4) << "two decimals: " << t.toStdString();
        }
    }
}

TEST(OptionValuesAtAges, TheDisplayChoicesDecideTheRows)
{
    TDBOptionDisplayGridData grid;
    grid.DataChanged();
    EXPECT_EQ(grid.GetRecordCount(), 0) << "no account, no rows";
    addColumn(grid.Data(), true, 2040, 2000, 0);
    grid.Data().PrimaryOptionName = QStringLiteral("Life Only");
    grid.Data().OptionNames = {QStringLiteral("50% Joint"), QStringLiteral("100% Joint")};
    // A stand-in address: the rows only ask whether an account is set (never read through it here).
    grid.DBAct = reinterpret_cast<engine::TDBAccount*>(&grid);
    grid.ShowCalcValues = false;
    grid.DisplayValues = TDBPlanGridData::dbpgdMonthly;
    grid.DataChanged();
    auto ids = [&grid] {
        std::vector<int> out;
        for (int r = 0; r < grid.GetRecordCount(); ++r)
            out.push_back(grid.Row(r).ItemID);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 11, 12, 13, 102, 103, 106, 107}));
    EXPECT_EQ(grid.Row(3).CategoryIdx, 1);
    EXPECT_EQ(grid.Row(9).CategoryIdx, 3);
    EXPECT_EQ(grid.GetCategoryName(0), QStringLiteral("Calculations"));
    EXPECT_EQ(grid.GetCategoryName(1), QStringLiteral("Life Only"));
    EXPECT_EQ(grid.GetCategoryName(3), QStringLiteral("100% Joint"));
    EXPECT_EQ(grid.GetCategoryName(4), QStringLiteral("Unknown Values: 4"));
    EXPECT_EQ(grid.GetValue(3, 2), QStringLiteral("$2,000"));
    EXPECT_EQ(grid.GetValue(3, 3), QStringLiteral("Column information not found"));
    grid.DisplayValues = TDBPlanGridData::dbpgdAnnual;
    grid.ShowAltOptions = false;
    grid.ShowDate = false;
    grid.DataChanged();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 9, 10, 13}));
    grid.DisplayValues = TDBPlanGridData::dbpgdAnnualAndMonthly;
    grid.DataChanged();
    EXPECT_EQ(grid.GetRecordCount(), 7);
    grid.DBAct = nullptr;
}

} // namespace
} // namespace qarn::quickgap
