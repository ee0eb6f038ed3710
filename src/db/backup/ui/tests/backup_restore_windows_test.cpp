// The backup and restore windows over real database files: sizes, enabling, a backup under a
// typed name and its restore under a new database name.
#include "db/backup/ui/backup_restore_windows.h"

#include "core/reporter.h"
#include "core/ui/modal_result.h"
#include "db/backup/engine_process.h"
#include "db/backup/ui/data_restore_dialog.h"
#include "db/backup/zip_archive.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"
#include "settings/register_settings_classes.h"
#include "testsupport/child_processes.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace qarn::db {
namespace {

class Answering : public core::CollectingReporter {
public:
    bool confirm(const QString&, const QString&, bool) override { return false; }
};

TEST(BackupRestoreWindows, SizeTextsAndEncryptionEnabling)
{
    EXPECT_EQ(BackupSizeText(1000000), QStringLiteral("976.6 k"));
    EXPECT_EQ(BackupSizeText(1000001), QStringLiteral("1.0 MB"));
    TfrmBackupData w;
    EXPECT_EQ(w.SizeText(), QStringLiteral("N/A"));
    w.SetDBSize(5 * 1048576);
    EXPECT_EQ(w.SizeText(), QStringLiteral("5.0 MB"));
    EXPECT_TRUE(w.Names()->currentText().endsWith(QStringLiteral("QARN Backup1.zip"))) << w.Names()->currentText().toStdString();
    EXPECT_FALSE(w.Password()->isEnabled());
    w.Encrypt()->setChecked(true);
    EXPECT_TRUE(w.Password()->isEnabled());
    w.Password()->setText(QStringLiteral("one"));
    w.Password2()->setText(QStringLiteral("two"));
    EXPECT_FALSE(w.BackupButton()->isEnabled());
    w.Password2()->setText(QStringLiteral("one"));
    EXPECT_TRUE(w.BackupButton()->isEnabled());
}

TEST(BackupRestoreWindows, BackupUnderATypedNameAndRestoreUnderANewName)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    const QString database = testsupport::ClientDatabaseCopy(QStringLiteral("backupwin.fdb"));
    testsupport::ExecOn(
        database, QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (4242, 'Ann', 'Kept', 'F')"));
    // As a database the program has worked with: its first start logged the default agent in.
    testsupport::ExecOn(
        database, QStringLiteral("insert into AgentInfo (Agent_Id, LoginName, LoginPassword, AdminRights) values (1, 'Default', '', 'T')"));
    // The typed name is the series' name: what is said and remembered is the file written.
    settings::INIFileConfig().SetShowAutoBackedupMsg(true);
    TfrmBackupData backup;
    backup.SourceDatabase = database;
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Data")));
    QString said;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said = box->text();
                box->accept();
            }
        });
        EXPECT_EQ(backup.DoBackup(), QString());
    }
    const QString archive = dir.filePath(QStringLiteral("Data1.zip"));
    ASSERT_TRUE(QFileInfo::exists(archive)) << backup.LastArchive().toStdString();
    EXPECT_EQ(said, QStringLiteral("LIN Client Data File backed up to \"%1\"").arg(archive));
    EXPECT_EQ(settings::INIFileConfig().BackupFiles().first(), archive);
    {
        TfrmRestoreData next;
        next.ConfigControls();
        EXPECT_EQ(next.Source()->currentText(), archive) << "the next restore offers the file written";
    }

    TfrmRestoreData restore;
    restore.SetTargetDatabase(dir.filePath(QStringLiteral("Live.FDB")));
    QFile::copy(database, dir.filePath(QStringLiteral("plain.fbk")));
    restore.Source()->setCurrentText(dir.filePath(QStringLiteral("plain.fbk")));
    restore.Validate();
    EXPECT_EQ(restore.FileError(), QStringLiteral("Source file must be a ZIP file created by LIN"));
    EXPECT_TRUE(restore.RestoreButton()->isHidden());
    restore.Source()->setCurrentText(archive);
    restore.Validate();
    EXPECT_EQ(restore.FileError(), QString());
    EXPECT_FALSE(restore.RestoreButton()->isEnabled()); // overwriting not confirmed
    restore.Action()->setCurrentIndex(1);
    restore.NewName()->setText(QStringLiteral("Archive.2024"));
    restore.Validate();
    ASSERT_TRUE(restore.RestoreButton()->isEnabled());
    EXPECT_TRUE(restore.DoRestore()) << (reporter.messages().empty() ? std::string() : reporter.messages().back().text.toStdString());
    const QString restored = dir.filePath(QStringLiteral("Archive.FDB"));
    EXPECT_EQ(restore.RestoredFile(), restored);
    EXPECT_EQ(testsupport::QueryTextOn(restored, QStringLiteral("select LastName from ClientInfo where Client_Id=4242")),
              QStringLiteral("Kept"));
    EXPECT_EQ(settings::INIFileConfig().ConnSettings().DBLocal().ClientDB(), restored);
    core::setReporter(nullptr);
}

