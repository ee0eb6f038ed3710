// Gap chart colours: defaults read from an empty text, ordinal fall-backs, account colour ranges,
// fund colours and the palette handed out to accounts.
#include "settings/account_colours.h"
#include "settings/config_registry.h"
#include "settings/register_settings_classes.h"

#include <gtest/gtest.h>

using namespace qarn::settings;
using namespace qarn::plans;
using qarn::core::MemIni;

namespace {

TEST(GapChartConfig, EmptyTextAndFallBacks)
{
    TGapChartConfig g(nullptr);
    MemIni empty;
    g.LoadSettings(empty);
    EXPECT_EQ(g.ColorMethod, TRetireActColorMethod::racmArray);
    EXPECT_EQ(g.ColorArrayTheme, TRetireActArrayColorTheme::raactSoftPastel);
    EXPECT_EQ(g.ActColorTheme(), TRetireActColorTheme::pctDefault);
    EXPECT_EQ(g.ShortfallTransparency, 60);
    EXPECT_EQ(g.ColorArrayCustomColors, (TColorList{0x958B5F, 0x514DBA, 0x538AAF, 0x715F95, 0x669685, 0x8C687E}));
    EXPECT_EQ(g.AccountColors().size(), 6);
    MemIni ini;
    ini.WriteInteger("GapChartColors", "ColorMethod", 5);
    ini.WriteInteger("GapActArrayColors", "ArrayTheme", 12);
    ini.WriteInteger("GapChartColors", "ChartConfig", 3);
    ini.WriteInteger("GapChartColors", "AddAccountsColorCount", 1);
    const struct {
        int stored;
        int expected;
    } perArray[] = {{0, 1}, {50, 10}, {3, 3}};
    for (const auto& c : perArray) {
        ini.WriteInteger("GapChartColors", "AddAccountsArrayCount", c.stored);
        g.LoadSettings(ini);
        EXPECT_EQ(g.AccountColors().ColorsPerArray(), c.expected);
    }
    EXPECT_EQ(g.ColorMethod, TRetireActColorMethod::racmArray);
    EXPECT_EQ(g.ColorArrayTheme, TRetireActArrayColorTheme::raactSoftPastel);
    EXPECT_EQ(g.ActColorTheme(), TRetireActColorTheme::pctDefault);
}

TEST(GapChartConfig, ColourRangesAndFunds)
{
    TGapChartConfig g(nullptr);
    const TAccountColorItems& ranges = g.AccountColors();
    ASSERT_EQ(ranges.size(), 6);
    EXPECT_EQ(g.AccountColorByIndex(3), ranges[3].Color2);
    EXPECT_EQ(g.AccountColorByIndex(0), ranges[0].Color1);
    EXPECT_EQ(g.AccountColorByIndex(1), qarn::core::BlendColors(ranges[1].Color1, ranges[1].Color2, 1.0 / 3));
    EXPECT_EQ(g.AccountColorByIndex(6), qarn::core::BlendColors(ranges[0].Color1, ranges[0].Color2, 2.0 / 3));
    EXPECT_EQ(TAccountColorItems().GetAccountColorByIndex(3), 0x0000FF);
    g.ColorMethod = TRetireActColorMethod::racmPerAct;
    EXPECT_EQ(g.GetTSPLifeCycleColor(2015), 0);
    EXPECT_EQ(g.GetTSPFundColor(TGFCSIFundType::tspC), 0x144CF1);
    g.SetActColorTheme(TRetireActColorTheme::pctContrast);
    EXPECT_EQ(g.AccountColors().size(), 12);
    EXPECT_EQ(g.GetTSPActColor(TTSPActType::tatLifeCycleFund, TGFCSIFundType::tspG, 3), 0x548A94);
    EXPECT_EQ(g.ColorByType(TClientSpouse::csSpouse, TRetireAccountType::ratSS, 0), 0xD8C0C2);
    EXPECT_EQ(g.ColorByType(TClientSpouse::csClient, TRetireAccountType::ratSideFund, 0), clNone);
    // A custom income-need colour wins under the colour-array method with the custom palette.
    g.ColorMethod = TRetireActColorMethod::racmArray;
    g.ColorArrayTheme = TRetireActArrayColorTheme::raactCustom;
    g.SetSourceColor(TGapColorSource::IncomeNeed, 0x123456);
    g.SetSourceColor(TGapColorSource::GroupedIncome, 0x654321);
    EXPECT_EQ(g.IncomeNeed(), 0x123456);
}

TEST(AccountColours, PaletteIsSpreadAndBalanced)
{
    registerSettingsClasses();
    TGapChartConfig* g = GapChartConfig();
    ASSERT_NE(g, nullptr);
    g->ColorMethod = TRetireActColorMethod::racmArray;
    g->ColorArrayTheme = TRetireActArrayColorTheme::raactDefault;
    TRetireActColorMgr mgr;
    int a[5];
    mgr.InitActColors({&a[0], &a[1], &a[2]});
    EXPECT_EQ(mgr.IndexOfAct(&a[0]), 0);
    EXPECT_EQ(mgr.IndexOfAct(&a[2]), 2);
    EXPECT_EQ(mgr.ActColor(&a[3]), TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme::raactDefault)[3]);
    EXPECT_EQ(mgr.Count(), 18);
    EXPECT_EQ(mgr.ColorByIndex(20), mgr.Items(2).Color);

