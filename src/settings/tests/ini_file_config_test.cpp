// User settings in the registry stand-in: connection settings, passwords through the keyring,
// the older layout, the machine-wide read-only root and the placement and list rules.
#include "settings/ini_file_config.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "core/program_folders.h"
#include "platform/registry/registry_hive.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/fb_conn_lib_config.h"
#include "support/settings_fixture.h"

#include <QDir>
#include <QFile>

using namespace qarn;
using namespace qarn::settings;
using platform::RegRoot;
using platform::TRegistryIniFile;

namespace {

class IniFileConfigTest : public test_support::SettingsFixture {
protected:
    TRegistryIniFile userReg() { return TRegistryIniFile(RegRoot::CurrentUser, platform::kProgramRegistryKey, false); }
};

TEST_F(IniFileConfigTest, DefaultsWithoutAnyStoredValue)
{
    TINIFileConfig config;
    const TDBLocalSettings& local = config.ConnSettings().DBLocal();
    const TDBRemoteSettings& remote = config.ConnSettings().DBRemote();
    const QString defaultDB = core::GetProgramDataDir() + "QARNClientData.FDB";
    EXPECT_EQ(local.ClientDB(), defaultDB);
    EXPECT_TRUE(local.UseDefaultSupportDir());
    EXPECT_EQ(local.SupportPath(), core::GetProgramDataDir());
    EXPECT_EQ(local.LocalDBUserName(), "SYSDBA");
    EXPECT_EQ(local.LocalDBPassword(), DefaultAdminPassword());
    EXPECT_EQ(remote.Server(), "");
    EXPECT_EQ(remote.ClientDB(), "QARNClientData") << "the server's alias, not a path of this machine";
    EXPECT_FALSE(remote.SupportDBsAreLocal());
    EXPECT_EQ(config.ActiveConnection(), TDBConnType::dbctLocal);
    EXPECT_EQ(config.BugReportAction(), TBugReportAction::braPrompt);
    EXPECT_EQ(config.BugReportDays(), 30);
    // The list offers the build's default address, when it has one.
    const QString defaultURL = TINIFileConfig::DefaultServerURL();
    EXPECT_EQ(config.ServerURLs(), defaultURL.isEmpty() ? QStringList() : QStringList{defaultURL});
    EXPECT_EQ(config.MainForm().WindowState(), 2);

    const ConnectionParams p = config.ConfigClientDBConn();
    EXPECT_TRUE(p.isEmbedded());
    EXPECT_EQ(p.databasePath, defaultDB);
    EXPECT_EQ(p.sqlDialect, 1);
}

TEST_F(IniFileConfigTest, SaveAndLoadKeepPasswordsInTheKeyringOnly)
{
    {
        TINIFileConfig config;
        config.SetActiveConnection(TDBConnType::dbctRemote);
        TDBRemoteSettings& remote = config.ConnSettings().DBRemote();
        remote.SetServer("db.example");
        remote.SetClientDB("/srv/qarn/QARNClientData.FDB");
        remote.SetClientDBPassword("s3cret=%");
        config.SetPersistLogin(true);
        config.SetAgentName("ann");
        config.SetAgentPassword("agent pw");
        config.SaveSettings();
    }
    auto reg = userReg();
    EXPECT_FALSE(reg.ValueExists("Database\\Remote DB", "ClientDBPassword"));
    EXPECT_FALSE(reg.ValueExists("Database", "AgentPassword"));
    EXPECT_EQ(reg.ReadString("Database\\Remote DB", "Server", ""), "db.example");
    QFile file(platform::RegistryFile(RegRoot::CurrentUser));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret"));
    EXPECT_EQ(vault.entries["Remote DB/ClientDBPassword"], "s3cret=%");

    TINIFileConfig again;
    EXPECT_EQ(again.ActiveConnection(), TDBConnType::dbctRemote);
    EXPECT_EQ(again.ConnSettings().DBRemote().ClientDBPassword(), "s3cret=%");
    EXPECT_EQ(again.AgentName(), "ann");
    EXPECT_EQ(again.AgentPassword(), "agent pw");
    const ConnectionParams p = again.ConfigClientDBConn();
    EXPECT_EQ(p.server, "db.example");
    EXPECT_EQ(p.connectionString(), "db.example:/srv/qarn/QARNClientData.FDB");
    EXPECT_EQ(p.password, "s3cret=%");
}

// How long a connection waits for a server is a setting of the remote connection: 10 seconds
// unless the registry says otherwise, and a value no office would mean reads as the default.
TEST_F(IniFileConfigTest, ServerConnectionsGiveUpAfterTheirSetting)
{
    EXPECT_EQ(TINIFileConfig().ConfigClientDBConn().connectTimeout, 10);
    struct Case {
        int stored;
        int used;
    };
    for (const Case& c : {Case{25, 25}, Case{0, 10}, Case{100000, 10}}) {
        userReg().WriteInteger("Database\\Remote DB", "ConnectTimeout", c.stored);
        TINIFileConfig config;
        config.SetActiveConnection(TDBConnType::dbctRemote);
        EXPECT_EQ(config.ConfigClientDBConn().connectTimeout, c.used) << c.stored;
        EXPECT_EQ(config.ConfigSupportConn(TQARNDBConnType::tdbctReports, "LKPReports.FDB").connectTimeout, c.used) << c.stored;
    }
}

// With the remote connection's user of the office's own and the support files on this machine,
// those files are opened with the support user (whose files they are), not the server's user.
TEST_F(IniFileConfigTest, LocalSupportFilesOfARemoteConnectionOpenWithTheSupportUser)
{
    TINIFileConfig config;
    config.SetActiveConnection(TDBConnType::dbctRemote);
    TDBRemoteSettings& remote = config.ConnSettings().DBRemote();
    remote.SetServer("db.office");
    remote.SetClientDBUserName("OFFICE");
    remote.SetClientDBPassword("office-pw");
    for (const bool local : {true, false}) {
        remote.SetSupportDBsAreLocal(local);
        const ConnectionParams p = config.ConfigSupportConn(TQARNDBConnType::tdbctReports, "LKPReports.FDB");
        EXPECT_EQ(p.user, local ? "SYSDBA" : "OFFICE") << local;
        EXPECT_EQ(p.password, local ? DefaultAdminPassword() : "office-pw") << local;
    }
}

TEST_F(IniFileConfigTest, OlderScrambledPasswordIsReadAndMovesToTheKeyring)
{
    auto reg = userReg();
    reg.WriteString("Database\\Local DB", "LocalDBPassword", ProtectPassword("old one"));
    reg.WriteString("Database\\Remote DB", "Server", "x");
    TINIFileConfig config;
    EXPECT_EQ(config.ConnSettings().DBLocal().LocalDBPassword(), "old one");
    config.SaveSettings();
    EXPECT_FALSE(reg.ValueExists("Database\\Local DB", "LocalDBPassword"));
    EXPECT_EQ(vault.entries["Local DB/LocalDBPassword"], "old one");
}

TEST_F(IniFileConfigTest, WithoutAKeyringPasswordsAreNotRememberedAndTheUserIsToldOnce)
{
    vault.available = false;
    TINIFileConfig config;
    config.ConnSettings().DBLocal().SetLocalDBPassword("typed");
    config.SaveSettings();
    config.SaveSettings();
    EXPECT_EQ(reporter.messages().size(), 1u);
    EXPECT_FALSE(userReg().ValueExists("Database\\Local DB", "LocalDBPassword"));
    TINIFileConfig again;
    EXPECT_EQ(again.ConnSettings().DBLocal().LocalDBPassword(), DefaultAdminPassword());
}

// Closing saves the settings each time: without a keyring the program's own default passwords are
// nothing to remember, and a typed one is warned about once, not again at the next start.
TEST_F(IniFileConfigTest, WithoutAKeyringTheWarningComesOnceAndOnlyForATypedPassword)
{
    vault.available = false;
    {
        TINIFileConfig config;
        config.SaveSettings();
        EXPECT_TRUE(reporter.messages().empty()) << "only the built-in passwords";
        config.ConnSettings().DBLocal().SetLocalDBPassword("typed");
        config.SaveSettings();
        EXPECT_EQ(reporter.messages().size(), 1u);
    }
    setPasswordVault(&vault); // the next start of the program
    TINIFileConfig next;
    next.ConnSettings().DBLocal().SetLocalDBPassword("typed");
    next.SaveSettings();
    EXPECT_EQ(reporter.messages().size(), 1u) << "told at an earlier start";
}

// "Remember Login Information" without a keyring keeps the agent's name only: the next start asks
// for the password instead of offering the preset one (which the agent's login refused). With a
// keyring that holds no entry the remembered password was the preset one.
TEST_F(IniFileConfigTest, ARememberedLoginWithoutAKeyringComesBackWithoutAPassword)
{
    struct Case {
        bool keyring;
        const char* typed;
        QString read;
    };
    for (const Case& c : {Case{false, "agent pw", QString()}, Case{false, "", QString()}, Case{true, "agent pw", "agent pw"},
                          Case{true, "", DefaultAdminPassword()}}) {
        SCOPED_TRACE(QStringLiteral("keyring %1, typed \"%2\"").arg(c.keyring).arg(c.typed).toStdString());
        vault.entries.clear();
        vault.available = c.keyring;
        {
            TINIFileConfig config;
            config.SetPersistLogin(true);
            config.SetAgentName("ann");
            config.SetAgentPassword(QString::fromLatin1(c.typed).isEmpty() ? DefaultAdminPassword() : QString::fromLatin1(c.typed));
            config.SaveSettings();
        }
        TINIFileConfig again;
        EXPECT_TRUE(again.PersistLogin());
        EXPECT_EQ(again.AgentName(), "ann");
        EXPECT_EQ(again.AgentPassword(), c.read);
    }
}

void writeOlderLayout(TRegistryIniFile& reg)
{
    reg.WriteString("Database\\Local", "ClientDataFile", "/data/Clients.fdb");
    reg.WriteString("Database\\Local", "UserName", "LOCALUSER");
    reg.WriteString("Database\\Local", "UserPassword", ProtectPassword("local pw"));
    reg.WriteBool("Database\\Local", "UseCustomSupportDir", true);
    reg.WriteString("Database\\Local", "SupportDataPath", "/data/Support");
    reg.WriteString("Database\\Remote", "Server", "oldserver");
    reg.WriteString("Database\\Remote", "Database", "/remote/Clients.fdb");
    reg.WriteString("Database\\Remote", "UserPassword", ProtectPassword("remote pw"));
    platform::WriteStringsToRegSection(reg, "Database\\ClientFileHistroy", {"/data/Clients.fdb", "/data/Old.fdb"});
    platform::WriteStringsToRegSection(reg, "Database\\BackupFiles", {"/backups/a.zip"});
}

TEST_F(IniFileConfigTest, OlderLayoutIsReadOnceAndErased)
{
    auto reg = userReg();
    writeOlderLayout(reg);
    TINIFileConfig config;
    const TDBLocalSettings& local = config.ConnSettings().DBLocal();
    EXPECT_EQ(local.ClientDB(), "/data/Clients.fdb");
    EXPECT_EQ(local.LocalDBUserName(), "LOCALUSER");
    EXPECT_EQ(local.LocalDBPassword(), "local pw");
    EXPECT_FALSE(local.UseDefaultSupportDir());
    EXPECT_EQ(local.SupportPath(), "/data/Support/");
    EXPECT_EQ(config.ConnSettings().DBLocal().ClientDBHistory().value(1), "/data/Old.fdb");
    EXPECT_EQ(config.ConnSettings().DBRemote().Server(), "oldserver");
    EXPECT_EQ(config.ConnSettings().DBRemote().ClientDB(), "/remote/Clients.fdb");
    EXPECT_EQ(config.ConnSettings().DBRemote().ClientDBPassword(), "remote pw");
    EXPECT_EQ(config.BackupFiles(), QStringList{"/backups/a.zip"});
    EXPECT_FALSE(reg.SectionExists("Database\\Local"));
    EXPECT_FALSE(reg.SectionExists("Database\\ClientFileHistroy"));
    config.SaveSettings();
    TINIFileConfig again;
    EXPECT_EQ(again.ConnSettings().DBLocal().ClientDB(), "/data/Clients.fdb");
    EXPECT_EQ(again.ConnSettings().DBLocal().LocalDBPassword(), "local pw");
}

TEST_F(IniFileConfigTest, MachineRootIsReadButNeverWritten)
{
    {
        auto reg = userReg();
        writeOlderLayout(reg);
    }
    QDir().mkpath(tmp.filePath("machine"));
    ASSERT_TRUE(QFile::rename(platform::RegistryFile(RegRoot::CurrentUser), platform::RegistryFile(RegRoot::LocalMachine)));
    core::SetCmdLineParams({"/Reg:machine"});
    TINIFileConfig config;
    EXPECT_EQ(config.ConnSettings().DBLocal().ClientDB(), "/data/Clients.fdb");
    TRegistryIniFile machine(RegRoot::LocalMachine, platform::kProgramRegistryKey, true);
    EXPECT_TRUE(machine.SectionExists("Database\\Local"));
    config.SetBugReportDays(5);
    config.SaveSettings();
    EXPECT_FALSE(QFile::exists(platform::RegistryFile(RegRoot::CurrentUser)));
    EXPECT_TRUE(reporter.messages().empty());
}

TEST_F(IniFileConfigTest, StoredValuesOutOfRangeAndPlacement)
{
    SetDesktopGeometry({QRect(0, 0, 1600, 900), QSize(1600, 900)});
    auto reg = userReg();
    reg.WriteInteger("Database", "LastConnection", 5);
    reg.WriteInteger("BugReport", "Action", 7);
    reg.WriteInteger("MainForm", "Height", 120);
    reg.WriteInteger("MainForm", "Left", 1300);
    reg.WriteInteger("MainForm", "WindowState", 4);
    QStringList backups;
    for (int i = 0; i < 23; ++i)
        backups << QString("/b/%1.zip").arg(i);
    platform::WriteStringsToRegSection(reg, "Database\\BackupFiles", backups);
    TINIFileConfig config;
    EXPECT_EQ(config.ActiveConnection(), TDBConnType::dbctLocal);
    EXPECT_EQ(config.BugReportAction(), TBugReportAction::braPrompt);
    EXPECT_EQ(config.MainForm().Height(), 300);
    EXPECT_EQ(config.MainForm().Left(), 0);
    EXPECT_EQ(config.MainForm().WindowState(), 0);
    EXPECT_EQ(config.BackupFiles().size(), 23);
    config.SaveSettings();
    const QStringList saved = platform::ReadStringsFromRegSection(reg, "Database\\BackupFiles");
    EXPECT_EQ(saved, backups.mid(0, 20));
    SetDesktopGeometry({});
}

TEST_F(IniFileConfigTest, ServerListAndUpdateThrottleAndSwitches)
{
    TINIFileConfig config;
    config.ServerURLs() = QStringList{"a", "b", "c"};
    config.AddServerURL("c");
    EXPECT_EQ(config.ServerURLs(), (QStringList{"c", "a", "b"}));
    config.AddServerURL(" x ");
    EXPECT_EQ(config.ServerURLs().first(), "x");

    core::FixedClock clock(core::EncodeDate(2026, 12, 16));
    EXPECT_TRUE(config.AllowDBUpdateToday());
    EXPECT_FALSE(config.AllowDBUpdateToday());

    core::SetCmdLineParams({"/DB:/tmp/other.fdb"});
    const ConnectionParams p = config.ConfigClientDBConn();
    EXPECT_EQ(p.databasePath, "/tmp/other.fdb");
    EXPECT_TRUE(config.CommandLineOverridesDBSettings());
    core::SetCmdLineParams({"/SupportPath: /srv/support "});
    const ConnectionParams s = config.ConfigSupportConn(TQARNDBConnType::tdbctReports, "LKPReports.FDB");
    EXPECT_EQ(s.databasePath, "/srv/support/LKPReports.FDB");
    EXPECT_EQ(s.sqlDialect, 3);
    EXPECT_TRUE(config.CommandLineOverridesSupportDBSettings());
}

TEST_F(IniFileConfigTest, SettersAndHistories)
{
    int events = 0;
    TDataConnSettings conn([&](void*) { ++events; });
    TDBLocalSettings& local = conn.DBLocal();
    local.SetSupportPath("/Data/Support");
    EXPECT_EQ(events, 1);
    local.SetSupportPath("/Data/Support/");
    EXPECT_EQ(events, 1) << "the same folder";
    // Paths that differ only in letter case are other files and folders here.
    local.SetSupportPath("/data/support/");
    EXPECT_EQ(events, 2);
    local.SetSupportPath("/Data/Support/");
    EXPECT_EQ(events, 3);
    local.SetClientDB("/a.fdb");
    local.SetClientDB("/b.fdb");
    local.SetClientDB("/A.FDB");
    EXPECT_EQ(local.ClientDBHistory(), (QStringList{"/A.FDB", "/b.fdb", "/a.fdb"}));
    EXPECT_EQ(local.ClientDB(), "/A.FDB");
    // A server's name is the same in any case.
    TDBRemoteSettings& remote = conn.DBRemote();
    const int before = events;
    remote.SetServer("Office");
    remote.SetServer("OFFICE");
    EXPECT_EQ(events, before + 1);
    EXPECT_EQ(remote.Server(), "Office");
    local.Reports().Use = true;
    local.Reports().Server = "rs";
    local.Reports().PathDBName = "/r.fdb";
    local.SetUseDefaultSupportDir(false);
    EXPECT_EQ(local.Descrip(),
              "[1] Client DB: /A.FDB; [2] Default Support Path: /Data/Support/; [3] Custom Reports DB: Server: rs; Path: /r.fdb");
    EXPECT_EQ(conn.GetDescrip(TDBConnType::dbctRemote),
              ", Remote DB: [1] Client DB Server: Office; Client DB: QARNClientData; [2] Support databases : Server: ; Path: " +
                  core::GetProgramDataDir());
}

TEST_F(IniFileConfigTest, ClientLibraryChoice)
{
    {
        TFBConnLibConfig lib;
        EXPECT_EQ(lib.ClientDBLibFileType(), TFBLibFileType::flft12);
        lib.SwitchClientDBLibFileType();
        EXPECT_EQ(userReg().ReadInteger("Database", "ClientDBLibType", -1), 0);
        lib.SwitchClientDBLibFileType();
        EXPECT_FALSE(userReg().ValueExists("Database", "ClientDBLibType"));
        lib.SetAllowSave(false);
        lib.SwitchClientDBLibFileType();
        EXPECT_FALSE(userReg().ValueExists("Database", "ClientDBLibType"));
    }
    platform::TRegistry reg;
    reg.OpenKey(platform::kProgramRegistryKey + "\\Database", true);
    reg.WriteInteger("ClientDBLibType", 7);
    EXPECT_EQ(TFBConnLibConfig().ClientDBLibFileType(), TFBLibFileType::flft12);
    EXPECT_TRUE(TFBConnLibConfig::ValidODSVersion("10.1"));
    EXPECT_FALSE(TFBConnLibConfig::ValidODSVersion("11.2"));
}

} // namespace

