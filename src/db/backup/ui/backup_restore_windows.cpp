#include "db/backup/ui/backup_restore_windows.h"

#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/file_helpers.h"
#include "core/number_text.h"
#include "core/private_files.h"
#include "core/program_folders.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/dont_ask_dialog.h"
#include "core/ui/editable_combo_items.h"
#include "core/ui/help_context.h"
#include "core/ui/modal_background.h"
#include "core/ui/modal_result.h"
#include "db/backup/backup_file_series.h"
#include "db/backup/database_backup.h"
#include "db/backup/database_restore.h"
#include "db/backup/ui/data_restore_dialog.h"
#include "settings/agent_setup.h"
#include "settings/connection_settings.h"
#include "settings/ini_file_config.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::db {
namespace {

using qarn::core::S;

QString localClientDatabase() { return settings::INIFileConfig().ConnSettings().DBLocal().ClientDB(); }

// The client database of the active connection: a file here, or its path or alias on the server.
QString activeClientDatabase() { return settings::INIFileConfig().ConfigClientDBConn().databasePath; }

void putFirst(QStringList& files, const QString& name)
{
    for (int i = files.size() - 1; i >= 0; --i)
        if (files[i].compare(name, Qt::CaseInsensitive) == 0)
            files.removeAt(i);
    files.prepend(name);
}

QString withExtension(const QString& name, const QString& ext)
{
    const QFileInfo fi(name);
    const QString stem = fi.completeSuffix().isEmpty() ? name : name.left(name.size() - fi.suffix().size() - 1);
    return stem + ext;
}

} // namespace

QString BackupStepText(TBackupRestoreStepType aStep)
{
    switch (aStep) {
    case TBackupRestoreStepType::bratBackupDB:
    case TBackupRestoreStepType::bratDecompressing: return S("Step 1 of 2");
    default: return S("Step 2 of 2");
    }
}

QString BackupActionText(TBackupRestoreStepType aStep)
{
    switch (aStep) {
    case TBackupRestoreStepType::bratBackupDB: return S("Backup Database");
    case TBackupRestoreStepType::bratCompressing: return S("Compressing Backup");
    case TBackupRestoreStepType::bratDecompressing: return S("Decompressing Backup");
    case TBackupRestoreStepType::bratRestoringDB: return S("Restore Backup");
    }
    return {};
}

QString BackupSizeText(qint64 aBytes)
{
    if (aBytes <= 1000000)
        return QString::asprintf("%.1f k", static_cast<double>(aBytes) / 1024.0);
    return QString::asprintf("%.1f MB", static_cast<double>(aBytes) / 1048576.0);
}

// ---------------------------------------------------------------------------- error list

