// Start-up registration of the engine's script libraries.
#include "engine/bindings/engine_script_libraries.h"

#include "scripting/tms_scripted_units.h"

namespace qarn::engine::bindings {

void RegisterEngineScriptLibraries()
{
    static const bool done = [] {
        scripting::RegisterScriptLibraries();
        auto& list = script::TatLibraryList::Instance();
        list.Register(script::LibraryClassOf<TatRetireBaseClassLibrary>());
        list.Register(script::LibraryClassOf<TatRetireCalcClassLibrary>());
        list.Register(script::LibraryClassOf<TatPensionAccountClassLibrary>());
        list.Register(script::LibraryClassOf<TatRetirePersonLibrary>());
        list.Register(script::LibraryClassOf<TatRetireActSocialSecurityLibrary>());
        list.Register(script::LibraryClassOf<TatSocialSecurityTypesLibrary>());
        list.Register(script::LibraryClassOf<TatRetireSettingsClassLibrary>());
        list.Register(script::LibraryClassOf<TatRetireBaseAccumLibrary>());
        list.Register(script::LibraryClassOf<TatRetireCashValueCalcLibrary>());
        list.Register(script::LibraryClassOf<TatRetireAccumDBCashActLibrary>());
        return true;
    }();
    (void)done;
}

} // namespace qarn::engine::bindings
