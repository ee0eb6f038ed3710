// The script libraries of the custom prompt units: PromptCustomDefine (the definitions of a
// prompt form) and PromptCustomValues (a client's answers and the links to editor controls).
#pragma once

#include "platform/script/script_library.h"

#include <QString>

namespace qarn::scripting {

class TatPromptCustomDefineLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PromptCustomDefine"); }
    void Init() override;
};

class TatPromptCustomValuesLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PromptCustomValues"); }
    void Init() override;
};

// Enters both libraries into the start-up list (explicit load).
void RegisterPromptCustomLibraries();

} // namespace qarn::scripting
