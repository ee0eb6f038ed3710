// Every registered settings class round-trips through its INI text, and the program-wide,
// report, tools, agent and employer settings follow their stored-value rules.
#include "core/colour_blend.h"
#include "core/program_folders.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/agent_setup.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/register_settings_classes.h"
#include "settings/reports_setup.h"
#include "settings/social_security_setup.h"
#include "settings/system_setup.h"
#include "settings/tools_setup.h"
#include "support/settings_fixture.h"

#include <QDir>
#include <QFile>

using namespace qarn;
using namespace qarn::settings;
using core::MemIni;

namespace {

class SettingsClassesTest : public test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        registerSettingsClasses();
    }
};

TEST_F(SettingsClassesTest, EveryClassRoundTripsItsDefaultsAndItsValues)
{
    TConfig config;
    ASSERT_GE(config.Configs().Count(), 8);
    for (int i = 0; i < config.Configs().Count(); ++i) {
        const TBaseConfigClass& cls = config.Configs().Items(i).ConfigClass();
        if (cls.className.startsWith("TSample") || cls.className.startsWith("TOther"))
            continue;
        SCOPED_TRACE(cls.className.toStdString());
        auto first = cls.create(nullptr);
        MemIni start;
        first->LoadSettings(start);
        MemIni saved;
        first->SaveSettings(saved);
        auto second = cls.create(nullptr);
        MemIni copy = saved;
        second->LoadSettings(copy);
        MemIni again;
        second->SaveSettings(again);
        EXPECT_EQ(again.GetText().toStdString(), saved.GetText().toStdString());
        // Loading an empty text gives the same as the defaults (the chart colours read other
        // defaults from an empty text than a new object holds).
        if (cls.className == "TGapChartConfig")
            continue;
        auto third = cls.create(nullptr);
        MemIni fromCreation;
        third->SaveSettings(fromCreation);
        EXPECT_EQ(fromCreation.GetText().toStdString(), saved.GetText().toStdString());
    }
}

TEST_F(SettingsClassesTest, OrdinalsOutOfRangeFallBack)
{
    MemIni ini;
    ini.WriteInteger("Reports", "CoverPageLayout", 5);
    ini.WriteInteger("Reports", "PreviewTime", 9);
    ini.WriteInteger("Main", "ClientEditDisplayMode", 2);
    TReportsSetup reports(nullptr);
    reports.LoadSettings(ini);
    EXPECT_EQ(reports.CoverPageLayout, TReportCoverPageLayout::rcplAuto);
    EXPECT_EQ(reports.PreviewTime, TReportPreviewTime::rptFast);
    TSystemSetup system(nullptr);
    system.LoadSettings(ini);
    EXPECT_EQ(system.ClientEditDisplayMode, TClientEditDisplayMode::cedmSimple);
}

