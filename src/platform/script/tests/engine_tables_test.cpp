// Engines with the same libraries share their class and member tables; handles, host objects
// and globals stay each engine's own, and an engine that registers something of its own gets
// tables of its own without losing the objects it was given.
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

std::unique_ptr<TatPascalScripter> engineWithPeople(TPerson* person)
{
    RegisterPlatformLibraries();
    auto e = std::make_unique<TatPascalScripter>();
    // The object first, as owners often do; the tables still come from the shared ones.
    e->AddObject(QStringLiteral("Person"), person);
    for (const char* lib : {"SysUtils", "Math"})
        e->AddLibrary(TatLibraryList::Instance().Find(QString::fromLatin1(lib)));
    e->AddLibrary(LibraryClassOf<TatTestPeopleLibrary>());
    e->SetSourceCode(QStringLiteral("var Calls: integer;\nfunction T: string;\nbegin\n  Calls := Calls + 1;\n"
                                    "  Result := Person.Name + ' ' + IntToStr(Calls) + ' ' + FloatToStr(Max(1, 2));\nend;"));
    return e;
}

TEST(EngineTables, EnginesWithTheSameLibrariesShareTheirTables)
{
    TPerson ann(QStringLiteral("Ann")), bo(QStringLiteral("Bo"));
    auto a = engineWithPeople(&ann);
    auto b = engineWithPeople(&bo);
    EXPECT_EQ(a->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("Ann 1 2"));
    EXPECT_EQ(a->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("Ann 2 2"));
    EXPECT_EQ(b->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("Bo 1 2"));
    EXPECT_TRUE(a->SharesTables());
    EXPECT_EQ(a->FindClass(QStringLiteral("TPerson")), b->FindClass(QStringLiteral("TPerson")));
    // Handles are per engine: a's reference means nothing to b.
    Value h = a->ObjectValue(&ann);
    bool seen = false;
    try {
        seen = b->Resolve(h).ptr == &ann;
    } catch (const EScriptRuntime&) {}
    EXPECT_FALSE(seen);
}

TEST(EngineTables, AnEngineOfItsOwnKeepsItsObjectsAndGlobals)
{
    TPerson ann(QStringLiteral("Ann")), bo(QStringLiteral("Bo"));
    auto a = engineWithPeople(&ann);
    auto b = engineWithPeople(&bo);
    EXPECT_EQ(a->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("Ann 1 2"));
    // A registration of its own after the script ran: the same objects, the same globals.
    a->DefineGlobalFunction(QStringLiteral("Seven"), 0, TatTypeKind::tkInteger,
                            [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(7)); });
    EXPECT_FALSE(a->SharesTables());
    EXPECT_EQ(a->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("Ann 2 2"));
    a->SetSourceCode(QStringLiteral("function T: integer;\nbegin\n  Result := Seven + Length(Person.Name);\nend;"));
    EXPECT_EQ(a->ExecuteSubroutine(QStringLiteral("T")).toInt(), 10);
    // The other engine neither sees the registration nor loses its tables.
    EXPECT_TRUE(b->SharesTables());
    EXPECT_EQ(b->FindGlobal(QStringLiteral("seven")), nullptr);
    EXPECT_NE(a->FindClass(QStringLiteral("TPerson")), b->FindClass(QStringLiteral("TPerson")));
}

TEST(EngineTables, AnObjectGoneBeforeTheTablesAreMadeIsNil)
{
    RegisterPlatformLibraries();
    TatPascalScripter e;
    auto gone = std::make_unique<TPerson>(QStringLiteral("Cy"));
    e.AddObject(QStringLiteral("Person"), gone.get());
    HostObjectDestroyed(gone.get(), sizeof(TPerson));
    gone.reset();
    e.AddLibrary(LibraryClassOf<TatTestPeopleLibrary>());
    e.SetSourceCode(QStringLiteral("function T: boolean;\nbegin\n  Result := Person = nil;\nend;"));
    EXPECT_TRUE(e.ExecuteSubroutine(QStringLiteral("T")).toBool());
}

// Two libraries that both publish a constant: one value is one meaning; two values (or two
// types) are a fault the engine records. The second spells one name in capitals.
template <int N> struct TatTestConstantsLibrary : TatScripterLibrary {
    using TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("TestConstants%1").arg(N); }
    void Init() override
    {
        TatClass& own = Scripter().LibraryClass(LibraryName());
        own.AddConstant(N == 1 ? QStringLiteral("tcSame") : QStringLiteral("TCSAME"), Value(3));
        own.AddConstant(QStringLiteral("tcSameText"), Value(QStringLiteral("a")));
        own.AddConstant(QStringLiteral("tcOtherValue"), Value(N));
        own.AddConstant(QStringLiteral("tcOtherType"), N == 1 ? Value(1) : Value(1.0));
    }
};

TEST(EngineTables, AConstantTwoLibrariesShareIsADuplicateOnlyWhenItsValuesDiffer)
{
    TatPascalScripter e;
    e.AddLibrary(LibraryClassOf<TatTestConstantsLibrary<1>>());
    e.AddLibrary(LibraryClassOf<TatTestConstantsLibrary<2>>());
    QStringList recorded;
    for (const auto& d : e.DuplicateGlobals())
        recorded << d.name;
    EXPECT_EQ(recorded, (QStringList{QStringLiteral("tcOtherValue"), QStringLiteral("tcOtherType")}));
}

} // namespace
