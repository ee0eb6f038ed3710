// The PensionFunctions script library: the plan catalogue (plan lookup, state names, lookup
// tables in INI form), the federal-plan functions and the income-caption constants.
#include "core/mem_ini.h"
#include "plans/pension_plan_data.h"
#include "plans/plan_script_libraries.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/mem_ini_binding.h"
#include "scripting/model_binding.h"

namespace qarn::plans {

using namespace qarn::script;
using namespace qarn::script::bind;
namespace mb = qarn::scripting::mb;
using scripting::TCustomCalcLookupTable;
using scripting::TCustomCalcLookupTables;

using mb::need;

namespace {

template <class Table, auto F> void tableMethod(TatClass& cls, const char* name, const char* argText)
{
    cls.DefineMethod(
        QLatin1String(name), 3, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            core::MemIni& ini = scripting::MemIniArg(vm, 0);
            const QString section = vm.GetInputArg(1).toString();
            Table& table = need(vm.Scripter().ObjectArg<Table>(vm.GetInputArg(2)));
            F(ini, section, table);
        },
        true, 0, QLatin1String(argText));
}

} // namespace

void TatPensionFunctionsLibrary::Init()
{
    auto& s = Scripter();
    using Data = TPensionPlanData;
    scripting::DefineMemIniClass(s);
    s.DefineClass<TCustomCalcLookupTable>("TCustomCalcLookupTable");
    s.DefineClass<TCustomCalcLookupTables>("TCustomCalcLookupTables");
    s.DefineClass<TPensionPlan>("TPensionPlan");
    TatClass& data = s.DefineClass<Data>("TPensionPlanData");

    Constructor<Data>(data);
    mb::Destroy(data);
    // Registered with their argument texts; what they should give scripts is not settled, so
    // they read nothing and give nothing.
    data.DefineMethod(
        "GetEmployeePercent", 5, TatTypeKind::tkVariant, nullptr, [](TatVirtualMachine&) {}, false, 0,
        "aPlanID: integer; aSalary: double; aDOE: TDate; aCurrDate: TDate; aEmploymentAge: double");
    data.DefineMethod(
        "CreatePlanWithData", 2, TatTypeKind::tkClass, s.ClassOfType(std::type_index(typeid(TPensionPlan))),
        [](TatVirtualMachine& vm) {
            auto* self = mb::self<Data>(vm);
            const int id = Conv<int>::from(vm, vm.GetInputArg(0));
            core::MemIni& ini = scripting::MemIniArg(vm, 1);
            vm.ReturnOutputArg(mb::Owned(vm.Scripter(), self->CreatePlanWithData(id, ini)));
        },
        false, 0, "aPlanID: integer; aSourceIF: TMemINIFile");
    mb::ClassMeth(data, "GetStateName", "aID: integer", [](int aID) { return Data::GetStateName(aID); });
    tableMethod<TCustomCalcLookupTable, &Data::LoadLookupTable>(data, "LoadLookupTable",
                                                                "aIF: TMemINIFile; aSection: string; aTable: TCustomCalcLookupTable");
    tableMethod<TCustomCalcLookupTables, &Data::LoadLookupTables>(data, "LoadLookupTables",
                                                                  "aIF: TMemINIFile; aSection: string; aTables: TCustomCalcLookupTables");
    tableMethod<TCustomCalcLookupTable, &Data::SaveLookupTable>(data, "SaveLookupTable",
                                                                "aIF: TMemINIFile; aSection: string; aTable: TCustomCalcLookupTable");
    tableMethod<TCustomCalcLookupTables, &Data::SaveLookupTables>(data, "SaveLookupTables",
                                                                  "aIF: TMemINIFile; aSection: string; aTables: TCustomCalcLookupTables");
    data.DefineProp(
        "EmployeeContrib", TatTypeKind::tkVariant, [](TatVirtualMachine&) {}, nullptr, nullptr, false, 6);
    mb::Get<Data>(data, "PlanType", [](Data* d, int aPlanID) { return d->GetPensionPlanType(aPlanID); });

    const QString lib = LibraryName();
    TatClass& own = s.LibraryClass(lib);
    mb::ClassMeth(own, "GetLifeExpectMethodDescrip", "aLifeExpectMethod: TLifeExpectMethod; aOffset: double",
                  [](TLifeExpectMethod m, double aOffset) { return GetLifeExpectMethodDescrip(m, aOffset); });
    mb::ClassMeth(own, "PensionPlanData", {}, [] { return &PensionPlanData(); });
    mb::ClassMeth(own, "GetIsFederalPlan", "aPlanID: integer", [](int aPlanID) { return GetIsFederalPlan(aPlanID); });
    mb::ClassMeth(own, "GetIsCSRSOffset", "aPlanID: integer", [](int aPlanID) { return GetIsCSRSOffset(aPlanID); });
    mb::ClassMeth(own, "GetFERTransferDateValid", "aDate: TDateTime", [](core::DateTime aDate) { return GetFERTransferDateValid(aDate); });
    mb::ClassMeth<Policy<AsDate>>(own, "GetPensionPlanDOEWarningMsg", "aPlan: TPensionPlan; aDOE: TDate",
                                  [](TPensionPlan* aPlan, core::DateTime aDOE) { return GetPensionPlanDOEWarningMsg(aPlan, aDOE); });
    own.AddConstant("ritNeed", Value(0));
    own.AddConstant("ritSource", Value(1));
}

} // namespace qarn::plans