TEST_F(SettingsClassesTest, OlderReportKeysAreConvertedOnce)
{
    MemIni ini;
    ini.WriteBool("Reports", "OpenPDF", true);
    ini.WriteInteger("Reports", "ConfigCount", 1);
    ini.WriteString("ReportConfig0", "Name", "Gap");
    ini.WriteString("ReportConfig0", "ReportsChecked", "12,15");
    ini.WriteBool("Reports", "UseDefaultPageDisclaimer", false);
    ini.WriteBinaryStream("Reports", "DisclaimerPageText", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 First line\\par Second \\'e9 line}");
    TReportsSetup reports(nullptr);
    reports.LoadSettings(ini);
    EXPECT_EQ(reports.AfterCreatePDFAction, TAfterCreatePDFAction::acpaOpenFile);
    EXPECT_FALSE(ini.ValueExists("Reports", "OpenPDF"));
    EXPECT_FALSE(ini.ValueExists("Reports", "ConfigCount"));
    ASSERT_EQ(reports.DefaultConfigs().Count(), 1);
    EXPECT_EQ(reports.DefaultConfigs().Items(0).CheckedReportIDs, (QStringList{"12", "15"}));
    EXPECT_EQ(reports.CustomPageDisclaimerText, QString::fromUtf8("First line\r\nSecond \u00e9 line"));
    EXPECT_TRUE(reports.CustomDisclaimerUpdated);
    EXPECT_FALSE(ini.ValueExists("Reports", "DisclaimerPageText"));
    MemIni saved;
    reports.SaveSettings(saved);
    EXPECT_EQ(saved.ReadInteger("Reports", "AfterCreatePDFAction", -1), 1);
    EXPECT_FALSE(saved.ValueExists("Reports", "OpenPDF"));
    TReportsSetup again(nullptr);
    again.LoadSettings(saved);
    EXPECT_EQ(again.CustomPageDisclaimerText, reports.CustomPageDisclaimerText);
    EXPECT_FALSE(again.CustomDisclaimerUpdated);
}

TEST_F(SettingsClassesTest, NamedReportSelectionsAndActivePath)
{
    TReportsSetup reports(nullptr);
    auto& calc = reports.CustomConfigs().Add("QuickGap");
    auto& named = calc.Configs.CreateNew("Short set", true);
    named.Configs.Add("Gap", "Main").CheckedReportIDs = QStringList{"1", "2"};
    MemIni ini;
    reports.SaveSettings(ini);
    EXPECT_EQ(ini.ReadString("CustomConfig0_0_0", "ReportsChecked", ""), "1,2");
    TReportsSetup again(nullptr);
    again.LoadSettings(ini);
    auto* back = again.CustomConfigs().GetByCalcType("quickgap");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->Configs.GetByName("SHORT SET"), nullptr);
    EXPECT_EQ(back->Configs.GetByName("short set")->Configs.GetByTypeAndCat("gap", "main")->CheckedReportIDs.size(), 2);

    again.ReportDefaultLocation = TReportDefaultLocation::rdlLastPath;
    again.LastReportPath = tmp.filePath("gone");
    EXPECT_EQ(again.ActiveReportPath(), again.DefaultReportPath);
}

// The agent's settings are shared by the workstations of an office; the report folders are each
// computer's own (the user's settings there), so one workstation never opens or writes another's.
TEST_F(SettingsClassesTest, ReportFoldersStayWithTheComputer)
{
    const QString folderA = tmp.filePath("a-reports");
    const QString folderB = tmp.filePath("b-reports");
    MemIni shared; // the agent's settings in the client database
    for (const auto& [registry, folder] : {std::pair{"user-a", folderA}, std::pair{"user-b", folderB}}) {
        platform::SetRegistryFolders(tmp.filePath(registry), tmp.filePath("machine"));
        TReportsSetup reports(nullptr);
        reports.LoadSettings(shared);
        EXPECT_EQ(reports.DefaultReportPath, core::GetMyDocumentsDir() + "Reports") << registry << ": no other computer's folder";
        EXPECT_EQ(reports.LastReportPath, reports.DefaultReportPath) << registry;
        ASSERT_TRUE(QDir().mkpath(folder));
        reports.DefaultReportPath = reports.LastReportPath = folder;
        reports.SaveSettings(shared);
        EXPECT_FALSE(shared.ValueExists("Reports", "DefaultReportPath"));
        EXPECT_FALSE(shared.ValueExists("Reports", "LastReprotPath"));
    }
    for (const auto& [registry, folder] : {std::pair{"user-a", folderA}, std::pair{"user-b", folderB}}) {
        platform::SetRegistryFolders(tmp.filePath(registry), tmp.filePath("machine"));
        TReportsSetup reports(nullptr);
        reports.LoadSettings(shared);
        EXPECT_EQ(reports.DefaultReportPath, folder) << registry;
        EXPECT_EQ(reports.LastReportPath, folder) << registry;
    }
}

TEST_F(SettingsClassesTest, ReportColourArrays)
{
    const TReportDefs defs;
    const TReportDef deep = BuiltInReportDef(TReportDefType::rdbDeepBlue);
    const TReportDefColorArray three = defs.GetPrimaryColorArray(3);
    EXPECT_EQ(three, (TReportDefColorArray{deep.PrimaryColorArray[2], deep.PrimaryColorArray[3], deep.PrimaryColorArray[6]}));
    const TReportDefColorArray ten = defs.GetPrimaryColorArray(10);
    ASSERT_EQ(ten.size(), 10);
    EXPECT_EQ(ten[0], deep.PrimaryColorArray[0]);
    // Position 1 lies at 0.6 between the first two colours: each channel blends.
    const TColor a = deep.PrimaryColorArray[0], b = deep.PrimaryColorArray[1];
    const int red = (a & 0xFF) + static_cast<int>(std::lround(0.6 * ((b & 0xFF) - (a & 0xFF))));
    EXPECT_EQ(ten[1] & 0xFF, red);
    EXPECT_EQ(ten[5], deep.PrimaryColorArray[3]); // 5 x 6 / 10 = 3 exactly
}

