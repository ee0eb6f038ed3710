#include "db/ui/conn_settings_frame.h"

#include "core/ui/editable_combo_items.h"
#include "core/ui/layout_looks.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "settings/system_setup.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::db {

using settings::TDBConnType;

namespace {

const QString kAssignUserCaption = QStringLiteral("Assign Default User\nName and Password");
const QString kAssignClientDBCaption = QStringLiteral("Assign Default\nClient Database");

void setEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void setBox(QComboBox* box, const QStringList& items, const QString& text)
{
    core::SetComboItemsKeepingText(box, items);
    if (box->currentText() != text)
        box->setEditText(text);
}

void setMissing(QComboBox* box, bool missing)
{
    QPalette palette = box->lineEdit()->palette();
    palette.setColor(QPalette::Text, missing ? QColor(Qt::red) : box->palette().color(QPalette::WindowText));
    box->lineEdit()->setPalette(palette);
}

// The "System" settings, when the settings registry is up.
settings::TSystemSetup* systemSetup()
{
    settings::TConfig* config = settings::Config();
    return config ? config->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr;
}

QLabel* errorLabel(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError));
    label->setWordWrap(true);
    return label;
}

QWidget* rowWith(QWidget* field, QWidget* button, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    field->setParent(row);
    button->setParent(row);
    h->addWidget(field, 1);
    h->addWidget(button);
    return row;
}

} // namespace

TframeConnSettings::TframeConnSettings(QWidget* parent, settings::TINIFileConfig* config)
    : TQARNBaseFrame(parent), FModel(config ? *config : settings::INIFileConfig())
{
    setObjectName(QStringLiteral("frameConnSettings"));
    FpngServer = QPixmap(QStringLiteral(":/images/SERVER_48"));
    FpngDatabase = QPixmap(QStringLiteral(":/images/DATABASE_48"));
    buildControls();

    FModel.OnMessage = [this](core::MessageKind kind, const QString& title, const QString& text) {
        QMessageBox::Icon icon = QMessageBox::Information;
        if (kind == core::MessageKind::Error)
            icon = QMessageBox::Critical;
        else if (kind == core::MessageKind::Warning)
            icon = QMessageBox::Warning;
        QMessageBox box(icon, title, text, QMessageBox::Ok, this);
        box.exec();
    };
    FModel.OnConfirmChange = [this](const QString& text) {
        return QMessageBox::warning(this, QStringLiteral("Warning"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    FModel.OnBusy = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    setViaCodeAction(TViaCodeAction::vcaUserNamePassword);
    showView();
}

QComboBox* TframeConnSettings::addBox(TConnBox box, const QString& objectName, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(40);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FBoxes[box] = combo;
    FBoxEdited[box] = false;
    connect(combo, &QComboBox::editTextChanged, this, [this, box](const QString& text) { boxTextChanged(box, text); });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, box] { boxEditingFinished(box); });
    connect(combo, &QComboBox::textActivated, this, [this, box](const QString&) { boxEditingFinished(box); });
    return combo;
}

QLineEdit* TframeConnSettings::addField(QString& value, const QString& objectName, QWidget* parent, bool password)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    auto edited = std::make_shared<bool>(false);
    connect(edit, &QLineEdit::textEdited, this, [&value, edited](const QString& text) {
        value = text;
        *edited = true;
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, edited] {
        if (!*edited)
            return;
        *edited = false;
        FModel.FieldEdited();
    });
    return edit;
}

QCheckBox* TframeConnSettings::addCheck(bool& value, const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(objectName);
    connect(check, &QCheckBox::clicked, this, [this, &value](bool checked) {
        value = checked;
        FModel.CheckClicked();
        showView();
    });
    return check;
}