// The archive's comment names the agent logged in and the machine it was made on.
TEST(BackupRestoreWindows, TheArchiveNamesTheAgentAndThisMachine)
{
    Answering reporter;
    core::setReporter(&reporter);
    settings::registerSettingsClasses();
    auto* agent = settings::Config()->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"));
    ASSERT_TRUE(agent);
    agent->SetAgentName(QStringLiteral("Ann"), QStringLiteral("Lee"));
    QTemporaryDir dir;
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    TfrmBackupData backup;
    backup.SourceDatabase = testsupport::ClientDatabaseCopy(QStringLiteral("backupwin_agent.fdb"));
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Named")));
    EXPECT_EQ(backup.DoBackup(), QString());
    agent->SetAgentName(QString(), QString());
    const QString comment = QString::fromLatin1(ZipArchive(dir.filePath(QStringLiteral("Named1.zip")), ZipArchive::Mode::Read).comment());
    const QStringList lines = comment.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("Agent: Ann Lee."));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("CPU Speed: "))) << comment.toStdString();
    EXPECT_TRUE(comment.contains(QStringLiteral("\r\nOS: "))) << comment.toStdString();
    core::setReporter(nullptr);
}

// While a restore runs, its entries stay as they were: ticking "Overwrite Existing Database" again
// (or choosing another file) neither brings Restore back nor starts a second restore inside it.
TEST(BackupRestoreWindows, WhileARestoreRunsNothingCanBeChosenAnew)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("Live.FDB"));
    ASSERT_TRUE(QFile::copy(testsupport::ClientDatabaseCopy(QStringLiteral("backupwin_running.fdb")), live));
    testsupport::ExecOn(
        live, QStringLiteral("insert into AgentInfo (Agent_Id, LoginName, LoginPassword, AdminRights) values (1, 'Default', '', 'T')"));
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    TfrmBackupData backup;
    backup.SourceDatabase = live;
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Good")));
    ASSERT_EQ(backup.DoBackup(), QString());
    TfrmRestoreData restore;
    restore.SetTargetDatabase(live);
    restore.Source()->setCurrentText(backup.LastArchive());
    restore.Overwrite()->setChecked(true);
    restore.Validate();
    ASSERT_TRUE(restore.RestoreButton()->isEnabled()) << restore.FileError().toStdString();
    bool looked = false, restoreOffered = true, sourceOpen = true;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (looked)
            return;
        looked = true;
        restore.Overwrite()->click();
        restore.Overwrite()->click();
        QCoreApplication::processEvents();
        restoreOffered = !restore.RestoreButton()->isHidden() && restore.RestoreButton()->isEnabled();
        sourceOpen = restore.Source()->isEnabled();
    });
    during.start(0);
    EXPECT_TRUE(restore.DoRestore()) << (reporter.messages().empty() ? std::string() : reporter.messages().back().text.toStdString());
    ASSERT_TRUE(looked);
    EXPECT_FALSE(restoreOffered) << "Restore offered again while the restore runs";
    EXPECT_FALSE(sourceOpen);
    EXPECT_FALSE(restore.RestoreButton()->isHidden()) << "offered again once it has ended";
    core::setReporter(nullptr);
}

