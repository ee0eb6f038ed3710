// The engine's operations: OptionExplicit, error events with the show flag and silent abort,
// missing routines, globals between runs, host objects replaced by name, uses clauses.
#include "core/reporter.h"
#include "support/engine_fixture.h"
#include "testsupport/answering_reporter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

TEST(ScriptEngine, OptionExplicitDecidesWhetherUndeclaredNamesCompile)
{
    const QString src = QStringLiteral("procedure Run;\nbegin\n  Undeclared := 5;\nend;");
    EngineFixture fx;
    fx.engine->OptionExplicit = true;
    fx.engine->SetSourceCode(src);
    EXPECT_THROW(fx.engine->Compile(), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Undeclared identifier: 'Undeclared'"));
    EXPECT_EQ(fx.lastLine, 3);
    EXPECT_EQ(fx.lastCol, 3);
    EXPECT_FALSE(fx.engine->Compiled());

    fx.engine->OptionExplicit = false;
    fx.engine->Compile();
    fx.engine->ExecuteSubroutine(QStringLiteral("Run"));
    EXPECT_EQ(fx.engine->GetGlobal(QStringLiteral("undeclared")).toInt(), 5);
}

TEST(ScriptEngine, ErrorHandlerMayReplaceTheMessageOrAbortSilently)
{
    EngineFixture fx;
    fx.engine->OnCompileError = [](TatPascalScripter&, QString& msg, int, int, bool&) { msg = QStringLiteral("Replaced"); };
    fx.engine->SetSourceCode(QStringLiteral("procedure Run;\nbegin\n  x := ;\nend;"));
    try {
        fx.engine->Compile();
        FAIL();
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Replaced Source position: 3,8"));
        EXPECT_TRUE(e.isCompileError());
    }
    fx.engine->OnRuntimeError = [](TatPascalScripter&, QString&, int, int, bool& show) { show = false; };
    fx.engine->SetSourceCode(QStringLiteral("procedure Run;\nbegin\n  raise Exception.Create('x');\nend;"));
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Run")), EScriptAbort);
}

TEST(ScriptEngine, MissingRoutineIsARuntimeErrorWithTheEngineText)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("procedure Run; begin end;"));
    EXPECT_EQ(fx.engine->RoutineIndex(QStringLiteral("Nope")), -1);
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Nope")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Subroutine 'Nope' does not exist in script"));
    EXPECT_GE(fx.engine->RoutineIndex(QStringLiteral("run")), 0);
}

// The host reaches the script's own routines only, never those declared inside them.
TEST(ScriptEngine, NestedRoutinesAreNotRoutinesOfTheScript)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("function Calculate: integer;\n  function Helper: integer;\n  begin\n    Result := 7;\n  end;\n"
                                            "begin\n  Result := Helper;\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Calculate")).toInt(), 7);
    EXPECT_EQ(fx.engine->RoutineNames(), QStringList{QStringLiteral("Calculate")});
    EXPECT_EQ(fx.engine->RoutineIndex(QStringLiteral("Helper")), -1);
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Helper")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Subroutine 'Helper' does not exist in script"));
}

// An object and its first member live at one address; scripts still see two objects.
struct TInnerPart {
    int Value = 1;
};
struct TOuterPart {
    TInnerPart Inner;
    int Own = 2;
};

TEST(ScriptEngine, AnObjectAndItsFirstMemberAreDistinctObjects)
{
    EngineFixture fx;
    TatClass& inner = fx.engine->DefineClass<TInnerPart>(QStringLiteral("TInnerPart"));
    inner.DefineProp(
        QStringLiteral("Value"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<TInnerPart*>(vm.CurrentObject())->Value)); }, nullptr);
    TatClass& outer = fx.engine->DefineClass<TOuterPart>(QStringLiteral("TOuterPart"));
    outer.DefineProp(
        QStringLiteral("Inner"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(vm.Scripter().ObjectValue(&static_cast<TOuterPart*>(vm.CurrentObject())->Inner)); },
        nullptr, &inner);
    outer.DefineProp(
        QStringLiteral("Own"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<TOuterPart*>(vm.CurrentObject())->Own)); }, nullptr);
    TOuterPart o;
    fx.engine->AddObject(QStringLiteral("Outer"), &o);
    fx.engine->SetSourceCode(QStringLiteral("function Run: integer;\nbegin\n  Result := Outer.Inner.Value * 10 + Outer.Own;\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Run")).toInt(), 12);
    fx.engine->ObjectDestroyed(&o);
    EXPECT_EQ(fx.engine->Resolve(fx.engine->ObjectValue(&o.Inner)).cls, &inner);
}

