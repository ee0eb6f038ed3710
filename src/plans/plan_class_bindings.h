// The parts of the PensionPlanClass library, one per group of plan classes; each adds the members
// of classes the library has already declared (in its registration order).
#pragma once

namespace qarn::script {
class TatPascalScripter;
}

namespace qarn::plans::plan_class {

void BindPlanCatalogue(script::TatPascalScripter& s); // catalogue, printing configuration, base plan
void BindCustomCalcs(script::TatPascalScripter& s);   // a plan's custom calculations
void BindRetireRules(script::TatPascalScripter& s);   // requirements and early-retirement rules
void BindCrediting(script::TatPascalScripter& s);     // benefit-crediting methods
void BindPayoutOptions(script::TatPascalScripter& s); // payout options and option tables
void BindDBPlanParts(script::TatPascalScripter& s);   // COLA, deferral, reduction prompt, terms
void BindDBPlan(script::TatPascalScripter& s);        // the defined-benefit plan
void BindDCPlan(script::TatPascalScripter& s);        // the defined-contribution plan and its employer contributions

} // namespace qarn::plans::plan_class