void TframeConnSettings::buildControls()
{
    TConnSettingsValues& v = FModel.Values();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    FContent = new QWidget(scroll);
    scroll->setWidget(FContent);
    auto* layout = new QVBoxLayout(FContent);

    // --- Database Connection ---
    auto* connGroup = new QGroupBox(QStringLiteral("Database Connection"), FContent);
    auto* connForm = new QFormLayout(connGroup);
    FConnType = new QComboBox(connGroup);
    FConnType->setObjectName(QStringLiteral("cbConnType"));
    FConnType->addItem(settings::DBConnTypeName(TDBConnType::dbctLocal));
    FConnType->addItem(settings::DBConnTypeName(TDBConnType::dbctRemote));
    connect(FConnType, &QComboBox::activated, this, [this](int index) {
        FModel.ConnTypeChosen(index == 1 ? TDBConnType::dbctRemote : TDBConnType::dbctLocal);
        showView();
    });
    connForm->addRow(QStringLiteral("Database Connection Type"), FConnType);
    FOverrideWarning = errorLabel(QStringLiteral("Command Line May Override Database Connection Settings"),
                                  QStringLiteral("lblCmdLineOverride"), connGroup);
    connForm->addRow(FOverrideWarning);
    FSupportOverrideWarning = errorLabel(QStringLiteral("Command Line May Override Support Database Connection Settings"),
                                         QStringLiteral("lblCmdLineOverrideSupport"), connGroup);
    connForm->addRow(FSupportOverrideWarning);
    auto* warning = new QLabel(QStringLiteral("The \"Database Username\" and \"Database Password\" below are for the "
                                              "database, not for the agent. Incorrect information here may result in "
                                              "not being able to connect to the database."),
                               connGroup);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    connForm->addRow(QStringLiteral("Warning"), warning);
    layout->addWidget(connGroup);

    // --- Local Database ---
    FLocalGroup = new QGroupBox(QStringLiteral("Local Database"), FContent);
    FLocalGroup->setObjectName(QStringLiteral("grpLocal"));
    FLocalForm = new QFormLayout(FLocalGroup);
    QComboBox* localClientDB = addBox(TConnBox::cbLocalClientDB, QStringLiteral("cbLocalClientDB"), FLocalGroup);
    auto* fileButton = new QToolButton(FLocalGroup);
    fileButton->setObjectName(QStringLiteral("btnClientDBFile"));
    fileButton->setText(QStringLiteral("..."));
    connect(fileButton, &QToolButton::clicked, this, &TframeConnSettings::chooseClientDBFile);
    FLocalForm->addRow(QStringLiteral("Client Database"), rowWith(localClientDB, fileButton, FLocalGroup));
    FLocalUserName = addField(v.localUserName, QStringLiteral("edtLocalUserName"), FLocalGroup);
    FLocalForm->addRow(QStringLiteral("Database User Name"), FLocalUserName);
    FLocalPassword = addField(v.localPassword, QStringLiteral("edtLocalPassword"), FLocalGroup, true);
    FLocalForm->addRow(QStringLiteral("Database Password"), FLocalPassword);

    FViaCode = new QToolButton(FLocalGroup);
    FViaCode->setObjectName(QStringLiteral("btnViaCode"));
    FViaCode->setPopupMode(QToolButton::MenuButtonPopup);
    FViaCode->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FAssignUser = new QAction(kAssignUserCaption, this);
    FAssignClientDB = new QAction(kAssignClientDBCaption, this);
    auto* menu = new QMenu(FViaCode);
    menu->addSection(QStringLiteral("Select Action"));
    auto* choice = new QActionGroup(menu);
    FMenuUser = menu->addAction(QStringLiteral("&User Name && Password"));
    FMenuClientDB = menu->addAction(QStringLiteral("&Client Database"));
    for (QAction* a : {FMenuUser, FMenuClientDB}) {
        a->setCheckable(true);
        choice->addAction(a);
    }
    connect(FMenuUser, &QAction::triggered, this, [this] { setViaCodeAction(TViaCodeAction::vcaUserNamePassword); });
    connect(FMenuClientDB, &QAction::triggered, this, [this] { setViaCodeAction(TViaCodeAction::vcaClientDatabase); });
    FViaCode->setMenu(menu);
    connect(FViaCode, &QToolButton::clicked, this, [this] {
        FModel.RunViaCode();
        showValues();
        showView();
    });
    FLocalForm->addRow(QStringLiteral("Via Code"), FViaCode);

    FUseCustomSupportDir = addCheck(v.useCustomSupportDir, QStringLiteral("Use Custom Support-Data Directory"),
                                    QStringLiteral("chkUseCustomSupportDir"), FLocalGroup);
    FLocalForm->addRow(FUseCustomSupportDir);
    QComboBox* localSupport = addBox(TConnBox::cbLocalSupportDir, QStringLiteral("cbLocalSupportDir"), FLocalGroup);
    auto* folderButton = new QToolButton(FLocalGroup);
    folderButton->setObjectName(QStringLiteral("btnSupportDirFolder"));
    folderButton->setText(QStringLiteral("..."));
    connect(folderButton, &QToolButton::clicked, this, &TframeConnSettings::chooseSupportFolder);
    FLocalSupportDirRow = rowWith(localSupport, folderButton, FLocalGroup);
    FLocalForm->addRow(QStringLiteral("Custom Support-Data Directory"), FLocalSupportDirRow);
    FSetSupportDirDefault = new QPushButton(QStringLiteral("Set Support Directory to Default"), FLocalGroup);
    FSetSupportDirDefault->setObjectName(QStringLiteral("btnSetSupportDirDefault"));
    connect(FSetSupportDirDefault, &QPushButton::clicked, this, [this] {
        FModel.SetSupportDirToDefault();
        showValues();
        showView();
    });
    FLocalForm->addRow(FSetSupportDirDefault);
    auto* testLocal = new QPushButton(QStringLiteral("Test Local\nDB Connections"), FLocalGroup);
    testLocal->setObjectName(QStringLiteral("btnTestLocal"));
    connect(testLocal, &QPushButton::clicked, this, [this] { FModel.TestLocal(); });
    FLocalForm->addRow(testLocal);

    const QString customKinds[ccCount] = {QStringLiteral("Pension Plan"), QStringLiteral("Reports"), QStringLiteral("Languages")};
    const QString customNames[ccCount] = {QStringLiteral("Pension"), QStringLiteral("Reports"), QStringLiteral("Languages")};
    for (int i = 0; i < ccCount; ++i) {
        CustomControls& c = FCustom[i];
        TCustomConnFields& f = v.custom[i];
        c.group = new QGroupBox(QStringLiteral("Custom %1 Database Connection").arg(customKinds[i]), FLocalGroup);
        c.group->setObjectName(QStringLiteral("grpCustom%1").arg(customNames[i]));
        c.form = new QFormLayout(c.group);
        c.use = addCheck(f.use, QStringLiteral("Use Custom %1 Database Connection").arg(customKinds[i]),
                         QStringLiteral("chkUseCustom%1").arg(customNames[i]), c.group);
        c.form->addRow(c.use);
        c.server = addField(f.server, QStringLiteral("edt%1Server").arg(customNames[i]), c.group);
        c.form->addRow(QStringLiteral("Server Name"), c.server);
        c.path = addField(f.pathDBName, QStringLiteral("edt%1Path").arg(customNames[i]), c.group);
        c.form->addRow(QStringLiteral("DB Path && Name"), c.path);
        c.user = addField(f.userName, QStringLiteral("edt%1UserName").arg(customNames[i]), c.group);
        c.form->addRow(QStringLiteral("User Name"), c.user);
        c.password = addField(f.password, QStringLiteral("edt%1Password").arg(customNames[i]), c.group, true);
        c.form->addRow(QStringLiteral("Password"), c.password);
        FLocalForm->addRow(c.group);
    }
    layout->addWidget(FLocalGroup);

    // --- Remote Database ---
    FRemoteGroup = new QGroupBox(QStringLiteral("Remote Database"), FContent);
    FRemoteGroup->setObjectName(QStringLiteral("grpRemote"));
    auto* remoteLayout = new QVBoxLayout(FRemoteGroup);
    auto* clientGroup = new QGroupBox(QStringLiteral("Client Database"), FRemoteGroup);
    auto* clientForm = new QFormLayout(clientGroup);
    clientForm->addRow(QStringLiteral("Server"), addBox(TConnBox::cbRemoteServer, QStringLiteral("cbRemoteServer"), clientGroup));
    clientForm->addRow(QStringLiteral("Client Database"),
                       addBox(TConnBox::cbRemoteClientDB, QStringLiteral("cbRemoteClientDB"), clientGroup));
    FRemoteUserName = addField(v.remoteUserName, QStringLiteral("edtRemoteUserName"), clientGroup);
    clientForm->addRow(QStringLiteral("Database User Name"), FRemoteUserName);
    FRemotePassword = addField(v.remotePassword, QStringLiteral("edtRemotePassword"), clientGroup, true);
    clientForm->addRow(QStringLiteral("Database Password"), FRemotePassword);
    remoteLayout->addWidget(clientGroup);

    auto* supportGroup = new QGroupBox(QStringLiteral("Support Databases"), FRemoteGroup);
    FRemoteSupportForm = new QFormLayout(supportGroup);
    FSupportDBsAreLocal = addCheck(v.supportDBsAreLocal, QStringLiteral("Support Database Files are Located on the Local Machine"),
                                   QStringLiteral("chkSupportDBsAreLocal"), supportGroup);
    FRemoteSupportForm->addRow(FSupportDBsAreLocal);
    FSupportServer = addField(v.supportServer, QStringLiteral("edtSupportServer"), supportGroup);
    FRemoteSupportForm->addRow(QStringLiteral("Server"), FSupportServer);
    FRemoteSupportForm->addRow(QStringLiteral("Support-Data Directory"),
                               addBox(TConnBox::cbRemoteSupportDir, QStringLiteral("cbRemoteSupportDir"), supportGroup));
    FSupportUserName = addField(v.supportUserName, QStringLiteral("edtSupportUserName"), supportGroup);
    FRemoteSupportForm->addRow(QStringLiteral("User Name"), FSupportUserName);
    FSupportPassword = addField(v.supportPassword, QStringLiteral("edtSupportPassword"), supportGroup, true);
    FRemoteSupportForm->addRow(QStringLiteral("Password"), FSupportPassword);
    remoteLayout->addWidget(supportGroup);
    auto* testRemote = new QPushButton(QStringLiteral("Test Remote\nDB Connections"), FRemoteGroup);
    testRemote->setObjectName(QStringLiteral("btnTestRemote"));
    connect(testRemote, &QPushButton::clicked, this, [this] { FModel.TestRemote(); });
    remoteLayout->addWidget(testRemote, 0, Qt::AlignLeft);
    layout->addWidget(FRemoteGroup);
    layout->addStretch(1);
}

