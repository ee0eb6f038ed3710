// The rules of the connection settings frame without its widgets: what the controls hold, how
// they are loaded from and saved to the connection settings, what is shown, hidden or drawn as
// missing, what an edit does, and the trial connections of the two test buttons.
#pragma once

#include "core/reporter.h"
#include "settings/connection_settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::db {

// What the "Via Code" button does.
enum class TViaCodeAction { vcaUserNamePassword, vcaClientDatabase };

// The drop-down boxes whose text edits have rules of their own.
enum class TConnBox { cbLocalClientDB, cbLocalSupportDir, cbRemoteServer, cbRemoteClientDB, cbRemoteSupportDir };

// One custom support-database connection as its controls hold it.
struct TCustomConnFields {
    bool use = false;
    QString server;
    QString pathDBName;
    QString userName;
    QString password;
};

// The custom connections in the order plan data, reports, phrase books.
enum TCustomConnIndex { ccPension = 0, ccReports = 1, ccLanguages = 2, ccCount = 3 };

// The values the frame's controls hold.
struct TConnSettingsValues {
    settings::TDBConnType connType = settings::TDBConnType::dbctLocal;

    QString localClientDB;
    QStringList localClientDBList;
    QString localUserName;
    QString localPassword;
    bool useCustomSupportDir = false;
    QString localSupportDir;
    QStringList localSupportDirList;
    std::array<TCustomConnFields, ccCount> custom;

    QString remoteServer;
    QStringList remoteServerList;
    QString remoteClientDB;
    QStringList remoteClientDBList;
    QString remoteUserName;
    QString remotePassword;
    bool supportDBsAreLocal = false;
    QString supportServer;
    QString remoteSupportDir;
    QStringList remoteSupportDirList;
    QString supportUserName;
    QString supportPassword;
};

// What the controls show, as decided by UpdateControls.
struct TConnSettingsView {
    bool overrideWarningVisible = false;
    bool supportOverrideWarningVisible = false;
    bool localGroupVisible = true;
    bool remoteGroupVisible = false;
    bool supportServerVisible = true;
    bool localSupportDirMissing = false; // drawn in red
    bool localClientDBMissing = false;   // drawn in red
    bool customSupportDirVisible = false;
    bool setSupportDirDefaultEnabled = false;
    bool customGroupsVisible = false;
    std::array<bool, ccCount> customFieldsVisible{};
};

class TConnSettingsModel {
public:
    using TMessageEvent = std::function<void(core::MessageKind kind, const QString& title, const QString& text)>;
    using TConfirmEvent = std::function<bool(const QString& text)>;
    using TBusyEvent = std::function<void(bool busy)>;

    static const QString kChangeWarning;

    // The connection settings and the active connection of the program settings object.
    explicit TConnSettingsModel(settings::TINIFileConfig& config);

    TConnSettingsValues& Values() { return FValues; }
    const TConnSettingsValues& Values() const { return FValues; }
    const TConnSettingsView& View() const { return FView; }

    bool Loading() const { return FLoading; }
    bool DataChanged() const { return FDataChanged; }
    bool NotifiedDirChange() const { return FNotifiedDirChange; }
    bool ShowConfimChangeMsg() const { return FShowConfirmChangeMsg; }
    void SetShowConfimChangeMsg(bool value) { FShowConfirmChangeMsg = value; }
    TViaCodeAction ViaCodeAction() const { return FViaCodeAction; }
    void SetViaCodeAction(TViaCodeAction value) { FViaCodeAction = value; }

    void LoadSettings();
    // Writes every value through the settings' setters inside one update of the program settings,
    // then the settings to their store.
    void SaveSettings();
    void UpdateControls();

    // --- edits (the frame has copied the control's new value into Values first) ---------
    // Leaving a drop-down box after editing it.
    void BoxEdited(TConnBox box);
    // Leaving a user-name or password field after editing it.
    void FieldEdited();
    // A click on one of the check boxes.
    void CheckClicked();
    void ConnTypeChosen(settings::TDBConnType type);
    // The text of a box changed (typed or picked). For the client-database boxes and the remote
    // support folder: the change warning; on No the box gets its stored value back and the
    // answer is false.
    bool BoxTextChanged(TConnBox box);
    void RunViaCode();
    void SetSupportDirToDefault();
    // Where the file dialog of the client-database box opens.
    QString FileDialogFolder() const;
    // A choice of the file or folder dialog put into the box.
    void BoxChosen(TConnBox box, const QString& value);

    // --- tests (change no setting) -------------------------------------------------------
    bool TestLocal();
    bool TestRemote();

    TMessageEvent OnMessage;
    TConfirmEvent OnConfirmChange;
    TBusyEvent OnBusy;

private:
    void storeValues();
    QString& boxText(TConnBox box);
    QStringList& boxList(TConnBox box);
    void refillLocalClientDBList();
    void appendIfMissing(QStringList& list, const QString& value) const;
    bool testClient(const QString& server, const QString& path, const QString& user, const QString& password, const QString& failureTitle);
    bool testSupport(const QString& server, const QString& folder, const QString& user, const QString& password,
                     const QString& failureTitle);
    void message(core::MessageKind kind, const QString& title, const QString& text);
    void busy(bool on);

    settings::TINIFileConfig& FConfig;
    settings::TDataConnSettings& FConnSettings;
    TConnSettingsValues FValues;
    TConnSettingsView FView;
    TViaCodeAction FViaCodeAction = TViaCodeAction::vcaUserNamePassword;
    bool FNotifiedDirChange = false;
    bool FLoading = true;
    bool FShowConfirmChangeMsg = false;
    bool FDataChanged = false;
};

} // namespace qarn::db