TEST(ScriptEngine, GlobalsAreListedAndKeepTheirValuesBetweenRuns)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("const Rate = 2;\nvar gv_Total: double; Count: integer;\n"
                                            "procedure Calculate;\nbegin\n  gv_Total := gv_Total + Rate;\n  Inc(Count);\nend;"));
    fx.engine->Compile();
    ASSERT_EQ(fx.engine->GlobalCount(), 3);
    EXPECT_EQ(fx.engine->GlobalName(0), QStringLiteral("Rate"));
    EXPECT_TRUE(fx.engine->GlobalIsConstant(0));
    EXPECT_FALSE(fx.engine->GlobalIsConstant(1));
    fx.engine->SetGlobalVariant(QStringLiteral("GV_TOTAL"), core::Variant(10.0));
    fx.engine->ExecuteSubroutine(QStringLiteral("Calculate"));
    fx.engine->ExecuteSubroutine(QStringLiteral("Calculate"));
    EXPECT_EQ(fx.engine->GetGlobalVariant(QStringLiteral("gv_total")).toDouble(), 14.0);
    EXPECT_EQ(fx.engine->GetGlobal(QStringLiteral("Count")).toInt(), 2);
    EXPECT_EQ(fx.engine->RoutineNames(), QStringList{QStringLiteral("Calculate")});
}

TEST(ScriptEngine, GlobalsSurviveANewObjectNameAddedAfterCompiling)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(
        QStringLiteral("var Count: integer; Label: string;\nprocedure Step;\nbegin\n  Inc(Count);\n  Label := Label + 'x';\nend;\n"
                       "function Whose: string;\nbegin\n  Result := Boss.Name + IntToStr(Count) + Label;\nend;"));
    fx.engine->OptionExplicit = false; // Boss is unknown until the host adds it
    fx.engine->ExecuteSubroutine(QStringLiteral("Step"));
    fx.engine->ExecuteSubroutine(QStringLiteral("Step"));
    TPerson boss(QStringLiteral("Zoe"));
    fx.engine->AddObject(QStringLiteral("Boss"), &boss);
    EXPECT_FALSE(fx.engine->Compiled());
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Whose")).toString(), QStringLiteral("Zoe2xx"));
    EXPECT_TRUE(fx.engine->Compiled());
}

// Typed globals take Null as variants do; what they cannot take is an error of the script,
// reported through the error event like one raised while running.
TEST(ScriptEngine, TypedGlobalsHoldNullAndRefuseThroughTheErrorEvent)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("var c: currency; d: double; b: boolean; t: TDateTime; n: integer;\n"
                                            "function Nulls: integer;\nbegin\n  Result := 0;\n"
                                            "  if VarIsNull(c) then Inc(Result);\n  if VarIsNull(d) then Inc(Result);\n"
                                            "  if VarIsNull(b) then Inc(Result);\n  if VarIsNull(t) then Inc(Result);\nend;"));
    fx.engine->Compile();
    for (const char* g : {"c", "d", "b", "t"})
        fx.engine->SetGlobalVariant(QString::fromLatin1(g), core::Variant(core::Variant::Null));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Nulls")).toInt(), 4);
    EXPECT_THROW(fx.engine->SetGlobalVariant(QStringLiteral("d"), core::Variant(QStringLiteral("abc"))), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Could not convert variant of type (String) into type (Double) (global variable 'd')"));
    EXPECT_THROW(fx.engine->SetGlobal(QStringLiteral("missing"), Value(1)), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Unknown global variable 'missing' (global variable 'missing')"));
}

// An engine made before the start-up registration (or with System entered for explicit load)
// still has the System routines.
TEST(ScriptEngine, EveryEngineHasSystemWhateverTheRegistration)
{
    RegisterPlatformLibraries();
    auto& list = TatLibraryList::Instance();
    list.Register(LibraryClassOf<TatSystemLibrary>(), true);
    TatPascalScripter s;
    list.Register(LibraryClassOf<TatSystemLibrary>(), false);
    s.OptionExplicit = true;
    s.SetSourceCode(QStringLiteral("function F: string; begin Result := Copy('abcdef', 2, 3) + IntToStr(Trunc(2.7) + Round(1.5)); end;"));
    EXPECT_EQ(s.ExecuteSubroutine(QStringLiteral("F")).toString(), QStringLiteral("bcd4"));
}

TEST(ScriptEngine, AddingAnObjectUnderAnExistingNameReplacesIt)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("function Who: string; begin Result := Person.Name; end;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Who")).toString(), QStringLiteral("Ann"));
    TPerson other(QStringLiteral("Eve"));
    fx.engine->AddObject(QStringLiteral("PERSON"), &other);
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Who")).toString(), QStringLiteral("Eve"));
}