void TframeConnSettings::setViaCodeAction(TViaCodeAction action)
{
    FModel.SetViaCodeAction(action);
    const bool user = action == TViaCodeAction::vcaUserNamePassword;
    FViaCode->setText(user ? kAssignUserCaption : kAssignClientDBCaption);
    FMenuUser->setChecked(user);
    FMenuClientDB->setChecked(!user);
}

void TframeConnSettings::boxTextChanged(TConnBox box, const QString& text)
{
    if (FShowing)
        return;
    TConnSettingsValues& v = FModel.Values();
    switch (box) {
    case TConnBox::cbLocalClientDB: v.localClientDB = text; break;
    case TConnBox::cbLocalSupportDir: v.localSupportDir = text; break;
    case TConnBox::cbRemoteServer: v.remoteServer = text; break;
    case TConnBox::cbRemoteClientDB: v.remoteClientDB = text; break;
    case TConnBox::cbRemoteSupportDir: v.remoteSupportDir = text; break;
    }
    FBoxEdited[box] = true;
    if (!FModel.BoxTextChanged(box))
        FBoxEdited[box] = false; // put back: nothing was edited
    showValues();
    showView();
}

void TframeConnSettings::boxEditingFinished(TConnBox box)
{
    if (FShowing || !FBoxEdited[box])
        return;
    FBoxEdited[box] = false;
    FModel.BoxEdited(box);
    showValues();
    showView();
}

