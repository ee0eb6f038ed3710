// The Roth conversion calculator's presentation choices.
#include "calculators/roth_conversion/roth_conversion_setup.h"

#include "settings/config_registry.h"

namespace qarn::calculators::roth_conversion {

namespace {
const QString kSection = QStringLiteral("RothConversion");
// The picture choices have always been kept under this spelling; stored settings rely on it.
const QString kPictureSection = QStringLiteral("RothConversoin");
} // namespace

void TSetupRothConversion::LoadSettings(core::MemIni& aINIFile)
{
    TBaseConfig::LoadSettings(aINIFile);
    ShowConvertBonus = aINIFile.ReadBool(kSection, QStringLiteral("ShowConvertBonus"), false);
    ShowTaxesPaidBy = aINIFile.ReadBool(kSection, QStringLiteral("ShowTaxesPaidBy"), false);
    AllowFedAGITaxation = aINIFile.ReadBool(kPictureSection, QStringLiteral("AllowFedAGITaxation"), true);
    StoryBoardUseMoneyBagIcon = aINIFile.ReadBool(kPictureSection, QStringLiteral("StoryBoardUseMoneyBagIcon"), true);
}

void TSetupRothConversion::SaveSettings(core::MemIni& aINIFile)
{
    TBaseConfig::SaveSettings(aINIFile);
    aINIFile.WriteBool(kSection, QStringLiteral("ShowConvertBonus"), ShowConvertBonus);
    aINIFile.WriteBool(kSection, QStringLiteral("ShowTaxesPaidBy"), ShowTaxesPaidBy);
    aINIFile.WriteBool(kPictureSection, QStringLiteral("AllowFedAGITaxation"), AllowFedAGITaxation);
    aINIFile.WriteBool(kPictureSection, QStringLiteral("StoryBoardUseMoneyBagIcon"), StoryBoardUseMoneyBagIcon);
}

void RegisterRothConversionSettings()
{
    settings::RegisterSetupClass(QString::fromLatin1(TSetupRothConversion::kName), TSetupRothConversion::ClassInfo());
}

TSetupRothConversion& RothConversionSetup()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<TSetupRothConversion>(QString::fromLatin1(TSetupRothConversion::kName)))
            return *setup;
    static TSetupRothConversion fallback;
    return fallback;
}

} // namespace qarn::calculators::roth_conversion