// Printed tables' headers read on their shades in every built-in scheme; a scheme whose colour
// already reads keeps it.
TEST_F(SettingsClassesTest, PrintedTableHeadersReadOnTheirShades)
{
    for (TReportDefType type :
         {TReportDefType::rdtGreen, TReportDefType::rdtOrange, TReportDefType::rdtBlue, TReportDefType::rdbDeepBlue}) {
        const TReportDef d = BuiltInReportDef(type);
        for (TColor back : {d.ShadePrimaryColor, d.ShadeSecondaryColor}) {
            EXPECT_GE(core::ContrastRatio(GridHeaderPrintColor(d), back), 4.5) << static_cast<int>(type);
            EXPECT_GE(core::ContrastRatio(GridGroupHeaderPrintColor(d), back), 4.5) << static_cast<int>(type);
        }
    }
    TReportDef dark = BuiltInReportDef(TReportDefType::rdtGreen);
    dark.GridHeaderFontColor = core::RGBColor(0x20, 0x20, 0x20);
    EXPECT_EQ(GridHeaderPrintColor(dark), dark.GridHeaderFontColor);
}

TEST_F(SettingsClassesTest, SystemSettingsDefaultsAndDialogsValue)
{
    {
        TConfig config;
        config.SetFirstTimeLoadingConfig(true);
        // The registry's own object answers FirstTimeLoadingConfig; use it through Config().
    }
    TConfig* global = Config();
    ASSERT_NE(global, nullptr);
    global->SetFirstTimeLoadingConfig(true);
    MemIni ini;
    TSystemSetup first(nullptr);
    first.LoadSettings(ini);
    EXPECT_FALSE(first.ShowTSPAllocMethodChange);
    global->SetFirstTimeLoadingConfig(false);
    first.LoadSettings(ini);
    EXPECT_TRUE(first.ShowTSPAllocMethodChange);
    EXPECT_TRUE(first.UseLatestCommonDialogs());

    first.SetUseLatestCommonDialogs(false);
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, platform::kProgramRegistryKey, true);
    EXPECT_EQ(reg.ReadInteger("Dialogs", "UseLatestCommonDlgs", -1), 0);
    first.SetUseLatestCommonDialogs(true);
    EXPECT_TRUE(first.BeforeShowCmnDlg());
    EXPECT_EQ(reg.ReadInteger("Dialogs", "UseLatestCommonDlgs", -1), 0);
    first.AfterShowCmnDlg();
    EXPECT_EQ(reg.ReadInteger("Dialogs", "UseLatestCommonDlgs", -1), 1);

    ini.WriteString("BackupDirs", "x", "1");
    ini.WriteString("Main", "Data Path", "c:\\old\\data");
    first.LoadSettings(ini);
    EXPECT_EQ(first.BDEDataPath, "C:\\OLD\\DATA");
    EXPECT_FALSE(ini.SectionExists("BackupDirs"));
    MemIni out;
    first.SaveSettings(out);
    EXPECT_FALSE(out.ValueExists("Main", "Data Path"));
    EXPECT_EQ(out.ReadString("Backup", "File Name", ""), "c:\\QARN.zip");
}

// "Turn on NumLock Key when Program Starts": loading the settings runs the program's Num Lock
// handler when the box is ticked, and only then.
TEST_F(SettingsClassesTest, LoadingTheSystemSettingsTurnsNumLockOnWhenAsked)
{
    int turnedOn = 0;
    TSystemSetup::SetNumLockHandler([&turnedOn] { ++turnedOn; });
    const struct {
        const char* stored; // nullptr: never saved
        int calls;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}};
    for (const auto& c : cases) {
        turnedOn = 0;
        MemIni ini;
        if (c.stored)
            ini.WriteString("Main", "NumLocksOn", c.stored);
        TSystemSetup system(nullptr);
        system.LoadSettings(ini);
        EXPECT_EQ(turnedOn, c.calls) << (c.stored ? c.stored : "(not saved)");
    }
    TSystemSetup::SetNumLockHandler(nullptr);
}

