#include "db/ui/conn_settings_model.h"

#include "core/command_line.h"
#include "core/file_helpers.h"
#include "core/program_folders.h"
#include "core/string_list.h"
#include "db/db_access.h"
#include "db/db_connection.h"
#include "db/db_errors.h"
#include "settings/ini_file_config.h"

#include <QDir>
#include <QFileInfo>

namespace qarn::db {

using settings::MoveToFrontOfHistory;
using settings::TDBConnType;

namespace {

const QString kReportsDBName = QStringLiteral("LKPReports.FDB");
const QString kTestCancelledTitle = QStringLiteral("Connection Test Cancelled");

// Paths differ by letter case as the file system tells them apart.
bool sameFolder(const QString& a, const QString& b)
{
    return core::IncludeTrailingPathDelimiter(a) == core::IncludeTrailingPathDelimiter(b);
}

QString supportFailureText(const QString& aReportsDatabase, const QString& aWhy)
{
    return QStringLiteral("The support database \"%1\" could not be opened.\r\n\r\n%2").arg(aReportsDatabase, aWhy);
}

// Puts the value at the front of a drop-down list; an empty text has no place in a history.
void toFront(QStringList& list, const QString& value, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    if (!value.isEmpty())
        MoveToFrontOfHistory(list, value, cs);
}

} // namespace

const QString TConnSettingsModel::kChangeWarning = QStringLiteral(
    "Changing path and/or file name value(s) will close all the current open windows. Continue?");

TConnSettingsModel::TConnSettingsModel(settings::TINIFileConfig& config) : FConfig(config), FConnSettings(config.ConnSettings()) {}

void TConnSettingsModel::appendIfMissing(QStringList& list, const QString& value) const
{
    if (!list.contains(value))
        list.append(value);
}

void TConnSettingsModel::LoadSettings()
{
    FLoading = true;
    TConnSettingsValues& v = FValues;
    v.connType = FConfig.ActiveConnection();

    settings::TDBLocalSettings& l = FConnSettings.DBLocal();
    v.localClientDB = l.ClientDB();
    v.localClientDBList = l.ClientDBHistory();
    toFront(v.localClientDBList, v.localClientDB);
    appendIfMissing(v.localClientDBList, settings::TBaseDBConnSettings::DefaultClientDBName());
    v.localUserName = l.LocalDBUserName();
    v.localPassword = l.LocalDBPassword();
    v.useCustomSupportDir = !l.UseDefaultSupportDir();
    v.localSupportDir = l.SupportPath();
    v.localSupportDirList = l.SupportPathHistory();
    toFront(v.localSupportDirList, v.localSupportDir);
    const QString dataDir = core::GetProgramDataDir();
    if (QFileInfo(dataDir).isDir())
        appendIfMissing(v.localSupportDirList, dataDir);
    const settings::TCustomSupportDB* custom[ccCount] = {&l.Pension(), &l.Reports(), &l.Languages()};
    for (int i = 0; i < ccCount; ++i)
        v.custom[i] = {custom[i]->Use, custom[i]->Server, custom[i]->PathDBName, custom[i]->UserName, custom[i]->Password};

    settings::TDBRemoteSettings& r = FConnSettings.DBRemote();
    v.remoteServer = r.Server();
    v.remoteServerList = r.ServerHistory();
    toFront(v.remoteServerList, v.remoteServer, Qt::CaseInsensitive);
    v.remoteClientDB = r.ClientDB();
    v.remoteClientDBList = r.ClientDBHistory();
    toFront(v.remoteClientDBList, v.remoteClientDB);
    v.remoteUserName = r.ClientDBUserName();
    v.remotePassword = r.ClientDBPassword();
    v.supportDBsAreLocal = r.SupportDBsAreLocal();
    v.supportServer = r.SupportDBServer();
    v.remoteSupportDir = r.SupportPath();
    v.remoteSupportDirList = r.SupportPathHistory();
    toFront(v.remoteSupportDirList, v.remoteSupportDir);
    v.supportUserName = r.SupportDBUserName();
    v.supportPassword = r.SupportDBPassword();

    FLoading = false;
    FNotifiedDirChange = false;
    FDataChanged = false;
    UpdateControls();
}

void TConnSettingsModel::SaveSettings()
{
    storeValues();
    FConfig.SetConnectionSettingsKnown();
    // Written at once: kept only in memory until a normal exit, the settings were lost with a
    // crash, and the next start silently opened another database.
    FConfig.SaveSettings();
}

void TConnSettingsModel::storeValues()
{
    // One notification of the settings' listeners for the whole save, also when a setter throws.
    struct Update {
        settings::TINIFileConfig& config;
        explicit Update(settings::TINIFileConfig& c) : config(c) { config.BeginUpdate(); }
        ~Update() { config.EndUpdate(); }
    } update(FConfig);

    const TConnSettingsValues& v = FValues;
    FConfig.SetActiveConnection(v.connType);

    settings::TDBLocalSettings& l = FConnSettings.DBLocal();
    l.SetClientDB(v.localClientDB);
    l.SetLocalDBUserName(v.localUserName);
    l.SetLocalDBPassword(v.localPassword);
    l.SetUseDefaultSupportDir(!v.useCustomSupportDir);
    l.SetSupportPath(v.localSupportDir);
    const auto custom = [&v](int i) {
        const TCustomConnFields& f = v.custom[i];
        return settings::TCustomSupportDB{f.use, f.server, f.pathDBName, f.userName, f.password};
    };
    l.SetPension(custom(ccPension));
    l.SetReports(custom(ccReports));
    l.SetLanguages(custom(ccLanguages));

    settings::TDBRemoteSettings& r = FConnSettings.DBRemote();
    r.SetServer(v.remoteServer);
    r.SetClientDB(v.remoteClientDB);
    r.SetClientDBUserName(v.remoteUserName);
    r.SetClientDBPassword(v.remotePassword);
    r.SetSupportDBsAreLocal(v.supportDBsAreLocal);
    r.SetSupportDBServer(v.supportServer);
    r.SetSupportDBUserName(v.supportUserName);
    r.SetSupportDBPassword(v.supportPassword);
    r.SetSupportPath(v.remoteSupportDir);
    FDataChanged = false;
}

void TConnSettingsModel::UpdateControls()
{
    if (FLoading)
        return;
    const TConnSettingsValues& v = FValues;
    TConnSettingsView& s = FView;
    s.overrideWarningVisible = FConfig.CommandLineOverridesDBSettings();
    s.supportOverrideWarningVisible = FConfig.CommandLineOverridesSupportDBSettings();
    s.localGroupVisible = v.connType == TDBConnType::dbctLocal;
    s.remoteGroupVisible = v.connType == TDBConnType::dbctRemote;

    s.supportServerVisible = !v.supportDBsAreLocal;

    s.localSupportDirMissing = !QFileInfo(v.localSupportDir).isDir();
    s.localClientDBMissing = !QFileInfo(v.localClientDB).isFile();
    s.customSupportDirVisible = v.useCustomSupportDir;
    const QString dataDir = core::GetProgramDataDir();
    s.setSupportDirDefaultEnabled = QFileInfo(dataDir).isDir() && QFileInfo::exists(dataDir + QStringLiteral("AssetAllocation.FDB")) &&
                                    QFileInfo::exists(dataDir + kReportsDBName) && !sameFolder(dataDir, v.localSupportDir);
    const bool debug = core::IsDebugMode();
    s.customGroupsVisible = debug;
    for (int i = 0; i < ccCount; ++i)
        s.customFieldsVisible[i] = debug && v.custom[i].use;
}

QString& TConnSettingsModel::boxText(TConnBox box)
{
    switch (box) {
    case TConnBox::cbLocalClientDB: return FValues.localClientDB;
    case TConnBox::cbLocalSupportDir: return FValues.localSupportDir;
    case TConnBox::cbRemoteServer: return FValues.remoteServer;
    case TConnBox::cbRemoteClientDB: return FValues.remoteClientDB;
    case TConnBox::cbRemoteSupportDir: break;
    }
    return FValues.remoteSupportDir;
}

QStringList& TConnSettingsModel::boxList(TConnBox box)
{
    switch (box) {
    case TConnBox::cbLocalClientDB: return FValues.localClientDBList;
    case TConnBox::cbLocalSupportDir: return FValues.localSupportDirList;
    case TConnBox::cbRemoteServer: return FValues.remoteServerList;
    case TConnBox::cbRemoteClientDB: return FValues.remoteClientDBList;
    case TConnBox::cbRemoteSupportDir: break;
    }
    return FValues.remoteSupportDirList;
}

void TConnSettingsModel::BoxEdited(TConnBox box)
{
    toFront(boxList(box), boxText(box), box == TConnBox::cbRemoteServer ? Qt::CaseInsensitive : Qt::CaseSensitive);
    UpdateControls();
    FDataChanged = true;
}

void TConnSettingsModel::FieldEdited() { FDataChanged = true; }

void TConnSettingsModel::CheckClicked()
{
    FDataChanged = true;
    UpdateControls();
}

void TConnSettingsModel::ConnTypeChosen(TDBConnType type)
{
    FValues.connType = type;
    UpdateControls();
}

void TConnSettingsModel::refillLocalClientDBList()
{
    core::StringList found;
    core::ListFolderFilesByMask(FValues.localClientDB, QStringLiteral("*.FDB"), found, false, 20);
    QStringList list;
    for (int i = 0; i < found.Count(); ++i)
        list.append(found.Strings(i));
    appendIfMissing(list, settings::TBaseDBConnSettings::DefaultClientDBName());
    FValues.localClientDBList = list;
}

bool TConnSettingsModel::BoxTextChanged(TConnBox box)
{
    if (FLoading)
        return true;
    if (box == TConnBox::cbLocalSupportDir) {
        appendIfMissing(FValues.localSupportDirList, core::GetProgramDataDir());
        UpdateControls();
        return true;
    }
    if (box == TConnBox::cbRemoteServer)
        return true;

    bool accepted = true;
    if (FShowConfirmChangeMsg && !FNotifiedDirChange) {
        if (OnConfirmChange && OnConfirmChange(kChangeWarning)) {
            FNotifiedDirChange = true;
        } else {
            // No keeps what is stored, in the box that was changed.
            accepted = false;
            if (box == TConnBox::cbLocalClientDB)
                FValues.localClientDB = FConnSettings.DBLocal().ClientDB();
            else if (box == TConnBox::cbRemoteClientDB)
                FValues.remoteClientDB = FConnSettings.DBRemote().ClientDB();
            else
                FValues.remoteSupportDir = FConnSettings.DBRemote().SupportPath();
        }
    }
    refillLocalClientDBList();
    UpdateControls();
    return accepted;
}

void TConnSettingsModel::RunViaCode()
{
    if (FViaCodeAction == TViaCodeAction::vcaUserNamePassword) {
        FValues.localUserName = settings::kDefaultDBUserName;
        FValues.localPassword = settings::DefaultAdminPassword();
    } else {
        FValues.localClientDB = settings::TBaseDBConnSettings::DefaultClientDBName();
    }
    FDataChanged = true;
    UpdateControls();
}

void TConnSettingsModel::SetSupportDirToDefault()
{
    FValues.localSupportDir = core::GetProgramDataDir();
    FDataChanged = true;
    UpdateControls();
}

QString TConnSettingsModel::FileDialogFolder() const
{
    if (!FValues.localClientDB.trimmed().isEmpty()) {
        const QString folder = QFileInfo(FValues.localClientDB).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return FValues.localSupportDir;
}

void TConnSettingsModel::BoxChosen(TConnBox box, const QString& value)
{
    boxText(box) = value;
    if (BoxTextChanged(box))
        BoxEdited(box);
}

void TConnSettingsModel::message(core::MessageKind kind, const QString& title, const QString& text)
{
    if (OnMessage)
        OnMessage(kind, title, text);
    else
        core::reporter().report({kind, title, text});
}

void TConnSettingsModel::busy(bool on)
{
    if (OnBusy)
        OnBusy(on);
}

bool TConnSettingsModel::testClient(const QString& server, const QString& path, const QString& user, const QString& password,
                                    const QString& failureTitle)
{
    TDBAccess access;
    access.IBConn().Options.connectTimeout = FConnSettings.DBRemote().ConnectTimeout();
    busy(true);
    bool ok = false;
    try {
        ok = access.TestConnection(server, 0, path, user, password, true);
    } catch (...) {
        busy(false);
        throw;
    }
    busy(false);
    if (!ok && access.TestCancelled())
        // The adviser's own Cancel is no failure to explain: it is only confirmed.
        message(core::MessageKind::Information, kTestCancelledTitle, access.TestError());
    else if (!ok)
        message(core::MessageKind::Error, failureTitle,
                QStringLiteral("The client database could not be opened.\r\n\r\n") + access.TestError());
    return ok;
}

bool TConnSettingsModel::testSupport(const QString& server, const QString& folder, const QString& user, const QString& password,
                                     const QString& failureTitle)
{
    settings::ConnectionParams p;
    p.server = server;
    p.databasePath = core::IncludeTrailingPathDelimiter(folder) + kReportsDBName;
    TDBConnection trial;
    trial.DatabaseName = p.connectionString();
    trial.Options.user = user;
    trial.Options.password = password;
    trial.Options.sqlDialect = 3;
    trial.Options.connectTimeout = FConnSettings.DBRemote().ConnectTimeout();
    QString failure;
    QString cancelled;
    busy(true);
    try {
        trial.Connect();
        trial.Disconnect();
    } catch (const EDBServerNotReached& e) {
        if (e.why() != EDBServerNotReached::TWhy::Cancelled)
            failure = supportFailureText(p.databasePath, ServerConnectFailureText(server, p.databasePath, e));
        else
            cancelled = ServerConnectFailureText(server, p.databasePath, e);
    } catch (const EDBServerError& e) {
        failure = supportFailureText(p.databasePath, ServerConnectFailureText(server, p.databasePath, e));
    } catch (const core::EQARNError& e) {
        failure = supportFailureText(p.databasePath, e.message());
    } catch (...) {
        busy(false);
        throw;
    }
    busy(false);
    if (!cancelled.isEmpty()) {
        message(core::MessageKind::Information, kTestCancelledTitle, cancelled);
        return false;
    }
    if (!failure.isEmpty()) {
        message(core::MessageKind::Error, failureTitle, failure);
        return false;
    }
    return true;
}

bool TConnSettingsModel::TestLocal()
{
    const TConnSettingsValues& v = FValues;
    const QString supportDir = v.useCustomSupportDir ? v.localSupportDir : settings::TDBLocalSettings::DefaultLocalSupportPath();
    if (!testClient(QString(), v.localClientDB, v.localUserName, v.localPassword,
                    QStringLiteral("Unable to Connect to Local Client Database")))
        return false;
    // The local protocol: the embedded engine opens the file itself.
    if (!testSupport(QString(), supportDir, v.localUserName, v.localPassword,
                     QStringLiteral("Unable to Connect to Local Support Database")))
        return false;
    message(core::MessageKind::Information, QStringLiteral("Connections Successful"),
            QStringLiteral("The local client and support databases were opened: these connection settings work."));
    return true;
}

bool TConnSettingsModel::TestRemote()
{
    const TConnSettingsValues& v = FValues;
    if (!testClient(v.remoteServer, v.remoteClientDB, v.remoteUserName, v.remotePassword,
                    QStringLiteral("Unable to Connect to Remote Client Database")))
        return false;
    const QString server = v.supportDBsAreLocal ? QString() : v.supportServer;
    if (!testSupport(server, v.remoteSupportDir, v.supportUserName, v.supportPassword,
                     QStringLiteral("Unable to Connect to Remote Support Database")))
        return false;
    message(core::MessageKind::Information, QStringLiteral("Connections Successful"),
            QStringLiteral("The remote client database and the support databases were opened: these connection settings "
                           "work."));
    return true;
}

} // namespace qarn::db
