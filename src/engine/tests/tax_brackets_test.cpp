// Bracket tables: configuration, tax due, bracket growth, custom model ids, result sums.
#include "engine/tax_brackets.h"

#include "core/money_literal.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using qarn::core::Money;

namespace {
using qarn::core::M;

TBaseRetireTaxTableModel table2012Single()
{
    TBaseRetireTaxTableModel m;
    m.AddTier(17400, 10);
    m.AddTier(70700, 15);
    m.AddTier(-1, 25);
    m.TaxTableTiers().Configure();
    return m;
}
} // namespace

TEST(TaxBrackets, ConfigureDerivesBaseTaxAndOpensTheTop)
{
    auto m = table2012Single();
    const auto& t = m.TaxTableTiers();
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t[2].High, Money::fromUnits(-1));
    EXPECT_EQ(t[2].Low, M(70700));
    EXPECT_EQ(t[2].BaseTax, M(9735));
    EXPECT_EQ(t[1].BracketTax, M(7995));
    EXPECT_EQ(t[1].AfterTaxLow, M(15660));
    EXPECT_DOUBLE_EQ(t[1].InverseTakeHome(), 1 / 0.85);
}

TEST(TaxBrackets, TaxDue)
{
    auto m = table2012Single();
    const auto& t = m.TaxTableTiers();
    EXPECT_EQ(t.TaxDue(M(100000)), M(17060));
    EXPECT_EQ(t.TaxDue(Money()), Money());
    EXPECT_EQ(t.TaxDue(M(10000)), M(1000));
    EXPECT_EQ(t.TaxDue(M(100000), 0.1), M(16266)); // bounds 19,140 and 77,770
    EXPECT_EQ(t[0].High, M(17400));
    EXPECT_EQ(TTaxTableTiers().TaxDue(M(5000)), Money());
}

TEST(TaxBrackets, OrderOfAddingDoesNotMatter)
{
    TBaseRetireTaxTableModel m;
    m.AddTier(-1, 25);
    m.AddTier(70700, 15);
    m.AddTier(17400, 10);
    m.TaxTableTiers().Configure();
    EXPECT_EQ(m.TaxTableTiers().TaxDue(M(100000)), M(17060));
}

TEST(TaxBrackets, CustomModelIdentifiers)
{
    TCustomTaxTableModels models;
    EXPECT_EQ(models.Add().ID, -2);
    EXPECT_EQ(models.Add().ID, -3);
    TCustomTaxTableModels loaded;
    loaded.Add().ID = 5;
    EXPECT_EQ(loaded.Add().ID, -2);
    EXPECT_TRUE(loaded.IDExists(5));
    EXPECT_EQ(loaded.IndexByID(7), -1);
}

TEST(TaxBrackets, AfterTaxIncomeTierSums)
{
    TAfterTaxIncomeTiers tiers;
    for (double v : {100.0, 200.0, 300.0}) {
        auto& t = tiers.Add();
        t.AfterTaxIncome = M(v);
        t.TaxesPaid = M(v / 10);
    }
    EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(0), 0.0);
    EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(10), 600.0);
    EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(2), 500.0);
    EXPECT_DOUBLE_EQ(tiers.TopTiersTaxes(1), 30.0);
    EXPECT_DOUBLE_EQ(tiers.TotalAfterTaxIncome(), 600.0);
}
