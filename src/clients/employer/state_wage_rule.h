// Which pre-tax deductions a state's withholding, and the local taxes under it, take off the pay
// they tax. The state's own rule comes from the tax data (set through the source below) and is
// the default of an employer file in that state; flags an adviser set otherwise are kept.
#pragma once

#include <functional>

namespace qarn::clients {

class TEmployer;
class TEmployerLocalTax;

// The four deductions a state or local tax may be figured after.
struct TWageDeductions {
    bool Sec125 = false, TSA = false, Four57 = false, Pension = false;
    bool operator==(const TWageDeductions&) const = default;
};

struct TStateWageRule {
    // Without a rule of its own a state follows the federal treatment: every deduction comes off.
    TWageDeductions State{true, true, true, true};
    TWageDeductions Local;
    bool operator==(const TStateWageRule&) const = default;
};

// The tax data's rule of a state table; the default rule when it has none or no source is set.
using TStateWageRuleSource = std::function<TStateWageRule(int aStateTableID)>;
void SetStateWageRuleSource(TStateWageRuleSource aSource);
TStateWageRule StateWageRule(int aStateTableID);

TWageDeductions StateWageDeductions(const TEmployer& aEmployer);
void SetStateWageDeductions(TEmployer& aEmployer, const TWageDeductions& aDeductions);
TWageDeductions LocalWageDeductions(const TEmployerLocalTax& aTax);
void SetLocalWageDeductions(TEmployerLocalTax& aTax, const TWageDeductions& aDeductions);

// Deductions that are the old state's default become the new state's; any other (set by hand)
// stay. Answers whether they changed.
bool FollowStateDefault(TWageDeductions& ioDeductions, const TWageDeductions& aOldDefault, const TWageDeductions& aNewDefault);

// A new employer file in its state, or a local tax added to it: the state's rule.
void ApplyStateWageRule(TEmployer& aEmployer);
// Moves the employer to another state table: its state and local flags that follow the rule of
// the state it had take the new state's rule.
void MoveEmployerToState(TEmployer& aEmployer, int aStateTableID);

} // namespace qarn::clients
