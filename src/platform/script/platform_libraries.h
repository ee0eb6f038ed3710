// The platform's run-time libraries for scripts: System, SysUtils, DateUtils, Math, StrUtils,
// Controls, and the empty Types, Windows and Messages that older scripts name in `uses`.
// None of them reaches files, processes, the network or the registry.
#pragma once

#include "platform/script/script_library.h"

namespace qarn::script {

#define QARN_SCRIPT_LIBRARY(Cls, Name)                                                                                                     \
    class Cls : public TatScripterLibrary {                                                                                                \
    public:                                                                                                                                \
        using TatScripterLibrary::TatScripterLibrary;                                                                                      \
        static QString LibraryName() { return QStringLiteral(Name); }                                                                      \
        void Init() override;                                                                                                              \
    }

QARN_SCRIPT_LIBRARY(TatSystemLibrary, "System");
QARN_SCRIPT_LIBRARY(TatSysUtilsLibrary, "SysUtils");
QARN_SCRIPT_LIBRARY(TatDateUtilsLibrary, "DateUtils");
QARN_SCRIPT_LIBRARY(TatMathLibrary, "Math");
QARN_SCRIPT_LIBRARY(TatStrUtilsLibrary, "StrUtils");
QARN_SCRIPT_LIBRARY(TatControlsLibrary, "Controls");
QARN_SCRIPT_LIBRARY(TatTypesLibrary, "Types");
QARN_SCRIPT_LIBRARY(TatWindowsLibrary, "Windows");
QARN_SCRIPT_LIBRARY(TatMessagesLibrary, "Messages");

// Enters the platform libraries into the start-up list: System without explicit load (every
// engine has it), the others with explicit load.
void RegisterPlatformLibraries();

} // namespace qarn::script
