// The Social Security claiming window's settings: COLA method, scenario frequency, the additional
// analysis with its rates and ages, custom-age entry, grid options and the comparison layout.
#pragma once

#include "settings/base_config.h"
#include "settings/ini_bindings.h"

#include <array>

namespace qarn::settings {

enum class TSSCOLAMethod { ssim10YearAvg, ssim20YearAvg, ssim30YearAvg, ssimZero, ssimCustom };
enum class TSSCompareIncomeMethod { sscaNone, sscaTimeValueMoney, sscaLumpSumInvestment };
enum class TScenarioFrequency { sfQuick, sfMonthly, sfQuarterly, sfSemiannual, sfAnnual };
enum class TSSCustomAgeMethod { sscamEditors, sscamTrackBar };
enum class TSocialSecurityGridMode { gmAnnual, gmMonthly };
enum class TSSCashFlowChangeLineType { sscfcltAlways, sscfcltPrinting, sscfcltNever };
enum class TSSCompareChartDisplayType { sscdtCompareCashFlow, sscdtCompareIncomeYears, sscdtTotalTimeValue, sscdtAccumIncome };
enum class TSSLeftAxisType { sslatAverage, sslatAnnual };
enum class TBottomAxisType { batAges, batCalendarYear };

inline constexpr std::array<const char*, 5> TSSCOLAMethodTexts = {"10 Year Average", "20 Year Average", "30 Year Average", "No Inflation",
                                                                  "Custom"};
inline constexpr std::array<const char*, 5> TScenarioFrequencyTexts = {"Smart Select", "Monthly", "Quarterly", "Semiannually", "Annually"};

class TSocialSecurityCompareConfig {
public:
    TSocialSecurityCompareConfig();
    void LoadSettings(core::MemIni& ini) { FBindings.Load(ini); }
    void SaveSettings(core::MemIni& ini) const { FBindings.Save(ini); }

    TSSCompareChartDisplayType ChartType = TSSCompareChartDisplayType::sscdtCompareCashFlow;
    TSocialSecurityGridMode GridMode = TSocialSecurityGridMode::gmAnnual;
    bool ClientSpouseAges = true;
    bool ClientSpouseIncome = true;
    bool TotalIncome = false;
    bool AccumIncome = true;
    TSSCashFlowChangeLineType CashFlowLineType = TSSCashFlowChangeLineType::sscfcltAlways;
    TSSLeftAxisType ChartVertAxis = TSSLeftAxisType::sslatAverage;
    TBottomAxisType ChartHorzAxis = TBottomAxisType::batAges;
    int DescripWidth = -1;

private:
    IniBindings FBindings;
};

class TSetupSocialSecurity : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TSetupSocialSecurity)
    explicit TSetupSocialSecurity(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    TSSCompareIncomeMethod CalcAnalysis = TSSCompareIncomeMethod::sscaNone;
    TSSCOLAMethod COLAMethod = TSSCOLAMethod::ssim10YearAvg;
    double CustomCOLA = 0;
    TScenarioFrequency ScenarioFrequency = TScenarioFrequency::sfQuick;
    bool AlwaysReportHighIncome = true;
    double RetireCOLA = 3.0;
    double RetireROR = 5.0;
    int TimeValueAge = 62;
    int LumpSumAge = 62;
    TSSCustomAgeMethod CustomAgeMethod = TSSCustomAgeMethod::sscamEditors;
    bool ShowGridMaxEarnings = true;
    bool ShowGridSubstantialEarnings = false;
    TSocialSecurityCompareConfig Compare;

private:
    IniBindings FBindings;
};

} // namespace qarn::settings
