// The paycheck calculator's settings and those of its reports, with the colours and options of
// the pay projection.
#pragma once

#include "settings/base_config.h"
#include "settings/ini_bindings.h"

#include <QList>
#include <QStringList>

namespace qarn::settings {

enum class TPaycheckChartType { pctPie, pctBarVert, pctBarHorz };
enum class TPaycheckTaxDisplayMethod { ptdmDetails, ptdmTotal };
enum class TPayProjectionShowing { ppsDetails, ppsSummary };
enum class TPayProjGridLayout { ppglVert, ppglTabs };
enum class TPayProjChartHortzAxisTitleType { ppchattYear, ppchattAge, ppchattCalendarYear };
enum class TPaycheckReportWithholding { prwCopyUI, prwDetails, prwTotal };
enum class TPaycheckERContribReportDisplay { pecrdAlways, pecrdERHasContrib, pecrdNever };
enum class TProposed1Options { pp1MaxContrib, pp1Proposed1 };
enum class TCostToWaitDisplayData {
    ctwddActValue,
    ctwddActValueChangeDollar,
    ctwddActValueChangePercent,
    ctwddAvgPayout,
    ctwddAvgPayoutChangeDollar,
    ctwddAvgPayoutChangePercent
};
enum class TFICACalcMethod { fcmPaycheckIncome, fcmAverage, fcmUseYTDIncome };
enum class T1040InitialIll { tfiiActivePaycheck, tfiiWholeYear, tfiiPartialYear, tfiiProposed1 };
enum class TFICAMedicareMethod { fmvOneValue, fmvShowSeparately };
enum class TPaycheckChartHighlightItem { pchiTaxes, pchiTSA, pchiNone };
enum class TPaycheckFedPre2020W4 { pfpwPrompt, pfpwPre2020, pfpwPost2019 };
enum class TPaycheckReportVertSpacing { prvsNormal, prvsTight, prvsVeryTight };
enum class TPayReportBoldValues { pbvCalcs, pbvData, pbvNone };
enum class TCTWBalanceChart { ctwbcChangeInBalnce, ctwbcBalance };
enum class TCTWIncomeChart { ctwicChangeInIncome, ctwicIncome };
enum class TPayFedWithholdChange { pfwcPreTax, pfwcRoth, pfwcTHP };
enum class TPayProjColorMethod { ppcmArray, ppcmCustomize };
enum class TPayProjHighlightOption { pphoNone, pphoPrimaryAct };

class TPayProjSetup {
public:
    TPayProjSetup();
    void LoadSettings(const core::MemIni& ini);
    void SaveSettings(core::MemIni& ini) const;
    void AssignDefaultCustomColors();
    void AssignDefaultArrayColors();
    static int DefaultOtherActColor(int i);

    bool ShowProjRetireIncomePercent = true;
    TPayProjColorMethod ColorMethod = TPayProjColorMethod::ppcmArray;
    bool UseDefaultCustomColors = true;
    int ColorArrayHi = 16711680;
    TPayProjHighlightOption HighlightOption = TPayProjHighlightOption::pphoPrimaryAct;
    int ColorArrayLo = 5570560;
    int HighlightColor = 4744946;
    int CTWCustomColor = 9387812;
    bool UseCustomCTWColor = false;

