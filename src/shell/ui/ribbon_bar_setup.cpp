#include "shell/ui/ribbon_bar_setup.h"

#include "settings/config_registry.h"

namespace qarn::shell {
namespace {

const QString kSection = QStringLiteral("ProgramToolbar");
const QString kVisibleSection = QStringLiteral("ProgramToolbarVisible");

} // namespace

TRibbonBarSetup::TRibbonBarSetup(core::MemIni* aIF) : TBaseConfig(aIF)
{
    for (auto cls : clients::CalculateFormClassList())
        if (cls->CalcGroup == clients::TQARNCalculatorGroup::tcgIndividual)
            FToolOrderList.Add(cls);
}

bool TRibbonBarSetup::GetVisibleOnRibbon(clients::TCalculateFormClass cls) const
{
    if (!FCustomizePrograms)
        return cls->ClassVisibleOnRibbon();
    return FVisibleOnRibbon.value(cls->ClassName.toLower(), cls->ClassVisibleOnRibbon());
}

void TRibbonBarSetup::SetVisibleOnRibbon(clients::TCalculateFormClass cls, bool visible)
{
    FVisibleOnRibbon.insert(cls->ClassName.toLower(), visible);
}

void TRibbonBarSetup::LoadSettings(core::MemIni& ini)
{
    TBaseConfig::LoadSettings(ini);
    FCustomizePrograms = ini.ReadBool(kSection, QStringLiteral("CustomOrder"), false);
    const int count = ini.ReadInteger(kSection, QStringLiteral("Count"), 0);
    int next = 0;
    for (int j = 0; j < count; ++j) {
        const QString name = ini.ReadString(kSection, QStringLiteral("Program_%1").arg(j), QString());
        const int at = FToolOrderList.IndexOfClassName(name);
        if (at < 0)
            continue;
        auto cls = FToolOrderList[at];
        if (ini.ValueExists(kVisibleSection, cls->ClassName))
            SetVisibleOnRibbon(cls, ini.ReadBool(kVisibleSection, cls->ClassName, cls->ClassVisibleOnRibbon()));
        if (at >= next) {
            FToolOrderList.Move(at, next);
            ++next;
        }
    }
}

void TRibbonBarSetup::SaveSettings(core::MemIni& ini)
{
    TBaseConfig::SaveSettings(ini);
    ini.EraseSection(kSection);
    ini.WriteBool(kSection, QStringLiteral("CustomOrder"), FCustomizePrograms);
    ini.WriteInteger(kSection, QStringLiteral("Count"), FToolOrderList.Count());
    ini.EraseSection(kVisibleSection);
    for (int i = 0; i < FToolOrderList.Count(); ++i) {
        auto cls = FToolOrderList[i];
        ini.WriteString(kSection, QStringLiteral("Program_%1").arg(i), cls->ClassName);
        const bool visible = GetVisibleOnRibbon(cls);
        if (visible != cls->ClassVisibleOnRibbon())
            ini.WriteBool(kVisibleSection, cls->ClassName, visible);
    }
}

void RegisterRibbonBarSettings()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    settings::RegisterSetupClass(QStringLiteral("Ribbonbar"), TRibbonBarSetup::ClassInfo());
}

} // namespace qarn::shell
