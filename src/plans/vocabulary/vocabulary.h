// Plan and account vocabulary shared below the plan model: enumerations, constant sets, named
// constants, the vocabulary's exceptions and its small helper functions.
#pragma once

#include "core/errors.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QString>

#include <array>

namespace qarn::plans {

// Display text of an enumeration value from one of its text arrays.
template <typename E, std::size_t N> QString VocabText(const std::array<const char*, N>& texts, E value)
{
    const int i = static_cast<int>(value);
    return i >= 0 && i < static_cast<int>(N) ? QString::fromUtf8(texts[i]) : QString();
}

using TRetirePayoutMethodSet = EnumSet<TRetirePayoutMethod>;
using TSavingsActDepIncMethodSet = EnumSet<TSavingsActDepIncMethod>;
using TCustomPensionCalcTypesSet = EnumSet<TCustomPensionCalcTypes>;

// The order in which a default payout method is chosen.
inline constexpr std::array<TRetirePayoutMethod, 11> PAYOUT_METHOD_PREFERENCE_ORDER = {TRetirePayoutMethod::rpmAsNeeded,
                                                                                       TRetirePayoutMethod::rpmInterest,
                                                                                       TRetirePayoutMethod::rpmAmortizeWithInflation,
                                                                                       TRetirePayoutMethod::rpmAmortizeNoInflation,
                                                                                       TRetirePayoutMethod::rpmPercentOfAct,
                                                                                       TRetirePayoutMethod::rpmOnlyRMD,
                                                                                       TRetirePayoutMethod::rpmAnnuitize,
                                                                                       TRetirePayoutMethod::rpmDollarFlat,
                                                                                       TRetirePayoutMethod::rpmDollarCOLA,
                                                                                       TRetirePayoutMethod::rpmMarketResponsive,
                                                                                       TRetirePayoutMethod::rpmTSPAnnuity};

// --- constant sets ---
inline constexpr EnumSet<TDBPlanCreditingMethod> CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD{
    TDBPlanCreditingMethod::dbcmAge,    TDBPlanCreditingMethod::dbcmYOSAccum,           TDBPlanCreditingMethod::dbcmYOSFlat,
    TDBPlanCreditingMethod::dbcmISS,    TDBPlanCreditingMethod::dbcmAgePlusYOSMultiply, TDBPlanCreditingMethod::dbcmAgeGrid,
    TDBPlanCreditingMethod::dbcmDOEMult};
inline constexpr EnumSet<TDBPlanCreditingMethod> OBSOLETE_CREDITING_METHODS{TDBPlanCreditingMethod::dbcmAgePlusYOSAccum,
                                                                            TDBPlanCreditingMethod::dbcmAgeGrid};
inline constexpr EnumSet<TSavingsDistStartMethods> PAYOUT_METHOD_HAS_START_PROMPT{
    TSavingsDistStartMethods::sdsmDate, TSavingsDistStartMethods::sdsmOwnersAge, TSavingsDistStartMethods::sdsmYearsAfterRetirement};
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_ANNUITY_METHODS{TRetirePayoutMethod::rpmAnnuitize,
                                                                      TRetirePayoutMethod::rpmTSPAnnuity};
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_PERCENT_METHODS{TRetirePayoutMethod::rpmPercentOfAct,
                                                                      TRetirePayoutMethod::rpmMarketResponsive};
inline constexpr TRetirePayoutMethodSet RETIRE_PAYOUT_DOLLAR_METHODS{TRetirePayoutMethod::rpmDollarFlat,
                                                                     TRetirePayoutMethod::rpmDollarCOLA};
inline constexpr TRetirePayoutMethodSet USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT{TRetirePayoutMethod::rpmAsNeeded};
inline constexpr TRetirePayoutMethodSet EXCLUDED_PAYOUT_METHODS{TRetirePayoutMethod::rpmTSPAnnuity,
                                                                TRetirePayoutMethod::rpmMarketResponsive};
inline constexpr EnumSet<TRetireSavingsSolution> DB_CONFIG_VALUES{TRetireSavingsSolution::cvDBOption};
inline constexpr EnumSet<TRetireSavingsSolution> DC_CONFIG_VALUES{TRetireSavingsSolution::cvDCAccumROR,
                                                                  TRetireSavingsSolution::cvDCPayoutROR};
inline constexpr TCustomPensionCalcTypesSet DB_ACT_CUSTOM_CALCS = TCustomPensionCalcTypesSet::All() -
                                                                  TCustomPensionCalcTypesSet{
                                                                      TCustomPensionCalcTypes::cpcValuesChanged,
                                                                      TCustomPensionCalcTypes::cpcDCOverrideERContrib};
inline constexpr TCustomPensionCalcTypesSet DC_ACT_CUSTOM_CALCS{
    TCustomPensionCalcTypes::cpcAfterCalculateValue, TCustomPensionCalcTypes::cpcAfterRequestFunds,
    TCustomPensionCalcTypes::cpcAfterReRequestFunds, TCustomPensionCalcTypes::cpcOverrideInflation,
    TCustomPensionCalcTypes::cpcInitPensionPlan,     TCustomPensionCalcTypes::cpcBeforeCalculateValue,
    TCustomPensionCalcTypes::cpcBeginCalculate,      TCustomPensionCalcTypes::cpcDCOverrideERContrib,
    TCustomPensionCalcTypes::cpcInitPensionAct};
inline constexpr EnumSet<TRetireActOwner> rsBothRetired{TRetireActOwner::raoClient, TRetireActOwner::raoSpouse};
inline constexpr EnumSet<TRetireIncomeEvent> RETIRE_INCOME_EVENTS_ALL = EnumSet<TRetireIncomeEvent>::All();
inline constexpr EnumSet<TRetireIncomeEvent> RETIRE_INCOME_EVENT_ONE_TIME{
    TRetireIncomeEvent::rieFirstRetire, TRetireIncomeEvent::rieBothRetired, TRetireIncomeEvent::rieFirstDeceased};

// --- named constants ---
inline constexpr int NO_PENSION_FILE = 212;
inline constexpr int CA_STRS_PENSION_PLAN = 156;
inline constexpr int CSRS_ID = 439;
inline constexpr int FERS_ID = 440;
inline constexpr int CSRS_OFFSET_ID = 441;
inline constexpr int LAST_CSRS_START_DATE = 30681; // 31 December 1983
inline constexpr int RETIREMENT_GAP_GROUP_ID = 101;
inline constexpr int NO_PLAN_LIMIT_ID = -100;
inline const QString NO_PLAN_LIMIT_NAME = QStringLiteral("(None)");
inline constexpr int AT_RETIRE_TRANSFER_PRE_TAX_ACT_ID = -9999999;
inline constexpr int AT_RETIRE_TRANSFER_ROTH_ACT_ID = -9999998;
inline constexpr int MIN_TAX_FACTOR_YEAR = 1;
inline constexpr int MAX_TAX_FACTOR_YEAR = 25;
inline constexpr int MIN_FEDERAL_RETIRE_AGE = 50;
inline constexpr int MAX_FEDERAL_RETIRE_AGE = 62;
inline constexpr int MIN_MULTIDAY_DAYS = 2;
inline constexpr int MAX_MULTIDAY_DAYS = 366;
inline constexpr double MAX_ER_PROFIT_SHARING_SSI_PERCENT = 5.7;
inline constexpr int MIN_RETIRE_INCOME_PERCENT = 10;
inline constexpr int MAX_RETIRE_INCOME_PERCENT = 500;
inline constexpr int ESOP_TX_INITIAL_MIN = 0, ESOP_TX_INITIAL_MAX = 25;
inline constexpr int ESOP_TX_CONTRIB_MIN = 0, ESOP_TX_CONTRIB_MAX = 25;
inline constexpr int ESOP_TX_6_YEARS_MIN = 0, ESOP_TX_6_YEARS_MAX = 50;
inline constexpr int ESOP_PRIOR_TX_MIN = 0, ESOP_PRIOR_TX_MAX = 9999999;
inline constexpr int MIN_CHECKS_FOR_SUFFICIENT_TIME = 1;
inline constexpr int DEFAULT_DB_PM_PAYOUTMETHOD = 0;
inline constexpr int MAX_CONTRIB_INCREASE_CAPTION_WIDTH = 45;
inline constexpr int MAX_CONTRIB_CAPTION_WIDTH = 60;
inline constexpr int RETIRE_ASSET_TYPE_EDITOR_WIDTH = 80;
inline const QString PENSION_FILE_EXT = QStringLiteral(".pension");
inline const QString CURRENCY_FORMAT_STR = QStringLiteral("$#,0");
inline const QString STR_PENSION_CUSTOM_DATA = QStringLiteral("CustomPromptData");
inline const QString STR_SCRIPT_PLAN = QStringLiteral("Plan");
inline const QString STR_SCRIPT_CUSTOM_CALC = QStringLiteral("CustomCalc");
inline const QString STR_SCRIPT_PERSON = QStringLiteral("Person");
inline const QString STR_SCRIPT_ACCUM_DATE = QStringLiteral("AccumDate");
inline const QString STR_SCRIPT_ACCUMULATOR = QStringLiteral("Accumulator");
inline const QString STR_401k = QStringLiteral("401(k)");
inline const QString FEDERAL_SUMMARY_NAME = QStringLiteral("Federal Savings Plan");
inline const QString FEDERAL_SUMMARY_ABBR = QStringLiteral("Federal Savings Plan");
inline const QString FEDERAL_SUMMARY_ABBR_SHORT = QStringLiteral("Fed. Savings Plan");
inline const QString STR_RETIRE_GRID_AGE_DIVIDER = QStringLiteral("/");
inline const QString STR_RETIRE_GRID_DO_NOT_SHOW_AGE = QStringLiteral("--");
inline const QString NA_STR = QStringLiteral("N/A");

// --- exceptions ---
QARN_DECLARE_ERROR(EPensionRangeException, core::EQARNError);
QARN_DECLARE_ERROR(ERetirePlanException, core::EQARNError);
QARN_DECLARE_ERROR(EDBOptionTableException, core::EQARNError);

// --- helpers ---
// The next year with a pay raise for the every-other/every-third methods; 0 for the others.
quint16 GetRaiseOffsetYear(TPreRetireRaiseMethod aRaiseMethod, bool aHadRaiseThisYear);
int GetAnnualIncMethodCount(TSavingsActDepIncMethodSet aSet);
TSavingsActDepIncMethod GetAnnualIncMethodFromSet(TSavingsActDepIncMethodSet aSet);
TSavingsActDepIncMethodSet GetAnnualIncMethodsFromID(int aID);
// The Social Security full retirement age of a birth year.
void GetFullRetireAgeByBirthYear(int aBirthYear, int& aYears, int& aMonths);

} // namespace qarn::plans
