// The settings that belong to the user (or, read-only, to the machine) rather than to the agent:
// the active connection and how to reach it, the remembered login, window placement, backup
// history, bug-report handling and the remote-server addresses.
#pragma once

#include "core/date_time.h"
#include "core/mem_ini.h"
#include "platform/registry/registry_hive.h"
#include "settings/connection_settings.h"

#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::platform {
class TRegistryIniFile;
}

namespace qarn::settings {

enum class TBugReportAction { braDoNotSend, braPrompt, braAutomaticallySend };
enum class TQARNDBConnType { tdbctTaxes, tdbctPension, tdbctReports, tdbctAssetAlloc, tdbctOther1, tdbctOther2, tdbctLanguages };

// The desktop the main window is placed on; the shell sets it before the settings are read.
struct TDesktopGeometry {
    QRect desktop{0, 0, 1920, 1080}; // the work area of all monitors
    QSize firstMonitor{1920, 1080};
};
void SetDesktopGeometry(const TDesktopGeometry& geometry);
TDesktopGeometry DesktopGeometry();

class TMainFormPostion {
public:
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return std::max(FWidth, 400); }
    int Height() const { return std::max(FHeight, 300); }
    int WindowState() const { return FWindowState; } // 0 normal, 1 minimized, 2 maximized
    void SetLeft(int v) { FLeft = v; }
    void SetTop(int v) { FTop = v; }
    void SetWidth(int v) { FWidth = v; }
    void SetHeight(int v) { FHeight = v; }
    void SetWindowState(int v) { FWindowState = (v >= 0 && v <= 2) ? v : 0; }
    void LoadFromReg(platform::TRegistryIniFile& aReg);
    void SaveToReg(platform::TRegistryIniFile& aReg) const;

private:
    int FWidth = 0, FTop = 0, FLeft = 0, FHeight = 0;
    int FWindowState = 2;
};

// The connection's switches that replaced stored values.
class TINIFileConfig {
public:
    using TDataPathChanged = std::function<void(void* sender)>;

    TINIFileConfig();
    ~TINIFileConfig();

    void LoadSettings();
    // Nothing is written with /Reg:Machine.
    void SaveSettings();
    platform::RegRoot Root() const;

    TDataConnSettings& ConnSettings() { return *FConnSettings; }
    const TDataConnSettings& ConnSettings() const { return *FConnSettings; }
    core::MemIni& INIFile();
    TMainFormPostion& MainForm() { return FMainForm; }
    TDBConnType ActiveConnection() const { return FActiveDBConn; }
    void SetActiveConnection(TDBConnType v) { FActiveDBConn = v; }
    TBaseDBConnSettings& ActiveConnSettings();
    QStringList& ServerURLs() { return FServerURLs; }
    bool PersistLogin() const { return FPersistLogin; }
    // Which client database the adviser works with is not known: the settings that named it could
    // not be read, at this start or an earlier one, and no database was chosen since. Kept in the
    // settings, since those saved meanwhile name only the default database.
    bool ConnectionSettingsUnknown() const;
    // The adviser chose the database (the connection settings were saved).
    void SetConnectionSettingsKnown();
    // The settings that named the database are gone (a deleted settings file): written down at
    // once, for the next start too.
    void SetConnectionSettingsUnknown();
    void SetPersistLogin(bool v) { FPersistLogin = v; }
    const QString& AgentName() const { return FAgentName; }
    void SetAgentName(const QString& v) { FAgentName = v; }
    const QString& AgentPassword() const { return FAgentPassword; }
    void SetAgentPassword(const QString& v) { FAgentPassword = v; }
    bool SupportMode() const { return FSupportMode; }
    void SetSupportMode(bool v) { FSupportMode = v; }
    QStringList& BackupFiles() { return FBackupFiles; }
    bool ShowAutoBackedupMsg() const { return FShowAutoBackedupMsg; }
    void SetShowAutoBackedupMsg(bool v) { FShowAutoBackedupMsg = v; }
    // Whether this workstation has been told that its database user may not make the automatic
    // backup on the server (said once, not at every exit).
    bool AutoBackupNeedsOwnerTold() const { return FAutoBackupNeedsOwnerTold; }
    void SetAutoBackupNeedsOwnerTold(bool v) { FAutoBackupNeedsOwnerTold = v; }
    core::DateTime LastBackup() const { return FLastBackup; }
    void SetLastBackup(core::DateTime v) { FLastBackup = v; }
    bool CommandLineOverridesDBSettings() const { return FCommandLineOverridesDBSettings; }
    bool CommandLineOverridesSupportDBSettings() const { return FCommandLineOverridesSupportDBSettings; }
    bool SaveBugReports() const { return FSaveBugReports; }
    void SetSaveBugReports(bool v) { FSaveBugReports = v; }
    int BugReportDays() const { return FBugReportDays; }
    void SetBugReportDays(int v) { FBugReportDays = v; }
    TBugReportAction BugReportAction() const { return FBugReportAction; }
    void SetBugReportAction(TBugReportAction v) { FBugReportAction = v; }
    const QString& DatastorePath() const { return FDatastorePath; }
    const QString& AppServerHost() const { return FAppServerHost; }
    const QString& AppServerPort() const { return FAppServerPort; }
    int DelayedDBUPdateDate() const { return FDelayedDBUPdateDate; }
    void SetDelayedDBUPdateDate(int v) { FDelayedDBUPdateDate = v; }
    // Whether the file-format update may be offered now; a true answer delays it to tomorrow.
    bool AllowDBUpdateToday();

