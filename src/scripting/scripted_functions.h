// The ScriptedFunctions library: the program's global script functions (30/360 date and age
// arithmetic, rounding and number texts, wage base and compensation limits, log messages).
#pragma once

#include "platform/script/script_library.h"

#include <QString>

#include <functional>

namespace qarn::scripting {

class TatScriptedFunctionsLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("ScriptedFunctions"); }
    void Init() override;
};

void RegisterScriptedFunctionsLibrary();

// The script log window's two callbacks; empty when no window exists.
using TScriptLogCallback = std::function<void(const QString& aMsg)>;
void SetPensionLogCallback(TScriptLogCallback callback);
void SetTaxLogCallback(TScriptLogCallback callback);
bool HasPensionLogCallback();
bool HasTaxLogCallback();

// What the script functions send (also callable from the program).
void ScriptDebugMessage(const QString& aMsg);
void ScriptTaxDebugMessage(const QString& aMsg, const QString& aText);
void ScriptInsDebugMessage(const QString& aMsg);
QString GetNumberName(int aNumber);

} // namespace qarn::scripting