// The processes that have a file of a restore's private folder under folder open (the restored
// copy the engine writes): this one's own pid and its children's.
std::vector<pid_t> ProcessesWritingARestoreIn(const QString& folder)
{
    std::vector<pid_t> pids = testsupport::ChildProcesses();
    pids.push_back(::getpid());
    static const QRegularExpression restored(QStringLiteral("_restore[A-Za-z0-9]{6}/"));
    std::vector<pid_t> writing;
    for (pid_t pid : pids) {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
            if (target.startsWith(folder) && restored.match(target).hasMatch()) {
                writing.push_back(pid);
                break;
            }
        }
    }
    return writing;
}

// The engine ends on a backup damaged on disk (4 KB of it zeroed and packed again into a whole
// archive, its checksum right and its comment kept), or hangs on it; the program does not. The
// restore says the backup is damaged, and the database in use is as it was to the byte.
TEST(BackupRestoreWindows, ADamagedBackupIsToldAsDamagedAndTheProgramGoesOn)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("Live.FDB"));
    ASSERT_TRUE(QFile::copy(testsupport::ClientDatabaseCopy(QStringLiteral("backupwin_damaged.fdb")), live));
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    TfrmBackupData backup;
    backup.SourceDatabase = live;
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Good")));
    ASSERT_EQ(backup.DoBackup(), QString());
    const QString good = backup.LastArchive();
    const QString damaged = dir.filePath(QStringLiteral("Damaged.zip"));
    {
        const ZipArchive archive(good, ZipArchive::Mode::Read);
        const QString entry = archive.entryNames().value(0);
        const QString fbk = dir.filePath(QStringLiteral("work/") + entry);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fbk).path()));
        ASSERT_TRUE(archive.extract(entry, {}, fbk, nullptr));
        QFile f(fbk);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 3 * 4096);
        f.seek(f.size() / 2);
        f.write(QByteArray(4096, '\0'));
        f.close();
        ZipArchive packed(damaged, ZipArchive::Mode::Create);
        packed.addFile(fbk, entry, {});
        packed.setComment(archive.comment());
        ASSERT_TRUE(packed.close(nullptr));
        QDir(QFileInfo(fbk).path()).removeRecursively();
    }
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes(live);
    const QStringList files = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    SetEngineProcessSilenceLimit(std::chrono::seconds(1));
    const struct {
        const char* name;
        QString source;
        int signal; // sent to the engine while it writes the restored copy; 0: none
        const char* said;
    } cases[] = {
        {"damaged on disk", damaged, 0, ""},
        {"the engine ends", good, SIGSEGV, "before it had finished"},
        {"the engine hangs", good, SIGSTOP, "gave no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmRestoreData restore;
        restore.SetTargetDatabase(live);
        restore.Source()->setCurrentText(c.source);
        restore.Overwrite()->setChecked(true);
        restore.Validate();
        ASSERT_TRUE(restore.RestoreButton()->isEnabled()) << restore.FileError().toStdString();
        bool signalled = false, inTheProgram = false;
        QTimer engineWatch;
        QObject::connect(&engineWatch, &QTimer::timeout, [&] {
            for (pid_t pid : ProcessesWritingARestoreIn(dir.path())) {
                if (pid == ::getpid())
                    inTheProgram = true;
                else if (c.signal && !signalled)
                    signalled = ::kill(pid, c.signal) == 0;
            }
        });
        engineWatch.start(0);
        reporter.clear();
        EXPECT_FALSE(restore.DoRestore());
        engineWatch.stop();
        EXPECT_FALSE(inTheProgram) << "the engine restores inside the program, which its end would end too";
        EXPECT_EQ(signalled, c.signal != 0);
        ASSERT_FALSE(reporter.messages().empty());
        const core::ReportedMessage said = reporter.messages().back();
        EXPECT_EQ(said.title, QStringLiteral("Backup Incomplete or Damaged"));
        EXPECT_TRUE(said.text.startsWith(QStringLiteral("The backup is incomplete or damaged, so nothing was restored")))
            << said.text.toStdString();
        EXPECT_TRUE(said.text.contains(QString::fromUtf8(c.said))) << said.text.toStdString();
        EXPECT_EQ(bytes(live), before) << "the database in use changed";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files) << "something left behind";
    }
    SetEngineProcessSilenceLimit(std::chrono::minutes(2));
    core::setReporter(nullptr);
}