    TActChartColorQuery q;
    q.Act = &a[0];
    q.Type = TRetireAccountType::ratSideFund;
    EXPECT_EQ(RetireActColorConfig().GetActChartColor(q), g->SideFund());
    g->ColorMethod = TRetireActColorMethod::racmPerAct;
    q.Type = TRetireAccountType::ratKnownIncome;
    q.SavingsCount = 3;
    q.PositionInKind = 0;
    EXPECT_EQ(RetireActColorConfig().GetActChartColor(q), g->AccountColorByIndex(3));
    g->ColorMethod = TRetireActColorMethod::racmArray;
}

TEST(AccountColours, BalancingMovesFromTheFirstLargest)
{
    registerSettingsClasses();
    TGapChartConfig* g = GapChartConfig();
    g->ColorMethod = TRetireActColorMethod::racmArray;
    g->ColorArrayTheme = TRetireActArrayColorTheme::raactCustom;
    g->ColorArrayCustomColors = {1, 2, 3};
    TRetireActColorMgr mgr;
    int x[7];
    for (int i = 0; i < 7; ++i)
        mgr.ActColor(&x[i]); // entries: {0,3,6} {1,4} {2,5}
    EXPECT_EQ(mgr.Items(0).Acts.size(), 3u);
    mgr.InitActColors({&x[0], &x[3], &x[6], &x[1], &x[2]}); // 3, 1, 1 before balancing
    EXPECT_EQ(mgr.Items(0).Acts.size(), 2u);
    EXPECT_EQ(mgr.Items(1).Acts.size(), 2u);
    EXPECT_EQ(mgr.Items(2).Acts.size(), 1u);
    EXPECT_EQ(mgr.IndexOfAct(&x[6]), 1); // the third account of the first entry moved
    g->ColorArrayCustomColors = {1, 2, 4};
    mgr.InitActColors({&x[0]}); // another palette: every assignment starts again
    EXPECT_EQ(mgr.Items(2).Color, 4);
    EXPECT_EQ(mgr.IndexOfAct(&x[0]), 0);
    EXPECT_EQ(mgr.IndexOfAct(&x[6]), -1);
    g->ColorArrayTheme = TRetireActArrayColorTheme::raactSoftPastel;
}

// Compared series take the account palette's colours with clearly different hues; a palette whose
// hues lie close together (all warm browns) gives way to the default one.
TEST(AccountColours, ComparedSeriesGetClearlyDifferentHues)
{
    registerSettingsClasses();
    TGapChartConfig* g = GapChartConfig();
    ASSERT_NE(g, nullptr);
    const TColorList softPastel = TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme::raactSoftPastel);
    const struct {
        TRetireActArrayColorTheme theme;
        bool ownPalette;
    } cases[] = {{TRetireActArrayColorTheme::raactSoftPastel, true},
                 {TRetireActArrayColorTheme::raactBright, true},
                 {TRetireActArrayColorTheme::raactVintage, false}};
    for (const auto& c : cases) {
        g->ColorArrayTheme = c.theme;
        const TColorList palette = TGapChartConfig::BuiltInPalette(c.theme);
        for (const int count : {2, 4, 5}) {
            const TColorList colours = DistinctSeriesColors(count);
            ASSERT_EQ(colours.size(), count);
            EXPECT_GE(qarn::core::SmallestHueDistance({colours.begin(), colours.end()}), 30) << static_cast<int>(c.theme) << " " << count;
            if (!c.ownPalette && count == 2)
                continue; // two warm colours can still lie far enough apart
            for (TColor colour : colours)
                EXPECT_TRUE((c.ownPalette ? palette : softPastel).contains(colour)) << static_cast<int>(c.theme) << " " << count;
        }
    }
    g->ColorArrayTheme = TRetireActArrayColorTheme::raactCustom;
    g->ColorArrayCustomColors.clear();
    EXPECT_EQ(DistinctSeriesColors(3).size(), 3) << "an empty custom palette takes the default one";
    g->ColorArrayTheme = TRetireActArrayColorTheme::raactSoftPastel;
}

} // namespace
