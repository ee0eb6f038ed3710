// Record wrappers (fields as properties, copied in and out) and event dispatch into a script
// routine with by-reference parameters and native handlers around it.
#include "platform/script/script_binding.h"
#include "platform/script/script_events.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

struct TAccumDate {
    core::DateTime Date;
    core::Money Amount;
    int Kind;
};

TAccumDate lastRecord;
TAccumDate Echo(TAccumDate r)
{
    lastRecord = r;
    r.Kind += 1;
    return r;
}

TEST(RecordWrappers, FieldsReadAndWriteAndCopyBackIntoARecord)
{
    EngineFixture fx;
    TatClass& w = bind::RecordWrapperClass<TAccumDate>(*fx.engine, QStringLiteral("TAccumDateWrapper"));
    bind::RecordFieldProp<&TAccumDate::Date>(w, QStringLiteral("Date"));
    bind::RecordFieldProp<&TAccumDate::Amount>(w, QStringLiteral("Amount"));
    bind::RecordFieldProp<&TAccumDate::Kind>(w, QStringLiteral("Kind"));
    bind::Function<&Echo>(*fx.engine, QStringLiteral("Test"), QStringLiteral("Echo"), QStringLiteral("aRec: TAccumDate"));
    auto* rec = new bind::TatRecordWrapper<TAccumDate>(TAccumDate{core::DateTime(40000.0), core::Money::fromUnits(5), 1});
    fx.engine->AddObjectValue(QStringLiteral("AccumDate"), fx.engine->ObjectValueOf(rec, &w, true));
    fx.engine->SetSourceCode(QStringLiteral(
        "function T: variant;\nvar r: TAccumDateWrapper;\nbegin\n"
        "  AccumDate.Amount := 0.03125;\n  r := Echo(AccumDate);\n  Result := IntToStr(r.Kind) + ' ' + FloatToStr(AccumDate.Date);\n"
        "  r.Free;\n  Echo(nil);\nend;"));
    EXPECT_EQ(fx.engine->ExecuteSubroutine(QStringLiteral("T")).toString(), QStringLiteral("2 40000"));
    EXPECT_EQ(rec->Rec.Amount.raw(), 312);
    // nil (or a wrapper of another record) reaches the host as an empty record.
    EXPECT_EQ(lastRecord.Kind, 0);
}

TEST(EventDispatch, RunsTheRoutineAndReturnsByReferenceValues)
{
    EngineFixture fx;
    fx.engine->SetSourceCode(QStringLiteral("procedure OnAmount(Sender: TObject; var aAmount: double; var aHandled: boolean);\n"
                                            "begin\n  aAmount := aAmount * 2;\n  aHandled := True;\nend;"));
    TatEventDispatcher d(fx.engine.get(), QStringLiteral("OnAmount"));
    QStringList order;
    d.BeforeCall = [&](std::vector<Value>&) { order << QStringLiteral("before"); };
    d.AfterCall = [&](std::vector<Value>& a) { order << QStringLiteral("after ") + a[1].toString(); };
    std::vector<Value> args{fx.engine->ObjectValue(&fx.person), Value(21.0), Value(false)};
    d.Dispatch(args);
    EXPECT_EQ(args[1].toDouble(), 42.0);
    EXPECT_TRUE(args[2].toBool());
    EXPECT_EQ(order, (QStringList{"before", "after 42"}));
    fx.engine->EventsEnabled = false;
    d.Dispatch(args);
    EXPECT_EQ(args[1].toDouble(), 42.0);
    EXPECT_EQ(order.size(), 2);
}

// A host object with an event; a script hooks a routine to it through an event property.
struct TAccount {
    std::function<void(TAccount*, double&)> OnRequest;
    double Request(double amount)
    {
        if (OnRequest)
            OnRequest(this, amount);
        return amount;
    }
    std::shared_ptr<TatEventDispatcher> dispatcher;
};

TEST(EventDispatch, AScriptHooksARoutineThroughAnEventProperty)
{
    EngineFixture fx;
    TatClass& cls = fx.engine->DefineClass<TAccount>(QStringLiteral("TAccount"));
    TatPascalScripter* engine = fx.engine.get();
    cls.DefineProp(QStringLiteral("OnRequest"), TatTypeKind::tkVariant, nullptr,
                   [engine](TatVirtualMachine& vm) {
                       auto* acct = static_cast<TAccount*>(vm.CurrentObject());
                       acct->dispatcher = std::make_shared<TatEventDispatcher>(engine, vm.GetInputArg(0).toString());
                       auto d = acct->dispatcher;
                       acct->OnRequest = [d, engine](TAccount* sender, double& amount) {
                           std::vector<Value> args{engine->ObjectValue(sender), Value(amount)};
                           d->Dispatch(args);
                           amount = args[1].toDouble();
                       };
                   })
        .IsEvent = true;
    // A property that is no event takes no routine.
    cls.DefineProp(QStringLiteral("Memo"), TatTypeKind::tkVariant, nullptr, [](TatVirtualMachine&) {});
    TAccount acct;
    fx.engine->AddObject(QStringLiteral("Acct"), &acct);
    fx.engine->SetSourceCode(
        QStringLiteral("procedure Halve(Sender: TObject; var aAmount: double);\nbegin\n  aAmount := aAmount / 2;\nend;\n"
                       "procedure Hook;\nbegin\n  Acct.OnRequest := @Halve;\nend;\n"
                       "procedure NotAnEvent;\nbegin\n  Acct.Memo := @Halve;\nend;\n"
                       "procedure HookWith;\nbegin\n  with Acct do OnRequest := @Halve;\nend;"));
    fx.engine->ExecuteSubroutine(QStringLiteral("Hook"));
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("NotAnEvent")), EScriptError);
    EXPECT_EQ(fx.lastError, QStringLiteral("Cannot set event without an instance and a published property name"));
    EXPECT_EQ(acct.Request(100), 50.0);
    // Through with, an event property takes the routine just the same.
    acct.OnRequest = nullptr;
    fx.engine->ExecuteSubroutine(QStringLiteral("HookWith"));
    EXPECT_EQ(acct.Request(100), 50.0);
}

} // namespace
