// The parts of the DCPlanTypes library; each adds the members of classes the library has already
// declared.
#pragma once

namespace qarn::script {
class TatPascalScripter;
}

namespace qarn::plans::dc_plan_types {

void BindFundTypes(script::TatPascalScripter& s);     // fund-type classes, their registry, the salary limit
void BindContribLimits(script::TatPascalScripter& s); // an account's yearly limits and contributions

} // namespace qarn::plans::dc_plan_types
