// Routines handed to the host as values (@Name): the host calls them later while their engine
// lives; nil is no routine, anything else is refused.
#include "platform/script/script_function.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

struct TFeeHolder {
    TatScriptFunction Fee;
};

TEST(ScriptFunctions, AHostCallsTheRoutineAScriptHandedOverWhileItsEngineLives)
{
    EngineFixture fx;
    TatClass& cls = fx.engine->DefineClass<TFeeHolder>(QStringLiteral("TFeeHolder"));
    cls.DefineProp(
           QStringLiteral("Fee"), TatTypeKind::tkVariant,
           [](TatVirtualMachine& vm) { vm.ReturnOutputArg(static_cast<TFeeHolder*>(vm.CurrentObject())->Fee.AsValue()); },
           [](TatVirtualMachine& vm) {
               static_cast<TFeeHolder*>(vm.CurrentObject())->Fee = TatScriptFunction::FromValue(vm.Scripter(), vm.GetInputArg(0));
           })
        .IsEvent = true;
    TFeeHolder holder;
    fx.engine->AddObject(QStringLiteral("Holder"), &holder);
    fx.engine->SetSourceCode(QStringLiteral("function Twice(x: double): double; begin Result := x * 2; end;\n"
                                            "procedure Hand; begin Holder.Fee := @Twice; end;\n"
                                            "procedure Clear; begin Holder.Fee := nil; end;\n"
                                            "procedure Wrong; begin Holder.Fee := 'Twice'; end;\n"
                                            "function Back: variant; begin Result := Holder.Fee; end;"));
    fx.engine->ExecuteSubroutine(QStringLiteral("Hand"));
    ASSERT_TRUE(holder.Fee.Alive());
    std::vector<Value> args{Value(21.0)};
    EXPECT_DOUBLE_EQ(holder.Fee.Call(args).toDouble(), 42.0);
    const Value back = fx.engine->ExecuteSubroutine(QStringLiteral("Back"));
    EXPECT_TRUE(back.isRoutine());
    EXPECT_EQ(back.toString(), QStringLiteral("Twice"));
    // A text is no routine; nil hands none.
    EXPECT_THROW(fx.engine->ExecuteSubroutine(QStringLiteral("Wrong")), core::EQARNError);
    fx.engine->ExecuteSubroutine(QStringLiteral("Clear"));
    EXPECT_TRUE(holder.Fee.IsEmpty());
    EXPECT_THROW(TatScriptFunction::FromValue(*fx.engine, Value::routine(QStringLiteral("Missing"))), core::EQARNError);
    // Once the engine is gone the call is refused, not run.
    fx.engine->ExecuteSubroutine(QStringLiteral("Hand"));
    TatScriptFunction kept = holder.Fee;
    fx.engine.reset();
    EXPECT_FALSE(kept.Alive());
    EXPECT_THROW(kept.Call(args), core::EQARNError);
}

} // namespace