TEST(ScriptEngine, UsesClauseLoadsARegisteredLibrary)
{
    RegisterPlatformLibraries();
    RegisterTestPeopleLibrary();
    TatPascalScripter s;
    s.SetSourceCode(QStringLiteral("function F: double; begin Result := Twice(2); end;"));
    EXPECT_THROW(s.Compile(), EScriptError);
    s.SetSourceCode(QStringLiteral("uses TestPeople, SysUtils;\nfunction F: double; begin Result := Twice(2); end;"));
    EXPECT_EQ(s.ExecuteSubroutine(QStringLiteral("F")).toDouble(), 4.0);
    EXPECT_TRUE(s.HasLibrary(QStringLiteral("testpeople")));
    s.SetSourceCode(QStringLiteral("uses NoSuchUnit;\nbegin end."));
    EXPECT_THROW(s.Compile(), EScriptError);
}

TEST(ScriptEngine, ArgumentsByReferenceComeBackFromExecuteSubroutine)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("function Split(a: double; var whole: integer; out rest: double): boolean;\n"
                                            "begin\n  whole := Trunc(a);\n  rest := a - whole;\n  Result := rest > 0;\nend;\n"
                                            "begin\n  Person.Name := 'Main';\nend."));
    std::vector<core::Variant> args{core::Variant(2.25), core::Variant(0), core::Variant(0.0)};
    EXPECT_TRUE(fx.engine->ExecuteSubroutineV(QStringLiteral("Split"), args).toBool());
    EXPECT_EQ(args[1].toInt(), 2);
    EXPECT_EQ(args[2].toDouble(), 0.25);
    fx.engine->Execute();
    EXPECT_EQ(fx.person.Name(), QStringLiteral("Main"));
}

TEST(ScriptEngine, DeepNestingIsACompileErrorNotACrash)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("function F: integer; begin Result := %1 1 %2; end;")
                                 .arg(QString(100000, QLatin1Char('(')), QString(100000, QLatin1Char(')'))));
    EXPECT_THROW(fx.engine->Compile(), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Statements or expressions nested too deeply"));
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 100000; ++i)
        chain += QStringLiteral("+1");
    fx.engine->SetSourceCode(QStringLiteral("function F: integer; begin Result := %1; end;").arg(chain));
    EXPECT_THROW(fx.engine->Compile(), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Expression too long"));
    fx.engine->SetSourceCode(QStringLiteral("function F: integer; begin Result := ((((1 + 2)))) * 3; end;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("F")).toInt(), 9);
}

TEST(ScriptEngine, DeepTypeNestingIsACompileErrorNotACrash)
{
    struct Case {
        const char* open;
        const char* close;
    } cases[] = {
        {"array of ", ""},
        {"record a: ", " end"},
        {"set of ", ""},
        {"array[0..1] of ", ""},
    };
    for (const auto& c : cases) {
        EngineFixture fx;
        fx.engine->SetSourceCode(QStringLiteral("type T = %1integer%2;\nbegin end.")
                                     .arg(QString::fromLatin1(c.open).repeated(6000), QString::fromLatin1(c.close).repeated(6000)));
        EXPECT_THROW(fx.engine->Compile(), EScriptError) << c.open;
        EXPECT_TRUE(fx.lastError.endsWith(QLatin1String("nested too deeply"))) << fx.lastError.toStdString();
    }
}

TEST(ScriptEngine, ARunStopsAtItsDeadlineOrWhenCancelledAndCannotCatchIt)
{
    EngineFixture fx;
    fx.engine->StepBudget = std::numeric_limits<std::int64_t>::max();
    fx.engine->SetSourceCode(
        QStringLiteral("procedure Spin;\nvar i: integer;\nbegin\n  try\n    while True do Inc(i);\n  except\n  end;\nend;"));
    fx.engine->TimeoutMs = 200;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Spin")), EScriptError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(fx.lastError, QStringLiteral("The script ran longer than its time limit of 0.2 seconds and was stopped"));

    fx.engine->TimeoutMs = 0;
    int asked = 0;
    fx.engine->OnCancelQuery = [&] { return ++asked == 3; };
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Spin")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("The script was cancelled"));
    EXPECT_EQ(asked, 3);

    // Without a question of its own the engine asks the thread's innermost cancel scope.
    fx.engine->OnCancelQuery = nullptr;
    TatScriptCancelScope keepGoing([] { return false; });
    {
        TatScriptCancelScope stop([] { return true; });
        EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Spin")), EScriptError);
        EXPECT_EQ(fx.lastError, QStringLiteral("The script was cancelled"));
    }
    EXPECT_FALSE(TatScriptCancelScope::Requested());
}

TEST(ScriptEngine, MemoryAScriptHoldsIsCountedUntilFreedWhereverThatHappens)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(
        QStringLiteral("var g: string;\nfunction Keep: string;\nbegin\n  g := StringOfChar('x', 1000000);\n  Result := g + 'y';\nend;\n"
                       "procedure Drop;\nbegin\n  g := '';\nend;"));
    fx.engine->Compile();
    const std::int64_t base = fx.engine->MemoryHeld();
    Value kept = fx.engine->ExecuteSubroutine(QStringLiteral("Keep"));
    EXPECT_GE(fx.engine->MemoryHeld() - base, 4'000'000); // the global and the result, two bytes a character
    fx.engine->ExecuteSubroutine(QStringLiteral("Drop"));
    EXPECT_LT(fx.engine->MemoryHeld() - base, 2'100'000);
    kept = Value();
    EXPECT_LT(fx.engine->MemoryHeld() - base, 1000);
    // A value may outlive its engine; freeing it later touches no freed meter.
    kept = fx.engine->ExecuteSubroutine(QStringLiteral("Keep"));
    fx.engine.reset();
    EXPECT_EQ(kept.toString().size(), 1000001);
    kept = Value();

    EngineFixture small;
    small.engine->MemoryLimit = 1 << 20;
    small.engine->SetSourceCode(QStringLiteral("function F: integer; begin Result := Length(DupeString('ab', 1000000)); end;"));
    EXPECT_THROW(small.engine->ExecuteSubroutine(QStringLiteral("F")), EScriptError);
    EXPECT_EQ(small.lastError, QStringLiteral("The script exceeded its memory limit of 1 MB and was stopped"));
}

// Objects count on the memory limit too: a loop of creations stops at the limit instead of taking
// gigabytes, while handled exceptions end with their handlers and cost nothing lasting.
TEST(ScriptEngine, ObjectsCountOnTheMemoryLimit)
{
    EngineFixture fx;
    fx.engine->MemoryLimit = 1 << 20;
    fx.engine->SetSourceCode(QStringLiteral(
        "function Pile: integer;\nvar i: integer; e: Exception;\nbegin\n  for i := 1 to 1000000 do e := Exception.Create('x');\n  Result := 1;\nend;\n"
        "function Handle: integer;\nvar i: integer;\nbegin\n  Result := 0;\n  for i := 1 to 50000 do\n    try\n      raise Exception.Create('again');\n"
        "    except\n      Result := Result + 1;\n    end;\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Handle")).toInt(), 50000);
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Pile")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("The script exceeded its memory limit of 1 MB and was stopped"));
}

