#include "settings/ini_file_config.h"

#include "core/clock.h"
#include "core/command_line.h"
#include "core/exception_class_name.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "platform/registry/registry_hive.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/config_registry.h"
#include "settings/password_vault.h"

#include <QDir>
#include <QRandomGenerator>

#include <typeinfo>

namespace qarn::settings {

using platform::ReadStringsFromRegSection;
using platform::RegRoot;
using platform::TRegistryIniFile;
using platform::WriteStringsToRegSection;

namespace {

std::mutex g_geometryMutex;
TDesktopGeometry g_geometry;

const QString kDatabase = QStringLiteral("Database");
const QString kConnectionUnknown = platform::kConnectionSettingsUnknownValue;
const QString kAgentPasswordKey = QStringLiteral("Database/AgentPassword");
constexpr int kMaxBackupFiles = 20;

// Retired addresses of the maker's server, replaced by the current one when found in the list.
QStringList retiredServerURLs() { return QString::fromLatin1(QARN_RETIRED_SERVER_URLS).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

} // namespace

void SetDesktopGeometry(const TDesktopGeometry& geometry)
{
    std::lock_guard lock(g_geometryMutex);
    g_geometry = geometry;
}

TDesktopGeometry DesktopGeometry()
{
    std::lock_guard lock(g_geometryMutex);
    return g_geometry;
}

// --- TMainFormPostion ---

void TMainFormPostion::LoadFromReg(TRegistryIniFile& aReg)
{
    const TDesktopGeometry g = DesktopGeometry();
    const QString s = QStringLiteral("MainForm");
    FHeight = std::max(aReg.ReadInteger(s, QStringLiteral("Height"), g.firstMonitor.height()), 300);
    FWidth = std::max(aReg.ReadInteger(s, QStringLiteral("Width"), g.firstMonitor.width()), 400);
    FLeft = aReg.ReadInteger(s, QStringLiteral("Left"), 0);
    if (FLeft < g.desktop.left() || FLeft > g.desktop.left() + g.desktop.width() - 400)
        FLeft = g.desktop.left();
    FTop = aReg.ReadInteger(s, QStringLiteral("Top"), 0);
    if (FTop > g.firstMonitor.height() - 100)
        FTop = g.firstMonitor.height() - 100;
    if (FTop < g.desktop.top() || FTop > g.desktop.top() + g.desktop.height() - 300)
        FTop = g.desktop.top();
    SetWindowState(aReg.ReadInteger(s, QStringLiteral("WindowState"), 2));
}

void TMainFormPostion::SaveToReg(TRegistryIniFile& aReg) const
{
    const QString s = QStringLiteral("MainForm");
    aReg.WriteInteger(s, QStringLiteral("Left"), FLeft);
    aReg.WriteInteger(s, QStringLiteral("Top"), FTop);
    aReg.WriteInteger(s, QStringLiteral("Height"), FHeight);
    aReg.WriteInteger(s, QStringLiteral("Width"), FWidth);
    aReg.WriteInteger(s, QStringLiteral("WindowState"), FWindowState);
}

// --- TINIFileConfig ---

TINIFileConfig::TINIFileConfig() : FConnSettings(std::make_unique<TDataConnSettings>([this](void*) { notifyDataPathChanged(); }))
{
    LoadSettings();
}

TINIFileConfig::~TINIFileConfig() = default;

QString TINIFileConfig::DefaultServerURL() { return QStringLiteral(QARN_DEFAULT_SERVER_URL); }

RegRoot TINIFileConfig::Root() const
{
    return core::GetCmdLineSwitchValue(QStringLiteral("/Reg")).compare(QLatin1String("Machine"), Qt::CaseInsensitive) == 0
               ? RegRoot::LocalMachine
               : RegRoot::CurrentUser;
}

core::MemIni& TINIFileConfig::INIFile() { return ProgramINIFile(); }

TBaseDBConnSettings& TINIFileConfig::ActiveConnSettings()
{
    if (FActiveDBConn == TDBConnType::dbctRemote)
        return FConnSettings->DBRemote();
    return FConnSettings->DBLocal();
}

void TINIFileConfig::readOlderLayout(TRegistryIniFile& reg)
{
    TDBRemoteSettings& remote = FConnSettings->DBRemote();
    TDBLocalSettings& local = FConnSettings->DBLocal();
    const QString r = QStringLiteral("Remote");
    const QString l = QStringLiteral("Local");
    auto password = [&](const QString& section) {
        const QString stored = reg.ReadString(section, QStringLiteral("UserPassword"), QString());
        if (stored.isEmpty())
            return DefaultAdminPassword();
        try {
            return UnprotectPassword(stored);
        } catch (const std::exception&) {
            return DefaultAdminPassword();
        }
    };
    FBackupFiles = ReadStringsFromRegSection(reg, QStringLiteral("BackupFiles"));

    remote.SetDefaults();
    remote.SetServer(reg.ReadString(r, QStringLiteral("Server"), QString()));
    remote.ServerHistory() = ReadStringsFromRegSection(reg, QStringLiteral("RemoteServerHistory"));
    remote.RenameClientDB(reg.ReadString(r, QStringLiteral("Database"), TBaseDBConnSettings::DefaultClientDBName()));
    remote.ClientDBHistory() = ReadStringsFromRegSection(reg, QStringLiteral("RemoteClientDBHistory"));
    remote.SetClientDBUserName(reg.ReadString(r, QStringLiteral("UserName"), kDefaultDBUserName));
    remote.SetClientDBPassword(password(r));
    remote.SetSupportDBServer(reg.ReadString(r, QStringLiteral("SupportDBServer"), QString()));
    remote.SetSupportPath(reg.ReadString(r, QStringLiteral("SupportPath"), remote.SupportPath()));
    remote.SupportPathHistory() = ReadStringsFromRegSection(reg, QStringLiteral("RemoteSupportPathHistory"));

    // Paths keep their case: file names are case-sensitive here.
    local.RenameClientDB(reg.ReadString(l, QStringLiteral("ClientDataFile"), TBaseDBConnSettings::DefaultClientDBName()));
    local.ClientDBHistory() = ReadStringsFromRegSection(reg, QStringLiteral("ClientFileHistroy"));
    local.SetLocalDBUserName(reg.ReadString(l, QStringLiteral("UserName"), kDefaultDBUserName));
    local.SetLocalDBPassword(password(l));
    const bool useCustom = reg.ReadBool(l, QStringLiteral("UseCustomSupportDir"), !QDir(core::GetProgramDataDir()).exists());
    local.SetUseDefaultSupportDir(!useCustom);
    local.SetSupportPath(reg.ReadString(l, QStringLiteral("SupportDataPath"), core::GetProgramDataDir()));
    local.SupportPathHistory() = ReadStringsFromRegSection(reg, QStringLiteral("SupportPathHistroy"));

    if (Root() == RegRoot::LocalMachine)
        return;
    for (const char* key : {"Local", "Remote", "BackupFiles", "RemoteServerHistory", "RemoteClientDBHistory", "RemoteSupportPathHistory",
                            "ClientFileHistroy", "SupportPathHistroy"})
        reg.EraseSection(QString::fromLatin1(key));
}

bool TINIFileConfig::ConnectionSettingsUnknown() const { return FConnectionUnknown || platform::UserConnectionSettingsLost(); }

void TINIFileConfig::SetConnectionSettingsKnown()
{
    FConnectionUnknown = false;
    platform::ForgetUserConnectionSettingsLost();
}

void TINIFileConfig::SetConnectionSettingsUnknown()
{
    FConnectionUnknown = true;
    if (Root() == RegRoot::LocalMachine)
        return;
    TRegistryIniFile reg(RegRoot::CurrentUser, platform::kProgramRegistryKey, false);
    reg.WriteBool(kDatabase, kConnectionUnknown, true);
}

void TINIFileConfig::LoadSettings()
{
    const RegRoot root = Root();
    TRegistryIniFile reg(root, platform::kProgramRegistryKey, root == RegRoot::LocalMachine);
    BeginUpdate();
    try {
        FMainForm.LoadFromReg(reg);
        const int last = reg.ReadInteger(kDatabase, QStringLiteral("LastConnection"), 0);
        FActiveDBConn = last == 1 ? TDBConnType::dbctRemote : TDBConnType::dbctLocal;
        FDelayedDBUPdateDate = reg.ReadInteger(kDatabase, QStringLiteral("DelayedDBUpdateDate"), 0);
        FPersistLogin = reg.ReadBool(kDatabase, QStringLiteral("PersistLogin"), false);
        FConnectionUnknown = reg.ReadBool(kDatabase, kConnectionUnknown, false);
        if (reg.ReadBool(kDatabase, QStringLiteral("KeyringWarningGiven"), false))
            SetKeyringWarningGiven(true);
        if (FPersistLogin) {
            FAgentName = reg.ReadString(kDatabase, QStringLiteral("AgentName"), kDefaultDBUserName);
            if (const auto kept = passwordVault().Read(kAgentPasswordKey))
                FAgentPassword = *kept;
            else if (reg.ValueExists(kDatabase, QStringLiteral("AgentPassword")))
                FAgentPassword = UnprotectPassword(reg.ReadString(kDatabase, QStringLiteral("AgentPassword"), QString()));
            else if (passwordVault().Available())
                FAgentPassword = DefaultAdminPassword(); // nothing kept: the preset one was remembered
            else
                FAgentPassword.clear(); // no keyring kept it: the login asks for it
        } else {
            FAgentName.clear();
            FAgentPassword.clear();
        }
        FSupportMode = reg.ReadBool(QStringLiteral("Support"), QStringLiteral("InSupport"), false);

        if (reg.SectionExists(kDatabase))
            reg.OpenKey(kDatabase, false);
        if (!FConnSettings->KeysExists(reg) && reg.SectionExists(QStringLiteral("Local")) && reg.SectionExists(QStringLiteral("Remote"))) {
            readOlderLayout(reg);
        } else {
            FConnSettings->LoadSettings(reg);
            FBackupFiles = ReadStringsFromRegSection(reg, QStringLiteral("BackupFiles"));
        }
        FDatastorePath = reg.ReadString(QStringLiteral("Datastore"), QStringLiteral("Path"),
                                        core::GetLocalAppDataDir() + QStringLiteral("Datastore"));
        FAppServerHost = reg.ReadString(QStringLiteral("AppServer"), QStringLiteral("Server"), QStringLiteral("localhost"));
        FAppServerPort = reg.ReadString(QStringLiteral("AppServer"), QStringLiteral("Port"), QStringLiteral("211"));
        FLastBackup = core::DateTime(0.0);
        if (reg.ValueExists(QString(), QStringLiteral("LastBackupDate"))) {
            try {
                FLastBackup = core::DateTime(reg.ReadFloat(QString(), QStringLiteral("LastBackupDate"), 0));
            } catch (const std::exception&) {
                FLastBackup = core::DateTime(0.0);
            }
        }
        FShowAutoBackedupMsg = reg.ReadBool(QStringLiteral("BackupFiles"), QStringLiteral("ShowAutoBackedupMsg"), true);
        FAutoBackupNeedsOwnerTold = reg.ReadBool(QStringLiteral("BackupFiles"), QStringLiteral("AutoBackupNeedsOwnerTold"), false);
        const int action = reg.ReadInteger(QStringLiteral("BugReport"), QStringLiteral("Action"), 1);
        FBugReportAction = (action >= 0 && action <= 2) ? static_cast<TBugReportAction>(action) : TBugReportAction::braPrompt;
        FBugReportDays = reg.ReadInteger(QStringLiteral("BugReport"), QStringLiteral("Days"), 30);
        FSaveBugReports = reg.ReadBool(QStringLiteral("BugReport"), QStringLiteral("Save"), true);

        FServerURLs = ReadStringsFromRegSection(reg, QStringLiteral("ServerURLs"));
        const QStringList retired = retiredServerURLs();
        for (QString& url : FServerURLs)
            for (const QString& old : retired)
                if (url.compare(old, Qt::CaseInsensitive) == 0)
                    url = DefaultServerURL();
        FServerURLs.removeAll(QString());
        FServerURLs.removeDuplicates();
        if (!DefaultServerURL().isEmpty() && !FServerURLs.contains(DefaultServerURL(), Qt::CaseInsensitive))
            FServerURLs.append(DefaultServerURL());
    } catch (const std::exception& e) {
        const QString message = dynamic_cast<const core::EQARNError*>(&e) ? static_cast<const core::EQARNError&>(e).message()
                                                                          : QString::fromUtf8(e.what());
        core::reportError(
            QStringLiteral("Settings"),
            QStringLiteral("The exception \"%1\" occurred trying to load INI file configuration.\r\nMessage: %2\r\nFile Name: %3")
                .arg(core::ExceptionClassName(e), message, reg.FileName()));
    }
    FChangedDuringUpdate = false;
    EndUpdate();
}

void TINIFileConfig::SaveSettings()
{
    if (Root() == RegRoot::LocalMachine)
        return;
    TRegistryIniFile reg(RegRoot::CurrentUser, platform::kProgramRegistryKey, false);
    try {
        FMainForm.SaveToReg(reg);
        reg.WriteInteger(kDatabase, QStringLiteral("LastConnection"), static_cast<int>(FActiveDBConn));
        reg.WriteInteger(kDatabase, QStringLiteral("DelayedDBUpdateDate"), FDelayedDBUPdateDate);
        reg.WriteBool(kDatabase, QStringLiteral("PersistLogin"), FPersistLogin);
        if (ConnectionSettingsUnknown())
            reg.WriteBool(kDatabase, kConnectionUnknown, true);
        else
            reg.DeleteKey(kDatabase, kConnectionUnknown);
        if (FPersistLogin) {
            reg.WriteString(kDatabase, QStringLiteral("AgentName"), FAgentName);
            RememberPassword(kAgentPasswordKey, FAgentPassword, DefaultAdminPassword());
        } else {
            reg.DeleteKey(kDatabase, QStringLiteral("AgentName"));
            passwordVault().Remove(kAgentPasswordKey);
        }
        reg.DeleteKey(kDatabase, QStringLiteral("AgentPassword")); // only the keyring keeps it now
        reg.OpenKey(kDatabase, true);
        FConnSettings->SaveSettings(reg);
        // After every password is stored (the key open is the database section): a warning given
        // now is not given again at the next start.
        reg.WriteBool(QString(), QStringLiteral("KeyringWarningGiven"), KeyringWarningGiven());
        while (FBackupFiles.size() > kMaxBackupFiles)
            FBackupFiles.removeLast();
        WriteStringsToRegSection(reg, QStringLiteral("BackupFiles"), FBackupFiles);
        reg.WriteString(QStringLiteral("Datastore"), QStringLiteral("Path"), FDatastorePath);
        reg.WriteString(QStringLiteral("AppServer"), QStringLiteral("Server"), FAppServerHost);
        reg.WriteString(QStringLiteral("AppServer"), QStringLiteral("Port"), FAppServerPort);
        reg.WriteFloat(QString(), QStringLiteral("LastBackupDate"), FLastBackup.serial());
        reg.WriteBool(QStringLiteral("BackupFiles"), QStringLiteral("ShowAutoBackedupMsg"), FShowAutoBackedupMsg);
        reg.WriteBool(QStringLiteral("BackupFiles"), QStringLiteral("AutoBackupNeedsOwnerTold"), FAutoBackupNeedsOwnerTold);
        reg.WriteInteger(QStringLiteral("BugReport"), QStringLiteral("Action"), static_cast<int>(FBugReportAction));
        reg.WriteInteger(QStringLiteral("BugReport"), QStringLiteral("Days"), FBugReportDays);
        reg.WriteBool(QStringLiteral("BugReport"), QStringLiteral("Save"), FSaveBugReports);
        WriteStringsToRegSection(reg, QStringLiteral("ServerURLs"), FServerURLs);
    } catch (const std::exception& e) {
        const QString message = dynamic_cast<const core::EQARNError*>(&e) ? static_cast<const core::EQARNError&>(e).message()
                                                                          : QString::fromUtf8(e.what());
        core::reportError(
            QStringLiteral("Settings"),
            QStringLiteral("The exception \"%1\" occurred trying to save INI file configuration.\r\nMessage: %2\r\nFile Name: %3")
                .arg(core::ExceptionClassName(e), message, reg.FileName()));
    }
}

void TINIFileConfig::notifyDataPathChanged()
{
    if (FUpdateCount > 0) {
        FChangedDuringUpdate = true;
        return;
    }
    const auto listeners = FListeners;
    for (const Listener& l : listeners)
        l.handler(this);
}

void TINIFileConfig::RegisterForDataPathChanged(void* owner, TDataPathChanged aNE) { FListeners.push_back({owner, std::move(aNE)}); }

void TINIFileConfig::UnregisterForDataPathChanged(void* owner)
{
    std::erase_if(FListeners, [owner](const Listener& l) { return l.owner == owner; });
}

void TINIFileConfig::BeginUpdate() { ++FUpdateCount; }

void TINIFileConfig::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedDuringUpdate) {
        FChangedDuringUpdate = false;
        notifyDataPathChanged();
    }
}

