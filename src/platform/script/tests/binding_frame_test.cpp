// The binding frame: value conversions both ways, defaults, by-reference arguments, class
// methods and constructors on the named class, late binding, ownership and handle checks.
#include "core/string_list.h"
#include "platform/script/script_binding.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

Value run(EngineFixture& fx, const QString& body, const QString& decls = {})
{
    fx.engine->SetSourceCode(QStringLiteral("function T: variant;\n%1\nbegin\n%2\nend;").arg(decls, body));
    return fx.engine->ExecuteSubroutine(QStringLiteral("T"));
}

TEST(BindingFrame, CurrencyArgumentsRoundToFourDecimalsTiesToEven)
{
    struct Case {
        const char* expr;
        std::int64_t raw;
    } cases[] = {
        {"0.03125", 312}, {"0.09375", 938}, {"12", 120000}, {"-0.00005", 0}, {"'2.5'", 25000},
    };
    for (const auto& c : cases) {
        EngineFixture fx;
        run(fx, QStringLiteral("Person.Salary := %1;").arg(QLatin1String(c.expr)));
        EXPECT_EQ(fx.person.salary.raw(), c.raw) << c.expr;
    }
}

TEST(BindingFrame, IntegerArgumentsRoundTiesToEven)
{
    struct Case {
        const char* expr;
        int value;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"True", 1}, {"False", 0}, {"'1,5'", 2}, {"v", 0}, {"Null", 0},
    };
    for (const auto& c : cases) {
        EngineFixture fx;
        fx.person.level = 99;
        run(fx, QStringLiteral("Person.Level := %1;").arg(QLatin1String(c.expr)), QStringLiteral("var v: variant;"));
        EXPECT_EQ(fx.person.level, c.value) << c.expr;
    }
}

TEST(BindingFrame, MoneyComparesEqualToTheFloatingLiteral)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("var c: currency;\nfunction T: string;\nbegin\n  c := 0.1;\n"
                                            "  if c = 0.1 then Result := 'equal' else Result := 'differ';\n"
                                            "  c := c * 3;\n  if c = 0.3 then Result := Result + ' equal';\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("equal equal"));
}

TEST(BindingFrame, CurrencyOverflowIsARuntimeError)
{
    EngineFixture fx;
    EXPECT_THROW(run(fx, QStringLiteral("Person.Salary := 1e300;")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Currency overflow"));
}

TEST(BindingFrame, ResultsCarryTheirScriptTypes)
{
    EngineFixture fx;
    fx.person.birth = core::DateTime(30000.5);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Person.BirthDate;")).type(), ValueType::Date);
    Value hire = run(fx, QStringLiteral("Result := HireDay;"));
    EXPECT_EQ(hire.type(), ValueType::Double);
    EXPECT_EQ(hire.rawDouble(), 45000.0);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Person.Salary;")).type(), ValueType::Currency);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Person.Age;")).type(), ValueType::Integer);
    // A nil object reads as 0 and compares equal to nil and to 0.
    EXPECT_EQ(run(fx, QStringLiteral("Result := (Person.Spouse = nil) and (Person.Spouse = 0);")).toBool(), true);
    fx.person.spouse = &fx.person;
    run(fx, QStringLiteral("Person.Spouse := 0;"));
    EXPECT_EQ(fx.person.spouse, nullptr);
}

TEST(BindingFrame, HostSetsAreTheScriptsBitPatterns)
{
    EngineFixture fx;
    const QString decls = QStringLiteral("type TDay = (dMon, dTue, dWed, dThu, dFri, dSat, dSun);\nvar d: set of TDay;");
    run(fx, QStringLiteral("Person.WorkDays := [dMon, dWed, dFri];"), decls);
    EXPECT_EQ(fx.person.workDays.Bits(), 0b10101u);
    EXPECT_EQ(run(fx,
                  QStringLiteral("d := Person.WorkDays; Include(d, dSun); Person.WorkDays := d; "
                                 "Result := (dWed in Person.WorkDays) and not (dTue in d) and Person.WorksOn([dMon, dSun]);"),
                  decls)
                  .toBool(),
              true);
    EXPECT_EQ(fx.person.workDays.Bits(), 0b1010101u);
    // Bits beyond the host set's values are dropped on the way in.
    run(fx, QStringLiteral("Person.WorkDays := 255;"));
    EXPECT_EQ(fx.person.workDays.Bits(), 0x7fu);
}

