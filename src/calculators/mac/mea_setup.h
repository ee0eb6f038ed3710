// The MAC calculator's report choice, kept in the agent's settings under "MEA": whether the
// reports carry signature blocks.
#pragma once

#include "core/mem_ini.h"
#include "settings/base_config.h"

namespace qarn::calculators::mac {

class TMEASetup : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TMEASetup)
    static constexpr const char* kName = "MEASetup";
    explicit TMEASetup(core::MemIni* aIF = nullptr) : TBaseConfig(aIF) {}
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    bool IncludeSignatureBlocks = true;
};

// Registers the settings class under "MEASetup" (once, at start-up).
void RegisterMEASettings();
// The program's "MEASetup" settings; a private default object when the registry cannot give one.
TMEASetup& MEASetup();

} // namespace qarn::calculators::mac
