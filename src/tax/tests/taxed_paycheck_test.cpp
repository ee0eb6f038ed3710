// The tax of a paycheck: the bracket walk, deductions and allowances, credits, the scripts
// around the calculation and the errors that must not pass for a tax of zero.
#include "tax/taxed_paycheck.h"

#include "core/reporter.h"
#include "support/synthetic_tax_tables.h"

#include <gtest/gtest.h>

using namespace qarn::tax;
using namespace qarn::tax::testing;
using qarn::core::Money;

namespace {

Money paycheckDollars(double d) { return Money::fromDouble(d); }

// Brackets 10,000 (0 %), 20,000 (10 % from 10,000) and open (20 % from 20,000 plus 1,000).
const QStringList kThreeBrackets{"10000:0:0:0", "20000:10000:10:0", "-1:20000:20:1000"};

struct Result {
    Money taxDue, taxable, bracketTaxes;
    double bracket;
    int tiers, bracketIndex;
};

Result run(TTaxedPaycheck& p, int table, double income, const QString& status = "S", int allow = 0, int addAllow = 0)
{
    p.SetValues(table, paycheckDollars(income), status, false, false, Money(), Money(), Money(), allow, addAllow, 1, nullptr);
    return {p.TaxDue(), p.TaxableIncome(), p.TaxBracketTaxes(), p.TaxBracket(), p.Brackets()->Count(), p.Brackets()->BracketIndex};
}

} // namespace

TEST(TaxedPaycheck, FederalWithholdingOfTheWorkedExample)
{
    TTaxedPaycheck p(&TaxTables());
    p.SetValues(kFederalTaxTableID, paycheckDollars(50000), "S", false, false, Money(), Money(), Money(), 0, 0, 1, nullptr);
    EXPECT_EQ(p.TaxDue(), paycheckDollars(3820));
    EXPECT_EQ(p.TaxableIncome(), paycheckDollars(41400));
    EXPECT_DOUBLE_EQ(p.TaxBracket(), 12);
    EXPECT_EQ(p.TaxBracketTaxes(), paycheckDollars(2580));
    EXPECT_EQ(p.TableName(), "Federal Withholding");
    const TTaxedPaycheckTiers& t = *p.Brackets();
    ASSERT_EQ(t.Count(), 4);
    EXPECT_EQ(t.Items(0)->Taxes(), Money());
    EXPECT_EQ(t.Items(1)->Taxes(), paycheckDollars(1240));
    EXPECT_EQ(t.Items(2)->Taxed(), paycheckDollars(21500));
    EXPECT_EQ(t.Items(3)->High(), paycheckDollars(113200));
    EXPECT_EQ(t.Items(3)->Taxed(), Money());
    EXPECT_EQ(t.BracketIndex, 2);
    EXPECT_EQ(t.TopIncomeBracket(), t.Items(2));
    EXPECT_EQ(p.Notations()->Strings(p.Notations()->Count() - 1), "Tax Due: $3,820.00");
    EXPECT_GE(p.Notations()->IndexOf("<TAX YEAR SCRIPTING>"), 0);
}

TEST(TaxedPaycheck, BracketWalkAtTheEdges)
{
    SyntheticTaxTables set({
        TableSource(500, "Edges", YearIni(1, StatusIni(0, "Single", "S", kThreeBrackets))),
        TableSource(501, "Zero first", YearIni(1, StatusIni(0, "Single", "S", {"0:0:0:0", "-1:0:5:0"}))),
        TableSource(502, "No brackets", YearIni(1, StatusIni(0, "Single", "S", {}, "UseOtherBracket=1\nOtherBracket=Nobody"))),
    });
    TTaxedPaycheck p(&set.Tables());
    struct Case {
        int table;
        double income;
        double tax, bracket;
        int tiers, index;
    } cases[] = {
        {500, 20000, 1000, 20, 3, 2},                       // a taxable exactly at a High is taxed in the next bracket
        {500, 15000, 500, 10, 3, 1},                        // one zero tier follows the matched bracket
        {500, 30000, 3000, 20, 3, 2}, {501, 0, 0, 5, 2, 1}, // High 0 is not above 0: the next bracket holds the income
        {502, 5000, 0, 0, 0, -1},                           // no brackets: no tier, no bracket
    };
    for (const Case& c : cases) {
        const Result r = run(p, c.table, c.income);
        EXPECT_EQ(r.taxDue, paycheckDollars(c.tax)) << c.table << " " << c.income;
        EXPECT_DOUBLE_EQ(r.bracket, c.bracket) << c.table << " " << c.income;
        EXPECT_EQ(r.tiers, c.tiers) << c.table << " " << c.income;
        EXPECT_EQ(r.bracketIndex, c.index) << c.table << " " << c.income;
    }
    run(p, 500, 20000);
    EXPECT_EQ(p.Brackets()->TopIncomeBracket()->High(), paycheckDollars(20000));
    EXPECT_EQ(p.Brackets()->Items(2)->Taxed(), Money());
}

