// The calculation model built from stored tables: sorted brackets, shared bracket sets, default
// and active years, status lookups and the script holders' compile rule.
#include "tax/tax_calc_class.h"

#include "support/synthetic_tax_tables.h"

#include <gtest/gtest.h>

using namespace qarn::tax;
using namespace qarn::tax::testing;
using qarn::core::Money;

namespace {

Money dollars(double d) { return Money::fromDouble(d); }

} // namespace

TEST(TaxCalcModel, BracketsStoredOutOfOrderRunUpwardWithTheOpenOneLast)
{
    SyntheticTaxTables set({TableSource(
        600, "Shuffled",
        YearIni(2, StatusIni(0, "Married", "M", {"20000:10000:2:100", "-1:40000:6:700", "10000:0:1:0", "40000:20000:4:300"}) +
                       StatusIni(1, "Single", "S", {"5000:0:9:0"}, "UseOtherBracket=1\nOtherBracket=married\nStandardDeduct=700")))});
    TTaxTable* t = set.Tables().GetTaxTableByID(600);
    ASSERT_EQ(t->Years().Count(), 1);
    const TTaxYear* y = t->Years().Items(0);
    const TTaxBrackets& b = y->Statuses().Items(0)->TaxBrackets();
    ASSERT_EQ(b.Count(), 4);
    const double highs[] = {10000, 20000, 40000, -1};
    const double widths[] = {10000, 10000, 20000, -1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.Items(i)->High(), dollars(highs[i]));
        EXPECT_DOUBLE_EQ(b.Items(i)->BracketTaxable(), widths[i]);
    }
    EXPECT_EQ(b.Items(2)->BracketTax(), dollars(800));
    EXPECT_EQ(b.Items(3)->Low(), dollars(40000));

    const TTaxStatus* single = y->Statuses().Items(1);
    EXPECT_EQ(single->TaxBrackets().Count(), 4) << "Single computes with Married's brackets";
    EXPECT_EQ(single->StatusName, "Single");
    EXPECT_EQ(single->Deduction, dollars(700));
}

TEST(TaxCalcModel, DefaultAndActiveYears)
{
    TTaxTable t(1);
    for (int id : {200, 300, 100})
        t.Years().Add(id, QString::number(id));
    EXPECT_EQ(t.Years().DefaultYearIdx(), 1);
    TTaxTable u(2);
    for (int id : {300, 200, 100})
        u.Years().Add(id, QString::number(id));
    EXPECT_EQ(u.Years().DefaultYearIdx(), 0);
    u.Years().SetActiveYearID(100);
    EXPECT_EQ(u.ActiveYear()->TaxYearID(), 100);
    EXPECT_FALSE(u.UsingDefaultYear());
    u.Years().SetActiveYearID(999);
    EXPECT_EQ(u.ActiveYear()->TaxYearID(), 300) << "an unknown year makes the default year active";
    u.Years().SetDefaultYearID(12345);
    EXPECT_EQ(u.DefaultYear(), nullptr);
    TTaxTable empty(3);
    EXPECT_EQ(empty.Years().DefaultYearIdx(), -1);
    EXPECT_EQ(empty.ActiveYear(), nullptr);
}

TEST(TaxCalcModel, StatusLookupsOfTheFederalTable)
{
    TTaxTable* fed = TaxTables().FederalTable();
    ASSERT_NE(fed->DefaultYear(), nullptr);
    const TTaxStatuses& s = fed->DefaultYear()->Statuses();
    EXPECT_EQ(s.GetStatusByAbbr("M1")->StatusName, "Married1");
    EXPECT_FALSE(s.GetStatusByAbbr("M1")->Visible);
    EXPECT_EQ(s.GetStatusByAbbr("Single")->StatusAbbr, "S");
    EXPECT_EQ(s.GetStatusByAbbr("Q"), nullptr);

    qarn::core::StringList visible, all;
    s.GetStatusList(&visible);
    s.GetStatusList(&all, true);
    EXPECT_EQ(visible.Count(), 3);
    EXPECT_EQ(all.Count(), 6);

    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"married", "Married"}, {"Mxyz", "Married"}, {"Household", "Head of Household"}, {"", ""}, {"zzz", "zzz"}};
    for (const Case& c : cases)
        EXPECT_EQ(TaxTables().GetStatusName(kFederalTaxTableID, c.in), c.out) << c.in;
}

TEST(TaxCalcModel, YearsSortDefaultFirstThenMostRecent)
{
    TTaxTable* fed = TaxTables().FederalTable();
    ASSERT_EQ(fed->Years().Count(), 3);
    EXPECT_EQ(fed->Years().Items(0)->TaxYearID(), 8826);
    EXPECT_EQ(fed->Years().Items(1)->TaxYearID(), 8825);
    EXPECT_EQ(fed->Years().Items(2)->TaxYearID(), 8824);
}

TEST(TaxCalcModel, OneLineYearScriptsNeverCompile)
{
    SyntheticTaxTables set(
        {TableSource(610, "One line", YearIni(1, StatusIni(0, "S", "S", {"-1:0:1:0"})), "procedure BeforeCalculate; begin end;")});
    TTaxYear* y = set.Tables().GetTaxTableByID(610)->DefaultYear();
    ASSERT_TRUE(y->HasEngine());
    EXPECT_FALSE(y->HasScripting());
}

TEST(TaxCalcModel, UnknownTablesStayEmptyAndVisible)
{
    SyntheticTaxTables set({TableSource(620, "Known", YearIni(1, StatusIni(0, "S", "S", {"-1:0:1:0"})))});
    TTaxTables& tables = set.Tables();
    EXPECT_EQ(tables.ValidTaxTableID(87), 87);
    EXPECT_EQ(tables.Count(), 1);
    EXPECT_TRUE(tables.GetTaxTableByID(87)->Visible);
    EXPECT_EQ(tables.GetTaxTableByID(87)->Years().Count(), 0);
    EXPECT_EQ(tables.RemoveByID(87), 0);
    EXPECT_EQ(tables.RemoveByID(87), -1);
}