// The backup and restore windows by keyboard: Tab goes through every field in the order they
// show (with encryption on, where the password fields open), and Escape closes them.
TEST(BackupRestoreWindows, TheWindowsByKeyboard)
{
    TfrmBackupData backup;
    TfrmRestoreData restore;
    TfrmBackupShowErrors errors;
    TfrmDataRestoreDlg password;
    backup.Encrypt()->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{&backup, &restore, &errors, &password}) {
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(w), "") << w->metaObject()->className();
        w->hide();
    }
    for (core::TQARNBaseForm* w : std::initializer_list<core::TQARNBaseForm*>{&backup, &restore, &errors}) {
        QTimer::singleShot(0, w, [w] { testsupport::PressKey(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); });
        EXPECT_EQ(w->ShowModal(), core::mrCancel) << w->metaObject()->className();
    }
}

TEST(BackupRestoreWindows, AManualBackupJoinsTheAutomaticBackupsSeries)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    const auto write = [&](const char* name, int ageInDays) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addDays(-ageInDays), QFileDevice::FileModificationTime);
    };
    write("QARN Backup1.zip", 1); // the automatic backup's last copy
    write("QARN Backup2.ZIP", 2); // a manual one of an older version
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    TfrmBackupData backup;
    backup.SourceDatabase = testsupport::ClientDatabaseCopy(QStringLiteral("backupseries.fdb"));
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("QARN Backup1.zip")));
    EXPECT_EQ(backup.DoBackup(), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"QARN Backup1.zip", "QARN Backup2.zip", "QARN Backup3.zip"}));
    QFile kept(dir.filePath(QStringLiteral("QARN Backup2.zip")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "QARN Backup1.zip");

    // Without a name nothing is written anywhere.
    TfrmBackupData unnamed;
    unnamed.SourceDatabase = backup.SourceDatabase;
    unnamed.Names()->setCurrentText(QStringLiteral("  "));
    EXPECT_EQ(unnamed.DoBackup(), QStringLiteral("Enter the path and file name of the backup."));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("1.zip")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("1.ZIP")));
    core::setReporter(nullptr);
}

// Escape or the close box while a run is under way cancels the run and leaves the window where
// it is: it closes only once the run has stopped (its caller reconnects the database then).
TEST(BackupRestoreWindows, LeavingAWindowWhileItRunsCancelsTheRunAndTheWindowStays)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    const QString database = testsupport::ClientDatabaseCopy(QStringLiteral("backuprun.fdb"));
    QString archive;
    {
        TfrmBackupData first;
        first.SourceDatabase = database;
        first.Names()->setCurrentText(dir.filePath(QStringLiteral("Whole")));
        ASSERT_EQ(first.DoBackup(), QString());
        archive = first.LastArchive();
    }
    // Runs the window's command inside its modal loop, leaving the window as soon as the run
    // first lets events through.
    const auto runAndLeave = [](core::TQARNBaseForm& w, QPushButton* command, bool byEscape) {
        bool shownWhileRunning = false, shownAfterRun = false;
        QTimer::singleShot(0, &w, [&] {
            QTimer::singleShot(0, &w, [&] {
                if (byEscape)
                    testsupport::PressKey(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
                else
                    w.close();
                shownWhileRunning = w.isVisible();
            });
            command->click();
            shownAfterRun = w.isVisible();
            w.close();
        });
        EXPECT_EQ(w.ShowModal(), core::mrCancel);
        EXPECT_TRUE(shownWhileRunning) << (byEscape ? "Escape" : "close box");
        EXPECT_TRUE(shownAfterRun) << (byEscape ? "Escape" : "close box");
    };
    for (bool byEscape : {true, false}) {
        TfrmBackupData backup;
        backup.SourceDatabase = database;
        backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Cancelled")));
        runAndLeave(backup, backup.BackupButton(), byEscape);
        EXPECT_TRUE(backup.Cancelled());
        EXPECT_EQ(backup.LastArchive(), QString());

        TfrmRestoreData restore;
        restore.SetTargetDatabase(dir.filePath(QStringLiteral("Live.FDB")));
        restore.Source()->setCurrentText(archive);
        restore.Action()->setCurrentIndex(1);
        restore.NewName()->setText(QStringLiteral("Cancelled"));
        restore.Validate();
        ASSERT_TRUE(restore.RestoreButton()->isEnabled());
        runAndLeave(restore, restore.RestoreButton(), byEscape);
        EXPECT_EQ(restore.RestoredFile(), QString());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Cancelled.FDB"))));
    }
    core::setReporter(nullptr);
}

