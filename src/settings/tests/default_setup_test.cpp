// Default values: stored-value rules, older keys, the payout-method choice; and the pension
// maximization and allocation chart settings.
#include "settings/default_setup.h"

#include "core/command_line.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/register_settings_classes.h"
#include "settings/retire_alloc_config.h"
#include "settings/vodored_edu_config.h"

#include <gtest/gtest.h>

using namespace qarn::settings;
using namespace qarn::plans;
using qarn::core::MemIni;

namespace {

TEST(DefaultSetup, StoredValuesOutOfRangeAndOlderKeys)
{
    struct Case {
        int month;
        double ssAge;
        int payout;
        int tspOld;
        int expectedMonth;
        double expectedAge;
        TRetireActDepMethod tsp;
    };
    const Case cases[] = {{0, 61.5, 11, 2, 6, 67.0, TRetireActDepMethod::radmDollar},
                          {13, 70.0, -1, 3, 6, 70.0, TRetireActDepMethod::radmMaximum},
                          {12, 62.0, 3, 0, 12, 62.0, TRetireActDepMethod::radmPercentOfPay}};
    for (const Case& c : cases) {
        MemIni ini;
        ini.WriteInteger("Default", "RetireMonth", c.month);
        ini.WriteFloat("Default", "SSStartAge", c.ssAge);
        ini.WriteInteger("Default", "GapPayoutMethod", c.payout);
        ini.WriteInteger("Default", "TSPContribMethod", c.tspOld);
        ini.WriteInteger("Default", "TSPContributionMethod", 2);
        TDefaultSetup d(nullptr);
        d.LoadSettings(ini);
        EXPECT_EQ(d.RetireMonth, c.expectedMonth);
        EXPECT_DOUBLE_EQ(d.SSStartAge, c.expectedAge);
        EXPECT_EQ(d.StoredGapPayoutMethod(),
                  c.payout == 3 ? TRetirePayoutMethod::rpmAmortizeNoInflation : TRetirePayoutMethod::rpmAsNeeded);
        EXPECT_EQ(d.TSPContribMethod, c.tsp);
        EXPECT_FALSE(ini.ValueExists("Default", "TSPContribMethod"));
    }
    MemIni life;
    life.WriteInteger("Default", "LifeExpectMethod", Ord(TLifeExpectMethod::lemAge));
    life.WriteFloat("Default", "LifeExpectValue", 88);
    TDefaultSetup d(nullptr);
    d.LoadSettings(life);
    EXPECT_DOUBLE_EQ(d.LifeExpectAge, 88);
    life.WriteInteger("Default", "LifeExpectMethod", Ord(TLifeExpectMethod::lemIRSTables));
    d.LoadSettings(life);
    EXPECT_DOUBLE_EQ(d.LifeExpectAge, 95);
    MemIni saved;
    d.SaveSettings(saved);
    EXPECT_FALSE(saved.ValueExists("Default", "LifeExpectValue"));
    EXPECT_TRUE(saved.ReadSection("Default").contains("SlushFundROR "));
}

TEST(DefaultSetup, TrailingBlankKeysAreExact)
{
    MemIni ini;
    ini.WriteFloat("Default", "SlushFundROR", 9.0);
    ini.WriteFloat("Default", "SlushFundThreshhold ", 7.5);
    TDefaultSetup d(nullptr);
    d.LoadSettings(ini);
    EXPECT_DOUBLE_EQ(d.SlushFundROR, 2.0);
    EXPECT_DOUBLE_EQ(d.SlushFundThreshhold, 7.5);
}

TEST(DefaultSetup, GapPayoutMethodFollowsActiveMethods)
{
    registerSettingsClasses();
    using P = TRetirePayoutMethod;
    TConfig* config = Config();
    ASSERT_NE(config, nullptr);
    auto& pension = config->Get<TPensionConfig>();
    const auto keep = pension.ActivePayoutMethods;
    pension.ActivePayoutMethods = {P::rpmInterest, P::rpmOnlyRMD};
    TDefaultSetup d(nullptr);
    EXPECT_EQ(d.GapPayoutMethod({}), P::rpmInterest);
    EXPECT_EQ(d.StoredGapPayoutMethod(), P::rpmInterest);
    EXPECT_EQ(d.GapPayoutMethod({P::rpmInterest}), P::rpmOnlyRMD);
    d.SetGapPayoutMethod({P::rpmTSPAnnuity}, P::rpmTSPAnnuity);
    EXPECT_EQ(d.StoredGapPayoutMethod(), P::rpmAsNeeded);
    d.SetGapPayoutMethod({P::rpmTSPAnnuity, P::rpmAsNeeded}, P::rpmTSPAnnuity);
    EXPECT_EQ(d.StoredGapPayoutMethod(), P::rpmInterest);
    pension.ActivePayoutMethods = keep;
    EXPECT_DOUBLE_EQ(d.DefaultTSPFund(TGFCSIFundType::tspS), 10.543);
}

TEST(VodoredEduConfig, OnlyChangedReportValuesAreWritten)
{
    TVodoredEduConfig pm(nullptr);
    pm.CustomDisclaimerHeader = "DISCLAIMER";
    MemIni ini;
    pm.SaveSettings(ini);
    for (const QString& key : ini.ReadSection("VodoredEdu_Report"))
        EXPECT_TRUE(key.startsWith("Font_")) << key.toStdString();
    EXPECT_FALSE(ini.SectionExists("Pension_Max_Custom_Disclaimer"));
    pm.BottomOffsetBody = 0.5;
    pm.CustomDisclaimer = "Line one\r\nLine = two";
    ini.WriteInteger("PM_CashFlowChart", "LeftAxisTypeID", 5);
    pm.SaveSettings(ini);
    EXPECT_FALSE(ini.ReadString("Pension_Max_Custom_Disclaimer", "CustomDisclaimer", "").contains('\n'));
    ini.WriteInteger("PM_CashFlowChart", "LeftAxisTypeID", 5);
    ini.DeleteKey("VodoredEdu", "GridCashFlowIncomeType");
    TVodoredEduConfig back(nullptr);
    back.LoadSettings(ini);
    EXPECT_DOUBLE_EQ(back.BottomOffsetBody, 0.5);
    EXPECT_EQ(back.CustomDisclaimer, "Line one\r\nLine = two");
    EXPECT_EQ(back.CustomDisclaimerHeader, "Disclaimer");
    EXPECT_EQ(back.ChartCashFlowIncomeType1, TPenMaxCashFlowIncomeType::pmcfitAnnual);
    EXPECT_EQ(back.GridCashFlowIncomeType, TPenMaxCashFlowIncomeType::pmcfitAvgMonthly);
    EXPECT_EQ(back.HeaderFont.Font().Size, 18);
}

TEST(RetireAllocConfig, YearsMethodAndDebugOnlyPennies)
{
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"0", 0}, {"3", 0}, {"2", 2}, {nullptr, 1}};
    for (const auto& c : cases) {
        MemIni ini;
        if (c.stored)
            ini.WriteString("GapAllocations", "AllocYearsMethod", c.stored);
        TRetireAllocConfig a(nullptr);
        a.LoadSettings(ini);
        EXPECT_EQ(a.DefaultYearsMethod(), c.expected);
    }
    MemIni ini;
    ini.WriteInteger("GapAllocations", "RetireAllocChartOption", 3);
    ini.WriteBool("GapAllocations", "ShowPenniesInCalcs;", true);
    qarn::core::SetCmdLineParams({});
    TRetireAllocConfig a(nullptr);
    a.LoadSettings(ini);
    EXPECT_EQ(a.AllocationChartOption, TRetireAllocationChartOption::racoSimple);
    EXPECT_FALSE(a.ShowPenniesInCalcs());
    MemIni saved;
    a.SaveSettings(saved);
    EXPECT_TRUE(saved.ReadBool("GapAllocations", "ShowPenniesInCalcs;", false));
}

} // namespace