TEST_F(SettingsClassesTest, EmployerRates)
{
    TEmployerSetup employer(nullptr);
    MemIni ini;
    employer.LoadSettings(ini);
    EXPECT_DOUBLE_EQ(employer.UsedFICARate(), 6.2);
    EXPECT_DOUBLE_EQ(employer.UsedMedicareRate(), 1.45);
    employer.UseDefaultFICAMedicareRates = false;
    EXPECT_DOUBLE_EQ(employer.UsedFICARate(), 4.2);
}

// A new agent's Social Security timing starts from 3 % COLA, 5 % return and both ages at 62,
// whatever the object held before loading.
TEST_F(SettingsClassesTest, SocialSecurityTimingDefaultsOfANewAgent)
{
    TSetupSocialSecurity timing(nullptr);
    timing.RetireCOLA = 1;
    timing.RetireROR = 1;
    timing.TimeValueAge = 70;
    timing.LumpSumAge = 70;
    MemIni ini;
    timing.LoadSettings(ini);
    EXPECT_DOUBLE_EQ(timing.RetireCOLA, 3.0);
    EXPECT_DOUBLE_EQ(timing.RetireROR, 5.0);
    EXPECT_EQ(timing.TimeValueAge, 62);
    EXPECT_EQ(timing.LumpSumAge, 62);
}

TEST_F(SettingsClassesTest, AgentParticularsLiveInTheRegistry)
{
    TAgentSetup agent(nullptr);
    agent.SetAgentName("Ann", "Lee");
    agent.Designations = "CFP";
    agent.Address = "1 Main St\r\nSuite 2";
    agent.City = "Salem";
    agent.State = "OR";
    agent.Zip = "97301";
    agent.Phone = "555-1234";
    EXPECT_EQ(agent.FullName(), "Ann Lee, CFP");
    EXPECT_EQ(agent.FullAddressOneLine(), "1 Main St, Suite 2, Salem, OR  97301");
    EXPECT_EQ(agent.NameAndContactInfoMultiLine(), "Ann Lee, CFP\r\n1 Main St\r\nSuite 2\r\nSalem, OR  97301\r\n555-1234");
    {
        platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, platform::kProgramRegistryKey, false);
        reg.WriteString("Agent", "Name", "obsolete");
    }
    MemIni unused;
    agent.SaveSettings(unused);
    EXPECT_TRUE(unused.ReadSections().isEmpty());
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, platform::kProgramRegistryKey, true);
    EXPECT_FALSE(reg.ValueExists("Agent", "Name"));
    EXPECT_FALSE(reg.ReadString("Agent", "Address", "").contains('\n'));
    TAgentSetup back(nullptr);
    back.LoadSettings(unused);
    EXPECT_TRUE(back.Loaded());
    EXPECT_EQ(back.Address, "1 Main St\r\nSuite 2");
    TAgentSetup nameless(nullptr);
    nameless.Designations = "CFP";
    EXPECT_EQ(nameless.FullName(), "");
}

