// The gap calculator's settings: its result pages and their order, display and printing options,
// the payout methods offered, the plan lists' filters, the withdrawal order and a few input switches.
#pragma once

#include "core/colour_blend.h"
#include "settings/base_config.h"
#include "settings/ini_bindings.h"
#include "settings/withdrawal_priority.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::settings {

enum class TOptionErrorAction { oeaCloseWindow, oeaHideOption };
enum class TPensionMainReportOrder { pmroDataThenCalcs, pmroCalcsThenData };
enum class TPensionReportCaption { prtGapAnalysis, prtPensionReport, prtRetirePlanningRpt, prtFedBeneAnalysis, prtRetireIncomePlan };
enum class TRetireChartIncomeDisplay { rccByAct, rccIncomeVsShortfall };
enum class TGapReportVertLayout { grvlNormal, grvlTight, grvlVeryTight };
enum class TRetireYearsGridRowHeaderAgeConfig { ryghacNoAgeClm, ryghacClientOnly, ryghacClientSpouseTwoClms, ryghacClientSpouseOneClm };
enum class TFEGLIChartColorMethod { fccmReportTheme, fccmContrastColors };
enum class TFEGLISummaryPremiumCalcs { fspcDetail, fspcShort };
enum class TFEGLIYearsDisplayMethod { fydmShowKeyYears, fydmShowYears, fydmPerPaycheck };
enum class TGapShortfallCalcMethod { gscmPercentFunded, gscmFundingAvailable };
enum class TDBGridAddSavingsPosition { aspBeforeValues, aspAfterValues };
enum class TShowSpecialExpenses { sseInIneed, sseSingleColumn, sseColumnPerExpense };
enum class TdxPrinterOrientation { poPortrait, poLandscape, poAuto };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

inline constexpr std::array<const char*, 2> TPensionMainReportOrderTexts = {"Data then Calcs", "Calcs then Data"};
inline constexpr std::array<const char*, 5> TPensionReportCaptionTexts = {
    "Gap Analysis Report", "Pension Report", "Retirement Planning Report", "Federal Benefit Analysis", "Retirement Income Plan"};
inline constexpr std::array<const char*, 3> TGapReportVertLayoutTexts = {"Normal", "Tight", "Very Tight"};
inline constexpr std::array<const char*, 2> TDBGridAddSavingsPositionTexts = {"Left of Values", "Right of Values"};
inline constexpr std::array<const char*, 3> TShowSpecialExpensesTexts = {"Include with Need", "Single Column", "Column per Expense"};

class TPensionAnalysisWindow {
public:
    QString ClassPageName;
    bool ShowInQuickGap = true;
    QString Name;
    int SortOrder = 0;
    bool AdvancedCalc = false;
    bool DefaultVisibleInQuickGap = true;
    bool Visible() const;
    bool IsDebug() const;
    void Assign(const TPensionAnalysisWindow& o) { *this = o; }
};

class TPensionAnalysisWindows {
public:
    int Add(const QString& aClassName, const QString& aName, int aSortOrder, bool aDefaultVisible, bool aShowInQuickGap);
    void Assign(const TPensionAnalysisWindows& other);
    TPensionAnalysisWindow* GetByName(const QString& aName) const;
    TPensionAnalysisWindow* GetByClassName(const QString& aName) const;
    // Shown pages first, then by SortOrder; renumbers 0, 1, 2, ...
    void UpdateOrder();
    int Count() const { return static_cast<int>(FItems.size()); }
    TPensionAnalysisWindow& Items(int i) const { return *FItems[i]; }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TPensionAnalysisWindow>> FItems;
};

class TRetireSolutionsConfig {
public:
    TRetireSolutionsConfig() { ConfigValue.fill(true); }
    std::array<bool, 10> ConfigValue;
    bool GetPrintConfigOption(plans::TRetireSavingsSolution v) const { return ConfigValue[static_cast<int>(v)]; }
    void SetPrintConfigOption(plans::TRetireSavingsSolution v, bool on) { ConfigValue[static_cast<int>(v)] = on; }
    void LoadSettings(const core::MemIni& ini);
    void SaveSettings(core::MemIni& ini) const;
};

