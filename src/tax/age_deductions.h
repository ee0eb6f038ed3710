// The deductions a return gets for its persons of 65 or over: the additional standard deduction of
// IRC 63(f) and the deduction for seniors of IRC 151(d)(5)(C) (Public Law 119-21 section 70103).
#pragma once

#include "core/date_time.h"
#include "core/money.h"

namespace qarn::tax {

// Whether a person born on aDOB is 65 by the end of aYear (a person attains an age the day before
// the birthday, so one born on 1 January of aYear - 64 is too). False for an unset birth date.
bool SixtyFiveByEndOfYear(core::DateTime aDOB, int aYear);

// The additional standard deduction of one person of 65 or over: 1,550 / 1,950 for 2024, 1,600 /
// 2,000 for 2025 and 1,650 / 2,050 for 2026 (married / unmarried; Rev. Procs. 2023-34, 2024-40 and
// 2025-32); years before 2024 take 2024's and later years 2026's.
core::Money AdditionalStandardDeduction(int aYear, bool aMarried);

// The deduction for one senior (65 or over) of 2025 to 2028: 6,000 less 6 % of the modified adjusted
// gross income above 75,000 (150,000 on a joint return), not below 0; 0 in other years.
core::Money SeniorDeduction(int aYear, bool aJoint, core::Money aMAGI);

} // namespace qarn::tax