TfrmBackupShowErrors::TfrmBackupShowErrors(QWidget* owner)
    : core::TQARNBaseForm(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(S("Error Messages"));
    auto* layout = new QVBoxLayout(this);
    memErrors = new QPlainTextEdit(this);
    memErrors->setReadOnly(true);
    memErrors->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memErrors, 1);
    auto* close = new QPushButton(S("&Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(520, 320);
}

void TfrmBackupShowErrors::AddError(const QString& aError) { memErrors->appendPlainText(aError); }
QString TfrmBackupShowErrors::Text() const { return memErrors->toPlainText(); }

void ShowBackupErrors(TFBBackupRestore& aBackupRestore, QWidget* owner)
{
    TfrmBackupShowErrors list(owner);
    for (int i = 0; i < aBackupRestore.Errors().Count(); ++i)
        list.AddError(aBackupRestore.Errors()[i]);
    core::ShowModalWithBackground(&list);
}

// ---------------------------------------------------------------------------- backup window

TfrmBackupData::TfrmBackupData(QWidget* owner) : core::TQARNBaseForm(owner, Qt::Tool)
{
    setObjectName(S("frmBackupData"));
    setWindowTitle(S("Backup Database"));
    core::SetHelpContext(this, 1042);
    auto* layout = new QVBoxLayout(this);
    inputs_ = new QWidget(this);
    auto* form = new QFormLayout(inputs_);
    form->setContentsMargins(0, 0, 0, 0);
    auto* header = new QLabel(S("Enter Path and File Name to Configure Backup of Database."), inputs_);
    header->setFont(QFont(header->font().family(), header->font().pointSize(), QFont::Bold));
    form->addRow(header);
    cbFileName = new QComboBox(inputs_);
    cbFileName->setEditable(true);
    cbFileName->setMinimumWidth(420);
    form->addRow(S("Path and File Name:"), cbFileName);
    chkEncrypt = new QCheckBox(S("Encrypt"), inputs_);
    form->addRow(QString(), chkEncrypt);
    edtPassword = new QLineEdit(inputs_);
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword2 = new QLineEdit(inputs_);
    edtPassword2->setEchoMode(QLineEdit::Password);
    form->addRow(S("Password"), edtPassword);
    form->addRow(S("Password (Again)"), edtPassword2);
    lblSize = new QLabel(S("N/A"), inputs_);
    form->addRow(S("Uncompressed Database Size:"), lblSize);
    layout->addWidget(inputs_);
    runInfo_ = new QWidget(this);
    auto* run = new QFormLayout(runInfo_);
    run->setContentsMargins(0, 0, 0, 0);
    lblStep = new QLabel(S("Preparing..."), runInfo_);
    lblAction = new QLabel(S("N/A"), runInfo_);
    run->addRow(S("Step"), lblStep);
    run->addRow(S("Action"), lblAction);
    pbProgress = new QProgressBar(runInfo_);
    pbProgress->setTextVisible(true);
    run->addRow(pbProgress);
    runInfo_->hide();
    layout->addWidget(runInfo_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnCancel = new QPushButton(QIcon(S(":/images/CANCEL_24")), S("C&ancel"), this);
    btnCancel->hide();
    btnBackup = new QPushButton(S("&Backup"), this);
    btnBackup->setDefault(true);
    btnClose = new QPushButton(S("&Close"), this);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnBackup);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(chkEncrypt, &QCheckBox::toggled, this, [this] { updateEnabled(); });
    connect(edtPassword, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    connect(edtPassword2, &QLineEdit::textChanged, this, [this] { updateEnabled(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { FCancelBackup = true; });
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(btnBackup, &QPushButton::clicked, this, [this] {
        const QString error = DoBackup();
        if (!error.isEmpty())
            core::reportError(S("Backup Database"), error);
    });
    ConfigControls();
    updateEnabled();
}

void TfrmBackupData::SetDBSize(qint64 aBytes) { lblSize->setText(BackupSizeText(aBytes)); }
QString TfrmBackupData::SizeText() const { return lblSize->text(); }

void TfrmBackupData::ConfigControls()
{
    core::TQARNBaseForm::ConfigControls();
    cbFileName->clear();
    QStringList names = settings::INIFileConfig().BackupFiles();
    const QString first = BackupArchiveName(core::GetBackupDir(), 1);
    putFirst(names, first);
    cbFileName->addItems(names);
    cbFileName->setCurrentIndex(0);
}

void TfrmBackupData::closeEvent(QCloseEvent* event)
{
    // The run's own loop is still on the way: a hidden window would leave the program open to
    // commands while its database is disconnected.
    if (FRunning) {
        FCancelBackup = true;
        event->ignore();
        return;
    }
    core::TQARNBaseForm::closeEvent(event);
}

void TfrmBackupData::updateEnabled()
{
    inputs_->setEnabled(!FRunning);
    btnClose->setEnabled(!FRunning);
    btnCancel->setVisible(FRunning);
    edtPassword->setEnabled(!FRunning && chkEncrypt->isChecked());
    edtPassword2->setEnabled(!FRunning && chkEncrypt->isChecked());
    btnBackup->setEnabled(!FRunning && (!chkEncrypt->isChecked() || edtPassword->text() == edtPassword2->text()));
}

void TfrmBackupData::showRunning(bool aRunning)
{
    FRunning = aRunning;
    inputs_->setVisible(!aRunning);
    btnBackup->setVisible(!aRunning);
    runInfo_->setVisible(aRunning);
    updateEnabled();
}

void TfrmBackupData::progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel)
{
    if (!FStageShown || aStep != FLastStage) {
        FStageShown = true;
        FLastStage = aStep;
        pbProgress->setFormat(QString());
        // A moving bar while the database service runs: it reports lines, not a share.
        pbProgress->setRange(0, aStep == TBackupRestoreStepType::bratBackupDB ? 0 : 100);
        lblStep->setText(BackupStepText(aStep));
        lblAction->setText(BackupActionText(aStep));
    }
    if (aPercent >= 0 && aPercent < 101) {
        pbProgress->setRange(0, 100);
        pbProgress->setValue(static_cast<int>(aPercent));
        pbProgress->setFormat(core::TrimmedPercent(aPercent, 1) + S("%"));
    }
    QApplication::processEvents();
    aCancel = FCancelBackup;
}

QString TfrmBackupData::DoBackup()
{
    if (cbFileName->currentText().trimmed().isEmpty())
        return S("Enter the path and file name of the backup.");
    // The automatic backup's spelling, so that both keep one numbered series.
    QString name = withExtension(cbFileName->currentText().trimmed(), BackupArchiveExtension());
    const QString folder = QFileInfo(name).absolutePath();
    core::MakePrivatePath(folder);
    if (!core::IsDirectoryWritable(folder))
        return QStringLiteral("%1 [path: %2]")
            .arg(S("Unable to backup data: Destination directory for backup file is not writable."), folder);
    showRunning(true);
    FCancelBackup = false;
    FStageShown = false;
    FBackupProgessCount = 0;
    TFBBackupData backup;
    // A database on a server is backed up by that server (see the README's office section).
    if (SourceDatabase.isEmpty())
        UseConnectionForBackup(backup, settings::INIFileConfig().ConfigClientDBConn());
    backup.SetAgentName(settings::CurrentAgentName());
    backup.SetEncrypt(chkEncrypt->isChecked());
    if (chkEncrypt->isChecked())
        backup.SetPassword(edtPassword->text());
    backup.SetOnBackupProcess([this](TFBBackupRestore*, bool& cancel) {
        FBackupProgessCount += 10;
        pbProgress->setRange(0, 0);
        pbProgress->setFormat(S("Line ") + QLocale().toString(FBackupProgessCount));
        QApplication::processEvents();
        cancel = FCancelBackup;
    });
    QString error;
    try {
        backup.BackupData(
            SourceDatabase.isEmpty() ? activeClientDatabase() : SourceDatabase, name,
            [this](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double percent, bool& cancel) {
                progress(step, percent, cancel);
            },
            error);
    } catch (const core::EQARNError& e) {
        error = e.message();
    }
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    showRunning(false);
    if (!error.isEmpty() || FCancelBackup)
        return error;
    if (backup.Errors().Count() > 0) {
        if (core::confirm(S("Backup Database"), S("Errors occurred while backing up the data. Would you like to see the error messages?"),
                          true))
            ShowBackupErrors(backup, this);
        return {};
    }
    // The name typed is the series' name: the backup writes its numbered first copy, and that
    // file is what is said and remembered for the next restore.
    FLastArchive = backup.DestFileName().isEmpty() ? name : backup.DestFileName();
    auto& ini = settings::INIFileConfig();
    putFirst(ini.BackupFiles(), FLastArchive);
    ini.SaveSettings();
    hide();
    if (ini.ShowAutoBackedupMsg()) {
        bool showAgain = true;
        core::MessageDlgDontAsk(QStringLiteral("LIN Client Data File backed up to \"%1\"").arg(FLastArchive),
                                S("LIN Client Data File Backed Up"), {core::TMsgDlgBtn::mbOK}, showAgain);
        ini.SetShowAutoBackedupMsg(showAgain);
        ini.SaveSettings();
    }
    SetModalResult(core::mrOk);
    return {};
}

// ---------------------------------------------------------------------------- restore window

TfrmRestoreData::TfrmRestoreData(QWidget* owner) : core::TQARNBaseForm(owner, Qt::Tool)
{
    setObjectName(S("frmRestoreData"));
    setWindowTitle(S("Restore Data"));
    core::SetHelpContext(this, 1200);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* sourceRow = new QHBoxLayout;
    cbSource = new QComboBox(this);
    cbSource->setEditable(true);
    cbSource->setMinimumWidth(420);
    btnBrowse = new QToolButton(this);
    btnBrowse->setText(S("..."));
    btnBrowse->setToolTip(S("Choose the backup file (Ctrl+Enter)"));
    sourceRow->addWidget(cbSource, 1);
    sourceRow->addWidget(btnBrowse);
    form->addRow(S("Source File"), sourceRow);
    icbAction = new QComboBox(this);
    icbAction->addItem(S("Overwrite Existing Database"), static_cast<int>(TDatabaseRestoreAction::draBackupExisting));
    icbAction->addItem(S("Change Database Name"), static_cast<int>(TDatabaseRestoreAction::draRename));
    form->addRow(S("Database Action"), icbAction);
    layout->addLayout(form);

    errorGroup_ = new QWidget(this);
    auto* errorLayout = new QFormLayout(errorGroup_);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    lblFileError = new QLabel(errorGroup_);
    lblFileError->setWordWrap(true);
    lblFileError->setStyleSheet(S("font-weight: bold;"));
    errorLayout->addRow(S("File Error"), lblFileError);
    layout->addWidget(errorGroup_);

    warningGroup_ = new QWidget(this);
    auto* warn = new QVBoxLayout(warningGroup_);
    warn->setContentsMargins(0, 0, 0, 0);
    auto* warning = new QLabel(
        S("Restoring data over an existing database may result in all data being lost in the existing database.  Confirm "
          "overwriting the existing data by checking the box below."),
        warningGroup_);
    warning->setWordWrap(true);
    warning->setStyleSheet(S("font-weight: bold;"));
    warn->addWidget(new QLabel(S("Data Loss Warning"), warningGroup_));
    warn->addWidget(warning);
    chkOverwrite = new QCheckBox(S("Overwrite Existing Database"), warningGroup_);
    warn->addWidget(chkOverwrite);
    layout->addWidget(warningGroup_);

    newNameRow_ = new QWidget(this);
    auto* nameForm = new QFormLayout(newNameRow_);
    nameForm->setContentsMargins(0, 0, 0, 0);
    edtNewName = new QLineEdit(newNameRow_);
    edtNewName->setFixedWidth(140);
    edtNewName->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[a-zA-Z][a-zA-Z0-9]+.[a-zA-Z0-9]+")), edtNewName));
    nameForm->addRow(S("New Database Name"), edtNewName);
    layout->addWidget(newNameRow_);
    auto* pw = new QFormLayout;
    edtPassword = new QLineEdit(this);
    edtPassword->setEchoMode(QLineEdit::Password);
    pw->addRow(S("Password"), edtPassword);
    layout->addLayout(pw);

    runInfo_ = new QWidget(this);
    auto* run = new QFormLayout(runInfo_);
    run->setContentsMargins(0, 0, 0, 0);
    lblStep = new QLabel(S("Preparing..."), runInfo_);
    lblAction = new QLabel(S("N/A"), runInfo_);
    run->addRow(S("Step"), lblStep);
    run->addRow(S("Action"), lblAction);
    pbProgress = new QProgressBar(runInfo_);
    run->addRow(pbProgress);
    runInfo_->hide();
    layout->addWidget(runInfo_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnRestore = new QPushButton(S("&Restore"), this);
    btnRestore->setDefault(true);
    btnClose = new QPushButton(S("&Close"), this);
    btnCancel = new QPushButton(S("C&ancel"), this);
    btnCancel->hide();
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnBrowse, &QToolButton::clicked, this, [this] { browse(); });
    cbSource->lineEdit()->installEventFilter(this);
    connect(cbSource->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) { listTypedSource(typed); });
    connect(cbSource, &QComboBox::currentTextChanged, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { Validate(); }, Qt::QueuedConnection);
    });
    connect(icbAction, &QComboBox::currentIndexChanged, this, [this] { Validate(); });
    connect(chkOverwrite, &QCheckBox::clicked, this, [this] { Validate(); });
    connect(edtNewName, &QLineEdit::textChanged, this, [this] { Validate(); });
    connect(edtPassword, &QLineEdit::editingFinished, this, [this] { Validate(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { FAbortBackup = true; });
    connect(btnRestore, &QPushButton::clicked, this, [this] { DoRestore(); });
    SetTargetDatabase(localClientDatabase());
    ConfigControls();
    FLoading = false;
    Validate();
}

void TfrmRestoreData::SetTargetDatabase(const QString& aFile)
{
    FTarget = aFile;
    const QString name = QFileInfo(aFile).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    edtNewName->setText(dot < 0 ? name : name.left(dot));
}

void TfrmRestoreData::ConfigControls()
{
    core::TQARNBaseForm::ConfigControls();
    const bool loading = FLoading;
    FLoading = true;
    cbSource->clear();
    cbSource->addItems(settings::INIFileConfig().BackupFiles());
    if (cbSource->count() > 0)
        cbSource->setCurrentIndex(0);
    else
        cbSource->setCurrentText(QString());
    FLoading = loading;
}

QString TfrmRestoreData::FileError() const { return errorGroup_->isHidden() ? QString() : lblFileError->text(); }

void TfrmRestoreData::Validate()
{
    if (FLoading || FRunning)
        return;
    const QString file = cbSource->currentText().trimmed();
    const bool exists = !file.isEmpty() && QFileInfo(file).isFile();
    cbSource->setStyleSheet(exists || file.isEmpty() ? QString() : S("QComboBox { color: red; }"));
    QString error;
    if (exists) {
        if (QFileInfo(file).suffix().compare(S("ZIP"), Qt::CaseInsensitive) != 0) {
            error = QStringLiteral("Source file must be a ZIP file created by %1").arg(S("LIN"));
        } else {
            TFBRestoreData check;
            check.SetSourceFileName(file);
            check.SetPassword(edtPassword->text());
            try {
                check.Execute(true, error);
            } catch (const core::EQARNError& e) {
                error = e.message();
            }
        }
    } else {
        error = file.isEmpty() ? QStringLiteral("Enter the source file name (must be a compressed ZIP file created by %1)").arg(S("LIN"))
                               : S("Source file does not exist");
    }
    lblFileError->setText(error);
    const bool ok = error.isEmpty();
    errorGroup_->setVisible(!ok);
    const auto action = static_cast<TDatabaseRestoreAction>(icbAction->currentData().toInt());
    warningGroup_->setVisible(ok && action == TDatabaseRestoreAction::draBackupExisting);
    newNameRow_->setVisible(ok && action == TDatabaseRestoreAction::draRename);
    btnRestore->setVisible(ok);
    const bool nameOk = action != TDatabaseRestoreAction::draRename || edtNewName->hasAcceptableInput();
    btnRestore->setEnabled(ok && exists && nameOk && (chkOverwrite->isChecked() || action == TDatabaseRestoreAction::draRename));
    growToFit();
}

void TfrmRestoreData::growToFit()
{
    // A warning or an error just shown needs more height than the window had: it grows to show
    // them whole rather than cut their wrapped lines.
    QLayout* l = layout();
    l->activate();
    const int need = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
    if (need > height())
        resize(width(), need);
}

bool TfrmRestoreData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cbSource->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers().testFlag(Qt::ControlModifier)) {
            browse();
            return true;
        }
    }
    return core::TQARNBaseForm::eventFilter(watched, event);
}

