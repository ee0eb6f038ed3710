// The CustomCalcVariables script library: a plan's named variables and their list.
#include "scripting/custom_calc_libraries.h"
#include "scripting/model_binding.h"
#include "scripting/variant_values.h"

namespace qarn::scripting {

using namespace qarn::script;
using namespace qarn::script::bind;

void TatCustomCalcVariablesLibrary::Init()
{
    auto& s = Scripter();
    using Var = TVariantValue;
    using Vars = TVariantValues;
    TatClass& var = s.DefineClass<Var>("TVariantValue");
    TatClass& vars = s.DefineClass<Vars>("TVariantValues");
    s.LibraryClass(LibraryName());

    Constructor<Var, QString, core::Variant>(var, "aName: String; aValue: Variant");
    Property<&Var::Name>(var, "Name");
    Property<&Var::Value, &Var::Value>(var, "Value");

    mb::AssignFrom<Vars>(vars, "aItem: TVariantValues");
    Method<&Vars::AddVariable>(vars, "AddVariable", "aName: String; aValue: variant");
    Method<&Vars::Add>(vars, "Add", "aName: String; aValue: variant");
    Property<&Vars::GetVariable, &Vars::SetVariable>(vars, "Variable");
    Property<&Vars::GetByName>(vars, "ByName");
    Property<&Vars::GetExists>(vars, "Exists");
}

} // namespace qarn::scripting