// The source box as a path is typed into it: its list offers the archives the typed start
// names, then the folders there; Ctrl+Enter opens the file dialog, whose choice comes first.
TEST(BackupRestoreWindows, TheRestoreSourceListsWhatTheTypedPathNamesAndCtrlEnterBrowses)
{
    QTemporaryDir dir;
    for (const char* name : {"Data1.zip", "Data2.ZIP", "Data.txt", "Other.zip"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("DataOld")));
    TfrmRestoreData restore;
    restore.show();
    QLineEdit* source = restore.Source()->lineEdit();
    source->clear();
    source->setFocus();
    testsupport::TypeKeys(source, dir.filePath(QStringLiteral("Da")));
    QStringList listed;
    for (int i = 0; i < restore.Source()->count(); ++i)
        listed << QFileInfo(restore.Source()->itemText(i)).fileName();
    EXPECT_EQ(listed, (QStringList{"Data1.zip", "Data2.ZIP", "DataOld"}));
    EXPECT_EQ(source->text(), dir.filePath(QStringLiteral("Da"))) << "the typed text stays";
    EXPECT_EQ(source->cursorPosition(), source->text().size());

    const QString chosen = dir.filePath(QStringLiteral("Other.zip"));
    bool asked = false;
    {
        testsupport::ModalAnswerer answer([&](QWidget* modal) { asked = testsupport::AnswerFileDialog(modal, chosen) || asked; });
        testsupport::PressKey(source, Qt::Key_Return, Qt::ControlModifier);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(restore.Source()->currentText(), chosen);
    EXPECT_EQ(restore.Source()->itemText(0), chosen);
}

// An archive made with a password: the restore window asks for the password before it calls a
// typed one invalid, and what it says shows whole.
TEST(BackupRestoreWindows, AnEncryptedArchiveAsksForItsPasswordFirst)
{
    Answering reporter;
    core::setReporter(&reporter);
    QTemporaryDir dir;
    const QString database = testsupport::ClientDatabaseCopy(QStringLiteral("backupwin_protected.fdb"));
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    TfrmBackupData backup;
    backup.SourceDatabase = database;
    backup.Names()->setCurrentText(dir.filePath(QStringLiteral("Protected")));
    backup.Encrypt()->setChecked(true);
    backup.Password()->setText(QStringLiteral("secret"));
    backup.Password2()->setText(QStringLiteral("secret"));
    ASSERT_EQ(backup.DoBackup(), QString());
    const QString archive = dir.filePath(QStringLiteral("Protected1.zip"));
    ASSERT_TRUE(QFileInfo::exists(archive));

    TfrmRestoreData restore;
    restore.SetTargetDatabase(dir.filePath(QStringLiteral("Live.FDB")));
    restore.show();
    restore.Source()->setCurrentText(archive);
    QLineEdit* password = restore.PasswordEdit();
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"", "This backup is protected by a password: type it in \"Password\" below."},
        {"wrong", "Password is invalid. Unable to continue."},
        {"secret", ""},
    };
    for (const auto& c : cases) {
        password->setText(QString::fromUtf8(c.typed));
        restore.Validate();
        QCoreApplication::processEvents();
        EXPECT_EQ(restore.FileError(), QString::fromUtf8(c.said)) << c.typed;
        for (QLabel* label : restore.findChildren<QLabel*>())
            if (label->isVisible() && label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << c.typed << ": " << label->text().toStdString();
    }
    core::setReporter(nullptr);
}

} // namespace
} // namespace qarn::db