void TfrmRestoreData::listTypedSource(const QString& typed)
{
    core::StringList found;
    core::ListFolderFilesByMask(typed.trimmed(), S("*.ZIP"), found, false, 20);
    QStringList items;
    for (int i = 0; i < found.Count(); ++i)
        items.append(found.Strings(i));
    core::SetComboItemsKeepingText(cbSource, items);
}

void TfrmRestoreData::browse()
{
    const QString file = QFileDialog::getOpenFileName(this, S("Restore Data"), core::GetBackupDir(),
                                                      S("Backup Files (*.ZIP *.zip);;All Files (*)"));
    if (file.isEmpty())
        return;
    cbSource->insertItem(0, file);
    cbSource->setCurrentIndex(0);
}

QString TfrmRestoreData::destination() const
{
    const auto action = static_cast<TDatabaseRestoreAction>(icbAction->currentData().toInt());
    if (action == TDatabaseRestoreAction::draBackupExisting)
        return FTarget;
    return QFileInfo(FTarget).absoluteDir().filePath(withExtension(edtNewName->text().trimmed(), S(".FDB")));
}

void TfrmRestoreData::progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel)
{
    const bool moving = aPercent > 100 || aStep == TBackupRestoreStepType::bratRestoringDB;
    pbProgress->setRange(0, moving ? 0 : 100);
    if (aStep == TBackupRestoreStepType::bratRestoringDB) {
        FRestoreProgessCount += 10;
        pbProgress->setFormat(S("Line ") + QLocale().toString(FRestoreProgessCount));
    }
    if (!FStageShown || aStep != FLastStage) {
        FStageShown = true;
        FLastStage = aStep;
        lblStep->setText(BackupStepText(aStep));
        lblAction->setText(BackupActionText(aStep));
    }
    if (aPercent >= 0 && aPercent < 101 && !moving)
        pbProgress->setValue(static_cast<int>(aPercent));
    QApplication::processEvents();
    aCancel = FAbortBackup;
}