ConnectionParams TINIFileConfig::ConfigClientDBConn()
{
    FCommandLineOverridesDBSettings = false;
    ConnectionParams p;
    p.sqlDialect = 1;
    if (FActiveDBConn == TDBConnType::dbctRemote) {
        p = RemoteClientDBConn(FConnSettings->DBRemote());
    } else {
        const TDBLocalSettings& l = FConnSettings->DBLocal();
        p.databasePath = l.ClientDB(); // the embedded engine stands in for the local server
        p.user = l.LocalDBUserName();
        p.password = l.LocalDBPassword();
    }
    // A server named on the command line is given up on as the remote settings say.
    p.connectTimeout = FConnSettings->DBRemote().ConnectTimeout();
    const QString db = core::GetCmdLineSwitchValue(QStringLiteral("/DB"));
    if (!db.isEmpty()) {
        p.databasePath = db;
        FCommandLineOverridesDBSettings = true;
    }
    const QString server = core::GetCmdLineSwitchValue(QStringLiteral("/DBServer"));
    if (!server.isEmpty()) {
        p.server = server;
        FCommandLineOverridesDBSettings = true;
    }
    return p;
}

const TCustomSupportDB* TINIFileConfig::CustomSupportDB(TQARNDBConnType aConnType) const
{
    if (FActiveDBConn != TDBConnType::dbctLocal || !core::IsDebugMode())
        return nullptr;
    const TDBLocalSettings& l = FConnSettings->DBLocal();
    const TCustomSupportDB* custom = nullptr;
    switch (aConnType) {
    case TQARNDBConnType::tdbctPension: custom = &l.Pension(); break;
    case TQARNDBConnType::tdbctReports: custom = &l.Reports(); break;
    case TQARNDBConnType::tdbctLanguages: custom = &l.Languages(); break;
    default: return nullptr;
    }
    // A ticked connection that names no database would open nothing: the default one stays.
    return custom->Use && !custom->PathDBName.trimmed().isEmpty() ? custom : nullptr;
}

