// The Overview page's survivor-benefit options grid: kept column choices, which columns show,
// which cells the adviser may edit, the grid's height and its percent texts.
#include "quickgap/overview_option_columns.h"

#include "core/mem_ini.h"
#include "quickgap/db_option_data.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

using D = TDBOptionData;

TEST(OverviewOptionGrid, CellsTheAdviserMayEdit)
{
    TOverviewCellContext other;
    other.DBPlanOfPerson = other.OptionFound = true;
    other.PercentOfPrimaryAsNumber = true;
    TOverviewCellContext customSpouse = other;
    customSpouse.SpouseCustomPercent = true;
    customSpouse.SpouseCustomDollar = true;
    TOverviewCellContext primary = other;
    primary.IsPrimary = true;
    TOverviewCellContext textPercent = other;
    textPercent.PercentOfPrimaryAsNumber = false;
    TOverviewCellContext notDB = customSpouse;
    notDB.DBPlanOfPerson = false;
    TOverviewCellContext missing = customSpouse;
    missing.OptionFound = false;
    struct Case {
        const char* what;
        TOverviewCellContext cell;
        bool customize;
        int column;
        bool editable;
    } cases[] = {
        {"customizing: both-alive income", other, true, D::diBothIncome, true},
        {"customizing: percent of primary shown as a number", other, true, D::diBothPercent, true},
        {"customizing: percent of primary shown as text", textPercent, true, D::diBothPercent, false},
        {"customizing: member percent", other, true, D::diClientPercent, true},
        {"customizing: spouse income", other, true, D::diSpouseIncome, true},
        {"customizing: a cost never", other, true, D::diInitialCost, false},
        {"customizing: the name never", other, true, D::diName, false},
        {"primary: its both-alive income", primary, true, D::diBothIncome, true},
        {"primary: nothing else", primary, true, D::diClientIncome, false},
        {"primary: not without customizing", primary, false, D::diBothIncome, false},
        {"not customizing: an ordinary option's spouse percent", other, false, D::diSpousePercent, false},
        {"not customizing: a custom survivor percent", customSpouse, false, D::diSpousePercent, true},
        {"not customizing: a custom survivor dollar amount", customSpouse, false, D::diSpouseIncome, true},
        {"not customizing: member income", customSpouse, false, D::diClientIncome, false},
        {"no DB plan of the person", notDB, true, D::diSpouseIncome, false},
        {"option not found", missing, false, D::diSpousePercent, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOverviewCellEditable(c.cell, c.customize, c.column), c.editable) << c.what;
}

TEST(OverviewOptionGrid, ChoicesAreKeptInTheAgentsSettings)
{
    const QString section = QStringLiteral("Gap Analysis: Overview");
    core::MemIni ini;
    TOverviewGridSettings fresh;
    fresh.Load(ini, section);
    EXPECT_TRUE(fresh.Visible[D::diName]) << "the full name by default";
    EXPECT_FALSE(fresh.Visible[D::diShortName]);
    EXPECT_TRUE(fresh.Choices().SavingsToday);
    EXPECT_FALSE(fresh.Choices().InitialCost);

    TOverviewGridSettings changed = fresh;
    changed.Visible[D::diInitialCost] = true;
    changed.Visible[D::diSpousePercent] = false;
    changed.Visible[D::diShortName] = true;
    changed.Visible[D::diName] = false;
    changed.AddSavingsPosition = 1;
    changed.Save(ini, section);
    TOverviewGridSettings read;
    read.Load(ini, section);
    EXPECT_TRUE(read.Visible[D::diInitialCost]);
    EXPECT_FALSE(read.Visible[D::diSpousePercent]);
    EXPECT_TRUE(read.Visible[D::diShortName]);
    EXPECT_FALSE(read.Visible[D::diName]);
    EXPECT_EQ(read.AddSavingsPosition, 1);
    EXPECT_TRUE(ini.ValueExists(section, QStringLiteral("tblvwOptionsBothLifetimeCost_ColIdx")));

    ini.WriteInteger(section, QStringLiteral("DBGridAddSavingsPosition"), 5);
    ini.WriteBool(section, QStringLiteral("tblvwOptionsOptionID_Visible"), true);
    ini.WriteBool(section, QStringLiteral("tblvwOptionsName_Visible"), false);
    ini.WriteBool(section, QStringLiteral("tblvwOptionsShortName_Visible"), false);
    TOverviewGridSettings odd;
    odd.Load(ini, section);
    EXPECT_EQ(odd.AddSavingsPosition, 0) << "a stored 5 reads as left of the values";
    EXPECT_FALSE(odd.Visible[D::diID]) << "the id never shows";
    EXPECT_TRUE(odd.Visible[D::diShortName]) << "neither name column: the short name shows";
}

TEST(OverviewOptionGrid, ColumnsFollowTheChoicesAndThePlan)
{
    TOverviewColumnChoices choices;
    choices.SavingsInMonths = true;
    choices.ClientIncome = false;
    auto v = ApplyGridColumns(choices, true, false);
    EXPECT_TRUE(v[D::diName]);
    EXPECT_FALSE(v[D::diShortName]);
    EXPECT_TRUE(v[D::diSavingsInMonths]);
    EXPECT_FALSE(v[D::diSavingsPreTax] || v[D::diSavingsAfterTax] || v[D::diSavingsInMonthsPreTax] || v[D::diSavingsInMonthsAfterTax]);
    EXPECT_TRUE(v[D::diBothPercent]);
    EXPECT_FALSE(v[D::diClientIncome]);
    EXPECT_FALSE(v[D::diID]);
    EXPECT_FALSE(ApplyGridColumns(choices, false, false)[D::diBothPercent]) << "a plan without a percent of the primary option";
    EXPECT_TRUE(ApplyGridColumns(choices, true, true)[D::diClientIncome]) << "customizing shows every income";
}

TEST(OverviewOptionGrid, HeightAndPercentTexts)
{
    struct Height {
        int rows;
        bool all;
        int expected;
    } heights[] = {{0, false, 20 + 32},
                   {1, false, 20 + 3 * 18 + 2},
                   {25, false, 20 + 10 * 18 + 2},
                   {25, true, 20 + 25 * 18 + 2},
                   {150, true, 20 + 99 * 18 + 2}};
    for (const Height& h : heights)
        EXPECT_EQ(OverviewGridHeight(20, 18, h.rows, h.all), h.expected) << h.rows << (h.all ? " all" : "");

    struct Text {
        const char* in;
        const char* out;
    } texts[] = {{"00050%", "050%"}, {"0005%", "05%"}, {"005%", "05%"}, {"50%", "50%"}, {"Pop-Up", "Pop-Up"}};
    for (const Text& t : texts)
        EXPECT_EQ(OverviewPercentDisplayText(QString::fromLatin1(t.in)), QString::fromLatin1(t.out)) << t.in;

    const TOverviewPercentMasks none = OverviewPercentMasks(0, QStringLiteral("Pop-Up"));
    EXPECT_EQ(none.ReadOnly, QStringLiteral(R"((\d)??(\d)??\d%?|(Pop-Up))"));
    EXPECT_EQ(none.Editable, QStringLiteral(R"((\d)??(\d)??\d(%)?|(Pop-Up))"));
    EXPECT_EQ(none.Editing, QStringLiteral(R"((\d)??(\d)??\d|(Pop-Up))"));
    EXPECT_EQ(OverviewPercentMasks(2, QStringLiteral("Elect")).Editing, QStringLiteral(R"((\d)??(\d)??\d(\.)??(\d)?(\d)?|(Elect))"));
}

} // namespace
} // namespace qarn::quickgap