TEST_F(SettingsClassesTest, ToolsTreeAndInstallerMacros)
{
    QFile program(tmp.filePath("calc.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    TToolsSetup tools(nullptr);
    TToolFolder* folder = tools.Tools().AddFolder("Utilities");
    folder->AddProgram("Calculator", program.fileName(), "");
    folder->AddProgram("Old Calc", tmp.filePath("missing.exe"), "");
    MemIni ini;
    ini.WriteString("LIN_Tool7", "Title", "stale");
    tools.SaveSettings(ini);
    EXPECT_EQ(ini.ReadInteger("LIN_Tools", "Count", 0), 1);
    EXPECT_EQ(ini.ReadInteger("LIN_Tool1", "Type", -1), 1);
    EXPECT_EQ(ini.ReadInteger("LIN_Tool1", "Count", 0), 2);
    EXPECT_EQ(ini.ReadString("LIN_Tool1.1", "Title", ""), "Calculator");
    EXPECT_FALSE(ini.SectionExists("LIN_Tool7"));

    TToolsSetup back(nullptr);
    back.LoadSettings(ini);
    ASSERT_EQ(back.Tools().Count(), 1);
    EXPECT_EQ(back.Tools().ByName("utilities")->Count(), 1); // the missing program is dropped

    QDir().mkpath(core::GetCommonAppDataDir());
    MemIni macro;
    macro.WriteInteger("RemoveTools", "Count", 1);
    macro.WriteInteger("RemoveTools0", "Type", 0);
    macro.WriteString("RemoveTools0", "Value", "calc");
    macro.SetFileName(TToolsSetup::ToolsMacroFile());
    ASSERT_TRUE(macro.UpdateFile());
    back.LoadSettings(ini);
    EXPECT_EQ(back.Tools().ByName("Utilities")->Count(), 0);
    EXPECT_FALSE(QFile::exists(TToolsSetup::ToolsMacroFile()));
    EXPECT_TRUE(TToolsSetup::ExpandMacros("%appdir%/x.exe").endsWith("/x.exe"));
    EXPECT_FALSE(TToolsSetup::ExpandMacros("%APPDIR%/x.exe").startsWith("%"));
}

TEST_F(SettingsClassesTest, AppearanceInTheRegistry)
{
    {
        platform::TRegistry reg;
        reg.OpenKey(platform::kProgramRegistryKey + "\\Appearance", true);
        reg.WriteString("Skin", "old");
        reg.WriteInteger("RibbonStyle", 9);
    }
    TQARNUISettings ui;
    EXPECT_EQ(ui.SkinName, "WXICompact");
    EXPECT_EQ(ui.RibbonBarStyle, TRibbonBarStyle::rs2019);
    platform::TRegistry reg;
    reg.OpenKey(platform::kProgramRegistryKey + "\\Appearance", false);
    EXPECT_FALSE(reg.ValueExists("Skin"));
    reg.WriteInteger("RibbonStyle", 6);
    ui.Load();
    EXPECT_EQ(ui.RibbonBarStyle, TRibbonBarStyle::rsOffice365);
    ui.SkinName = "Other";
    ui.Save();
    EXPECT_EQ(reg.ReadString("SkinName"), "Other");
}

} // namespace

namespace {

TEST_F(SettingsClassesTest, EverySettingsNameIsRegisteredAndCreatedOnFirstUse)
{
    registerSettingsClasses(); // a second call registers nothing twice
    TConfig config;
    const struct {
        const char* name;
        const char* cls;
    } names[] = {{"System", "TSystemSetup"},
                 {"IntCalc", "TIntCalcSetup"},
                 {"Agents", "TAgentSetup"},
                 {"Employer", "TEmployerSetup"},
                 {"Reports", "TReportsSetup"},
                 {"ReportArchives", "TReportArchiveSetup"},
                 {"Tools", "TToolsSetup"},
                 {"ShowDialogs", "TShowDialogs"},
                 {"Default", "TDefaultSetup"},
                 {"PENSION_CONFIG", "TPensionConfig"},
                 {"VodoredEdu", "TVodoredEduConfig"},
                 {"GapAllocations", "TRetireAllocConfig"},
                 {"PensionSeriesClrs", "TGapChartConfig"},
                 {"Paycheck", "TPaySetup"},
                 {"QualifedPlans", "TQualifiedPlansSetup"},
                 {"AssetAlloc", "TAssetAllocConfig"},
                 {"Social Security Timing", "TSetupSocialSecurity"}};
    for (const auto& n : names) {
        TConfigClass* reg = config.Configs().FindByName(QString::fromLatin1(n.name).toLower());
        ASSERT_NE(reg, nullptr) << n.name;
        EXPECT_FALSE(reg->Initialized()) << n.name;
        EXPECT_EQ(config.GetBaseConfig(n.name)->ClassName(), n.cls);
        EXPECT_TRUE(reg->Initialized());
    }
    int registered = 0;
    for (int i = 0; i < config.Configs().Count(); ++i)
        registered += config.Configs().Items(i).Name() == "System" ? 1 : 0;
    EXPECT_EQ(registered, 1);
}

} // namespace