struct TPensionGridConfig {
    int BalanceColorID = 0;
    bool BoldShortfall = true;
    bool UseColors = false;
    int RowHeaderColorID = 0;
    bool BoldTotalIncome = true;
    int IncomeColorID = 0, NeedColorID = 0, ShortfallColorID = 0;
    bool UseColorsInPrintedReport = true;
    void LoadSettings(const core::MemIni& ini);
    void SaveSettings(core::MemIni& ini) const;

    // The IDs index the grids' 13 highlight colours; an ID outside them gives no colour.
    core::TColor BalanceColor() const { return HighlightColor(BalanceColorID); }
    core::TColor IncomeColor() const { return HighlightColor(IncomeColorID); }
    core::TColor NeedColor() const { return HighlightColor(NeedColorID); }
    core::TColor RowHeaderColor() const { return HighlightColor(RowHeaderColorID); }
    core::TColor ShortfallColor() const { return HighlightColor(ShortfallColorID); }

private:
    static core::TColor HighlightColor(int id);
};

class TPensionConfig : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TPensionConfig)
    explicit TPensionConfig(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    static void UpdateAnalysisWindows(TPensionAnalysisWindows& aList);
    static plans::TRetirePayoutMethodSet ExcludedPayoutMethods() { return plans::EXCLUDED_PAYOUT_METHODS; }
    static bool IncludePayoutMethodInVersion(plans::TRetirePayoutMethod m) { return !ExcludedPayoutMethods().Contains(m); }
    plans::TRetirePayoutMethodSet GetAvailablePayoutMethods(plans::TRetirePayoutMethodSet aExclude) const;

    QList<int> ShowPlanIDS() const { return toInts(FShowPlanIDS); }
    void SetShowPlanIDS(const QList<int>& ids) { FShowPlanIDS = toTexts(ids); }
    QList<int> ShowStateIDs() const { return toInts(FShowStateIDs); }
    void SetShowStateIDs(const QList<int>& ids) { FShowStateIDs = toTexts(ids); }
    QStringList& ShowPlanIDList() { return FShowPlanIDS; }
    QStringList& ShowStateIDList() { return FShowStateIDs; }

    plans::TGenderMethod PensionGenderMethod = plans::TGenderMethod::gmGenderNeutral;
    bool OptionErrorOccurred = false;
    TOptionErrorAction OptionErrorAction = TOptionErrorAction::oeaHideOption;
    plans::TPensionGraph GraphSelected = plans::TPensionGraph::pgPrimary;
    TWindowState GraphWindowState = TWindowState::wsNormal;
    bool ShowAllAnalysisPages = true;
    bool ShowAllPlans = true;
    bool ShowPlanCateogryColumn = false;
    int DefaultPlanID = 156;
    TPensionAnalysisWindows AnalysisWindows;
    QStringList GAPageOrder;
    QStringList GAVisibleGroups;
    int DefaultPlanTypeID = 2;
    TPensionMainReportOrder MainReportOrder = TPensionMainReportOrder::pmroDataThenCalcs;
    bool PrintDataAndCalcsOnSeparatePages = false;
    TPensionReportCaption ReportCaption = TPensionReportCaption::prtGapAnalysis;
    TdxPrinterOrientation GridPageOrientation = TdxPrinterOrientation::poPortrait;
    TRetireChartIncomeDisplay RetirementYearsGridContents = TRetireChartIncomeDisplay::rccByAct;
    double TopTaxTierMinPercentIncome = 2.0;
    bool IndexAnnualLimits = true;
    bool AlwaysShowTSPTab = true;
    plans::TTSPActNameType TSPActNameType = plans::TTSPActNameType::tanFedSavings;
    bool ShowDetailAccum = false;
    bool ShowInterestClms = false;
    plans::TAccumPreRetireValueType AccumPreRetireValueType = plans::TAccumPreRetireValueType::aprvtAnnualized;
    TRetireSolutionsConfig RetireSolutions;
    TGapReportVertLayout ReportVerticalLayout = TGapReportVertLayout::grvlNormal;
    bool RetireYearsGridShowYear = true;
    bool RetireYearsGridShowDate = true;
    TRetireYearsGridRowHeaderAgeConfig RetireYearsGridAgeOption = TRetireYearsGridRowHeaderAgeConfig::ryghacClientOnly;
    bool QG2COLAs = false;
    int RetireYearsGridAgeDecimals = 0;
    bool GapAnalysisUseLargeCalcIcons = false;
    bool RetireYearsChartsFullPage = false;
    int GapCalcNavBarMaxVisibleGroups = -1;
    bool QuickGapDBAlwaysShowAddFundsYOSPrompts = false;
    bool QuickGapAlwaysShowCashActPayoutStartMethod = false;
    bool GapAnalysisHideDisabledPages = true;
    bool DBOptionGridFullSize = false;
    bool DBOptionsVertSizeToShowAll = false;
    bool DBOptionGridAllowHSizing = false;
    int DBOptionGridHSizing = 0;
    plans::TAddSavingsFreq AddSavingsFreq = plans::TAddSavingsFreq::asfMonthly;
    TFEGLIChartColorMethod FEGLIChartColors = TFEGLIChartColorMethod::fccmReportTheme;
    bool UseDefaultSettingsOnTSP = true;
    bool PrintFEGLIAccumPremium = false;
    bool PrintFEGLIPremium = false;
    bool PrintFEGLICoverage = false;
    bool FEGLICustomDefineKeyYears = false;
    bool FEGLIShowCurrentYear = false;
    bool FEGLIShowAgesDivisibleBy = true;
    int FEGLIAgesDivisibleBy = 5;
    bool FEGLIShowYearsDivisibleBy = false;
    int FEGLIYearsDivisibleBy = 5;
    bool FEGLIShowAllYearsBetween = true;
    int FEGLIAllYearsStartAge = 55;
    int FEGLIAllYearsEndAge = 65;
    bool FEGLIShowAgesNearRetire = true;
    int FEGLIShowAgesBeforeRetire = 5;
    int FEGLIShowAgesAfterRetire = 2;
    plans::TRetirePayoutMethodSet ActivePayoutMethods = plans::TRetirePayoutMethodSet::All();
    bool AllowSavingsSolutionsOneChartReport = false;
    bool ShowIncomeInOneColumn = false;
    TShowSpecialExpenses ShowSpecialExpenses = TShowSpecialExpenses::sseInIneed;
    TFEGLISummaryPremiumCalcs FEGLISummaryPremiumCalcs = TFEGLISummaryPremiumCalcs::fspcDetail;
    TFEGLIYearsDisplayMethod FEGLIYearDisplayMethod = TFEGLIYearsDisplayMethod::fydmShowKeyYears;
    bool AppendPlanNameWithID = false;
    plans::TLifeExpectDisplayOption LifeExpectDisplayOption = plans::TLifeExpectDisplayOption::ledoLifeExpectAge;
    TRetireActDistPriority ActDist;
    bool RMDsFrom401kRoth = false;
    bool RMDsFromTSPRoth = false;
    TGapShortfallCalcMethod ShortfallCalcMethod = TGapShortfallCalcMethod::gscmPercentFunded;
    bool DBGridShowAddSavings = false;
    bool DBGridShowAddSavingsInMonths = false;
    TDBGridAddSavingsPosition DBGridAddSavingsPosition = TDBGridAddSavingsPosition::aspBeforeValues;
    plans::TPensionYOSMethod YOSMethod = plans::TPensionYOSMethod::pymStandard;
    bool RetireYearsGridShowCellLocation = false;
    plans::TRetireGridDisplayValues GridDisplayValues = plans::TRetireGridDisplayValues::rgdvMonthlyAvgs;
    bool PrintGridIncludeExcessIncome = true;
    bool PrintGridShowTotalIncomeColumn = true;
    bool PrintGridShowAnnualPercentTaxed = true;
    bool RetireGridIgnoredIncomeColumn = true;
    bool FedSummaryReportIncludeSocialSecurity = true;
    bool SSCalcDetailsIncludeInReport = true;
    TPensionGridConfig Grid;

private:
    static QList<int> toInts(const QStringList& list);
    static QStringList toTexts(const QList<int>& ids);
    void loadAnalysisWindows(core::MemIni& ini);

    QStringList FShowPlanIDS;
    QStringList FShowStateIDs{QStringLiteral("0"), QStringLiteral("100")};
    IniBindings FBindings;
};

} // namespace qarn::settings
