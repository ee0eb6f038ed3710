#include "settings/social_security_setup.h"

namespace qarn::settings {

// Stored ordinals outside an enumeration read as its default (an invalid value is never held).
TSocialSecurityCompareConfig::TSocialSecurityCompareConfig()
{
    const QString s = QStringLiteral("TfrmSSCalcCompare");
    auto& b = FBindings;
    b.Enum(s, "ChartType", ChartType, TSSCompareChartDisplayType::sscdtCompareCashFlow, 4,
           TSSCompareChartDisplayType::sscdtCompareCashFlow);
    b.Enum(s, "CompareScenarioGridMode", GridMode, TSocialSecurityGridMode::gmAnnual, 2, TSocialSecurityGridMode::gmAnnual);
    b.Bool(s, "CompareScenarioCSAges", ClientSpouseAges, true);
    b.Bool(s, "CompareScenarioCSIncome", ClientSpouseIncome, true);
    b.Bool(s, "CompareScenarioTotalIncome", TotalIncome, false);
    b.Bool(s, "CompareScenarioAccumIncome", AccumIncome, true);
    b.Enum(s, "CompareCashFlowLineType", CashFlowLineType, TSSCashFlowChangeLineType::sscfcltAlways, 3,
           TSSCashFlowChangeLineType::sscfcltAlways);
    b.Enum(s, "CompareScenarioChrtVert", ChartVertAxis, TSSLeftAxisType::sslatAverage, 2, TSSLeftAxisType::sslatAverage);
    b.Enum(s, "CompareScenarioChrtHorz", ChartHorzAxis, TBottomAxisType::batAges, 2, TBottomAxisType::batAges);
    b.Int(s, "DescriptionsWidth", DescripWidth, -1);
}

TSetupSocialSecurity::TSetupSocialSecurity(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    const QString s = QStringLiteral("SocialSecurity");
    auto& b = FBindings;
    b.Enum(s, "CalcAnalysis", CalcAnalysis, TSSCompareIncomeMethod::sscaNone, 3, TSSCompareIncomeMethod::sscaNone);
    b.Enum(s, "COLAMethod", COLAMethod, TSSCOLAMethod::ssim10YearAvg, 5, TSSCOLAMethod::ssim10YearAvg);
    b.Float(s, "CustomCOLA", CustomCOLA, 0);
    b.Enum(s, "ScenarioFreq", ScenarioFrequency, TScenarioFrequency::sfQuick, 5, TScenarioFrequency::sfQuick);
    b.Bool(s, "AlwaysShowHighIncome", AlwaysReportHighIncome, true);
    b.Float(s, "RetireCOLA", RetireCOLA, 3.0);
    b.Float(s, "RetireROR", RetireROR, 5.0);
    b.Int(s, "TimeValueAge", TimeValueAge, 62);
    b.Int(s, "LumpSumAge", LumpSumAge, 62);
    b.Enum(s, "CustomAgeMethod", CustomAgeMethod, TSSCustomAgeMethod::sscamEditors, 2, TSSCustomAgeMethod::sscamEditors);
    b.Bool(s, "ShowGridMaxEarnings", ShowGridMaxEarnings, true);
    b.Bool(s, "ShowGridSubstantialEarnings", ShowGridSubstantialEarnings, false);
}

void TSetupSocialSecurity::LoadSettings(core::MemIni& aINIFile)
{
    FBindings.Load(aINIFile);
    Compare.LoadSettings(aINIFile);
}

void TSetupSocialSecurity::SaveSettings(core::MemIni& aINIFile)
{
    FBindings.Save(aINIFile);
    Compare.SaveSettings(aINIFile);
}

} // namespace qarn::settings
