// The script libraries of the plan model: PensionFunctions (the plan catalogue and its
// functions), PensionPlanClass (plans and their parts), PensionPlanEEContrib and
// RetireEEContribYOSIncomeTier (employee contributions and their tiers), DCPlanTypes (fund types
// and limits).
#pragma once

#include "platform/script/script_library.h"

#include <QString>

namespace qarn::plans {

class TatPensionFunctionsLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PensionFunctions"); }
    void Init() override;
};

// Enters the plan model's libraries into the start-up list (explicit load) once; every plan
// does it when made, so a plan's script engines always find them.
void RegisterPlanScriptLibraries();

} // namespace qarn::plans

namespace qarn::plans {

class TatPensionPlanClassLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PensionPlanClass"); }
    void Init() override;
};

class TatPensionPlanEEContribLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("PensionPlanEEContrib"); }
    void Init() override;
};

// DCPlanTypes: the defined-contribution fund types and limits.
class TatDCPlanTypesLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("DCPlanTypes"); }
    void Init() override;
};

class TatRetireEEContribYOSIncomeTierLibrary : public script::TatScripterLibrary {
public:
    using script::TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("RetireEEContribYOSIncomeTier"); }
    void Init() override;
};

} // namespace qarn::plans
