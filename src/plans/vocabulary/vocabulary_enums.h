// Enumerations of the plan and account vocabulary with their display texts, indexed by ordinal.
// The value names and ordinals are the stored and scripted ones: never reorder them.
#pragma once

#include "plans/vocabulary/enum_set.h"

#include <array>

namespace qarn::plans {

enum class TLifeExpectDisplayOption { ledoLifeExpectAge, ledoNumYears };
template <> struct EnumTraits<TLifeExpectDisplayOption> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TLifeExpectDisplayOptionLongTexts = {"Age at Life Expectancy", "Number of Years"};
inline constexpr std::array<const char*, 2> TLifeExpectDisplayOptionShortTexts = {"Life Expectancy (Age)", "Life Expectancy (Years)"};

enum class TAddSavingsFreq { asfMonthly, asfPrePaycheck };
template <> struct EnumTraits<TAddSavingsFreq> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TAddSavingsFreqTexts = {"Monthly", "Per Paycheck"};

enum class TRetireAccountRequestType {
    rartRequired,
    rartRMDRequirements,
    rartRestrictedNeed,
    rartUnrestrictedNeed,
    rartTransfer,
    rartEOYRMD,
    rartFinalDist,
    rartGuaranteedAdj
};
template <> struct EnumTraits<TRetireAccountRequestType> {
    static constexpr int count = 8;
};
inline constexpr std::array<const char*, 8> TRetireAccountRequestTypeTexts = {
    "Required", "RMD Requirement", "Need with Limits", "Need without Limits", "Transfer", "EOY RMD", "Final Dist.", "Guaranteed Dist."};

enum class TDCRetireActTaxType { rattPreTax, rattRoth };
template <> struct EnumTraits<TDCRetireActTaxType> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TDCRetireActTaxTypeTexts = {"Pre-Tax", "Roth"};

enum class TRetireYOSMethod { rymDOE, rymDateYOS };
template <> struct EnumTraits<TRetireYOSMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TRetireYOSMethodTexts = {"Date of Employment", "Years-of-Service Through Date"};

enum class TDBSurvivorBenefitTableMethod { dbsbtmSpouseAge, dbsbtmAgeOffset };
template <> struct EnumTraits<TDBSurvivorBenefitTableMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TDBSurvivorBenefitTableMethodCaptionTexts = {"Spouse's Age", "Age Offset"};
inline constexpr std::array<const char*, 2> TDBSurvivorBenefitTableMethodTable_keyTexts = {"SpouseAges", "AgeOffsets"};
inline constexpr std::array<const char*, 2> TDBSurvivorBenefitTableMethodValue_keyTexts = {"OptionValues", "OffsetValues"};

enum class TDBSurvivorBenefitOffsetAgeMethod { dbsboaNegativeOlder, dbsboaNegativeYounger };
template <> struct EnumTraits<TDBSurvivorBenefitOffsetAgeMethod> {
    static constexpr int count = 2;
};

enum class TRetireActRMDSecureActDistStartMethod { rsasImmediate, rsasRetire, rsasYearAfterRetire };
template <> struct EnumTraits<TRetireActRMDSecureActDistStartMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireActRMDSecureActDistStartMethodTexts = {"Immediately", "Retirement",
                                                                                          "Year After Retirement"};

enum class TRetireActRMDSecureActDistMethod { rsadDivide, rsadEven, rsadCustom };
template <> struct EnumTraits<TRetireActRMDSecureActDistMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireActRMDSecureActDistMethodTexts = {"Divide by Years", "Even Balance each Year", "Custom"};

enum class TRetireIncomeTaxType { rittPreTax, rittAfterTax };
template <> struct EnumTraits<TRetireIncomeTaxType> {
    static constexpr int count = 2;
};

enum class TRetirePayoutMethod {
    rpmAnnuitize,
    rpmInterest,
    rpmAsNeeded,
    rpmAmortizeNoInflation,
    rpmAmortizeWithInflation,
    rpmPercentOfAct,
    rpmOnlyRMD,
    rpmTSPAnnuity,
    rpmDollarFlat,
    rpmDollarCOLA,
    rpmMarketResponsive
};
template <> struct EnumTraits<TRetirePayoutMethod> {
    static constexpr int count = 11;
};
inline constexpr std::array<const char*, 11> TRetirePayoutMethodTexts = {
    "Annuitize",          "Retain Principal", "Use Funds as Needed", "Amortize, No Inflation",     "Amortize with Inflation",
    "Percent of Account", "RMD Only",         "TSP Annuity",         "Dollar Value, No Inflation", "Dollar Value with Inflation",
    "Market Responsive"};

enum class TSavingsDistStartMethods { sdsmAtRetirement, sdsmDate, sdsmOwnersAge, sdsmYearsAfterRetirement, sdsm59Half };
template <> struct EnumTraits<TSavingsDistStartMethods> {
    static constexpr int count = 5;
};
inline constexpr std::array<const char*, 5> TSavingsDistStartMethodsTexts = {"At Retirement", "Start Date", "Owner's Age",
                                                                             "# Years After Retirement", "59½"};

enum class TPensionYOSMethod { pymStandard, pymFederal };
template <> struct EnumTraits<TPensionYOSMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TPensionYOSMethodTexts = {"Standard", "Federal"};

enum class TAnnuitySurvivorReduceMethod { asrmNone, asrmFirstDemise, asrmOwnerDemise };
template <> struct EnumTraits<TAnnuitySurvivorReduceMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TAnnuitySurvivorReduceMethodLongTexts = {"None", "Reduction on First Death",
                                                                                     "Reduction on Owner's Death"};
inline constexpr std::array<const char*, 3> TAnnuitySurvivorReduceMethodShortTexts = {"No Reduction", "First Death", "Owner's Death"};

enum class TGapInputMode { gimStandard, gimPlanAndSavingsAnalysis };
template <> struct EnumTraits<TGapInputMode> {
    static constexpr int count = 2;
};

enum class TRetireActDepMethod { radmPercentOfPay, radmDollar, radmMaximum };
template <> struct EnumTraits<TRetireActDepMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireActDepMethodTexts = {"Percent of Pay", "Dollars per Deposit", "Maximum"};

enum class TSavingsActDepIncMethod { sadimNone, sadimIncContribValue, sadimIncContribPercent, sadimCustomize };
template <> struct EnumTraits<TSavingsActDepIncMethod> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TSavingsActDepIncMethodTexts = {"No Increase", "Increase in Value", "Percentage Increase",
                                                                            "Detail Customization"};

enum class TSavingsActIncLimiitMethod { saditYears, saditMaxIncrease };
template <> struct EnumTraits<TSavingsActIncLimiitMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TSavingsActIncLimiitMethodTexts = {"Number of Years", "Maximum Contribution Increase"};

enum class TPreRetireRaiseMethod { prrmEveryYear, prrmEveryOtherYear, prrmEveryThirdYear, prrmWaitUntilDate };
template <> struct EnumTraits<TPreRetireRaiseMethod> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TPreRetireRaiseMethodTexts = {"Every Year", "Every Other Year", "Every Third Year",
                                                                          "Wait Until Date"};

enum class TRetirePayoutTimeHorizons { rpthNone };
template <> struct EnumTraits<TRetirePayoutTimeHorizons> {
    static constexpr int count = 1;
};
inline constexpr std::array<const char*, 1> TRetirePayoutTimeHorizonsTexts = {"None"};

enum class TRetirePayoutAssetAlloc { rpaaNone };
template <> struct EnumTraits<TRetirePayoutAssetAlloc> {
    static constexpr int count = 1;
};
inline constexpr std::array<const char*, 1> TRetirePayoutAssetAllocTexts = {"None"};

enum class TQARNQuestionMenuType { tmtCheckItem, tmtSubmenu };
template <> struct EnumTraits<TQARNQuestionMenuType> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TQARNQuestionMenuTypeTexts = {"Check Item", "Sub-Menu"};

enum class TRetireActOwner { raoClient, raoSpouse, raoBoth };
template <> struct EnumTraits<TRetireActOwner> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireActOwnerTexts = {"Client", "Spouse", "Both"};

enum class TGapQuickChangeData {
    gqcdDefaultAccumValue,
    gqcdDefaultPayoutValue,
    gqcdRetireAge,
    gqcdLifeExpect,
    gqcdDBOption,
    gqcdDCContrib,
    gqcdDCAccumROR,
    gqcdDCAnnuityRate,
    gqcdDCPayoutROR,
    gqcdDCPayoutPercent,
    gqcdSavingsContrib,
    gqcdSavingsAccumROR,
    gqcdSavingsPayoutAnnuityRate,
    gqcdSavingsPayoutROR,
    gqcdSavingsPayoutPercent,
    gqcdIncomeValues,
    gqcdPreRetireCOLA,
    gqcdRetireCOLA,
    gqcdTaxThreshold
};
template <> struct EnumTraits<TGapQuickChangeData> {
    static constexpr int count = 19;
};

enum class TRetireSavingsSolution {
    cvWaiting,
    cvDBOption,
    cvDCAccumROR,
    cvDCPayoutROR,
    cvRetireAge,
    cvRetireIncomeNeeded,
    cvLifeExpect,
    cvInflation,
    cvAddSavingsPreRetireROR,
    cvAddSavingsRetireROR
};
template <> struct EnumTraits<TRetireSavingsSolution> {
    static constexpr int count = 10;
};
inline constexpr std::array<const char*, 10> TRetireSavingsSolutionCaptionTexts = {"Cost of Waiting",
                                                                                   "Retirement Plan Options",
                                                                                   "Retirement Account Pre-Retire Rate of Return",
                                                                                   "Retirement Account Retirement Rate of Return",
                                                                                   "Retirement Ages",
                                                                                   "Income Levels",
                                                                                   "Life Expectancies",
                                                                                   "Inflation",
                                                                                   "Additional Savings Pre-Retire Interest Rates",
                                                                                   "Additional Savings Retirement Interest Rates"};
inline constexpr std::array<const char*, 10> TRetireSavingsSolutionReport_titleTexts = {
    "Cost of Waiting Before Increasing Savings",
    "Options for the Retirement Plan",
    "Retirement Plan's Rate of Return Before Retirement",
    "Retirement Plan's Rate of Return During Retirement",
    "Retirement Ages",
    "Changes in Income Level",
    "Life Expectancies",
    "Inflation",
    "Rate of Return on Additional Savings Before Retirement",
    "Rate of Return on Additional Savings During Retirement"};

enum class TPensionCalcValuesAction { pcvaNone, pcvaAssignFromEditors, pcvaAssignFromClass };
template <> struct EnumTraits<TPensionCalcValuesAction> {
    static constexpr int count = 3;
};

enum class TRetireGridDisplayValues { rgdvAnnual, rgdvMonthlyAvgs, rgdvMonthly };
template <> struct EnumTraits<TRetireGridDisplayValues> {
    static constexpr int count = 3;
};

enum class TRetireAccountType {
    ratSS,
    ratPension,
    ratRolloverTSP,
    ratTSPRoth,
    ratFedSupp,
    ratKnownIncome,
    ratSavings,
    ratCashInfusion,
    ratSideFund
};
template <> struct EnumTraits<TRetireAccountType> {
    static constexpr int count = 9;
};

enum class TInterestCredit { icEachDeposit, icQuarterly, icAnnually };
template <> struct EnumTraits<TInterestCredit> {
    static constexpr int count = 3;
};

enum class TDBCustomCOLAMethod { dbccmInflation, dbccmFixedRateCompound, dbccmFixedRateSimple, dbccmNoCOLA };
template <> struct EnumTraits<TDBCustomCOLAMethod> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TDBCustomCOLAMethodTexts = {"Tied to Inflation", "Compounded Fixed Rate", "Simple Fixed Rate",
                                                                        "No COLA"};

enum class TDBPopupOptionText { dbpotPopup, dbpotCustom };
template <> struct EnumTraits<TDBPopupOptionText> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TDBPopupOptionTextTexts = {"\"Pop-Up\"", "Custom"};

enum class TDBFASMethod { fasmExact, fasmSimple, fasmManual };
template <> struct EnumTraits<TDBFASMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TDBFASMethodTexts = {"Exact", "Round", "Manual"};

enum class TDBFASLimitMethod { faslmNone, faslmFixedDollar, faslmIndexedDollar, faslmInflatedDollar };
template <> struct EnumTraits<TDBFASLimitMethod> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TDBFASLimitMethodTexts = {"None", "Fixed Value", "Indexed Value", "Inflated Value"};

enum class TDBOptionTableInterpolateMethod {
    dbotimTruncateAges,
    dbotimMonthlyAge,
    dbotimQuarterlyAge,
    dbotimSemiAnnualAge,
    dbotimUseFractionalAges,
    dbotimRoundAges
};
template <> struct EnumTraits<TDBOptionTableInterpolateMethod> {
    static constexpr int count = 6;
};
inline constexpr std::array<const char*, 6> TDBOptionTableInterpolateMethodTexts = {
    "Truncate Ages", "Monthly Truncate", "Quarterly Truncate", "Semi-Annual Truncate", "Franctional Ages", "Round Ages"};

enum class TAccumPreRetireValueType { aprvtAnnualized, aprvtItemized };
template <> struct EnumTraits<TAccumPreRetireValueType> {
    static constexpr int count = 2;
};

enum class TLifeExpectMethod { lemIRSTables, lemIRSTablesPlusYears, lemAge, lemPercentile };
template <> struct EnumTraits<TLifeExpectMethod> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TLifeExpectMethodMethodTexts = {"IRS Tables", "IRS Tables plus Years", "Specified Age",
                                                                            "Percentile"};
inline constexpr std::array<const char*, 4> TLifeExpectMethodValueTexts = {"Life Expectancy Value", "Life Expectancy Offset",
                                                                           "Life Expectancy Age", "Percentile"};

enum class TDBSSIFirstTierMethod { dbssiftmIncomeBelowSSIL, dbssiftmFAS };
template <> struct EnumTraits<TDBSSIFirstTierMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TDBSSIFirstTierMethodTexts = {"Below SSIL", "Full [FAS]"};

enum class TGenderMethod { gmGenderNeutral, gmGenderSpecific };
template <> struct EnumTraits<TGenderMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TGenderMethodTexts = {"Gender Neutral", "Gender Specific"};

enum class TAgeMethod { amTruncateAge, amRoundAge, amInterpolateAge };
template <> struct EnumTraits<TAgeMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TAgeMethodTexts = {"Truncate", "Round Age", "Interpolate"};

enum class TPensionGraph { pgSurvivor, pgPrimary, pgNeedsIncome };
template <> struct EnumTraits<TPensionGraph> {
    static constexpr int count = 3;
};

enum class TERContribType {
    ectERMatching,
    ectPercentOfSalary,
    ectProfitSharing,
    ectDollar,
    ectConditionalContrib,
    ectTieredMatching,
    ectAggMatch
};
template <> struct EnumTraits<TERContribType> {
    static constexpr int count = 7;
};

enum class TDBPreTaxContribMethod {
    ptmNone,
    ptmPercent,
    ptmTierredIncome,
    ptmEmploymentAge,
    ptmEmploymentYOS,
    ptmEmploymentDate,
    ptmTieredYOSIncome,
    ptmContribAge,
    ptmDollar
};
template <> struct EnumTraits<TDBPreTaxContribMethod> {
    static constexpr int count = 9;
};
inline constexpr std::array<const char*, 9> TDBPreTaxContribMethodTexts = {
    "None",           "Percentage of Income",       "Tiered: Percentage of Income", "Tiered: Age at Employment",
    "Employment YOS", "Date of Initial Employment", "Tiered: YOS & Income",         "Contribution Age",
    "Dollar Value"};

enum class TDBPlanCreditingMethod {
    dbcmNone,
    dbcmAge,
    dbcmYOSAccum,
    dbcmYOSFlat,
    dbcmDOEAccum,
    dbcmISS,
    dbcmAgePlusYOSAccum,
    dbcmAgePlusYOSMultiply,
    dbcmTierYOSWithBase,
    dbcmAgeGrid,
    dbcmDOEMult
};
template <> struct EnumTraits<TDBPlanCreditingMethod> {
    static constexpr int count = 11;
};
inline constexpr std::array<const char*, 11> TDBPlanCreditingMethodTexts = {"None",
                                                                            "Age at Retirement",
                                                                            "YOS, Cumulative",
                                                                            "YOS, Flat Rate",
                                                                            "Date of Employment, Accum.",
                                                                            "Integrated with Social Security",
                                                                            "Age plus YOS, Cumulative",
                                                                            "Age plus YOS, Flat Rate",
                                                                            "Tiered YOS with Base",
                                                                            "Age Grid",
                                                                            "Date of Employment, Multiply"};

enum class TDBAddCreditingYOSMethod { dbcaymFirstTier, dbcaymLastTier, dbcaymHighestUsedTier, dbcaymCustom, dbcaymAddToYOS };
template <> struct EnumTraits<TDBAddCreditingYOSMethod> {
    static constexpr int count = 5;
};
inline constexpr std::array<const char*, 5> TDBAddCreditingYOSMethodTexts = {"First Tier", "Last Tier", "Highest Used Crediting Tier",
                                                                             "Custom", "Add to YOS"};

enum class TDBCreditingProrateMethod { dbprmTruncate, dbprmRound, dbprmCeiling, dbprmMonthlyProrate, dbprmQuarterlyProrate };
template <> struct EnumTraits<TDBCreditingProrateMethod> {
    static constexpr int count = 5;
};
inline constexpr std::array<const char*, 5> TDBCreditingProrateMethodTexts = {"Truncate Years", "Round Years", "Ceiling Years",
                                                                              "Monthly Proration", "Quarterly Prorate"};

enum class TRetireIncomeTaxNeutralMethod { ritnmPercent, ritnmDollar };
template <> struct EnumTraits<TRetireIncomeTaxNeutralMethod> {
    static constexpr int count = 2;
};

enum class TRetirePercentIncomeMethod { rpimPercent, rpimModel, rpimCustom };
template <> struct EnumTraits<TRetirePercentIncomeMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetirePercentIncomeMethodTexts = {"Percent of Income", "Predefined Model", "Custom Model"};

enum class TEmployerProfitSharingMethod { epsmNone, epsmFlatRate, epsmEmployeeClass };
template <> struct EnumTraits<TEmployerProfitSharingMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TEmployerProfitSharingMethodTexts = {"None", "Flat Rate", "Employee Class"};

enum class TEmployerDollarContribFreq { edcfNone, edcfAllChecks, edcfLastOfMonth, edcfLastOfQuarter, edcfLastOfYear };
template <> struct EnumTraits<TEmployerDollarContribFreq> {
    static constexpr int count = 5;
};
inline constexpr std::array<const char*, 5> TEmployerDollarContribFreqTexts = {"None", "All Paychecks", "Last Check of Month",
                                                                               "Last Check of Quarter", "Last Check for Year"};

enum class TRetireTaxMethod { rtmNone, rtmFlatTax, rtmTaxWise };
template <> struct EnumTraits<TRetireTaxMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireTaxMethodTexts = {"No Taxation", "Flat Tax", "Tax Wise"};

enum class TRetireIncomeEvent {
    rieFirstRetire,
    rieYearsAfterFirstRetire,
    rieBothRetired,
    rieYearsAfterBothRetired,
    rieClientAge,
    rieFirstDeceased
};
template <> struct EnumTraits<TRetireIncomeEvent> {
    static constexpr int count = 6;
};
inline constexpr std::array<const char*, 6> TRetireIncomeEventTexts = {
    "First Retirement", "Years After First Retirement", "Both Retired", "Years After Both Retired", "Client's Age", "First Deceased"};

enum class TRetireTaxTierInclusion { rtdmAllTiers, rtdmHighest, rtdmHighestCount, rtdmTiersAtAbove, rdtmLowestCount, rtdmTiersAtBelow };
template <> struct EnumTraits<TRetireTaxTierInclusion> {
    static constexpr int count = 6;
};
inline constexpr std::array<const char*, 6> TRetireTaxTierInclusionTexts = {"All Brackets",
                                                                            "Highest Tax Bracket",
                                                                            "Highest # of Brackets",
                                                                            "Tax Brackets At or Above Value",
                                                                            "Lowest # of Tax Brackets",
                                                                            "Tax Brackets At or Below Value"};

enum class TTSPActType { tatGFCSIFund, tatLifeCycleFund };
template <> struct EnumTraits<TTSPActType> {
    static constexpr int count = 2;
};

enum class TGFCSIFundType { tspG, tspF, tspC, tspS, tspI };
template <> struct EnumTraits<TGFCSIFundType> {
    static constexpr int count = 5;
};

enum class TTSPActTaxType { tspattRoth, tspattPreTax };
template <> struct EnumTraits<TTSPActTaxType> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TTSPActTaxTypeTexts = {"Roth Account", "Pre-Tax Account"};

enum class TTSPActNameType { tanFedSavings, tanTSP };
template <> struct EnumTraits<TTSPActNameType> {
    static constexpr int count = 2;
};

enum class TFedHourlyRateMethod { fhrmAuto, fhrmManual };
template <> struct EnumTraits<TFedHourlyRateMethod> {
    static constexpr int count = 2;
};

enum class TDBPlanTerminology {
    dbptPrimaryOption,
    dbptFAS,
    dbptPercentCrediting,
    dbptCOLA,
    dbptNormalRetire,
    dbptEarlyRetire,
    dbptNormalAndEarlyRetire,
    dbptAgeYOSRequirement
};
template <> struct EnumTraits<TDBPlanTerminology> {
    static constexpr int count = 8;
};
inline constexpr std::array<const char*, 8> TDBPlanTerminologyTexts = {
    "[Primary Option]",  "Final Average Salary", "Percent Crediting",         "Cost of Living Adjustment",
    "Normal Retirement", "Early Retirement",     "Normal & Early Retirement", "Age & YOS Requirements"};
inline constexpr std::array<const char*, 8> TDBPlanTerminologyShortTexts = {"", "FAS", "", "COLA", "", "", "", ""};

enum class TDBSpouseBenefitLostMethod { dbsblUnassigned, dbsblNone, dbsblDescribe };
template <> struct EnumTraits<TDBSpouseBenefitLostMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TDBSpouseBenefitLostMethodTexts = {"Unassigned", "None", "Describe"};

enum class TDBPlanAnalysisActMethod { paamPrimary, paamAll, paamSelect };
template <> struct EnumTraits<TDBPlanAnalysisActMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TDBPlanAnalysisActMethodTexts = {"Primary Cash Account", "All Cash Accounts",
                                                                             "Select Cash Accounts"};

enum class TRetireTaxWiseDistPriority { rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable };
template <> struct EnumTraits<TRetireTaxWiseDistPriority> {
    static constexpr int count = 4;
};
inline constexpr std::array<const char*, 4> TRetireTaxWiseDistPriorityTexts = {"Fully Taxable", "Non-Taxable", "Capital Gains",
                                                                               "Partially Taxable"};

enum class TTaxWiseDistPrioirtyMethod { twdpmIgnoreBrackets, twdpmAtOrBelowValue, twdpmAboveValue };
template <> struct EnumTraits<TTaxWiseDistPrioirtyMethod> {
    static constexpr int count = 3;
};

enum class TScriptProcType { sptMethod, sptFunction };
template <> struct EnumTraits<TScriptProcType> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TScriptProcTypeTexts = {"procedure", "function"};

enum class TRetireHandleExcessIncome { rheiDepositSideFund, rheiSideFundForYear, rheiIgnore };
template <> struct EnumTraits<TRetireHandleExcessIncome> {
    static constexpr int count = 3;
};

enum class TEmployerTierMethod { etmNone, etmSalary, etmAge, etmYOS, etmPercentMatching, etmYOSPercentMatching };
template <> struct EnumTraits<TEmployerTierMethod> {
    static constexpr int count = 6;
};
inline constexpr std::array<const char*, 6> TEmployerTierMethodTexts = {
    "None", "Salary (annual)", "Age", "Years of Service", "Tiered Matching", "Years of Service Percent Matching"};

enum class TDCFundType {
    dcftNone,
    dcft401k,
    dcft457,
    dcftSEP_IRA,
    dcftSimpleIRA,
    dcft403b,
    dcftTSA,
    dcft403b7,
    dcftTDA,
    dcftTSP,
    dcft401a,
    dcftIRA,
    dcftCustom,
    dcftCashBalanceER
};
template <> struct EnumTraits<TDCFundType> {
    static constexpr int count = 14;
};

enum class TDCERProfitSharingSSIMethod { depsssimNone, depsssimDouble, depsssimCustom };
template <> struct EnumTraits<TDCERProfitSharingSSIMethod> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TDCERProfitSharingSSIMethodTexts = {"None", "Double (up to 5.7%)", "Custom"};

enum class TDCERDepositTiming { dedtWithDeposit, dedtLastContribOfQuarter, dedtLastContribOfYear };
template <> struct EnumTraits<TDCERDepositTiming> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TDCERDepositTimingTexts = {"With Employee's Contrib.", "Last Contrib. Quarter",
                                                                       "Last Contrib. of Year"};

enum class TRetireLivingStatus { rlsBothAlive, rlsClientAlone, rlsSpouseAlone };
template <> struct EnumTraits<TRetireLivingStatus> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TRetireLivingStatusTexts = {"Both Alive", "Client Alive", "Spouse Alive"};

enum class TValueLimitMethod { vlmInclude, vlmExclude };
template <> struct EnumTraits<TValueLimitMethod> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TValueLimitMethodTexts = {"Include Upper Limit", "Exclude Upper Limit"};

enum class TScriptConstDomain { scdState, scdPlan };
template <> struct EnumTraits<TScriptConstDomain> {
    static constexpr int count = 2;
};
inline constexpr std::array<const char*, 2> TScriptConstDomainTexts = {"State", "Pension"};
inline constexpr std::array<const char*, 2> TScriptConstDomainPrefixTexts = {"StateConst", "PlanConst"};

enum class TScriptConstDataType { scdtInteger, scdtString, scdtFloat };
template <> struct EnumTraits<TScriptConstDataType> {
    static constexpr int count = 3;
};
inline constexpr std::array<const char*, 3> TScriptConstDataTypeTexts = {"Integer", "String", "Float"};

// Value sets without a type name: published to scripts with these ordinals.
// plan-pay source of a savings projection
inline constexpr int ppstTSA = 0;
inline constexpr int ppstTSARoth = 1;
inline constexpr int ppst457 = 2;
inline constexpr int ppst457Roth = 3;
inline constexpr int ppstDistOneAct = 4;
inline constexpr int ppstOtherAct = 5;
// kind of an account deposit
inline constexpr int radtExcessFunds = 0;
inline constexpr int radtTransfer = 1;
// option-script routine of a DB option
inline constexpr int dboscNone = 0;
inline constexpr int dboscPercentOfPrmary = 1;
inline constexpr int dboscCalcMonthlyDollar = 2;
inline constexpr int dboscAfterCalcMonthly = 3;
inline constexpr int dboscCalcClientPercent = 4;
inline constexpr int dboscCalcClientDollar = 5;
inline constexpr int dboscCalcSpousePercent = 6;
inline constexpr int dboscCalcSpouseDollar = 7;
inline constexpr int dboscGetOptionVisible = 8;
inline constexpr int dboscCalcMinDist = 9;
inline constexpr int dboscAfterCalcOption = 10;
inline constexpr int dboscLastParticipantRequest = 11;
inline constexpr int dboscLastRequest = 12;
// inclusion of a cash account in a DB benefit
inline constexpr int dbcabfDefault = 0;
inline constexpr int dbcabfInclude = 1;
inline constexpr int dbcabfExclude = 2;
inline constexpr std::array<const char*, 3> dbcabfDefaultTexts = {"Default", "Include", "Exclude"};
// required-distribution method of a savings account
inline constexpr int rarmNone = 0;
inline constexpr int rarmRMD = 1;
inline constexpr int rarmInheritedRMD = 2;
inline constexpr std::array<const char*, 3> rarmNoneTexts = {"None", "RMD Only", "Inherited RMD"};
// split of a savings contribution between pre-tax and Roth
inline constexpr int rsifoBothProportionally = 0;
inline constexpr int rsifoBothSameValue = 1;
inline constexpr int rsifoRothOnly = 2;
inline constexpr int rsifoPreTaxOnly = 3;
// contribution-change event timing
inline constexpr int ccetAge = 0;
inline constexpr int ccetCalendarYear = 1;
inline constexpr int ccetDate = 2;
inline constexpr int ccetYears = 3;
inline constexpr std::array<const char*, 4> ccetAgeTexts = {"Age", "Calendar Year", "Date", "Years"};
// status of a savings solution
inline constexpr int rsetNone = 0;
inline constexpr int rsetDataError = 1;
inline constexpr int rsetUnableToFund = 2;
// DB deferred-retirement reduction method
inline constexpr int dbdrmNone = 0;
inline constexpr int dbdrmPercentOfTotal = 1;
inline constexpr int dbdrmMonthlyDollar = 2;
inline constexpr int dbdrmPercentForYOS = 3;
inline constexpr std::array<const char*, 4> dbdrmNoneTexts = {"None", "Percent of Total", "Dollars per Month",
                                                              "Percent for Years of Service"};
// DB deferred annuity increase
inline constexpr int dbdaiNone = 0;
inline constexpr int dbdaiFixed = 1;
inline constexpr int dbdaiUserDefined = 2;
inline constexpr std::array<const char*, 3> dbdaiNoneTexts = {"None", "Fixed", "User Defined"};
// DB deferral term editor
inline constexpr int dbdtmSelect = 0;
inline constexpr int dbdtmSpinEdit = 1;
inline constexpr std::array<const char*, 2> dbdtmSelectTexts = {"Custom List", "Spin Edit"};
// DB deferred cash calculation
inline constexpr int dbdscmOverrideAll = 0;
inline constexpr int dbdscmCalcBalance = 1;
inline constexpr int dbdscmCalcIncome = 2;
inline constexpr std::array<const char*, 3> dbdscmOverrideAllTexts = {"Override All", "Calculate Balance", "Calculate Income"};
// DB deferral term unit
inline constexpr int dbdtlMonths = 0;
inline constexpr int dbdtlYears = 1;
inline constexpr std::array<const char*, 2> dbdtlMonthsTexts = {"Months", "Years"};
// DB survivor value basis
inline constexpr int dbspmReducedOption = 0;
inline constexpr int dbspmUmodifiedOption = 1;
inline constexpr std::array<const char*, 2> dbspmReducedOptionTexts = {"Reduced Option Value", "Unmodified Option Value"};
// savings account tax side
inline constexpr int rasaPreTax = 0;
inline constexpr int rasaRoth = 1;
// transfer amount method
inline constexpr int ratmNone = 0;
inline constexpr int ratmAll = 1;
inline constexpr int ratmSpecicDollar = 2;
inline constexpr int ratmLeaveDollar = 3;
// transfer timing
inline constexpr int ttRetireOnce = 0;
inline constexpr int ttTodayOnce = 1;
// DB COLA frequency
inline constexpr int dbccfEveryYear = 0;
inline constexpr int dbccfEveryOtherYear = 1;
inline constexpr int dbccfEveryThirdYear = 2;
inline constexpr std::array<const char*, 3> dbccfEveryYearTexts = {"Every Year", "Every Other Year", "Every Third Year"};
// benefit inclusion scope
inline constexpr int bisNone = 0;
inline constexpr int bisOnePlan = 1;
// tax-wise distribution method
inline constexpr int radmTaxNuetral = 0;
inline constexpr int radmTaxWiseActType = 1;
inline constexpr int radmTaxWiseBracket = 2;
// DB option value kind
inline constexpr int ocvMonthlyValue = 0;
inline constexpr int ocvPercentOfPrimary = 1;
inline constexpr int ocvClientValue = 2;
inline constexpr int ocvClientPercent = 3;
inline constexpr int ocvSpouseValue = 4;
inline constexpr int ocvSpousePercent = 5;
// DB COLA month
inline constexpr int dbcmAnniversary = 0;
inline constexpr int dbcmJan = 1;
inline constexpr int dbcmFed = 2;
inline constexpr int dbcmMar = 3;
inline constexpr int dbcmApr = 4;
inline constexpr int dbcmMay = 5;
inline constexpr int dbcmJun = 6;
inline constexpr int dbcmJul = 7;
inline constexpr int dbcmAug = 8;
inline constexpr int dbcmSep = 9;
inline constexpr int dbcmOct = 10;
inline constexpr int dbcmNov = 11;
inline constexpr int dbcmDec = 12;
inline constexpr std::array<const char*, 13> dbcmAnniversaryTexts = {"Anniversary", "January",  "February", "March",  "April",
                                                                     "May",         "June",     "July",     "August", "September",
                                                                     "October",     "November", "December"};
// DB COLA method
inline constexpr int comUndefined = 0;
inline constexpr int comInflation = 1;
inline constexpr int comCompound = 2;
inline constexpr int comFlatRate = 3;
inline constexpr int comInflationCustom = 4;
inline constexpr int comNonCompoundInflation = 5;
inline constexpr int comCOLArray = 6;
inline constexpr std::array<const char*, 7> comUndefinedTexts = {
    "None", "Inflation", "Compounding Fixed Rate", "Non-Compounding Fixed Rate", "Inflation with limits", "Non-Compounding Inflation", ""};
// DB COLA start month
inline constexpr int crmRetireMonth = 0;
inline constexpr int crmSpecify = 1;
inline constexpr std::array<const char*, 2> crmRetireMonthTexts = {"Retirement Month", "Specify Month"};
// DB deferred-retirement reference date
inline constexpr int dbdrcoStartOfBenefit = 0;
inline constexpr int dbdrcoSeparationOfService = 1;
inline constexpr std::array<const char*, 2> dbdrcoStartOfBenefitTexts = {"Start of Benefit", "Separation of Service"};
// DB deferred-retirement election
inline constexpr int dbdreNone = 0;
inline constexpr int dbdreSeparateBefore = 1;
inline constexpr int dbdreDelayBenefits = 2;
inline constexpr std::array<const char*, 3> dbdreNoneTexts = {"None", "Separate Before Retirement", "Delay After Retirement"};
// DB deferred-retirement trigger
inline constexpr int dbdrmAge = 0;
inline constexpr int dbdrmDate = 1;
inline constexpr std::array<const char*, 2> dbdrmAgeTexts = {"Person's Age", "Date"};
// DB early-retirement penalty method
inline constexpr int epmUndefined = 0;
inline constexpr int epmMultiplier = 1;
inline constexpr int epmCumulative = 2;
inline constexpr int epmRetireAgeProrate = 3;
inline constexpr int epmRetireAgeTruncate = 4;
inline constexpr int epmRetireAgeRoundAge = 5;
inline constexpr int epmRetireAgeProrateQuarterly = 6;
inline constexpr std::array<const char*, 7> epmUndefinedTexts = {"None",
                                                                 "Tiered, Multiplier",
                                                                 "Tiered, Cumulative",
                                                                 "Retire Age-Prorate",
                                                                 "Retire Age-Truncate Age",
                                                                 "Retire Age-Round Age",
                                                                 "Retire Age-Prorate Quarterly"};
// DB early-retirement penalty period
inline constexpr int eptMonthly = 0;
inline constexpr int eptAnnual = 1;
inline constexpr std::array<const char*, 2> eptMonthlyTexts = {"Monthly", "Annual"};
// DB early-retirement penalty basis
inline constexpr int epcbNormalGrid = 0;
inline constexpr int epcbAge = 1;
inline constexpr std::array<const char*, 2> epcbNormalGridTexts = {"Normal Retire Grid", "Retirement Age"};
// DB crediting date ranges
inline constexpr int dbdcmSingle = 0;
inline constexpr int dbdcmRangesOnStartDate = 1;
// DB accrual calculation
inline constexpr int dbacmCalc = 0;
inline constexpr int dbacmManualAnnual = 1;
inline constexpr int dbacmManualTotal = 2;
// lookup-table interpolation
inline constexpr int dmInterpolate = 0;
inline constexpr int dmTruncate = 1;
inline constexpr int dmRound = 2;
// military-service method
inline constexpr int msmNone = 0;
inline constexpr int msmMilitarySvcDates = 1;
inline constexpr int msmMilitarySvcYOS = 2;
// income change trigger
inline constexpr int citClientAge = 0;
inline constexpr int citDate = 1;
inline constexpr int citYearsAfterRetire = 2;
inline constexpr int citClientLifeExpect = 3;
inline constexpr int citSpouseLifeExpect = 4;
inline constexpr std::array<const char*, 5> citClientAgeCaptionTexts = {"Client's Age", "Date", "Years After Client Retirement",
                                                                        "Client Life Expectancy", "Spouse Life Expectancy"};
inline constexpr std::array<const char*, 5> citClientAgeShortTexts = {"Client's Age", "Date", "Years After Retirement", "Client's Age",
                                                                      "Client's Age"};
// lump-sum taxation
inline constexpr int rlstbNoTaxes = 0;
inline constexpr int rlstbAboveCost = 1;
inline constexpr int rlstbFullyTaxable = 2;
inline constexpr std::array<const char*, 3> rlstbNoTaxesTexts = {"Tax Free", "Above Cost Basis", "Fully Taxable"};
// known-income taxation
inline constexpr int kitbNoTaxes = 0;
inline constexpr int kitbPerentTaxable = 1;
inline constexpr int kitbFullyTaxable = 2;
inline constexpr std::array<const char*, 3> kitbNoTaxesTexts = {"Tax Free", "Percent Taxable", "Fully Taxable"};
// cash-account period (published with the values 1 and 2, not 0 and 1)
inline constexpr int cactm12Months = 1;
inline constexpr int cactmCalendarYear = 2;
inline constexpr std::array<const char*, 2> cactm12MonthsTexts = {"12 Month Periods", "Calendar Years"};
// additional-income tax kind
inline constexpr int aitmIncome = 0;
inline constexpr int aitmCapitalGains = 1;
inline constexpr std::array<const char*, 2> aitmIncomeTexts = {"Ordinary Income", "Capital Gains"};
// DB report text item
inline constexpr int pritPrimaryOptionHeader = 0;
inline constexpr int pritPrimaryOptionFormula = 1;
inline constexpr int pritFAS = 2;
inline constexpr int pritPercentCrediting = 3;
inline constexpr int pritRetireCOLAHeader = 4;
inline constexpr int pritRetireCOLADescrip = 5;
inline constexpr int pritRetireEligibilityHeader = 6;
inline constexpr int pritNormalRetireRequirements = 7;
inline constexpr int pritEarlyRetireRequirements = 8;
inline constexpr int pritPayoutOptions = 9;
inline constexpr int pritPayoutPreamble = 10;
inline constexpr int pritOptionDescriptions = 11;
inline constexpr int pritContribHeader = 12;
inline constexpr int pritContribEE = 13;
inline constexpr int pritContribER = 14;
inline constexpr std::array<const char*, 15> pritPrimaryOptionHeaderTexts = {
    "Calculation Header", "Primary Option Formula", "FAS",           "Percent Crediting",      "COLA Header",
    "COLA Descript",      "Retire Eligibility",     "Normal Retire", "Early Retire",           "Payout Options",
    "Payout Preamble",    "Option Descriptions",    "Contributions", "Employee Contributions", "Employer Contributions"};
// salary-cap value method
inline constexpr int scvmNone = 0;
inline constexpr int scvm401A17Limit = 1;
inline constexpr int scvmCustom = 2;
inline constexpr std::array<const char*, 3> scvmNoneTexts = {"None", "401(a)(17) Limit", "Custom"};
// salary-cap inflation method
inline constexpr int scimNone = 0;
inline constexpr int scimInflation = 1;
inline constexpr int scim401A17_10YearAvg = 2;
inline constexpr int scim401A17_20YearAvg = 3;
inline constexpr int scim401A17_30YearAvg = 4;
inline constexpr int scimCustom = 5;
inline constexpr std::array<const char*, 6> scimNoneTexts = {
    "None", "Inflation", "10 Year 401(ka)(17) Average", "20 Year 401(ka)(17) Average", "30 Year 401(ka)(17) Average", "Custom"};
// DB report text origin
inline constexpr int prioAutoGeneratedText = 0;
inline constexpr int prioCustomText = 1;
inline constexpr int prioDoNotPrint = 2;
// DB report text line kind
inline constexpr int pcitHeader = 0;
inline constexpr int pcitSubHeader = 1;
inline constexpr int pcitText = 2;
// ESOP distribution option
inline constexpr int edo5Years = 0;
inline constexpr int edoFullBalance = 1;
inline constexpr int edoFromESOP = 2;
inline constexpr std::array<const char*, 3> edo5YearsTexts = {"Over 5 Years", "At Retirement", "From ESOP"};
// employee contribution matching mode
inline constexpr int eecmBoth = 0;
inline constexpr int eecmPercentOnly = 1;
inline constexpr int eecmMatchingOnly = 2;
inline constexpr std::array<const char*, 3> eecmBothTexts = {"Percent and Matching", "Percent Only", "Matching Only"};

// Points at which a custom plan's script runs.
enum class TCustomPensionCalcTypes {
    cpcOverrideCrediting,
    cpcAfterCrediting,
    cpcCalculatePenalty,
    cpcAfterCalculatePenalty,
    cpcAfterCalculateValue,
    cpcAfterRequestFunds,
    cpcAfterReRequestFunds,
    cpcValuesChanged,
    cpcDBCalcSSIL,
    cpcOverrideInflation,
    cpcAfterFAS,
    cpcAfterCalcYearsEarly,
    cpcDBAfterSSIL,
    cpcInitPensionPlan,
    cpcBeforeCalculateValue,
    cpcBeginCalculate,
    cpcDBCalcFAS,
    cpcDCOverrideERContrib,
    cpcDBAfterCalcOptions,
    cpcOverrideContrib,
    cpcInitPensionAct,
    cpcDBCashActAdjContrib,
    cpcConfigPrompts,
    cpcCalcEarliestSeparation,
    cpcAfterCalcPrePenalty
};
template <> struct EnumTraits<TCustomPensionCalcTypes> {
    static constexpr int count = 25;
};
inline constexpr std::array<const char*, 25> TCustomPensionCalcTypesTexts = {"Override Crediting Calculation (Override)",
                                                                             "After Crediting",
                                                                             "Calculate Penalty (Override)",
                                                                             "After Calculate Penalty",
                                                                             "After Calculate Value",
                                                                             "After Request Funds",
                                                                             "After Re-Request Funds",
                                                                             "On Values Changed",
                                                                             "Override Calculate SSIL",
                                                                             "Override Inflation",
                                                                             "After FAS",
                                                                             "After Calc Years Early",
                                                                             "After SSIL",
                                                                             "Initialize Pension Plan",
                                                                             "Before Calculate Value",
                                                                             "Begin Calculate",
                                                                             "Override FAS",
                                                                             "Override Employer Contribution",
                                                                             "After Calc Alt. Options",
                                                                             "Override Contrib",
                                                                             "Initialize Account",
                                                                             "Cash Act Adj Contrib",
                                                                             "Config Prompts",
                                                                             "Earliest Separation",
                                                                             "After Calc Pre-Penalty Value"};
inline constexpr std::array<const char*, 25> TCustomPensionCalcTypesRoutines = {
    "Calculate", "Calculate", "Calculate",         "Calculate", "Calculate",      "Calculate", "Calculate", "Calculate", "Calculate",
    "Calculate", "Calculate", "Calculate",         "Calculate", "InitializePlan", "Calculate", "Calculate", "Calculate", "Calculate",
    "Calculate", "Calculate", "InitializeAccount", "Calculate", "ConfigAct",      "Calculate", "Calculate"};
inline constexpr std::array<const char*, 25> TCustomPensionCalcTypesGlobals = {
    "aMonthsAdj",
    "",
    "",
    "",
    "",
    "Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge",
    "Date, Requested, Granted, Balance",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "aDate, aYOS, aAge, aEEContrib, aEROutsideContrib, aPaycheckSalary, aYTDSalary, aERDeposit",
    "",
    "aAnnualComp, aDOE, aDOB, aCurrYOS, aContrib",
    "",
    "",
    "",
    "aPenaltyLeaveDate,aPenaltyStartDate,aPenaltySameLeaveAndBenefitDate,aPenaltyCurrentLeaveAndBenefitDate,aNormalLeaveDate,aNormalStartDate,aNormalSameLeaveAndBenefitDate,aNormalCurrentLeaveAndBenefitDate",
    ""};

} // namespace qarn::plans
