// "PensionAccountClass", the unit's constants: the values of its enumerations, then the
// identifiers of account messages and notations and one format text.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"

namespace qarn::engine::bindings {

using namespace qarn::script;

void RegisterPensionAccountConstants(TatClass& own)
{
    IntegerConstants(own, {{"casfNever", 0},
                           {"casfEveryTime", 1},
                           {"casfPaymentInYear", 2},
                           {"casfEveryN", 3},
                           {"casfOnce", 4},
                           {"casfOnAge", 5},
                           {"casfOnDate", 6},
                           {"fictDate", 0},
                           {"fictAge", 1},
                           {"fictYearInRetire", 2},
                           {"cmNormal", 0},
                           {"cmPreDist", 1},
                           {"dccmPercent", 0},
                           {"dccmDollar", 1}});
    // DB_NOTE_SEPARATE_EARLY shares its number with DB_NOTE_DEFERRED_START.
    IntegerConstants(own, {{"INTERNAL_BASE_MSG_ID", 1000},
                           {"DB_OPTION_BASE_ID", 3000},
                           {"DB_OPTION_MSG_BASE_ID", 4000},
                           {"DB_OPTION_MSG_MAX_ID", 3999},
                           {"PENSION_QUESTION_BASE_IDX", 4000},
                           {"RETIREMENT_EARLIER_THAN_ALLOWED", 1000},
                           {"SPOUSE_BENEFIT_LOSS_NOTES", 1001},
                           {"FED_NOTE_SUPPLEMENT_NOTE_ID", 1002},
                           {"DB_NOTE_DIVORCE_REDUCE", 1003},
                           {"DB_NOTE_MAX_DOLLAR_VALUE", 1004},
                           {"DB_NOTE_CRSR_DEPOSIT_REDUCTION", 1005},
                           {"DB_NOTE_CSRS_REDEPOSIT_REDUCTION", 1006},
                           {"DB_NOTE_DEFERRED_START", 1007},
                           {"DB_NOTE_SEPARATE_EARLY", 1007},
                           {"RETIREMENT_LATER_THAN_ALLOWED", 1008},
                           {"DC_EXCEED_CONTRIB_LIMITS", 1100}});
    own.AddConstant(QStringLiteral("STR_DB_INCOME_DELAYED_DATE"), Value(QStringLiteral("The monthly income from %s begins in %s.")));
}

} // namespace qarn::engine::bindings
