// Limits, fund-class IDs and prompts of the defined-contribution vocabulary that plan scripts and
// the plan editors share.
#pragma once

#include "core/money.h"

#include <QString>

namespace qarn::plans {

inline constexpr int MAX_ER_MATCH_PERCENT = 400;
inline constexpr int MAX_ER_MAX_MATCH_PERCENT = 100;
inline constexpr int MAX_ER_MAX_CONTRIB = 100;
inline constexpr int UNUSED_EOY_AGE = -1;
// What an account's FundClassID reads when it has no fund class.
inline constexpr int USUSED_CONTRIB_CLASS_ID = -9999;

inline constexpr int FUND_CLASS_ID_TSA = 0;
inline constexpr int FUND_CLASS_401K = 2;
inline constexpr int FUND_CLASS_457 = 1;
inline constexpr int FUND_CLASS_SEP = 3;
inline constexpr int FUND_CLASS_403B = 0;
inline constexpr int FUND_CLASS_403B7 = 5;
inline constexpr int FUND_CLASS_TDA = 3;
inline constexpr int FUND_CLASS_TSP = 7;
inline constexpr int FUND_CLASS_SIMPLE = 8;
inline constexpr int FUND_CLASS_IRA = 9;
inline constexpr int FUND_CLASS_DEFAULT = 2;
inline constexpr int FUND_CLASS_CUSTOM = 10000;

// Limits grown by a cost-of-living rate are truncated to this step.
inline constexpr int LIMIT_TRUNC_FACTOR = 500;
inline constexpr core::Money LIMIT_TRUNC_FACTOR_INVERSE = core::Money::fromRaw(20); // 0.002

inline const QString PROMPT_ER_MATCHES_ROTH_CONTRIB = QStringLiteral(
    "Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account");
inline const QString PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF = QStringLiteral("% of Max. to Pre-Tax Act");
inline const QString PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP = QStringLiteral(
    "Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)");

} // namespace qarn::plans