void TfrmRestoreData::closeEvent(QCloseEvent* event)
{
    if (FRunning) {
        FAbortBackup = true;
        event->ignore();
        return;
    }
    core::TQARNBaseForm::closeEvent(event);
}

void TfrmRestoreData::showRunning(bool aRunning)
{
    FRunning = aRunning;
    for (QWidget* entry : std::initializer_list<QWidget*>{cbSource, btnBrowse, icbAction, chkOverwrite, edtNewName, edtPassword})
        entry->setEnabled(!aRunning);
    runInfo_->setVisible(aRunning);
    btnCancel->setVisible(aRunning);
    btnClose->setVisible(!aRunning);
    btnRestore->setVisible(!aRunning);
}

bool TfrmRestoreData::DoRestore()
{
    const QString file = cbSource->currentText().trimmed();
    if (!QFileInfo(file).isFile()) {
        core::reportError(S("Restore Data"), S("File name does not exist. Please enter a valid file name."));
        return false;
    }
    if (FRunning)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showRunning(true);
    FAbortBackup = false;
    FStageShown = false;
    FRestoreProgessCount = -10;
    TFBRestoreData restore;
    restore.SetSourceFileName(file);
    restore.SetPassword(edtPassword->text());
    restore.SetDatabaseAction(static_cast<TDatabaseRestoreAction>(icbAction->currentData().toInt()));
    restore.SetDestFileName(destination());
    restore.SetOnProgress([this](TFBBackupRestore*, TBackupRestoreStepType step, const QString&, double percent, bool& cancel) {
        progress(step, percent, cancel);
    });
    restore.OnAskPassword = [this](const QString& errorText, QString& password) {
        return TfrmDataRestoreDlg::AskForPassword(this, errorText, password);
    };
    bool restored = false;
    QString error;
    try {
        restore.Execute(false, error);
        if (!error.isEmpty() && !restore.ErrorShown())
            core::reportError(S("Restore Data"), error);
    } catch (const core::EQARNError& e) {
        core::reportError(S("Exception occurred in restoring database"),
                          QStringLiteral("The following exception occurred when restoring the database:\r\r%1 [%2].")
                              .arg(e.message(), core::ExceptionClassName(e)));
    }
    QApplication::restoreOverrideCursor();
    showRunning(false);
    if (FAbortBackup || !error.isEmpty())
        return false;
    if (restore.Errors().Count() > 0) {
        if (core::confirm(S("Restore Data"), S("Errors occurred while restoring the data. Would you like to see the error messages?"),
                          true))
            ShowBackupErrors(restore, this);
    } else if (restore.Success()) {
        FRestoredFile = restore.DestFileName();
        auto& ini = settings::INIFileConfig();
        ini.ConnSettings().DBLocal().SetClientDB(FRestoredFile);
        ini.SaveSettings();
        if (const QString unchecked = restore.UncheckedText(); !unchecked.isEmpty())
            core::reportWarning(S("Restore Data"), unchecked);
        core::reportInformation(S("Restore Data"), S("Data Restored"));
        restored = true;
        SetModalResult(core::mrOk);
    }
    return restored;
}

} // namespace qarn::db
