// The RMD calculator's display choices, kept in the agent's settings under "RMDCalc".
#pragma once

#include "core/mem_ini.h"
#include "settings/base_config.h"

namespace qarn::calculators::rmd {

enum class TRMDYearType { rytCalendar, rytSequential };

class TRMDSetup : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TRMDSetup)
    static constexpr const char* kName = "RMD";
    explicit TRMDSetup(core::MemIni* aIF = nullptr) : TBaseConfig(aIF) {}
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    TRMDYearType YearType = TRMDYearType::rytCalendar;
    bool ShowFactionalAges = false;
};

// Registers the settings class under "RMD" (once, at start-up).
void RegisterRMDSettings();
// The program's "RMD" settings; a private default object when the registry cannot give one.
TRMDSetup& RMDSetup();

} // namespace qarn::calculators::rmd
