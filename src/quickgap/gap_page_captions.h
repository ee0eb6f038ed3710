// Captions the result pages share about additional savings: per month or per paycheck, and when
// they start; and the first tier of a plan integrated with Social Security.
#pragma once

#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QString>

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::quickgap {

// "Additional Savings per Client's Paycheck" when savings are offered per paycheck and the person
// is not paid monthly; else "Additional Monthly Savings".
QString GetAddSavingsCaption(plans::TAddSavingsFreq aFreq, core::TClientSpouse aCS, int aPayPerYear);
// The caption (when asked for) followed by " Starting in " and the months, or the years when the
// months are whole years: "Additional Monthly Savings Starting in 2 Years".
QString GetAddSavingsStartCaption(plans::TAddSavingsFreq aFreq, core::TClientSpouse aCS, int aPayPerYear, bool aIncludeCaption,
                                  int aMonths);
// The first tier of a plan integrated with Social Security: "Below SSIL" for the income below the
// integration level, or "Full " and the plan's abbreviation of its final average salary ("FAS").
QString SSILFirstTierCaption(plans::TDBSSIFirstTierMethod aMethod, const QString& aFASAbbr);
// The household has a spouse whose retirement date is not the client's.
bool RetireDatesDiffer(engine::TRetireCalcs& aCalcs);

} // namespace qarn::quickgap
