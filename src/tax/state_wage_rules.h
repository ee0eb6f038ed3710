// The states' rules for which payroll deductions reduce the wages their withholding and their
// local earned income taxes tax (data/state_wage_rules.txt), for the defaults of employer files.
#pragma once

#include "clients/employer/state_wage_rule.h"

namespace qarn::tax {

// The rule of a state tax table (after its redirection); the usual rule when it has none listed.
clients::TStateWageRule StateWageRuleOf(int aTaxTableID);
// Makes employer files take their states' rules from here.
void RegisterStateWageRules();

} // namespace qarn::tax
