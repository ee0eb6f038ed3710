// The enumerations of the paycheck model, in their stored order, with the display names the
// windows and reports show.
#pragma once

#include "settings/pay_setup.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qarn::tax {

using settings::TFICACalcMethod;
using settings::TPayFedWithholdChange;
using settings::TProposed1Options;

enum class TPaycheckIllustrationType { pitCurrent, pitMaximum, pitProposed1, pitProposed2, pitWholeYear, pitPartialYear };
inline constexpr int kIllustrationCount = 6;
inline constexpr std::array<const char*, kIllustrationCount> TPaycheckIllustrationTypeNames = {"Current",     "Quick Max",  "Proposed #1",
                                                                                               "Proposed #2", "Whole Year", "Partial Year"};
using TPaycheckIllustrationTypeSet = std::uint8_t; // bit n for the illustration of ordinal n

enum class TSummerPayMethod { spmInactive, spmERValues, spmCustomValues };
inline constexpr std::array<const char*, 3> TSummerPayMethodNames = {"None", "Use Employer Values", "Use Custom Values"};
inline constexpr std::array<const char*, 2> TProposed1OptionsNames = {"Quick Max", "Proposed 1"};
inline constexpr std::array<const char*, 2> TProposalColumnNames = {"Proposed 1", "Proposed 2"};

enum class TFICARateMethod { frmUseERValues, frmUseCustomValues };
enum class TStateMethod { smERState, smUseCustomState };
enum class TPayContribConfig { pccEmployer, pccPercent, pccDollar };
enum class TPaycheckQuickMaxIncContrb { pqmiccPreTax, pqmiccEvenInc, pqmiccRothOnly, pqmiccProportional };
enum class TPaycheckQuickMaxPropIncOption { pqmpicPreTax, pqmpicBoth, pqmpicRoth };
enum class TQualifiedPlanValueMethod : std::uint8_t { qpvmContrib, qpvmTHP, qpvmChangeInPay };
enum class TPaycheckPromptType { pptHeader, pptNormal, pptIndent, pptSubHeader };
enum class TPaycehckSubPromptType { psptHeader, psptValue, psptFooter };
enum class TPaycheckRetireAct { praTSAPreTax, praTSARoth, pra457PreTax, pra457Roth };
enum class TPaycheckChangeInPayLine { pciplTSAPreTax, pciplTSARoth, pcipl457PreTax, pcipl457Roth, pciplGrossIncome };
enum class TFed1040BracketInfo { fbiNetTaxable, fbiTaxDue, fbiTaxBracket, fbiTaxBracketTaxes };
enum class TPaycheckMedicareCalcMethod { pmcmPercent, pcmcDollar };
// What a Section 125 item pays for: states that take the Section 125 reduction off their wages do
// not all take every kind off (California and New Jersey tax health savings account deferrals).
enum class TSec125Kind { skPremium, skHealthFSA, skDependentCare, skHSA };
inline constexpr int kSec125KindCount = 4;

inline QString IllustrationName(TPaycheckIllustrationType aType)
{
    return QString::fromLatin1(TPaycheckIllustrationTypeNames[static_cast<std::size_t>(aType)]);
}

// Shared by the paychecks of one data module.
struct TPaycheckConfig {
    TFICACalcMethod FICACalcMethod = TFICACalcMethod::fcmPaycheckIncome;
};

} // namespace qarn::tax
