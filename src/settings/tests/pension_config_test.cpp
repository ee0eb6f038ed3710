// The gap calculator's settings: state filter default, ordinal fall-backs, payout-method
// availability, withdrawal orders, result-page order and the older keys.
#include "settings/pension_config.h"

#include "settings/result_page_registry.h"

#include <gtest/gtest.h>

using namespace qarn::settings;
using namespace qarn::plans;
using qarn::core::MemIni;

namespace {

TEST(PensionConfig, StateFilterAndOrdinalFallBacks)
{
    MemIni ini;
    TPensionConfig config(nullptr);
    config.LoadSettings(ini);
    EXPECT_EQ(config.ShowStateIDs(), (QList<int>{0, 100}));
    ini.WriteString("Pension", "ShowStateIDs", "");
    ini.WriteString("Pension", "ShowPlanIDS", "12,x,40");
    ini.WriteInteger("Pension", "ReportTitle", 7);
    ini.WriteInteger("RetireYearsReport", "AgeOption", -1);
    ini.WriteInteger("Pension", "DisplayValues", 3);
    config.LoadSettings(ini);
    EXPECT_TRUE(config.ShowStateIDs().isEmpty());
    EXPECT_EQ(config.ShowPlanIDS(), (QList<int>{12, 0, 40}));
    EXPECT_EQ(config.ReportCaption, TPensionReportCaption::prtGapAnalysis);
    EXPECT_EQ(config.RetireYearsGridAgeOption, TRetireYearsGridRowHeaderAgeConfig::ryghacClientOnly);
    EXPECT_EQ(config.GridDisplayValues, TRetireGridDisplayValues::rgdvMonthlyAvgs);
}

TEST(PensionConfig, PayoutMethodAvailability)
{
    using P = TRetirePayoutMethod;
    const TRetirePayoutMethodSet nine = TRetirePayoutMethodSet::All() - TRetirePayoutMethodSet{P::rpmTSPAnnuity, P::rpmMarketResponsive};
    struct Case {
        TRetirePayoutMethodSet active;
        TRetirePayoutMethodSet exclude;
        TRetirePayoutMethodSet expected;
    };
    const Case cases[] = {
        {{}, {}, nine},
        {{P::rpmAsNeeded}, {P::rpmAsNeeded}, nine - TRetirePayoutMethodSet{P::rpmAsNeeded}},
        {{P::rpmAsNeeded, P::rpmTSPAnnuity}, {}, {P::rpmAsNeeded}},
        {TRetirePayoutMethodSet::All(), {P::rpmInterest}, nine - TRetirePayoutMethodSet{P::rpmInterest}},
    };
    TPensionConfig config(nullptr);
    for (const Case& c : cases) {
        config.ActivePayoutMethods = c.active;
        EXPECT_EQ(config.GetAvailablePayoutMethods(c.exclude).Bits(), c.expected.Bits());
    }
    MemIni ini;
    for (int i = 0; i <= 10; ++i)
        ini.WriteBool("ExcludedRetirePayoutMethods", QString::number(i), false);
    config.LoadSettings(ini);
    EXPECT_TRUE(config.ActivePayoutMethods.IsEmpty());
    EXPECT_EQ(config.GetAvailablePayoutMethods({}).Bits(), nine.Bits());
    config.ActivePayoutMethods = {P::rpmInterest};
    MemIni saved;
    config.SaveSettings(saved);
    EXPECT_EQ(saved.ReadSection("ExcludedRetirePayoutMethods").size(), 10);
    EXPECT_FALSE(saved.ValueExists("ExcludedRetirePayoutMethods", "1"));
}

TEST(PensionConfig, WithdrawalOrders)
{
    using N = TRetireTaxNeutralDistPriority;
    MemIni ini;
    ini.WriteInteger("GapTaxNeutralActDistPriority", "Count", 3);
    ini.WriteInteger("GapTaxNeutralActDistPriority", "Item_0", Ord(N::rtndpSideFund));
    ini.WriteInteger("GapTaxNeutralActDistPriority", "Item_1", Ord(N::rtndpIncomeAnnuity));
    ini.WriteInteger("GapTaxNeutralActDistPriority", "Item_2", Ord(N::rtndpSideFund));
    ini.WriteInteger("GapTaxWiseActDistAllowed_0", "Count", 0);
    TPensionConfig config(nullptr);
    config.LoadSettings(ini);
    EXPECT_EQ(config.ActDist.TaxNeutral.Priorities, (QList<N>{N::rtndpSideFund}));
    EXPECT_TRUE(config.ActDist.TaxWise.ActTypeConfig.GetAllowDist(TTaxWiseDistPrioirtyMethod::twdpmIgnoreBrackets).isEmpty());
    EXPECT_EQ(config.ActDist.TaxWise.ActTypeConfig.GetAllowDist(TTaxWiseDistPrioirtyMethod::twdpmAtOrBelowValue).size(), 4);

    ini.WriteInteger("GapTaxNeutralActDistPriority", "Count", 0);
    config.LoadSettings(ini);
    EXPECT_EQ(config.ActDist.TaxNeutral.Priorities, (QList<N>{N::rtndpSideFund, N::rtndpLowerRetireROR, N::rtndpLowerRetireBalance}));

    // A changed payout-method order and tax-wise order reload as saved.
    using P = TRetirePayoutMethod;
    config.ActDist.TaxNeutral.PayoutMethodPriority = TRetirePayoutMethods();
    config.ActDist.TaxNeutral.PayoutMethodPriority.move(7, 0); // rpmDollarCOLA first
    auto& above = config.ActDist.TaxWise.ActTypeConfig.GetPriority(TTaxWiseDistPrioirtyMethod::twdpmAboveValue);
    above.move(3, 0);
    MemIni saved;
    config.SaveSettings(saved);
    TPensionConfig back(nullptr);
    back.LoadSettings(saved);
    EXPECT_EQ(back.ActDist.TaxNeutral.PayoutMethodPriority.first(), P::rpmDollarCOLA);
    EXPECT_EQ(back.ActDist.TaxNeutral.PayoutMethodPriority, config.ActDist.TaxNeutral.PayoutMethodPriority);
    EXPECT_EQ(back.ActDist.TaxWise.ActTypeConfig.GetPriority(TTaxWiseDistPrioirtyMethod::twdpmAboveValue), above);
}

TEST(PensionConfig, WithdrawalSettingsDefaults)
{
    TTaxWiseDistPriorities above(TTaxWiseDistPrioirtyMethod::twdpmAboveValue);
    using T = TRetireTaxWiseDistPriority;
    EXPECT_EQ(above, (QList<T>{T::rtwdpNonTaxable, T::rtwdpCapGains, T::rtwdpPartiallyTaxable, T::rtwdpFullyTaxable}));
    TTaxWiseDistPriorities one(TTaxWiseDistPrioirtyMethod::twdpmIgnoreBrackets);
    one.clear();
    one.append(T::rtwdpCapGains);
    TTaxWiseDistPriorities copy(TTaxWiseDistPrioirtyMethod::twdpmIgnoreBrackets);
    copy.Assign(one, true);
    EXPECT_EQ(copy, (QList<T>{T::rtwdpCapGains, T::rtwdpFullyTaxable, T::rtwdpNonTaxable, T::rtwdpPartiallyTaxable}));
    EXPECT_EQ(TRetirePayoutMethods().size(), 8);
    TTaxNeutralDistPriroties list;
    list.AddDefaultItems();
    list.Add({TRetireTaxNeutralDistPriority::rtndpIncomeAnnuity, TRetireTaxNeutralDistPriority::rtndpSideFund});
    EXPECT_EQ(list.size(), 3);
}

TEST(PensionConfig, ResultPagesOrderAndOlderKeys)
{
    DBCalcBaseFrameClasses().clear();
    RegisterResultPageClass({"TframeOverview", "Overview", 0});
    RegisterResultPageClass({"TframeMonthly", "Monthly Values", 1});
    RegisterResultPageClass({"TframeYears", "Retirement Years", 2});
    MemIni ini;
    ini.WriteString("Pension", "InitialAnalysisPage", "Retirement Years");
    ini.WriteBool("Gap Calc Form-Up Front", "Monthly Values", false);
    ini.WriteBool("TfrmPensionMonthlyValues", "IncludeExcessIncome", false);
    TPensionConfig config(nullptr);
    config.LoadSettings(ini);
    EXPECT_FALSE(ini.ValueExists("Pension", "InitialAnalysisPage"));
    ASSERT_EQ(config.AnalysisWindows.Count(), 3);
    EXPECT_EQ(config.AnalysisWindows.Items(0).Name, "Retirement Years");
    EXPECT_EQ(config.AnalysisWindows.Items(1).Name, "Overview");
    EXPECT_EQ(config.AnalysisWindows.Items(2).Name, "Monthly Values");
    EXPECT_FALSE(config.AnalysisWindows.Items(2).ShowInQuickGap);
    EXPECT_FALSE(config.PrintGridIncludeExcessIncome);
    MemIni saved;
    config.SaveSettings(saved);
    EXPECT_FALSE(saved.SectionExists("Gap Calc Form-Up Front"));
    EXPECT_FALSE(saved.ReadBool("Pension", "IncludeExcessIncome", true));
    EXPECT_EQ(saved.ReadInteger("Pension Analysis Sort Order", "Overview", -1), 1);
    DBCalcBaseFrameClasses().clear();
}

TEST(PensionGridConfig, HighlightColoursByID)
{
    struct Case {
        int id;
        int r, g, b;
    };
    const Case cases[] = {{0, 0, 0, 0},        {1, 252, 231, 84},   {2, 253, 244, 181}, {3, 249, 128, 128}, {4, 241, 187, 187},
                          {5, 82, 181, 247},   {6, 181, 218, 245},  {7, 136, 211, 117}, {8, 202, 247, 190}, {9, 233, 113, 50},
                          {10, 250, 165, 122}, {11, 228, 158, 221}, {12, 242, 206, 239}};
    TPensionGridConfig grid;
    for (const Case& c : cases) {
        grid.BalanceColorID = c.id;
        EXPECT_EQ(grid.BalanceColor(), qarn::core::RGBColor(c.r, c.g, c.b)) << c.id;
    }
    for (int id : {-1, 13, 1000}) {
        grid.BalanceColorID = id;
        EXPECT_EQ(grid.BalanceColor(), 0x1FFFFFFF) << id; // no colour
    }
}

TEST(PensionGridConfig, EachColourFollowsItsOwnStoredID)
{
    MemIni ini;
    ini.WriteInteger("PensionGridColors", "BalanceColor", 1);
    ini.WriteInteger("PensionGridColors", "IncomeColor", 3);
    ini.WriteInteger("PensionGridColors", "NeedColor", 5);
    ini.WriteInteger("PensionGridColors", "RowHeaderColor", 7);
    ini.WriteInteger("PensionGridColors", "ShortfallColor", 13);
    TPensionGridConfig grid;
    grid.LoadSettings(ini);
    EXPECT_EQ(grid.BalanceColor(), 0x54E7FC);
    EXPECT_EQ(grid.IncomeColor(), 0x8080F9);
    EXPECT_EQ(grid.NeedColor(), 0xF7B552);
    EXPECT_EQ(grid.RowHeaderColor(), 0x75D388);
    EXPECT_EQ(grid.ShortfallColor(), 0x1FFFFFFF);
}

} // namespace
