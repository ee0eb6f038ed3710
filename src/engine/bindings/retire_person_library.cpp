// "RetirePerson": the projection's person with its plan accounts and Social Security account,
// the list of persons, the raise description and the two plan events of a person.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_person.h"
#include "platform/script/script_events.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using TheRetirePerson = TRetirePerson;

// Any account of the projection; only a pension account has plan scripts to prepare.
void prepareScripts(TatVirtualMachine& vm)
{
    auto* act = vm.Scripter().ObjectArg<TRetireAccount>(vm.GetInputArg(0));
    static_cast<TheRetirePerson*>(vm.CurrentObject())->PrepareScripts(dynamic_cast<TPensionAccount*>(act));
}

// TGetPensionPlanType: sender, plan, and the two out values written back.
void dispatchGetPlanType(TatEventDispatcher& d, void* aSender, int aPlanID, bool& aAssigned, int& aPlanType)
{
    TatPascalScripter& s = *d.Scripter();
    std::vector<Value> args{aSender ? s.ObjectValueOfKnown(aSender) : Value::nil(), Value(std::int64_t(aPlanID)), Value(aAssigned),
                            Value(std::int64_t(aPlanType))};
    d.Dispatch(args);
    aAssigned = args[2].toBool();
    aPlanType = static_cast<int>(args[3].toInt());
}

// TGetPensionAct: sender, plan, type, and the account written back.
void dispatchGetPensionAct(TatEventDispatcher& d, void* aSender, int aPlanID, int aPlanType, TPensionAccount*& aAct)
{
    TatPascalScripter& s = *d.Scripter();
    std::vector<Value> args{aSender ? s.ObjectValueOfKnown(aSender) : Value::nil(), Value(std::int64_t(aPlanID)),
                            Value(std::int64_t(aPlanType)), s.ObjectValue(static_cast<TRetireAccount*>(aAct))};
    d.Dispatch(args);
    aAct = dynamic_cast<TPensionAccount*>(s.ObjectArg<TRetireAccount>(args[3]));
}

} // namespace

void TatRetirePersonLibrary::Init()
{
    TatPascalScripter& s = Scripter();
    TatClass& c = s.DefineClass<TheRetirePerson, TRetirePersonBase>(QStringLiteral("TRetirePerson"), QStringLiteral("TRetirePersonBase"));
    s.DefineClass(QStringLiteral("TRetirePersons"));

    DestroyMethod(c);
    c.DefineMethod(QStringLiteral("PrepareScripts"), 1, TatTypeKind::tkNone, nullptr, &prepareScripts, false, 0,
                   QStringLiteral("aPensionAct: TPensionAccount"));
    Property<&TheRetirePerson::DCAct>(c, "DCAct");
    Property<&TheRetirePerson::DBAct>(c, "DBAct");
    PartProperty<static_cast<TSocialSecurityAct& (TheRetirePerson::*)()>(&TheRetirePerson::SocialSecurity)>(c, "SocialSecurity");
    c.DefineProp(
        QStringLiteral("PensionActType"), TatTypeKind::tkEnumeration,
        [](TatVirtualMachine& vm) {
            vm.ReturnOutputArg(Value(std::int64_t(static_cast<TheRetirePerson*>(vm.CurrentObject())->PensionActType())));
        },
        nullptr);
    Property<&TheRetirePerson::Pension>(c, "Pension");
    Property<&TheRetirePerson::CurrentYOS>(c, "CurrentYOS");
    Property<&TheRetirePerson::PlanID, &TheRetirePerson::SetPlanID>(c, "PlanID");

    const QString dispatcher = QStringLiteral("TatRetirePersonDispatcher");
    s.DefineEventAdapter(QStringLiteral("TGetPensionPlanType"), dispatcher, reinterpret_cast<const void*>(&dispatchGetPlanType));
    s.DefineEventAdapter(QStringLiteral("TGetPensionAct"), dispatcher, reinterpret_cast<const void*>(&dispatchGetPensionAct));

    Function<&GetRaiseDescrip, Dates>(s, LibraryName(), "GetRaiseDescrip",
                                      "aMethod: TPreRetireRaiseMethod; aPercent: double; aStartDate: TDate; aHadRaiseThisYear: boolean");
}

} // namespace qarn::engine::bindings
