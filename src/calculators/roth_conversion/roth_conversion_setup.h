// The Roth conversion calculator's presentation choices, kept in the agent's settings under
// "RothConversion" and (the two picture choices) under "RothConversoin".
#pragma once

#include "core/mem_ini.h"
#include "settings/base_config.h"

namespace qarn::calculators::roth_conversion {

class TSetupRothConversion : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TSetupRothConversion)
    static constexpr const char* kName = "RothConversion";
    explicit TSetupRothConversion(core::MemIni* aIF = nullptr) : TBaseConfig(aIF) {}
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    bool ShowConvertBonus = false;
    bool ShowTaxesPaidBy = false;
    bool AllowFedAGITaxation = true;
    bool StoryBoardUseMoneyBagIcon = true;
    // Only while the program runs: the calculation view sets it, the report reads it.
    bool GridShowMonthlyValues = false;
};

// Registers the settings class under "RothConversion" (once, at start-up).
void RegisterRothConversionSettings();
// The program's "RothConversion" settings; a private default object when the registry cannot give one.
TSetupRothConversion& RothConversionSetup();

} // namespace qarn::calculators::roth_conversion
