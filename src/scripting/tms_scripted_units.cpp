// Start-up registration of the script libraries and their attachment by script kind.
#include "scripting/tms_scripted_units.h"

#include "platform/script/platform_libraries.h"
#include "scripting/custom_calc_libraries.h"
#include "scripting/pension_types_library.h"
#include "scripting/prompt_custom_libraries.h"
#include "scripting/scripted_functions.h"

#include <deque>

namespace qarn::scripting {

using namespace qarn::script;

namespace {

const QStringList& startupOrder()
{
    static const QStringList names{
        "TaxCalcClass",
        "RetireBaseClass",
        "RetireCalcClass",
        "PensionAccountClass",
        "RetirePerson",
        "PensionTypes",
        "RetireActSocialSecurity",
        "PensionPlanClass",
        "SocialSecurityTypes",
        "PensionFunctions",
        "PromptCustomDefine",
        "CustomCalcTableClass",
        "RetireAccumDBCashAct",
        "RetireCashValueCalc",
        "CustomCalcVariables",
        "PensionPlanEEContrib",
        "RetireEEContribYOSIncomeTier",
        "Types",
        "Windows",
        "System",
        "SysUtils",
        "DateUtils",
        "Messages",
        "Controls",
        "RetireSettingsClass",
        "DCPlanTypes",
        "RetireBaseAccum",
        "PromptCustomValues",
        "Math",
        "ScriptedFunctions",
        "StrUtils",
    };
    return names;
}

const QStringList& commonLibraries()
{
    static const QStringList names{"Math", "ScriptedFunctions", "StrUtils", "PromptCustomValues"};
    return names;
}

const QStringList& pensionAndPromptLibraries()
{
    static const QStringList names{
        "DateUtils",
        "SysUtils",
        "CustomCalcTableClass",
        "PensionAccountClass",
        "PensionFunctions",
        "PensionPlanClass",
        "PromptCustomDefine",
        "PensionTypes",
        "RetireActSocialSecurity",
        "RetireBaseClass",
        "RetireCalcClass",
        "RetirePerson",
        "SocialSecurityTypes",
        "RetireAccumDBCashAct",
        "RetireCashValueCalc",
        "RetireBaseAccum",
        "CustomCalcVariables",
        "RetireEEContribYOSIncomeTier",
        "PensionPlanEEContrib",
        "RetireSettingsClass",
        "DCPlanTypes",
    };
    return names;
}

// A library whose model unit registers nothing yet.
class TatPlaceholderLibrary : public TatScripterLibrary {
public:
    using TatScripterLibrary::TatScripterLibrary;
    void Init() override {}
};

const TatLibraryClass* placeholder(const QString& name)
{
    static std::deque<TatLibraryClass> made;
    made.push_back(TatLibraryClass{name, [](TatPascalScripter& s) { return std::make_unique<TatPlaceholderLibrary>(s); }});
    return &made.back();
}

} // namespace

void RegisterScriptLibraries()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterPlatformLibraries();
    RegisterScriptedFunctionsLibrary();
    RegisterPromptCustomLibraries();
    RegisterPensionTypesLibrary();
    RegisterCustomCalcLibraries();
    auto& list = TatLibraryList::Instance();
    for (const QString& name : startupOrder()) {
        // System is the engine's own unit: every engine has it without asking.
        if (name == QLatin1String("System"))
            continue;
        if (const TatLibraryClass* lib = list.Find(name))
            list.Register(lib, true);
        else
            list.RegisterIfAbsent(placeholder(name), true);
    }
}

QStringList DefaultLibraryNames(int kind)
{
    QStringList out = commonLibraries();
    if (kind == skPromptForm)
        out << QStringLiteral("Controls");
    if (kind == skPensionPlan || kind == skPromptForm)
        out << pensionAndPromptLibraries();
    if (kind == skTaxTable)
        out << QStringLiteral("TaxCalcClass");
    return out;
}

void AddScriptLibraries(TatPascalScripter& engine, int kind)
{
    RegisterScriptLibraries();
    const auto& list = TatLibraryList::Instance();
    for (const QString& name : DefaultLibraryNames(kind))
        if (const TatLibraryClass* lib = list.Find(name))
            engine.AddLibrary(lib, true);
}

} // namespace qarn::scripting
