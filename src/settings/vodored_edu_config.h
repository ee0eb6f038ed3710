// The pension maximization analysis: its chart series and colours, what the feature and its side
// fund are called, the report's fonts, colours and spacing, and an optional custom disclaimer.
#pragma once

#include "settings/base_config.h"
#include "settings/ini_bindings.h"
#include "settings/report_font_setting.h"

#include <array>

namespace qarn::settings {

enum class TPenMaxChartBottomAxis { pmcbaSpouseAge, pmcbaRetireYear, pmcbaCalendarYear };
enum class TPenMaxCashFlowIncomeType { pmcfitAnnual, pmcfitAvgMonthly };
enum class TVodoredEduName { pmnPMax, pmnRetireIncomeMax };
enum class TPMaxReserveFundName { pmrfnRerserve, pmrfnSide };

inline constexpr std::array<const char*, 3> TPenMaxChartBottomAxisTexts = {"Spouse Age", "Year", "Date"};
inline constexpr std::array<const char*, 2> TPenMaxCashFlowIncomeTypeTexts = {"Annual", "Average Monthly"};
inline constexpr std::array<const char*, 2> TPMaxReserveFundChoiceTexts = {"Reserve Fund", "Side Fund"};

struct TPMChartColors {
    int CostOfOptionPirmary, CostOfOptionAltOption, CashFlowPensionPreTax, CashFlowPensionAfterTax, CashFlowAnnuityPreTax,
        CashFlowAnnuityAfterTax, CashFlowSideFundWithdrawalDeposit, CashFlowAccumDifference, CostOfOptionAccumDiff, CashFlowSideFundBalance;
    TPMChartColors() { AssignDefaultColors(); }
    void AssignDefaultColors();
    void LoadSettings(const core::MemIni& ini);
    void SaveSettings(core::MemIni& ini) const;
};

class TVodoredEduConfig : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TVodoredEduConfig)
    explicit TVodoredEduConfig(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    static const QString& DefaultDisclaimer();
    QString LongName() const;
    QString ShortName() const;
    QString ReserveName() const;

    TPenMaxChartBottomAxis CashFlowChartBottomAxis = TPenMaxChartBottomAxis::pmcbaSpouseAge;
    TPenMaxCashFlowIncomeType ChartCashFlowIncomeType1 = TPenMaxCashFlowIncomeType::pmcfitAnnual;
    TPenMaxCashFlowIncomeType GridCashFlowIncomeType = TPenMaxCashFlowIncomeType::pmcfitAvgMonthly;
    bool ChartSeriesPensionAfterTax = true;
    bool ChartSeriesPensionPreTax = false;
    bool ChartSeriesAnnuityPreTax = false;
    bool ChartSeriesAnnuityAfterTax = true;
    bool ChartSeriesSideFundWithdrawalDeposit = false;
    bool ChartSeriesSideFundBalance = true;
    bool ChartSeriesAccumAfterTaxDiff = true;
    TPMChartColors ChartColors;
    TVodoredEduName VodoredEduName = TVodoredEduName::pmnPMax;
    bool AlwaysAllowVodoredEduReports = false;
    TQARNReportFont HeaderFont, SubheaderFont, BodyFont, NotationFont, GridHeaderFont, GridFont, FooterFont;
    int ReportPensionColor = kDefaultPensionColor;
    int ReportPMaxColor = kDefaultPMaxColor;
    double BottomOffsetBody = 0.25;
    double BottomOffsetHeader = 0.1;
    bool UseCustomDisclaimer = false;
    QString CustomDisclaimerHeader = QStringLiteral("Disclaimer");
    QString CustomDisclaimer;
    TPMaxReserveFundName ReserveFundName = TPMaxReserveFundName::pmrfnRerserve;

    static constexpr int kDefaultPensionColor = 4887432;
    static constexpr int kDefaultPMaxColor = 8819000;

private:
    std::array<TQARNReportFont*, 7> fonts()
    {
        return {&HeaderFont, &SubheaderFont, &BodyFont, &NotationFont, &GridHeaderFont, &GridFont, &FooterFont};
    }
    IniBindings FBindings;
};

} // namespace qarn::settings
