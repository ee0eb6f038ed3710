// An engine of a plan script with the plan model's libraries, for tests that run one expression
// after a few statements.
#pragma once

#include "plans/plan_script_libraries.h"
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"

namespace qarn::plans::test {

struct PlanTestEngine {
    script::TatPascalScripter engine;
    PlanTestEngine()
    {
        RegisterPlanScriptLibraries();
        engine.OptionExplicit = true;
        scripting::AddScriptLibraries(engine, scripting::skPensionPlan);
    }
    script::Value eval(const QString& statements, const QString& expression, const QString& vars = {})
    {
        engine.SetSourceCode(
            QStringLiteral("function Run: variant;\n%1begin\n%2\n  Result := %3;\nend;").arg(vars, statements, expression));
        return engine.ExecuteSubroutine(QStringLiteral("Run"));
    }
};

} // namespace qarn::plans::test
