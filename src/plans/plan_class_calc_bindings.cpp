// PensionPlanClass: a plan's custom calculations, the inflation hook's values and the manager.
#include "plans/pension_plan.h"
#include "plans/plan_class_bindings.h"
#include "platform/script/script_binding.h"
#include "scripting/custom_pension_calc.h"
#include "scripting/model_binding.h"

#include <QIODevice>

namespace qarn::plans::plan_class {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;
using scripting::TCustomPensionCalc;
using scripting::TCustomPensionCalcMgr;
using scripting::TCustomPensionCalcTypes;
using scripting::TCustomPensionInflationCalc;

namespace {
// What a manager a script made asks of its plan. The script may keep the manager longer than the
// plan, so the plan is watched: once it is gone the manager has no name or number to report.
class WatchedPlanInfo : public scripting::TCustomCalcPlanInfo {
public:
    explicit WatchedPlanInfo(TPensionPlan* aPlan) : plan_(aPlan) {}
    QString PlanName() const override { return plan_ ? plan_->PlanName : QString(); }
    int PlanID() const override { return plan_ ? plan_->PlanID : 0; }

private:
    script::HostWatch<TPensionPlan> plan_;
};

// TCustomPensionCalcMgr.Create(aPlan): the manager is the script's, not the plan's (the plan keeps
// its own); the script frees it, or the engine does when it ends.
void createCalcMgr(TatVirtualMachine& vm)
{
    auto* plan = vm.Scripter().ObjectArg<TPensionPlan>(vm.GetInputArg(0));
    auto* mgr = new TCustomPensionCalcMgr(std::make_unique<WatchedPlanInfo>(plan));
    vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(mgr, vm.CurrentClass(), true));
}
} // namespace

void BindCustomCalcs(TatPascalScripter& s)
{
    using C = TCustomPensionCalc;
    TatClass& calc = *s.FindClass("TCustomPensionCalc");
    mb::Destroy(calc);
    Method<&C::PrepareScript>(calc, "PrepareScript");
    Method<&C::ScriptContains>(calc, "ScriptContains", "aSearchStr: string");
    Property<&C::Name>(calc, "Name");
    Property<&C::Active, &C::Active>(calc, "Active");
    Property<&C::CalcType>(calc, "CalcType");
    mb::Get<C>(calc, "ScriptLineAdjs", [](C* c) { return &c->ScriptLineAdjs(); });

    using I = TCustomPensionInflationCalc;
    TatClass& inflation = *s.FindClass("TCustomPensionInflationCalc");
    Property<&I::Age, &I::Age>(inflation, "Age");
    Property<&I::Years, &I::Years>(inflation, "Years");
    Property<&I::Date, &I::Date, Policy<AsDate>>(inflation, "Date");
    Property<&I::InitialValue, &I::InitialValue>(inflation, "InitialValue");
    Property<&I::PreviousValue, &I::PreviousValue>(inflation, "PreviousValue");
    Property<&I::COLARate, &I::COLARate>(inflation, "COLARate");
    Property<&I::CalendarYear, &I::CalendarYear>(inflation, "CalendarYear");
    Property<&I::COLAEventCount, &I::COLAEventCount>(inflation, "COLAEventCount");
    Property<&I::Value, &I::Value>(inflation, "Value");

    using M = TCustomPensionCalcMgr;
    TatClass& mgr = *s.FindClass("TCustomPensionCalcMgr");
    mgr.DefineMethod(QStringLiteral("Create"), 1, TatTypeKind::tkClass, &mgr, &createCalcMgr, true, 0,
                     QStringLiteral("aPlan: TPensionPlan"));
    mb::Destroy(mgr);
    mb::AssignFrom<M>(mgr, "aCalcMgr: TCustomPensionCalcMgr");
    Method<&M::Clear>(mgr, "Clear");
    Method<&M::RunScript>(mgr, "RunScript", "aCPC: TCustomPensionCalc");
    Method<&M::ByType>(mgr, "ByType", "aCalcType: TCustomPensionCalcTypes; aMustBeActive: boolean");
    // The script text comes from the stream as it stands.
    mb::Meth<M>(mgr, "AddCalc", "aCalcType: TCustomPensionCalcTypes; aActive: boolean; aTMSStream: TStream",
                [](M* m, int aCalcType, bool aActive, QIODevice* aStream) {
                    QString source;
                    if (aStream) {
                        const qint64 at = aStream->pos();
                        aStream->seek(0);
                        source = QString::fromUtf8(aStream->readAll());
                        aStream->seek(at);
                    }
                    return m->AddCalc(aCalcType, aActive, source);
                });
    Method<&M::EnableAll>(mgr, "EnableAll");
    mb::Meth<M>(mgr, "AddObjectToScript", "aName: String; aObj: TObject",
                [](M* m, QString aName, Value aObj) { m->AddObjectToScript(aName, aObj); });
    Property<&M::Calculating>(mgr, "Calculating");
    Property<&M::RunningScript>(mgr, "RunningScript");
    Property<&M::Active>(mgr, "Active");
    TatProperty& items = Property<&M::Items>(mgr, "Items");
    Default(mgr, items);
    Property<&M::ByIndex>(mgr, "ByIndex");
    mb::Get<M>(mgr, "LookupTables", [](M* m) { return &m->LookupTables(); });
    Property<&M::HasCustomCalcs>(mgr, "HasCustomCalcs");
    Property<&M::Count>(mgr, "Count");
    Property<&M::HasRetirementScripting>(mgr, "HasRetirementScripting");
}

} // namespace qarn::plans::plan_class
