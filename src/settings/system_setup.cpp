#include "settings/system_setup.h"

#include "core/startup_hooks.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/config_registry.h"

namespace qarn::settings {

namespace {
using M = IniBindings::Missing;
const QString kMain = QStringLiteral("Main");
const QString kDialogs = QStringLiteral("Dialogs");
const QString kDialogsValue = QStringLiteral("UseLatestCommonDlgs");

std::function<void()>& numLockHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void TSystemSetup::SetNumLockHandler(std::function<void()> turnOn)
{
    core::NoteStartupHook("TSystemSetup::SetNumLockHandler", bool(turnOn));
    numLockHandler() = std::move(turnOn);
}

TSystemSetup::TSystemSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    auto& b = FBindings;
    b.Bool(kMain, "StatusBar", StatusVisible, true);
    b.Bool(kMain, "CaptionsVisible", IconBarCaptions, true);
    b.Bool(kMain, "NumLocksOn", TurnNumLocksOn, false);
    b.Int(kMain, "FileNumber", FileNumber, -1);
    b.Text("Backup", "File Name", BackupFile, "c:\\QARN.zip");
    b.Bool(kMain, "PieChartsIn2D", PieChartsIn2D, true);
    b.Int(kMain, "LargeIconCount", LargeIconCount, 4);
    b.Bool(kMain, "ImportedBDEData", ImportedBDEData, false);
    b.Bool(kMain, "ShowDateInStatusBar", ShowDateInStatusBar, true);
    b.Bool(kMain, "ShowFractionalMonthsInYearDescrip", ShowFractionalMonthsInYearDescrip, false, M::KeepHeld);
    b.Bool(kMain, "ShowLaserAppFields", ShowLaserAppFields, true, M::KeepHeld);
    b.Enum(kMain, "ClientEditDisplayMode", ClientEditDisplayMode, TClientEditDisplayMode::cedmSimple, 2, TClientEditDisplayMode::cedmSimple,
           M::KeepHeld);
    b.Bool(kMain, "ShowArchivedCalculators", ShowArchivedCalculators, false);
    // The default depends on whether the agent had stored settings at all.
    b.add([this] { ShowTSPAllocMethodChange = true; },
          [this](const core::MemIni& ini) {
              const TConfig* config = Config();
              const bool def = !(config && config->FirstTimeLoadingConfig());
              ShowTSPAllocMethodChange = ini.ReadBool(kMain, "ShowTSPAllocMethodChange", def);
          },
          [this](core::MemIni& ini) { ini.WriteBool(kMain, "ShowTSPAllocMethodChange", ShowTSPAllocMethodChange); });
    b.Bool(kMain, "SetPopupMode", SetPopupMode, true);
    b.Bool(kMain, "ShowTimeInStatusBar", ShowTimeInStatusBar, true);
    b.Bool(kMain, "QuickAccessToolbar", ShowQuickAccessToolbar, true);
    b.Bool(kMain, "DimBackgroundForModals", DimBackgroundForModals, true);
    b.Bool(kMain, "AllowGenderPronouns", AllowGenderPronouns, true);
    b.Bool(kMain, "ShowSSNInNewClientDlg", ShowSSNInNewClientDlg, false);
    b.Bool(kMain, "DisableDateEditorAnnimation", DisableDateEditorAnnimation, false);
    b.Bool(kMain, "HideProgTabs", HideProgTabs, false);
    b.Bool(kMain, "MinProgHeaders", MinProgHeaders, false);
    b.SetDefaults();
}

void TSystemSetup::LoadSettings(core::MemIni& aINIFile)
{
    // Read only, upper-cased as stored by the older program; never written back.
    BDEDataPath = aINIFile.ReadString(kMain, "Data Path", BDEDataPath).toUpper();
    FBindings.Load(aINIFile);
    aINIFile.EraseSection("BackupDirs");
    if (TurnNumLocksOn && numLockHandler())
        numLockHandler()();
    FUseLatestCommonDialogs = true;
    try {
        auto reg = OpenUserRegistry();
        if (reg->ValueExists(kDialogs, kDialogsValue))
            FUseLatestCommonDialogs = reg->ReadInteger(kDialogs, kDialogsValue, 1) != 0;
    } catch (const std::exception&) {
        FUseLatestCommonDialogs = true;
    }
}

void TSystemSetup::SaveSettings(core::MemIni& aINIFile)
{
    FBindings.Save(aINIFile);
    aINIFile.EraseSection("BackupDirs");
}

void TSystemSetup::writeDialogsValue(bool value)
{
    try {
        auto reg = OpenUserRegistry();
        reg->RegIniFile().OpenKey(kDialogs, true);
        reg->RegIniFile().WriteInteger(kDialogsValue, value ? 1 : 0);
    } catch (const std::exception&) {
        // A registry that cannot be written leaves the stored value as it was.
    }
}

void TSystemSetup::SetUseLatestCommonDialogs(bool value)
{
    if (value == FUseLatestCommonDialogs)
        return;
    FUseLatestCommonDialogs = value;
    writeDialogsValue(value);
}

bool TSystemSetup::BeforeShowCmnDlg()
{
    if (FUseLatestCommonDialogs)
        writeDialogsValue(false);
    return FUseLatestCommonDialogs;
}

void TSystemSetup::AfterShowCmnDlg() { writeDialogsValue(FUseLatestCommonDialogs); }

TIntCalcSetup::TIntCalcSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    const QString s = QStringLiteral("InterestCalc");
    FBindings.Bool(s, "ChartSeries1Area", ChartSeries1Area, false);
    FBindings.Bool(s, "ChartSeries2Area", ChartSeries2Area, false);
    FBindings.Bool(s, "UseDates", UseDates, false);
    FBindings.Bool(s, "IncludeTaxRate", IncludeTaxRate, false);
    FBindings.Int(s, "GridDisplayType", GridDisplayType, 0);
}

} // namespace qarn::settings