    void RegisterForDataPathChanged(void* owner, TDataPathChanged aNE);
    void UnregisterForDataPathChanged(void* owner);
    void BeginUpdate();
    void EndUpdate();

    // The connections the database layer opens, with /DB, /DBServer, /SupportPath and
    // /SupportServer applied.
    ConnectionParams ConfigClientDBConn();
    ConnectionParams ConfigSupportConn(TQARNDBConnType aConnType, const QString& aDBName);
    // The custom connection that replaces that support database (plan data, reports, phrase
    // books): only with the local connection active, in debug mode, ticked and naming a
    // database; null when the default one is used.
    const TCustomSupportDB* CustomSupportDB(TQARNDBConnType aConnType) const;
    void AddServerURL(const QString& aURL);

    static QString DefaultServerURL();

private:
    void notifyDataPathChanged();
    void readOlderLayout(platform::TRegistryIniFile& reg);

    QStringList FServerURLs;
    std::unique_ptr<core::MemIni> FIniFile;
    struct Listener {
        void* owner;
        TDataPathChanged handler;
    };
    std::vector<Listener> FListeners;
    int FUpdateCount = 0;
    bool FChangedDuringUpdate = false;
    QStringList FBackupFiles;
    bool FShowAutoBackedupMsg = true;
    bool FAutoBackupNeedsOwnerTold = false;
    core::DateTime FLastBackup;
    TDBConnType FActiveDBConn = TDBConnType::dbctLocal;
    bool FPersistLogin = false;
    bool FConnectionUnknown = false;
    QString FAgentPassword, FAgentName;
    bool FSupportMode = false;
    TBugReportAction FBugReportAction = TBugReportAction::braPrompt;
    bool FSaveBugReports = true;
    int FBugReportDays = 30;
    QString FDatastorePath, FAppServerHost, FAppServerPort;
    std::unique_ptr<TDataConnSettings> FConnSettings;
    TMainFormPostion FMainForm;
    bool FCommandLineOverridesDBSettings = false;
    bool FCommandLineOverridesSupportDBSettings = false;
    int FDelayedDBUPdateDate = 0;
};

// The program's object, created (and so loaded) on first call.
TINIFileConfig& INIFileConfig();

} // namespace qarn::settings