TEST(TaxedPaycheck, DeductionsAllowancesAndCredits)
{
    const QString deduct = "StandardDeduct=1500\nStandardAllow=300\nAddAllow=1000";
    SyntheticTaxTables set({
        TableSource(510, "Deduct", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"}, deduct))),
        TableSource(511, "AddAllow", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"}, deduct), "HasAddAllow=1")),
        TableSource(512, "Credit", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"}), "AfterTaxCredit=29")),
    });
    TTaxedPaycheck p(&set.Tables());
    EXPECT_EQ(run(p, 510, 1000, "S", 2).taxable, Money()) << "a negative taxable becomes 0";
    EXPECT_EQ(run(p, 510, 10000, "S", 2, 3).taxable, paycheckDollars(7900)) << "additional allowances count only when the year uses them";
    EXPECT_EQ(run(p, 511, 10000, "S", 2, 3).taxable, paycheckDollars(4900));
    EXPECT_EQ(run(p, 512, 5000, "S", 2).taxDue, paycheckDollars(442));
    EXPECT_EQ(run(p, 512, 5000, "S", 20).taxDue, Money()) << "credits never make a negative tax";
}

TEST(TaxedPaycheck, SettersMarkDirtyOnlyOnRealChanges)
{
    SyntheticTaxTables set({TableSource(520, "Flat", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"})))});
    TTaxedPaycheck p(&set.Tables());
    run(p, 520, 100);
    EXPECT_FALSE(p.Dirty());
    p.SetIncome(paycheckDollars(100.01));
    EXPECT_FALSE(p.Dirty()) << "one cent is within the tolerance";
    p.SetIncome(paycheckDollars(100.02));
    EXPECT_TRUE(p.Dirty());
    p.SetIncome(paycheckDollars(-5));
    EXPECT_EQ(p.Income(), Money());
    EXPECT_THROW(p.SetTaxDue(paycheckDollars(1)), ETaxCalcError);
    EXPECT_THROW(p.SetTaxableIncome(paycheckDollars(1)), ETaxCalcError);
    p.SetTaxBracket(22);
    EXPECT_DOUBLE_EQ(p.TaxBracket(), 10) << "reading recalculates the dirty paycheck";
}

TEST(TaxedPaycheck, UnknownStatusFallsBackAndMissingTablesSayWhich)
{
    SyntheticTaxTables set(
        {TableSource(530, "Two", YearIni(2, StatusIni(0, "Married", "M", {"-1:0:10:0"}) + StatusIni(1, "Single", "S", {"-1:0:20:0"})))});
    TTaxedPaycheck p(&set.Tables());
    EXPECT_EQ(run(p, 530, 1000, "single").taxDue, paycheckDollars(200)) << "a text of two letters or more also matches a name";
    EXPECT_EQ(run(p, 530, 1000, "X").taxDue, paycheckDollars(100));
    EXPECT_GE(p.Notations()->IndexOf("Note: Tax Status not found for \"X\". Default status Selected"), 0);
    EXPECT_FALSE(p.Error());

    run(p, 87, 1000);
    EXPECT_TRUE(p.Error());
    EXPECT_EQ(p.ErrorMsg(), "Tax table 87 is not among the tax tables (tax year: default)");
}

TEST(TaxedPaycheck, ScriptsReplaceOrCorrectTheBracketCalculation)
{
    const QString header = "uses TaxCalcClass, ScriptedFunctions;\nvar\n  aFinished: Boolean;\n";
    const QString flat = header + "procedure BeforeCalculate;\nbegin\n  Taxes.TaxDue := Taxes.Allow * Taxes.FedTaxes * 0.01;\n"
                                  "  Taxes.TaxBracket := Taxes.Allow * Taxes.FedBracket * 0.01;\n  aFinished := True;\nend;";
    const QString after = header +
                          "procedure AfterCalculate;\nbegin\n  Taxes.TaxableIncome := 1;\n  Taxes.TaxDue := Taxes.TaxDue + 7;\nend;";
    SyntheticTaxTables set({
        TableSource(540, "Percent of Fed", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"})), flat),
        TableSource(541, "After", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"}), "AfterTaxDeduct=5"), after),
    });
    TTaxedPaycheck p(&set.Tables());
    p.SetValues(540, paycheckDollars(50000), "S", false, false, paycheckDollars(4000), paycheckDollars(22), Money(), 50, 0, 26, nullptr);
    EXPECT_EQ(p.TaxDue(), paycheckDollars(2000));
    EXPECT_DOUBLE_EQ(p.TaxBracket(), 11);
    const int n = p.Notations()->Count();
    EXPECT_EQ(p.Notations()->Strings(n - 2), "Tax calculation completed in Tax Year script \"BeforeCalculate\"");

    const Result r = run(p, 541, 1000);
    EXPECT_EQ(r.taxDue, paycheckDollars(102)) << "AfterCalculate corrects the tax, the after-tax deduction still applies";
    EXPECT_EQ(r.taxable, paycheckDollars(1)) << "a taxable income set in AfterCalculate stays";
}

TEST(TaxedPaycheck, AScriptsOwnNotationsKeepTheirPlaceAmongTheCalculationsLines)
{
    const QString noting = "uses TaxCalcClass;\nvar aFinished: Boolean;\nprocedure AfterCalculate;\nbegin\n"
                           "  Taxes.Notations.Add('from the script: ' + IntToStr(Taxes.Notations.Count));\nend;";
    SyntheticTaxTables set({TableSource(542, "Noting", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"})), noting)});
    TTaxedPaycheck p(&set.Tables());
    for (double income : {1000.0, 2000.0}) { // the second calculation starts a fresh log
        run(p, 542, income);
        const qarn::core::StringList& lines = *p.Notations();
        const int script = lines.IndexOf(QStringLiteral("from the script: %1").arg(lines.Count() - 2));
        ASSERT_GE(script, 1) << lines.Text().toStdString();
        EXPECT_TRUE(lines.Strings(script - 1).startsWith("Taxes ")) << "the bracket line comes before the script's";
        EXPECT_EQ(lines.Strings(script + 1), QStringLiteral("Tax Due: $%1.00").arg(income / 10)) << "and the total after it";
    }
}

TEST(TaxedPaycheck, FailingScriptsNameTheYearAndLine)
{
    qarn::core::CollectingReporter collect;
    qarn::core::setReporter(&collect);
    const QString broken = "uses TaxCalcClass;\nvar aFinished: Boolean;\nprocedure BeforeCalculate;\nbegin\n  Undeclared := 1;\nend;";
    const QString failing = "uses TaxCalcClass;\nvar aFinished: Boolean;\nprocedure BeforeCalculate;\nbegin\n  Taxes.TaxDue := 1;\n"
                            "  Taxes.TaxBracketTaxes := Taxes.TaxTable.Years.YearByID(1).Description;\nend;";
    SyntheticTaxTables set({
        TableSource(550, "Broken", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"})), broken),
        TableSource(551, "Failing", YearIni(1, StatusIni(0, "Single", "S", {"-1:0:10:0"})), failing),
    });
    TTaxedPaycheck p(&set.Tables());
    try {
        run(p, 550, 1000);
        FAIL() << "a script that does not compile must not give a tax";
    } catch (const qarn::core::EQARNError& e) {
        // The year's ID holds the table's (550), so the text needs no table name.
        EXPECT_TRUE(e.message().startsWith("A compiler exception occurred in the Tax Year script in the ")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("(ID: 55026; Description: 2026). Line 5")) << e.message().toStdString();
    }
    ASSERT_EQ(collect.messages().size(), 1u);
    EXPECT_EQ(collect.messages()[0].title, "Compiler Exception in TMS Tax Year");
    EXPECT_FALSE(p.Dirty());

    try {
        run(p, 551, 1000);
        FAIL() << "a script that fails at run time must not give a tax";
    } catch (const qarn::core::EQARNError& e) {
        EXPECT_TRUE(e.message().startsWith("An runtime exception occurred in the Tax Year script in the BeforeCalculate method (ID: 55126"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Line 6")) << e.message().toStdString();
    }
    qarn::core::setReporter(nullptr);
}