TEST(BindingFrame, MembersChooseTheScriptFormOfTheirHostType)
{
    EngineFixture fx;
    fx.person.birth = core::DateTime(30000.5);
    fx.person.salary = core::Money::fromDouble(1000.25);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Person.BirthDate;")).type(), ValueType::Date);
    Value day = run(fx, QStringLiteral("Result := Person.BirthDay;"));
    EXPECT_EQ(day.type(), ValueType::Double);
    EXPECT_EQ(day.rawDouble(), 30000.5);
    Value amount = run(fx, QStringLiteral("Result := Person.SalaryAmount;"));
    EXPECT_EQ(amount.type(), ValueType::Double);
    EXPECT_EQ(amount.rawDouble(), 1000.25);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Person.Salary;")).type(), ValueType::Currency);
    // Stored back through the policy: the day count, the amount rounded to the money's precision.
    run(fx, QStringLiteral("Person.BirthDay := 31000; Person.SalaryAmount := 12.34567;"));
    EXPECT_EQ(fx.person.birth.serial(), 31000.0);
    EXPECT_EQ(fx.person.salary.raw(), 123457);
    // A method's arguments and result follow its policy too.
    Value raised = run(fx, QStringLiteral("Result := Person.RaiseSalary(0.5);"));
    EXPECT_EQ(raised.type(), ValueType::Double);
    EXPECT_DOUBLE_EQ(raised.rawDouble(), 12.8457);
}

TEST(BindingFrame, DefaultArgumentsAndVarArguments)
{
    EngineFixture fx;
    fx.person.salary = core::Money::fromDouble(1000.4);
    EXPECT_DOUBLE_EQ(run(fx, QStringLiteral("Result := Person.RaiseBy(10);")).toDouble(), 1100.44);
    EXPECT_DOUBLE_EQ(run(fx, QStringLiteral("Result := Person.RaiseBy(10, True);")).toDouble(), 1100.0);
    EXPECT_EQ(run(fx, QStringLiteral("Person.GetAgeParts(y, m); Result := y * 100 + m;"), QStringLiteral("var y, m: integer;")).toInt(),
              3005);
    // A by-reference position needs a variable.
    EXPECT_THROW(run(fx, QStringLiteral("Person.GetAgeParts(1, 2);")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Method expects argument 0 as variable reference"));
}

TEST(BindingFrame, SetInputArgOnAValueArgumentFails)
{
    EngineFixture fx;
    fx.engine->DefineGlobalFunction(
        QStringLiteral("Bad"), 1, TatTypeKind::tkNone, [](TatVirtualMachine& vm) { vm.SetInputArg(0, Value(1)); }, 0,
        QStringLiteral("a: integer"));
    EXPECT_THROW(run(fx, QStringLiteral("Bad(x);"), QStringLiteral("var x: integer;")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Method expects argument 0 as variable reference"));
}

TEST(BindingFrame, ConstructorAndClassMethodRunOnTheNamedClass)
{
    EngineFixture fx;
    // Create is registered on TPerson only; called on TContractor it builds a TContractor.
    EXPECT_EQ(run(fx, QStringLiteral("p := TContractor.Create; Result := p.ClassName + ' ' + p.Describe; p.Free;"),
                  QStringLiteral("var p: TPerson;"))
                  .toString(),
              QStringLiteral("TContractor contractor "));
    EXPECT_EQ(
        run(fx, QStringLiteral("p := TEmployee.Create('Al'); Result := p.Describe; p.Free;"), QStringLiteral("var p: TPerson;")).toString(),
        QStringLiteral("employee Al"));
    EXPECT_EQ(run(fx, QStringLiteral("Result := TPerson.Create.ClassName;")).toString(), QStringLiteral("TPerson"));
}

TEST(BindingFrame, MembersOfAnObjectCannotBeReachedThroughTheClass)
{
    // Called on the class, a member that needs an object would run without one.
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"Result := TPerson.Describe;", "Method 'Describe' needs an object, not the class TPerson"},
        {"Result := TContractor.Name;", "Property 'Name' needs an object, not the class TContractor"},
    };
    for (const auto& c : cases) {
        EngineFixture fx;
        EXPECT_THROW(run(fx, QString::fromLatin1(c.code)), EScriptError) << c.code;
        EXPECT_EQ(fx.lastError, QString::fromLatin1(c.error)) << c.code;
    }
}

TEST(BindingFrame, LateBindingUsesTheObjectsActualClass)
{
    EngineFixture fx;
    TEmployee emp(QStringLiteral("Di"));
    TPerson* asBase = &emp;
    fx.engine->AddObject(QStringLiteral("Worker"), asBase);
    EXPECT_EQ(run(fx, QStringLiteral("Result := Worker.ClassName + ' ' + Worker.Employer + ' ' + Worker.Describe;")).toString(),
              QStringLiteral("TEmployee Acme employee Di"));
}

TEST(BindingFrame, ObjectsTheScriptCreatesAreOwnedUntilTheModelAdoptsThem)
{
    int before = TPerson::destroyed;
    {
        EngineFixture fx;
        run(fx, QStringLiteral("p := TPerson.Create; q := TPerson.Create; People.Add(q); Result := People.Count;"),
            QStringLiteral("var p, q: TPerson;"));
        EXPECT_EQ(fx.people.Count(), 3);
        EXPECT_EQ(TPerson::destroyed, before);
        fx.engine.reset(); // frees p, leaves q to the list
        EXPECT_EQ(TPerson::destroyed, before + 1);
    }
    EXPECT_EQ(TPerson::destroyed, before + 5); // also the list's three people and the fixture's person
}

TEST(BindingFrame, AFreedObjectsHandleIsStale)
{
    EngineFixture fx;
    EXPECT_THROW(run(fx, QStringLiteral("p := TPerson.Create; p.Free; Result := p.Name;"), QStringLiteral("var p: TPerson;")),
                 EScriptError);
    EXPECT_TRUE(fx.lastError.startsWith(QStringLiteral("Invalid object reference"))) << fx.lastError.toStdString();
    // The host can withdraw an object it handed out.
    Value h = fx.engine->ObjectValue(&fx.person);
    fx.engine->ObjectDestroyed(&fx.person);
    EXPECT_THROW(fx.engine->Resolve(h), EScriptRuntime);
}

// A string list the model passes into a call cannot report its end; one the script keeps in a
// global past the call is refused afterwards, while the script's own lists stay usable.
TEST(BindingFrame, AListTheModelPassesEndsForTheScriptWithTheCall)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("var Kept, Own: TStrings;\n"
                                            "procedure Fill(aStrs: TStrings);\nbegin\n  aStrs.Add('x');\n  Kept := aStrs;\n"
                                            "  if Own = nil then begin Own := TStringList.Create; Own.Add('mine'); end;\nend;\n"
                                            "function KeptCount: integer;\nbegin\n  Result := Kept.Count;\nend;\n"
                                            "function OwnText: string;\nbegin\n  Result := Own[0];\nend;"));
    for (int round = 0; round < 2; ++round) {
        {
            core::StringList list;
            std::vector<Value> args{fx.engine->ObjectValue(&list)};
            fx.engine->ExecuteSubroutine(QStringLiteral("Fill"), args);
            EXPECT_EQ(list.Count(), 1);
        }
        fx.lastError.clear();
        EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("KeptCount")), EScriptError);
        EXPECT_TRUE(fx.lastError.startsWith(QStringLiteral("Invalid object reference"))) << fx.lastError.toStdString();
        EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("OwnText")).toString(), QStringLiteral("mine"));
    }
}