void TframeConnSettings::LoadSettings()
{
    FModel.LoadSettings();
    for (auto& [box, edited] : FBoxEdited)
        edited = false;
    showValues();
    showView();
}

void TframeConnSettings::SaveSettings()
{
    // A box still being typed in counts as left.
    for (auto& [box, edited] : FBoxEdited)
        if (edited) {
            edited = false;
            FModel.BoxEdited(box);
        }
    FModel.SaveSettings();
}

void TframeConnSettings::UpdateControls()
{
    FModel.UpdateControls();
    showView();
}

void TframeConnSettings::showValues()
{
    const TConnSettingsValues& v = FModel.Values();
    FShowing = true;
    FConnType->setCurrentIndex(v.connType == TDBConnType::dbctRemote ? 1 : 0);
    setBox(FBoxes[TConnBox::cbLocalClientDB], v.localClientDBList, v.localClientDB);
    setEditText(FLocalUserName, v.localUserName);
    setEditText(FLocalPassword, v.localPassword);
    FUseCustomSupportDir->setChecked(v.useCustomSupportDir);
    setBox(FBoxes[TConnBox::cbLocalSupportDir], v.localSupportDirList, v.localSupportDir);
    for (int i = 0; i < ccCount; ++i) {
        FCustom[i].use->setChecked(v.custom[i].use);
        setEditText(FCustom[i].server, v.custom[i].server);
        setEditText(FCustom[i].path, v.custom[i].pathDBName);
        setEditText(FCustom[i].user, v.custom[i].userName);
        setEditText(FCustom[i].password, v.custom[i].password);
    }
    setBox(FBoxes[TConnBox::cbRemoteServer], v.remoteServerList, v.remoteServer);
    setBox(FBoxes[TConnBox::cbRemoteClientDB], v.remoteClientDBList, v.remoteClientDB);
    setEditText(FRemoteUserName, v.remoteUserName);
    setEditText(FRemotePassword, v.remotePassword);
    FSupportDBsAreLocal->setChecked(v.supportDBsAreLocal);
    setEditText(FSupportServer, v.supportServer);
    setBox(FBoxes[TConnBox::cbRemoteSupportDir], v.remoteSupportDirList, v.remoteSupportDir);
    setEditText(FSupportUserName, v.supportUserName);
    setEditText(FSupportPassword, v.supportPassword);
    FShowing = false;
}

