// The RMD calculator's display choices.
#include "calculators/rmd/rmd_setup.h"

#include "settings/config_registry.h"

namespace qarn::calculators::rmd {

namespace {
const QString kSection = QStringLiteral("RMDCalc");
}

void TRMDSetup::LoadSettings(core::MemIni& aINIFile)
{
    TBaseConfig::LoadSettings(aINIFile);
    const int type = aINIFile.ReadInteger(kSection, QStringLiteral("YearType"), 0);
    YearType = type == 1 ? TRMDYearType::rytSequential : TRMDYearType::rytCalendar;
    ShowFactionalAges = aINIFile.ReadBool(kSection, QStringLiteral("ShowFractionalAges"), false);
}

void TRMDSetup::SaveSettings(core::MemIni& aINIFile)
{
    TBaseConfig::SaveSettings(aINIFile);
    aINIFile.WriteInteger(kSection, QStringLiteral("YearType"), static_cast<int>(YearType));
    aINIFile.WriteBool(kSection, QStringLiteral("ShowFractionalAges"), ShowFactionalAges);
}

void RegisterRMDSettings() { settings::RegisterSetupClass(QString::fromLatin1(TRMDSetup::kName), TRMDSetup::ClassInfo()); }

TRMDSetup& RMDSetup()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<TRMDSetup>(QString::fromLatin1(TRMDSetup::kName)))
            return *setup;
    static TRMDSetup fallback;
    return fallback;
}

} // namespace qarn::calculators::rmd
