// The built-in federal models: the class list, defaults and the published rate schedules.
#include "engine/federal_tax_models.h"

#include "core/money_literal.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::Money;

namespace {
using qarn::core::M;
Money taxOf(int id, double income)
{
    auto model = FederalTaxTableModelClasses().ByID(id)->Create();
    return model->TaxTableTiers().TaxDue(M(income));
}
} // namespace

TEST(FederalTaxModels, ClassListAndDefault)
{
    auto& list = FederalTaxTableModelClasses();
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.ByID(41)->ClassName, QStringLiteral("TFederal2026Joint"));
    EXPECT_EQ(list.ByID(3), nullptr);
    EXPECT_EQ(list.DefaultTable()->ID, 41);
    EXPECT_EQ(list.ByID(2)->Descrip, QStringLiteral("2000 Single"));
    EXPECT_EQ(list.ByID(2)->SortOrder, 100);
    EXPECT_EQ(list.ByID(1)->SortOrder, 110);
    TBaseFederalTaxTableModelClasses sorted;
    sorted.SortOldestToYoungest();
    EXPECT_EQ(sorted[0].ID, 42);
    EXPECT_EQ(sorted[19].ID, 1);
    EXPECT_EQ(sorted.DefaultTable()->ID, 41);
}

TEST(FederalTaxModels, EveryClassBuildsItsSchedule)
{
    auto& list = FederalTaxTableModelClasses();
    for (int i = 0; i < list.Count(); ++i) {
        auto model = list[i].Create();
        const int expected = list[i].Year == 2000 ? 5 : list[i].Year == 2012 ? 6 : 7;
        EXPECT_EQ(model->TaxTableTiers().Count(), expected) << list[i].Descrip.toStdString();
    }
}

TEST(FederalTaxModels, TaxDueOnPublishedSchedules)
{
    EXPECT_EQ(taxOf(41, 100000), M(11504)); // 2026 joint
    EXPECT_EQ(taxOf(38, 100000), M(17053)); // 2024 single, the IRS tax table's figure
    EXPECT_EQ(taxOf(37, 250000), M(46085)); // 2024 joint: 2,320 + 8,532 + 23,485 + 11,748
    EXPECT_EQ(taxOf(1, 50000), M(8299.50)); // 2000 joint: 6,577.50 + 6,150 x 28 %
}

TEST(FederalTaxModels, IncomeByTaxBracket)
{
    TTaxBracketTiers a, b;
    TTaxBracketTier t(M(22), 22);
    t.AfterTaxIncome = M(1000);
    b.Add(t);
    t.AfterTaxIncome = M(500);
    a.Add(t);
    a.AddTiers(b);
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a[0].AfterTaxIncome, M(1500));
    EXPECT_EQ(a.IncomeByWithdrawalRate(22), M(1500));
    EXPECT_EQ(a.AfterTaxIncomeByBrackets(22, 22), M(1500));
    EXPECT_EQ(a.AfterTaxIncomeByBrackets(22, 12), Money());
    EXPECT_DOUBLE_EQ(a[0].TaxRateInverse(), 1 / 0.78);
}
