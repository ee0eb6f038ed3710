#include "settings/appearance_settings.h"

#include "platform/registry/registry.h"

namespace qarn::settings {

namespace {
const QString kAppearanceKey = platform::kProgramRegistryKey + QStringLiteral("\\Appearance");
}

TQARNUISettings::TQARNUISettings() { Load(); }

TQARNUISettings::~TQARNUISettings()
{
    try {
        Save();
    } catch (...) {
        // At program end there is no one left to tell; the previous look stays stored.
    }
}

void TQARNUISettings::Load()
{
    SkinName = DefaultSkinName();
    PaletteName.clear();
    RibbonBarStyle = TRibbonBarStyle::rs2019;
    ShowRibbonTabGroups = RibbonForm = SupportNonClientDrawing = true;
    platform::TRegistry reg(platform::RegRoot::CurrentUser, false);
    if (!reg.OpenKey(kAppearanceKey, false))
        return;
    if (reg.ValueExists(QStringLiteral("Skin")))
        reg.DeleteValue(QStringLiteral("Skin"));
    auto integer = [&](const char* name, int& out) {
        if (reg.GetDataType(QString::fromLatin1(name)) == platform::RegDataType::rdInteger) {
            out = reg.ReadInteger(QString::fromLatin1(name));
            return true;
        }
        return false;
    };
    SkinName = reg.ReadStringDef(QStringLiteral("SkinName"), SkinName);
    PaletteName = reg.ReadStringDef(QStringLiteral("PaletteName"), PaletteName);
    int v = 0;
    if (integer("RibbonStyle", v) && v >= 0 && v <= 6)
        RibbonBarStyle = static_cast<TRibbonBarStyle>(v);
    if (integer("RibbonForm", v))
        RibbonForm = v != 0;
    if (integer("RibbonTabGroups", v))
        ShowRibbonTabGroups = v != 0;
    if (integer("RibbonSupportsNonClientDrawing", v))
        SupportNonClientDrawing = v != 0;
}

void TQARNUISettings::Save() const
{
    platform::TRegistry reg(platform::RegRoot::CurrentUser, false);
    if (!reg.OpenKey(kAppearanceKey, true))
        return;
    reg.WriteString(QStringLiteral("SkinName"), SkinName);
    reg.WriteString(QStringLiteral("PaletteName"), PaletteName);
    reg.WriteInteger(QStringLiteral("RibbonStyle"), static_cast<int>(RibbonBarStyle));
    reg.WriteBool(QStringLiteral("RibbonForm"), RibbonForm);
    reg.WriteBool(QStringLiteral("RibbonTabGroups"), ShowRibbonTabGroups);
    reg.WriteBool(QStringLiteral("RibbonSupportsNonClientDrawing"), SupportNonClientDrawing);
}

TQARNUISettings& QARNUISettings()
{
    static TQARNUISettings settings;
    return settings;
}

void TShowDialogs::LoadSettings(core::MemIni& aINIFile)
{
    ShortDateFormat = aINIFile.ReadBool(QStringLiteral("Diaglos"), QStringLiteral("ShortDateFormat"), true);
}

void TShowDialogs::SaveSettings(core::MemIni& aINIFile)
{
    aINIFile.WriteBool(QStringLiteral("Diaglos"), QStringLiteral("ShortDateFormat"), ShortDateFormat);
}

} // namespace qarn::settings
