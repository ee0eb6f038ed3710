// Small employer files and paychecks for the paycheck tests: one advanced-mode employer with
// every field group shown and a 403(b) and a 457(b) slot.
#pragma once

#include "paycheck/paycheck.h"

#include <memory>

namespace qarn::paycheck::testing {

std::unique_ptr<clients::TEmployer> MakeEmployer(int aPayPerYear = 26, int aStateTable = 119);
core::Money Dollars(double d);

} // namespace qarn::paycheck::testing