namespace {

TEST_F(IniFileConfigTest, BackupDateSupportToggleAndCustomSupportDatabases)
{
    {
        auto reg = userReg();
        reg.WriteString("Database", "LastBackupDate", "not a date");
        reg.WriteBool("Support", "InSupport", true);
        reg.WriteBool("Database\\Local DB", "UseCustomReportsDB", true);
        reg.WriteString("Database\\Local DB", "CustomReportsServer", "rs");
        reg.WriteString("Database\\Local DB", "CustomReportsPathDBName", "/srv/LKPReports.FDB");
        reg.WriteString("Database\\Remote DB", "Server", "x");
    }
    TINIFileConfig config;
    EXPECT_DOUBLE_EQ(config.LastBackup().serial(), 0.0);
    EXPECT_TRUE(config.SupportMode());
    // Custom support databases apply in debug mode only.
    EXPECT_EQ(config.ConfigSupportConn(TQARNDBConnType::tdbctReports, "LKPReports.FDB").databasePath,
              config.ConnSettings().DBLocal().SupportPath() + "LKPReports.FDB");
    core::SetCmdLineParams({"/debug"});
    const ConnectionParams custom = config.ConfigSupportConn(TQARNDBConnType::tdbctReports, "LKPReports.FDB");
    EXPECT_EQ(custom.server, "rs");
    EXPECT_EQ(custom.databasePath, "/srv/LKPReports.FDB");
    EXPECT_TRUE(config.ConfigSupportConn(TQARNDBConnType::tdbctTaxes, "x.FDB").server.isEmpty());
    config.SetLastBackup(core::DateTime(46000.25));
    config.SaveSettings();
    TINIFileConfig again;
    EXPECT_DOUBLE_EQ(again.LastBackup().serial(), 46000.25);
}

} // namespace