ConnectionParams TINIFileConfig::ConfigSupportConn(TQARNDBConnType aConnType, const QString& aDBName)
{
    FCommandLineOverridesSupportDBSettings = false;
    ConnectionParams p;
    p.sqlDialect = 3;
    if (FActiveDBConn == TDBConnType::dbctRemote) {
        const TDBRemoteSettings& r = FConnSettings->DBRemote();
        if (!r.SupportDBsAreLocal())
            p.server = r.SupportDBServer();
        p.databasePath = r.SupportPath() + aDBName;
        p.user = r.ClientDBUserName();
        p.password = r.ClientDBPassword();
        // Files of this machine are opened by the embedded engine with the support user (SYSDBA
        // unless set), whose files they are: the server's user of the office's own has no rights
        // on them.
        if (r.SupportDBsAreLocal()) {
            p.user = r.SupportDBUserName();
            p.password = r.SupportDBPassword();
        }
    } else {
        const TDBLocalSettings& l = FConnSettings->DBLocal();
        p.databasePath = l.SupportPath() + aDBName;
        p.user = l.LocalDBUserName();
        p.password = l.LocalDBPassword();
        if (const TCustomSupportDB* custom = CustomSupportDB(aConnType)) {
            // With a server the database is reached over TCP/IP, else the embedded engine opens the file.
            p.server = custom->Server.trimmed();
            p.databasePath = custom->PathDBName.trimmed();
            p.user = custom->UserName;
            p.password = custom->Password;
        }
    }
    const QString path = core::GetCmdLineSwitchValue(QStringLiteral("/SupportPath")).trimmed();
    if (!path.isEmpty()) {
        p.databasePath = core::IncludeTrailingPathDelimiter(path) + aDBName;
        FCommandLineOverridesSupportDBSettings = true;
    }
    const QString server = core::GetCmdLineSwitchValue(QStringLiteral("/SupportServer")).trimmed();
    if (!server.isEmpty()) {
        p.server = server;
        FCommandLineOverridesSupportDBSettings = true;
    }
    p.connectTimeout = FConnSettings->DBRemote().ConnectTimeout();
    return p;
}

void TINIFileConfig::AddServerURL(const QString& aURL)
{
    const QString url = aURL.trimmed();
    const qsizetype at = FServerURLs.indexOf(url);
    if (at == 0)
        return;
    if (at > 0)
        FServerURLs.removeAt(at);
    FServerURLs.prepend(url);
}

bool TINIFileConfig::AllowDBUpdateToday()
{
    const core::DateTime today = core::Clock::today();
    const int day = static_cast<int>(today.serial());
    if (day <= FDelayedDBUPdateDate)
        return false;
    bool allow = day > 43466;
    if (!allow) {
        const int dow = core::DayOfWeek(today); // 3..5: Tuesday to Thursday
        allow = dow >= 3 && dow <= 5 && QRandomGenerator::global()->bounded(6) <= core::MonthOf(today) - 6;
    }
    if (allow)
        FDelayedDBUPdateDate = day;
    return allow;
}

TINIFileConfig& INIFileConfig()
{
    static TINIFileConfig config;
    return config;
}

} // namespace qarn::settings