    // The built-in palette while UseDefaultCustomColors is set.
    int PrimaryClr() const;
    int PrimaryRothClr() const;
    int SecondaryClr() const;
    int SecondaryRothClr() const;
    int GroupedDistClr() const;
    void SetPrimaryClr(int c) { FPrimaryClr = c; }
    void SetPrimaryRothClr(int c) { FPrimaryRothClr = c; }
    void SetSecondaryClr(int c) { FSecondaryClr = c; }
    void SetSecondaryRothClr(int c) { FSecondaryRothClr = c; }
    void SetGroupedDistClr(int c) { FGroupedDistClr = c; }
    int OtherActClrs(int aIndex) const;
    void SetOtherActClrs(int aIndex, int aValue);
    int OtherActCount() const;
    void SetOtherActCount(int aCount) { FOtherActClrs.resize(std::max(aCount, 0)); }
    int CTWColor() const { return UseCustomCTWColor ? CTWCustomColor : 9387812; }

private:
    int FPrimaryRothClr = 0, FPrimaryClr = 0, FSecondaryRothClr = 0, FSecondaryClr = 0, FGroupedDistClr = 0;
    QList<int> FOtherActClrs;
};

class TPaySetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TPaySetup)
    explicit TPaySetup(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    static QStringList DefaultSec125ItemNames();
    static QStringList DefaultAfterTaxItemNames();

    int InitialCheckCount = 1;
    int TSA1TypeID = 0;
    int TSA2TypeID = 0;
    bool PaycheckShowState1040 = false;
    TPaycheckChartType GraphType = TPaycheckChartType::pctPie;
    TPaycheckTaxDisplayMethod TaxDisplayMethod = TPaycheckTaxDisplayMethod::ptdmDetails;
    TPayProjectionShowing PayProjShowing = TPayProjectionShowing::ppsDetails;
    TPayProjGridLayout PayProjGridLayout = TPayProjGridLayout::ppglVert;
    bool PayProjShowAsOneChart = true;
    bool PayProjGroupAddSavings = true;
    bool PayProjGroupDistYears = true;
    TPayProjChartHortzAxisTitleType PayProjAccumChartHorzAxisTitle = TPayProjChartHortzAxisTitleType::ppchattYear;
    TPaycheckReportWithholding PaycheckReportWithholding = TPaycheckReportWithholding::prwCopyUI;
    TPaycheckERContribReportDisplay ERContribInReports = TPaycheckERContribReportDisplay::pecrdAlways;
    bool ShowQuickGapOnRightInreport = false;
    bool PrintItemizeSec125 = false;
    bool PrintItemizeAfterTax = false;
    bool PrintShowItemizationTotal = true;
    bool GroupPieSlice = false;
    int GroupPieSlicePercent = 5;
    bool HighlightFederalTaxes = false;
    bool HighlightStateTaxes = false;
    TProposed1Options InitialCalc = TProposed1Options::pp1MaxContrib;
    bool BandEditors = false;
    TCostToWaitDisplayData CostToWaitDisplay = TCostToWaitDisplayData::ctwddActValueChangeDollar;
    TFICACalcMethod FICACalcMethod = TFICACalcMethod::fcmPaycheckIncome;
    T1040InitialIll Initial1040Ill = T1040InitialIll::tfiiWholeYear;
    bool ShowFedBrackets = true;
    bool ShowFed1040TopBracketAnalysis = true;
    bool ShowFedBracketTotals = true;
    bool FedShowAnnualContrib = true;
    TFICAMedicareMethod FICAMedicareMethod = TFICAMedicareMethod::fmvShowSeparately;
    TPaycheckChartHighlightItem PayPieHighlightItem = TPaycheckChartHighlightItem::pchiTaxes;
    TPaycheckFedPre2020W4 FedPre2020W4Option = TPaycheckFedPre2020W4::pfpwPrompt;
    QStringList Default125Items;
    QStringList DefaultAfterTaxItems;
    bool ItemizeReportValues = false;
    TPaycheckReportVertSpacing ReportVertSpacing = TPaycheckReportVertSpacing::prvsNormal;
    bool Fed1040PrintData = true;
    bool Fed1040PrintOverview = true;
    bool Fed1040PrintBrackets = true;
    TPayReportBoldValues ReportBoldValues = TPayReportBoldValues::pbvCalcs;
    TCTWBalanceChart CTWBalanceChart = TCTWBalanceChart::ctwbcChangeInBalnce;
    TCTWIncomeChart CTWIncomeChart = TCTWIncomeChart::ctwicChangeInIncome;
    TPayFedWithholdChange FedWithholdChage = TPayFedWithholdChange::pfwcPreTax;
    TPayProjSetup Projection;

private:
    IniBindings FBindings;
};

} // namespace qarn::settings
