// The frame that edits the connection settings of the client database and the support
// databases, local or on a server, and tests the typed-in connections before they are saved.
#pragma once

#include "core/ui/base_frame.h"
#include "db/ui/conn_settings_model.h"

#include <QPixmap>

#include <array>
#include <map>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::db {

class TframeConnSettings : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    // Edits the program's connection settings unless another settings object is given.
    explicit TframeConnSettings(QWidget* parent = nullptr, settings::TINIFileConfig* config = nullptr);

    void LoadSettings();
    void SaveSettings();
    void UpdateControls();

    bool DataChanged() const { return FModel.DataChanged(); }
    bool ShowConfimChangeMsg() const { return FModel.ShowConfimChangeMsg(); }
    void SetShowConfimChangeMsg(bool value) { FModel.SetShowConfimChangeMsg(value); }
    // The width the frame's content wants; -1 before it has been laid out once.
    int RequiredWidth() const;

    TConnSettingsModel& Model() { return FModel; }

private:
    struct CustomControls {
        QGroupBox* group = nullptr;
        QCheckBox* use = nullptr;
        QFormLayout* form = nullptr;
        QLineEdit* server = nullptr;
        QLineEdit* path = nullptr;
        QLineEdit* user = nullptr;
        QLineEdit* password = nullptr;
    };

    void buildControls();
    QComboBox* addBox(TConnBox box, const QString& objectName, QWidget* parent);
    QLineEdit* addField(QString& value, const QString& objectName, QWidget* parent, bool password = false);
    QCheckBox* addCheck(bool& value, const QString& caption, const QString& objectName, QWidget* parent);
    void boxTextChanged(TConnBox box, const QString& text);
    void boxEditingFinished(TConnBox box);
    void showValues();
    void showView();
    void chooseClientDBFile();
    void chooseSupportFolder();
    void setViaCodeAction(TViaCodeAction action);

    TConnSettingsModel FModel;
    bool FShowing = false;
    std::map<TConnBox, QComboBox*> FBoxes;
    std::map<TConnBox, bool> FBoxEdited;
    QPixmap FpngServer, FpngDatabase;

    QWidget* FContent = nullptr;
    QComboBox* FConnType = nullptr;
    QLabel* FOverrideWarning = nullptr;
    QLabel* FSupportOverrideWarning = nullptr;
    QGroupBox* FLocalGroup = nullptr;
    QFormLayout* FLocalForm = nullptr;
    QLineEdit* FLocalUserName = nullptr;
    QLineEdit* FLocalPassword = nullptr;
    QToolButton* FViaCode = nullptr;
    QAction* FAssignUser = nullptr;
    QAction* FAssignClientDB = nullptr;
    QAction* FMenuUser = nullptr;
    QAction* FMenuClientDB = nullptr;
    QCheckBox* FUseCustomSupportDir = nullptr;
    QWidget* FLocalSupportDirRow = nullptr;
    QPushButton* FSetSupportDirDefault = nullptr;
    std::array<CustomControls, ccCount> FCustom;
    QGroupBox* FRemoteGroup = nullptr;
    QFormLayout* FRemoteSupportForm = nullptr;
    QLineEdit* FRemoteUserName = nullptr;
    QLineEdit* FRemotePassword = nullptr;
    QCheckBox* FSupportDBsAreLocal = nullptr;
    QLineEdit* FSupportServer = nullptr;
    QLineEdit* FSupportUserName = nullptr;
    QLineEdit* FSupportPassword = nullptr;
};

} // namespace qarn::db
