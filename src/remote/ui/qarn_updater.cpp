#include "remote/ui/qarn_updater.h"

#include "core/diagnostic_log.h"
#include "core/program_files.h"
#include "remote/update_check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace qarn::remote {

namespace {

// Runs aWork on a thread of its own and hands its result to aDone on the window's thread,
// unless the window is gone by then.
template <typename Work, typename Done> void runInBackground(QObject* aWindow, Work aWork, Done aDone)
{
    QPointer<QObject> window(aWindow);
    QThread* thread = QThread::create([window, work = std::move(aWork), done = std::move(aDone)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            qApp,
            [window, done = std::move(done), result = std::move(result)]() mutable {
                if (window)
                    done(result);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace

TfrmQARNUpdater::TfrmQARNUpdater(QWidget* aOwner) : TQARNBaseForm(aOwner, Qt::Dialog), FCurrentVersion(core::GetAppVersionText())
{
    setObjectName(QStringLiteral("frmQARNUpdater"));
    setWindowTitle(QStringLiteral("Program Updates"));
    resize(520, 340);
    auto* layout = new QVBoxLayout(this);
    FStatus = new QLabel(this);
    FStatus->setWordWrap(true);
    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FStatus);
    FNotes = new QPlainTextEdit(this);
    FNotes->setReadOnly(true);
    FNotes->hide();
    layout->addWidget(FNotes, 1);
    FProgress = new QProgressBar(this);
    FProgress->hide();
    layout->addWidget(FProgress);
    layout->addStretch(0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FDownload = new QPushButton(QStringLiteral("&Download"), this);
    FInstall = new QPushButton(QStringLiteral("&Install"), this);
    FClose = new QPushButton(QStringLiteral("&Close"), this);
    for (QPushButton* b : {FDownload, FInstall, FClose}) {
        buttons->addWidget(b);
        b->hide();
    }
    FClose->show();
    layout->addLayout(buttons);
    connect(FDownload, &QPushButton::clicked, this, &TfrmQARNUpdater::startDownload);
    connect(FInstall, &QPushButton::clicked, this, &TfrmQARNUpdater::install);
    connect(FClose, &QPushButton::clicked, this, [this] {
        if (FBusy)
            FCancel->store(true);
        else
            close();
    });
}

TfrmQARNUpdater::~TfrmQARNUpdater()
{
    FCancel->store(true);
    if (OnDestroy)
        OnDestroy();
}

QString TfrmQARNUpdater::ClassDescription()
{
    return QStringLiteral("Check for a newer version of the program, download it and install it.");
}

QString TfrmQARNUpdater::StatusText() const { return FStatus->text(); }

void TfrmQARNUpdater::setStatus(const QString& aText) { FStatus->setText(aText); }

void TfrmQARNUpdater::CheckForUpdates(bool aForce)
{
    FForced = aForce;
    FBusy = true;
    setStatus(QStringLiteral("Looking for a newer version..."));
    if (aForce)
        show();
    const TServerCommSettings settings = ServerCommSettings();
    struct Outcome {
        bool ok = false;
        bool noAddress = false;
        TUpdateInfo info;
        QString error;
    };
    runInBackground(
        this,
        [settings] {
            Outcome o;
            try {
                o.info = TQARNUpdateCheck(settings).FetchUpdateInfo();
                o.ok = true;
            } catch (const ERemoteNotConfigured& e) {
                o.noAddress = true;
                o.error = e.message();
            } catch (const core::EQARNError& e) {
                o.error = e.message();
            }
            return o;
        },
        [this](const Outcome& o) { checked(o.ok, o.info, o.error, o.noAddress); });
}

void TfrmQARNUpdater::checked(bool aOk, const TUpdateInfo& aInfo, const QString& aError, bool aNoAddress)
{
    FBusy = false;
    if (!aOk) {
        if (core::DiagnosticLogger::instance().enabled())
            core::DiagnosticLogger::instance().send(QStringLiteral("Update check"), aError);
        if (!FForced)
            return finishQuietly();   // the idle check bothers nobody with an unreachable server
        setStatus(aNoAddress ? aError // the sentence of the missing address says who can help
                             : QStringLiteral("The update check failed: %1").arg(aError));
        return;
    }
    if (!aInfo.IsNewerThan(FCurrentVersion)) {
        if (!FForced)
            return finishQuietly();
        setStatus(QStringLiteral("This is the newest version (%1).").arg(FCurrentVersion));
        return;
    }
    FInfo = aInfo;
    setStatus(QStringLiteral("Version %1 is available (this is %2).").arg(aInfo.Version, FCurrentVersion));
    FNotes->setPlainText(aInfo.Notes);
    FNotes->setVisible(!aInfo.Notes.isEmpty());
    FDownload->show();
    FDownload->setEnabled(true);
    FDownload->setDefault(true);
    show();
}

void TfrmQARNUpdater::startDownload()
{
    FBusy = true;
    FCancel->store(false);
    FDownload->setEnabled(false);
    FClose->setText(QStringLiteral("&Cancel"));
    FProgress->setRange(0, 0);
    FProgress->show();
    setStatus(QStringLiteral("Downloading version %1...").arg(FInfo.Version));
    const TServerCommSettings settings = ServerCommSettings();
    const QString folder = FFolder.isEmpty() ? UpdateDownloadFolder() : FFolder;
    const TUpdateInfo info = FInfo;
    auto cancel = FCancel;
    QPointer<QProgressBar> bar(FProgress);
    runInBackground(
        this,
        [=] {
            std::pair<QString, QString> result; // path, error
            try {
                result.first = TQARNUpdateCheck(settings).DownloadUpdate(info, folder, [cancel, bar](qint64 done, qint64 total) {
                    if (total > 0)
                        QMetaObject::invokeMethod(
                            qApp,
                            [bar, done, total] {
                                if (bar) {
                                    bar->setRange(0, 1000);
                                    bar->setValue(static_cast<int>(done * 1000 / total));
                                }
                            },
                            Qt::QueuedConnection);
                    return !cancel->load();
                });
            } catch (const core::EQARNError& e) {
                result.second = e.message();
            }
            return result;
        },
        [this](const std::pair<QString, QString>& r) { downloaded(r.first, r.second); });
}

void TfrmQARNUpdater::downloaded(const QString& aPath, const QString& aError)
{
    FBusy = false;
    FClose->setText(QStringLiteral("&Close"));
    FProgress->hide();
    if (!aError.isEmpty()) {
        setStatus(FCancel->load() ? QStringLiteral("The download was cancelled.")
                                  : QStringLiteral("The update was not downloaded: %1").arg(aError));
        FDownload->setEnabled(true);
        return;
    }
    FInstaller = aPath;
    setStatus(QStringLiteral("Version %1 was downloaded to %2 and its checksum matches the update information. "
                             "Install closes the database and starts the installer.")
                  .arg(FInfo.Version, aPath));
    FDownload->hide();
    FInstall->show();
    FInstall->setDefault(true);
}

void TfrmQARNUpdater::install()
{
    if (FInstaller.isEmpty() || !QFileInfo(FInstaller).isFile())
        return;
    if (OnDisconnectData)
        OnDisconnectData();
    if (!QProcess::startDetached(FInstaller, {}))
        core::ShellOpen(FInstaller); // a package the desktop installs rather than a program
    close();
}

void TfrmQARNUpdater::finishQuietly()
{
    hide();
    deleteLater();
}

void TfrmQARNUpdater::showEvent(QShowEvent* event)
{
    TQARNBaseForm::showEvent(event);
    if (OnShow)
        OnShow();
}

void TfrmQARNUpdater::hideEvent(QHideEvent* event)
{
    TQARNBaseForm::hideEvent(event);
    if (OnHide)
        OnHide();
}

void TfrmQARNUpdater::closeEvent(QCloseEvent* event)
{
    if (FBusy)
        FCancel->store(true);
    TQARNBaseForm::closeEvent(event);
}

} // namespace qarn::remote
