// The platform libraries' start-up registration and the libraries without routines of their own;
// the others have a file each (library_system.cpp, library_sysutils.cpp, ...).
#include "platform/script/platform_libraries.h"

namespace qarn::script {

void TatTypesLibrary::Init() {}
void TatWindowsLibrary::Init() {}
void TatMessagesLibrary::Init() {}

void RegisterPlatformLibraries()
{
    auto& list = TatLibraryList::Instance();
    list.Register(LibraryClassOf<TatSystemLibrary>(), false);
    list.Register(LibraryClassOf<TatTypesLibrary>());
    list.Register(LibraryClassOf<TatWindowsLibrary>());
    list.Register(LibraryClassOf<TatSysUtilsLibrary>());
    list.Register(LibraryClassOf<TatDateUtilsLibrary>());
    list.Register(LibraryClassOf<TatMessagesLibrary>());
    list.Register(LibraryClassOf<TatControlsLibrary>());
    list.Register(LibraryClassOf<TatMathLibrary>());
    list.Register(LibraryClassOf<TatStrUtilsLibrary>());
}

} // namespace qarn::script
