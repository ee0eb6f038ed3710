// Start-up registration of the plan model's script libraries.
#include "plans/plan_script_libraries.h"

#include "scripting/tms_scripted_units.h"

namespace qarn::plans {

using namespace qarn::script;

void RegisterPlanScriptLibraries()
{
    static const bool done = [] {
        scripting::RegisterScriptLibraries();
        auto& list = TatLibraryList::Instance();
        list.Register(LibraryClassOf<TatPensionFunctionsLibrary>());
        list.Register(LibraryClassOf<TatPensionPlanClassLibrary>());
        list.Register(LibraryClassOf<TatPensionPlanEEContribLibrary>());
        list.Register(LibraryClassOf<TatRetireEEContribYOSIncomeTierLibrary>());
        list.Register(LibraryClassOf<TatDCPlanTypesLibrary>());
        return true;
    }();
    (void)done;
}

} // namespace qarn::plans