namespace {

// The three custom support-database connections keep their values under their own names; their
// passwords go to the keyring only; a setter tells the listeners only about a real change.
TEST_F(IniFileConfigTest, CustomSupportConnectionsRoundTripThroughTheirOwnValues)
{
    int events = 0;
    {
        TINIFileConfig config;
        config.RegisterForDataPathChanged(this, [&](void*) { ++events; });
        TDBLocalSettings& local = config.ConnSettings().DBLocal();
        local.SetPension({true, "planhost", "/plans/Plans.FDB", "PLANUSER", "plan pw"});
        local.SetReports({false, "", "/r/LKPReports.FDB", "REPUSER", ""});
        local.SetLanguages({true, "", "/l/LKPLanguages.FDB", "LANGUSER", "lang pw"});
        EXPECT_EQ(events, 3);
        local.SetPension({true, "PLANHOST", "/plans/Plans.FDB", "planuser", "plan pw"});
        EXPECT_EQ(events, 3) << "server and user name compare without regard to case";
        local.SetPension({true, "planhost", "/plans/plans.FDB", "PLANUSER", "plan pw"});
        EXPECT_EQ(events, 4) << "a file name's case matters";
        config.UnregisterForDataPathChanged(this);
        config.SaveSettings();
    }
    auto reg = userReg();
    const QString s = "Database\\Local DB";
    const struct {
        const char* value;
        const char* text;
    } stored[] = {
        {"UseCustomPensionDB", "1"},           {"CustomPensionServer", "planhost"}, {"CustomPensionPathDBName", "/plans/plans.FDB"},
        {"CustomPensionUserName", "PLANUSER"}, {"UseCustomReportsDB", "0"},         {"CustomReportsPathDBName", "/r/LKPReports.FDB"},
        {"UseCustomLanguagesDB", "1"},         {"CustomLanguagesServer", ""},       {"CustomLanguagesUserName", "LANGUSER"},
    };
    for (const auto& v : stored)
        EXPECT_EQ(reg.ReadString(s, v.value, "(missing)"), v.text) << v.value;
    for (const char* name : {"CustomPensionPassword", "CustomReportsPassword", "CustomLanguagesPassword"})
        EXPECT_FALSE(reg.ValueExists(s, name)) << name;
    EXPECT_EQ(vault.entries["Local DB/CustomPensionPassword"], "plan pw");
    EXPECT_EQ(vault.entries["Local DB/CustomLanguagesPassword"], "lang pw");

    TINIFileConfig again;
    const TDBLocalSettings& local = again.ConnSettings().DBLocal();
    EXPECT_TRUE(local.Pension().Use);
    EXPECT_EQ(local.Pension().Server, "planhost");
    EXPECT_EQ(local.Pension().PathDBName, "/plans/plans.FDB");
    EXPECT_EQ(local.Pension().Password, "plan pw");
    EXPECT_FALSE(local.Reports().Use);
    EXPECT_EQ(local.Reports().UserName, "REPUSER");
    EXPECT_EQ(local.Languages().Password, "lang pw");
}

// Which connection each support database gets: the custom one only for its own kind, with the
// local connection active and in debug mode; a ticked one that names no database falls back.
TEST_F(IniFileConfigTest, CustomSupportConnectionReplacesOnlyItsOwnDatabase)
{
    const struct Case {
        const char* name;
        bool debug;
        bool remote;
        TQARNDBConnType kind;
        TCustomSupportDB custom;
        const char* server;
        const char* path; // empty: the support folder's file
        const char* user;
    } cases[] = {
        {"plan data on its server",
         true,
         false,
         TQARNDBConnType::tdbctPension,
         {true, "ph", "/p/Plans.FDB", "PU", "PP"},
         "ph",
         "/p/Plans.FDB",
         "PU"},
        {"reports, a local file", true, false, TQARNDBConnType::tdbctReports, {true, " ", " /r/R.FDB ", "RU", ""}, "", "/r/R.FDB", "RU"},
        {"phrase books", true, false, TQARNDBConnType::tdbctLanguages, {true, "lh", "/l/L.FDB", "LU", ""}, "lh", "/l/L.FDB", "LU"},
        {"outside debug mode", false, false, TQARNDBConnType::tdbctReports, {true, "rh", "/r/R.FDB", "RU", ""}, "", "", "SYSDBA"},
        {"not ticked", true, false, TQARNDBConnType::tdbctReports, {false, "rh", "/r/R.FDB", "RU", ""}, "", "", "SYSDBA"},
        {"ticked without a database", true, false, TQARNDBConnType::tdbctReports, {true, "rh", "  ", "RU", ""}, "", "", "SYSDBA"},
        {"remote connection active", true, true, TQARNDBConnType::tdbctReports, {true, "rh", "/r/R.FDB", "RU", ""}, "", "", "SYSDBA"},
        {"asset allocation never", true, false, TQARNDBConnType::tdbctAssetAlloc, {true, "rh", "/r/R.FDB", "RU", ""}, "", "", "SYSDBA"},
    };
    for (const Case& c : cases) {
        core::SetCmdLineParams(c.debug ? QStringList{"/debug"} : QStringList{});
        TINIFileConfig config;
        config.SetActiveConnection(c.remote ? TDBConnType::dbctRemote : TDBConnType::dbctLocal);
        TDBLocalSettings& local = config.ConnSettings().DBLocal();
        local.SetPension(c.custom);
        local.SetReports(c.custom);
        local.SetLanguages(c.custom);
        const ConnectionParams p = config.ConfigSupportConn(c.kind, "Support.FDB");
        const QString defaultPath = config.ActiveConnSettings().SupportPath() + "Support.FDB";
        EXPECT_EQ(p.server, c.server) << c.name;
        EXPECT_EQ(p.databasePath, *c.path ? QString(c.path) : defaultPath) << c.name;
        EXPECT_EQ(p.user, c.user) << c.name;
        EXPECT_EQ(config.CustomSupportDB(c.kind) != nullptr, *c.path != 0) << c.name;
    }
}

// Settings that lost the database connection say so at every start, though the settings saved
// meanwhile name the default database, until the adviser chooses a database.
TEST_F(IniFileConfigTest, AnUnknownConnectionStaysUnknownUntilADatabaseIsChosen)
{
    {
        TINIFileConfig config;
        EXPECT_FALSE(config.ConnectionSettingsUnknown());
    }
    userReg().WriteString("Database", platform::kConnectionSettingsUnknownValue, "1");
    {
        TINIFileConfig config;
        EXPECT_TRUE(config.ConnectionSettingsUnknown());
        config.SaveSettings();
    }
    {
        TINIFileConfig config;
        EXPECT_TRUE(config.ConnectionSettingsUnknown()) << "kept by a save";
        config.SetConnectionSettingsKnown();
        config.SaveSettings();
    }
    TINIFileConfig config;
    EXPECT_FALSE(config.ConnectionSettingsUnknown());
}

} // namespace
