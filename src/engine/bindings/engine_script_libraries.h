// The script libraries of the projection engine: each is known to scripts by the name of the
// engine unit it publishes. RegisterEngineScriptLibraries enters them into the start-up list
// (replacing the placeholders of their names), so plan and prompt engines made afterwards get them.
#pragma once

#include "platform/script/script_library.h"

#include <QString>

namespace qarn::engine::bindings {

void RegisterEngineScriptLibraries();

#define QARN_ENGINE_LIBRARY(Class, Name)                                                                                                   \
    class Class : public script::TatScripterLibrary {                                                                                      \
    public:                                                                                                                                \
        using script::TatScripterLibrary::TatScripterLibrary;                                                                              \
        static QString LibraryName() { return QStringLiteral(Name); }                                                                      \
        void Init() override;                                                                                                              \
    };

QARN_ENGINE_LIBRARY(TatRetireBaseClassLibrary, "RetireBaseClass")
QARN_ENGINE_LIBRARY(TatRetireSettingsClassLibrary, "RetireSettingsClass")
QARN_ENGINE_LIBRARY(TatRetirePersonLibrary, "RetirePerson")
QARN_ENGINE_LIBRARY(TatRetireActSocialSecurityLibrary, "RetireActSocialSecurity")
QARN_ENGINE_LIBRARY(TatSocialSecurityTypesLibrary, "SocialSecurityTypes")
QARN_ENGINE_LIBRARY(TatRetireCalcClassLibrary, "RetireCalcClass")
QARN_ENGINE_LIBRARY(TatPensionAccountClassLibrary, "PensionAccountClass")
QARN_ENGINE_LIBRARY(TatRetireBaseAccumLibrary, "RetireBaseAccum")
QARN_ENGINE_LIBRARY(TatRetireCashValueCalcLibrary, "RetireCashValueCalc")
QARN_ENGINE_LIBRARY(TatRetireAccumDBCashActLibrary, "RetireAccumDBCashAct")

#undef QARN_ENGINE_LIBRARY

} // namespace qarn::engine::bindings
