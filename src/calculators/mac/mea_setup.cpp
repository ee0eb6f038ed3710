// The MAC calculator's report choice.
#include "calculators/mac/mea_setup.h"

#include "settings/config_registry.h"

namespace qarn::calculators::mac {

void TMEASetup::LoadSettings(core::MemIni& aINIFile)
{
    TBaseConfig::LoadSettings(aINIFile);
    IncludeSignatureBlocks = aINIFile.ReadBool(QStringLiteral("MEA"), QStringLiteral("IncludeSignatureBlock"), true);
}

void TMEASetup::SaveSettings(core::MemIni& aINIFile)
{
    TBaseConfig::SaveSettings(aINIFile);
    aINIFile.WriteBool(QStringLiteral("MEA"), QStringLiteral("IncludeSignatureBlock"), IncludeSignatureBlocks);
}

void RegisterMEASettings() { settings::RegisterSetupClass(QString::fromLatin1(TMEASetup::kName), TMEASetup::ClassInfo()); }

TMEASetup& MEASetup()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<TMEASetup>(QString::fromLatin1(TMEASetup::kName)))
            return *setup;
    static TMEASetup fallback;
    return fallback;
}

} // namespace qarn::calculators::mac