void TframeConnSettings::showView()
{
    const TConnSettingsView& s = FModel.View();
    FOverrideWarning->setVisible(s.overrideWarningVisible);
    FSupportOverrideWarning->setVisible(s.supportOverrideWarningVisible);
    FLocalGroup->setVisible(s.localGroupVisible);
    FRemoteGroup->setVisible(s.remoteGroupVisible);
    FRemoteSupportForm->setRowVisible(FSupportServer, s.supportServerVisible);
    setMissing(FBoxes[TConnBox::cbLocalSupportDir], s.localSupportDirMissing);
    setMissing(FBoxes[TConnBox::cbLocalClientDB], s.localClientDBMissing);
    FLocalForm->setRowVisible(FLocalSupportDirRow, s.customSupportDirVisible);
    FLocalForm->setRowVisible(FSetSupportDirDefault, s.customSupportDirVisible);
    FSetSupportDirDefault->setEnabled(s.setSupportDirDefaultEnabled);
    for (int i = 0; i < ccCount; ++i) {
        FLocalForm->setRowVisible(FCustom[i].group, s.customGroupsVisible);
        for (QWidget* w : {static_cast<QWidget*>(FCustom[i].server), static_cast<QWidget*>(FCustom[i].path),
                           static_cast<QWidget*>(FCustom[i].user), static_cast<QWidget*>(FCustom[i].password)})
            FCustom[i].form->setRowVisible(w, s.customFieldsVisible[i]);
    }
}

int TframeConnSettings::RequiredWidth() const
{
    if (!FContent || !FContent->layout())
        return -1;
    const int offset = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    return FContent->layout()->sizeHint().width() + 2 * std::max(offset, 0) + 16;
}

void TframeConnSettings::chooseClientDBFile()
{
    QFileDialog dialog(this, QStringLiteral("Client Database"), FModel.FileDialogFolder(), QStringLiteral("Database File (*.FDB)"));
    dialog.setDefaultSuffix(QStringLiteral("FDB"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    settings::TSystemSetup* system = systemSetup();
    if (system && !system->BeforeShowCmnDlg())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (system)
        system->AfterShowCmnDlg();
    if (!chosen)
        return;
    FModel.BoxChosen(TConnBox::cbLocalClientDB, dialog.selectedFiles().constFirst());
    showValues();
    showView();
}

void TframeConnSettings::chooseSupportFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Custom Support-Data Directory"),
                                                             FModel.Values().localSupportDir);
    if (folder.isEmpty())
        return;
    FModel.BoxChosen(TConnBox::cbLocalSupportDir, folder);
    showValues();
    showView();
}

} // namespace qarn::db
