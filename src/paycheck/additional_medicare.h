// What an employer withholds of the additional Medicare tax: 0.9 % of the wages it pays a person
// above 200,000 in the calendar year, whatever the filing status (IRC 3102(f); IRS Publication 15).
#pragma once

#include "core/money.h"

namespace qarn::paycheck {

// Withheld from aWages when aWagesBefore were paid earlier in the year by the same employer.
core::Money AddMedicareWithheld(core::Money aWagesBefore, core::Money aWages);
// Withheld from each of aPayPerYear equal shares of the year's wages.
core::Money AddMedicareWithheldAveraged(core::Money aWages, double aPayPerYear);

} // namespace qarn::paycheck