// ShowMessage and MessageDlg never open a window of their own: the program's reporter shows them
// (or collects them in tests and batch runs) and answers the questions.
TEST(ScriptEngine, MessagesGoThroughTheReportingSeam)
{
    testsupport::AnsweringReporter reporter(true);
    core::setReporter(&reporter);
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral(
        "function Ask: integer;\nbegin\n  ShowMessage('Hello');\n  MessageDlg('Bad', mtError, [mbOK], 0);\n"
        "  Result := MessageDlg('Sure?', mtConfirmation, [mbYes, mbNo], 0) * 10 + MessageDlg('Go?', mtWarning, mbOKCancel, 0);\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Ask")).toInt(), 61); // mrYes, mrOk
    reporter.answer = false;
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("Ask")).toInt(), 72); // mrNo, mrCancel
    core::setReporter(nullptr);
    const auto shown = reporter.messages();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Hello"));
    EXPECT_EQ(shown[0].kind, core::MessageKind::Information);
    EXPECT_EQ(shown[1].title, QStringLiteral("Error"));
    EXPECT_EQ(shown[1].kind, core::MessageKind::Error);
    EXPECT_EQ(reporter.asked.mid(0, 2), (QStringList{"Confirm: Sure?", "Warning: Go?"}));
}

TEST(ScriptEngine, ScriptsReachNoFilesProcessesOrNetwork)
{
    EngineFixture fx;
    for (const char* name : {"AssignFile", "FileExists", "DeleteFile", "ShellExecute", "WinExec", "CreateOleObject", "LoadLibrary"}) {
        fx.engine->OptionExplicit = true;
        fx.engine->SetSourceCode(QStringLiteral("procedure P; begin %1('x'); end;").arg(QLatin1String(name)));
        EXPECT_THROW(fx.engine->Compile(), EScriptError) << name;
    }
}

} // namespace