TEST(BindingFrame, AttachingALibraryTwiceRegistersOnce)
{
    EngineFixture fx;
    int n = fx.engine->LibraryCount();
    fx.engine->AddLibrary(LibraryClassOf<TatTestPeopleLibrary>());
    EXPECT_EQ(fx.engine->LibraryCount(), n);
}

TEST(BindingFrame, EventAdapterRegistrationChecksItsArguments)
{
    EngineFixture fx;
    static const int routine = 0;
    struct Case {
        QString type, dispatcher;
        const void* fn;
        const char* message;
    } cases[] = {
        {{}, QStringLiteral("TatX"), &routine, "Invalid procedure type information on DefineEventAdapter"},
        {QStringLiteral("TNotifyEvent"), {}, &routine, "Invalid class reference on DefineEventAdapter"},
        {QStringLiteral("TNotifyEvent"), QStringLiteral("TatX"), nullptr, "Invalid method pointer on DefineEventAdapter"},
    };
    for (const auto& c : cases) {
        try {
            fx.engine->DefineEventAdapter(c.type, c.dispatcher, c.fn);
            ADD_FAILURE() << c.message;
        } catch (const EScriptRuntime& e) {
            EXPECT_EQ(e.message(), QLatin1String(c.message));
        }
    }
    fx.engine->DefineEventAdapter(QStringLiteral("TNotifyEvent"), QStringLiteral("TatX"), &routine);
    EXPECT_TRUE(fx.engine->HasEventAdapter(QStringLiteral("tnotifyevent")));
}

} // namespace
