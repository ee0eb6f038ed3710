// Engine set-up by kind: default libraries of kinds 0, 1 and 2, repeated attachment, and what
// a tax script sees without and with a uses clause.
#include "scripting/tms_scripted_units.h"

#include "engine/bindings/engine_script_libraries.h"
#include "plans/plan_script_libraries.h"
#include "tax/tax_script_holder.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;

namespace {

QStringList attached(TatPascalScripter& s)
{
    QStringList names = s.LibraryNames();
    names.removeAll(QStringLiteral("System")); // the engine's own unit
    return names;
}

TEST(ScriptEngineSetUp, EachKindGetsItsDefaultLibraries)
{
    struct Case {
        int kind;
        int count;
    } cases[] = {{skPensionPlan, 25}, {skTaxTable, 5}, {skPromptForm, 26}, {7, 4}};
    for (const auto& c : cases) {
        TatPascalScripter s;
        AddScriptLibraries(s, c.kind);
        EXPECT_EQ(attached(s).size(), c.count) << c.kind;
        EXPECT_EQ(attached(s), DefaultLibraryNames(c.kind));
        AddScriptLibraries(s, c.kind);
        EXPECT_EQ(attached(s).size(), c.count) << "second attachment adds nothing";
    }
    QStringList tax = DefaultLibraryNames(skTaxTable);
    EXPECT_EQ(tax, (QStringList{"Math", "ScriptedFunctions", "StrUtils", "PromptCustomValues", "TaxCalcClass"}));
    QStringList prompt = DefaultLibraryNames(skPromptForm);
    EXPECT_EQ(prompt.at(4), QStringLiteral("Controls"));
    EXPECT_EQ(prompt.at(5), QStringLiteral("DateUtils"));
    EXPECT_EQ(prompt.last(), QStringLiteral("DCPlanTypes"));
}

TEST(ScriptEngineSetUp, EveryProgramLibraryCanBeNamedInUses)
{
    RegisterScriptLibraries();
    for (const char* name : {"TaxCalcClass", "PensionPlanClass", "Types", "Windows", "Messages", "Controls", "ScriptedFunctions",
                             "PromptCustomValues", "DCPlanTypes"})
        EXPECT_NE(TatLibraryList::Instance().Find(QString::fromLatin1(name)), nullptr) << name;
}

TEST(ScriptEngineSetUp, KindDecidesWhatAScriptSeesWithoutUses)
{
    const QString body = QStringLiteral("function F: integer;\nbegin\n  Result := YearOf(36526);\nend;");
    TatPascalScripter tax;
    tax.OptionExplicit = true;
    AddScriptLibraries(tax, skTaxTable);
    tax.SetSourceCode(body);
    EXPECT_THROW(tax.Compile(), EScriptError); // DateUtils is not a tax-table default
    tax.SetSourceCode(QStringLiteral("uses DateUtils;\n") + body);
    EXPECT_EQ(tax.ExecuteSubroutine(QStringLiteral("F")).toInt(), 2000);

    TatPascalScripter plan;
    plan.OptionExplicit = true;
    AddScriptLibraries(plan, skPensionPlan);
    plan.SetSourceCode(body);
    EXPECT_EQ(plan.ExecuteSubroutine(QStringLiteral("F")).toInt(), 2000);
}

TEST(ScriptEngineSetUp, UndeclaredAssignmentFailsOnlyWithOptionExplicit)
{
    const QString src = QStringLiteral("procedure Run;\nbegin\n  Total := 1;\nend;");
    TatPascalScripter plan;
    plan.OptionExplicit = true;
    AddScriptLibraries(plan, skPensionPlan);
    plan.SetSourceCode(src);
    EXPECT_THROW(plan.Compile(), EScriptError);
    TatPascalScripter form;
    AddScriptLibraries(form, skPromptForm);
    form.SetSourceCode(src);
    EXPECT_NO_THROW(form.Compile());
}

// Two libraries giving one global name two meanings make one of them unreachable: none may.
// The engine's libraries are registered too, so the check covers every library whichever tests
// ran before it.
TEST(ScriptLibraries, NoGlobalNameIsRegisteredTwice)
{
    RegisterScriptLibraries();
    engine::bindings::RegisterEngineScriptLibraries();
    auto names = [](const script::TatPascalScripter& e) {
        QStringList out;
        for (const auto& d : e.DuplicateGlobals())
            out << d.name + QStringLiteral(" (") + d.first + QStringLiteral(", ") + d.second + QLatin1Char(')');
        return out.join(QStringLiteral("; ")).toStdString();
    };
    for (int kind : {skPensionPlan, skTaxTable, skPromptForm}) {
        script::TatPascalScripter e;
        AddScriptLibraries(e, kind);
        EXPECT_TRUE(e.DuplicateGlobals().empty()) << "kind " << kind << ": " << names(e);
    }
    script::TatPascalScripter all;
    for (const auto& entry : script::TatLibraryList::Instance().Entries())
        all.AddLibrary(entry.lib);
    EXPECT_TRUE(all.DuplicateGlobals().empty()) << names(all);
}

// Once every part of the program has registered its libraries, each library an engine can be
// given defines something: none is left an empty stand-in.
TEST(ScriptLibraries, EveryProgramLibraryRegistersSomething)
{
    RegisterScriptLibraries();
    tax::RegisterTaxCalcClassLibrary();
    plans::RegisterPlanScriptLibraries();
    engine::bindings::RegisterEngineScriptLibraries();
    const std::size_t bare = [] {
        script::TatPascalScripter e;
        return e.Classes().size();
    }();
    QStringList names = DefaultLibraryNames(skPromptForm);
    names << QStringLiteral("TaxCalcClass");
    QStringList empty;
    for (const QString& name : names) {
        script::TatPascalScripter e;
        e.AddLibrary(script::TatLibraryList::Instance().Find(name));
        if (e.Classes().size() <= bare)
            empty << name;
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QStringLiteral(", ")).toStdString();
}

} // namespace
