// The main window around its connection on a real client database: the automatic backup at
// shut-down, the Quick Access Toolbar kept in the agent's settings, and the data helpers (with
// what the Social Security store reads) that follow the connection.
#include "clients/client_data_store.h"
#include "clients/ui/employer_editor.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/program_folders.h"
#include "core/ui/progress_dialog.h"
#include "db/backup/backup_restore_setup.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/ini_file_config.h"
#include "settings/register_settings_classes.h"
#include "settings/social_security_setup.h"
#include "settings/system_setup.h"
#include "shell/mru_clients_setup.h"
#include "shell/quick_access_toolbar.h"
#include "shell/termination_signals.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "socialsecurity/ss_data_store.h"
#include "support/shell_test_env.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <csignal>

namespace qarn::shell {
namespace {

QStringList names(const std::vector<QAction*>& actions)
{
    QStringList n;
    for (auto* a : actions)
        n << a->objectName();
    return n;
}

class MainWindowShutdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        db::registerBackupSettings();
        RegisterShellSettings();
        RegisterRibbonBarSettings();
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        dbPath = test::ClientDatabaseCopy(QStringLiteral("shutdown_%1.fdb").arg(test));
        backupDir = test::TempRoot() + QStringLiteral("/backups_") + test + QLatin1Char('/');
        QDir(backupDir).removeRecursively();
        QDir().mkpath(backupDir);
        core::SetCmdLineParams({QStringLiteral("/DB:") + dbPath});
        start();
    }
    void TearDown() override
    {
        window.reset();
        core::SetCmdLineParams({});
    }
    void start()
    {
        started = false;
        TShellHooks hooks;
        hooks.askYesNoCancel = [this](const QString&, const QString& text) {
            questions << text;
            return static_cast<int>(core::mrNo);
        };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [this](const QString&, const QString& text) { infos << text; };
        hooks.confirmOkCancel = [this](const QString&, const QString& text) {
            questions << text;
            return true;
        };
        hooks.informationDontAsk = [this](const QString& message, const QString& caption) {
            infos << caption + QStringLiteral(": ") + message;
            return showBackupMessageAgain;
        };
        hooks.exitProcess = [](int) {};
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; })) << qPrintable(errors.join('\n'));
        ASSERT_TRUE(window->DBAccess().Connected());
    }
    void restart()
    {
        ASSERT_TRUE(window->close());
        window.reset();
        start();
    }
    db::TBackupRestoreSetup& backupSetup() { return *settings::Config()->GetAs<db::TBackupRestoreSetup>(QStringLiteral("BackupRestore")); }
    settings::TSystemSetup& systemSetup() { return *settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System")); }

    QString dbPath, backupDir;
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    bool showBackupMessageAgain = true;
    QStringList questions, errors, infos;
};

TEST_F(MainWindowShutdown, ADueBackupIsWrittenAtShutDownAndANotDueOneIsNot)
{
    struct Case {
        const char* what;
        bool autoBackup;
        int frequency;
        double daysSinceLast;
        bool written;
        bool showMessage; // the adviser's earlier "do not show this again"
    };
    // Switched off first: the settings outlive the test, and the next one meets the backup on.
    const Case cases[] = {
        {"switched off", false, 0, 30, false, true},
        {"weekly, a week and a bit ago", true, 7, 7.01, true, true},
        {"weekly, exactly a week ago", true, 7, 7.0 - 1e-6, false, true},
        {"every close, a moment ago", true, 0, 0.001, true, false},
    };
    for (const Case& c : cases) {
        if (!window)
            start();
        QDir(backupDir).removeRecursively();
        QDir().mkpath(backupDir);
        auto& setup = backupSetup();
        setup.AutoBackup = c.autoBackup;
        setup.BackUpFrequency = c.frequency;
        setup.SetAutoUpdateBackupDir(backupDir);
        auto& ini = settings::INIFileConfig();
        const core::DateTime last = core::Clock::now() - c.daysSinceLast;
        ini.SetLastBackup(last);
        ini.BackupFiles().clear();
        ini.SetShowAutoBackedupMsg(c.showMessage);
        showBackupMessageAgain = false;
        infos.clear();
        errors.clear();
        ASSERT_TRUE(window->close()) << c.what;
        const QString archive = backupDir + QStringLiteral("QARN Backup1.zip");
        EXPECT_EQ(QFileInfo::exists(archive), c.written) << c.what << ": " << qPrintable(errors.join('\n'));
        EXPECT_TRUE(errors.isEmpty()) << c.what << ": " << qPrintable(errors.join('\n'));
        if (c.written) {
            ASSERT_FALSE(ini.BackupFiles().isEmpty()) << c.what;
            EXPECT_EQ(QFileInfo(ini.BackupFiles().first()).absoluteFilePath(), QFileInfo(archive).absoluteFilePath()) << c.what;
            EXPECT_GT(ini.LastBackup(), last + c.daysSinceLast - 0.01) << c.what;
            // The box's title names what happened and its text where the backup went.
            const QString told =
                QStringLiteral("LIN Client Data File Backed Up: LIN Client Data File backed up to \"%1\"").arg(ini.BackupFiles().first());
            EXPECT_EQ(infos, c.showMessage ? QStringList{told} : QStringList()) << c.what;
            EXPECT_FALSE(ini.ShowAutoBackedupMsg()) << c.what; // the box was ticked, or the message was off already
        } else {
            EXPECT_TRUE(ini.BackupFiles().isEmpty()) << c.what;
            EXPECT_EQ(ini.LastBackup(), last) << c.what;
        }
        EXPECT_FALSE(window->DBAccess().Connected()) << c.what;
        window.reset();
    }
}

// While the automatic backup at exit runs, its progress is the one window that takes input: the
// ribbon's commands would reach data already closed.
TEST_F(MainWindowShutdown, OnlyTheBackupsProgressTakesInputWhileTheProgramCloses)
{
    auto& setup = backupSetup();
    setup.AutoBackup = true;
    setup.BackUpFrequency = 0;
    setup.SetAutoUpdateBackupDir(backupDir);
    settings::INIFileConfig().SetLastBackup(core::Clock::now() - 1);
    bool seen = false, onlyIt = true;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<core::TfrmProgressDlg*>(w);
            if (!progress || !progress->isVisible() || progress->windowTitle() != QLatin1String("Creating Local Backup of Client Data"))
                continue;
            seen = true;
            onlyIt = onlyIt && QApplication::activeModalWidget() == progress && progress->windowModality() == Qt::ApplicationModal;
        }
    });
    watch.start();
    ASSERT_TRUE(window->close());
    watch.stop();
    ASSERT_TRUE(seen) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(onlyIt);
    EXPECT_TRUE(QFileInfo::exists(backupDir + QStringLiteral("QARN Backup1.zip"))) << qPrintable(errors.join('\n'));
}

TEST_F(MainWindowShutdown, AMissingBackupFolderAsksAndCancelKeepsTheProgramOpen)
{
    auto& setup = backupSetup();
    setup.AutoBackup = true;
    setup.BackUpFrequency = 0;
    settings::INIFileConfig().SetLastBackup(core::Clock::now() - 1);
    // Neither the chosen folder nor the program's backup folder is there.
    QDir(core::GetBackupDir()).removeRecursively();
    setup.SetAutoUpdateBackupDir(test::TempRoot() + QStringLiteral("/no/such/folder/"));
    window->Hooks().confirmOkCancel = [&](const QString&, const QString& text) {
        questions << text;
        return false;
    };
    EXPECT_FALSE(window->close());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().startsWith(QStringLiteral("Unable to automatically backup LIN's client data: Target directory (\"")))
        << qPrintable(questions.first());
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_TRUE(window->isVisible());
    // Still open, the program asks again about what is unsaved, as before the close began.
    auto& store = clients::dmMaster();
    store.MasterDataset().Edit();
    store.MasterDataset().FieldByName(QStringLiteral("SpouseName")).SetAsString(QStringLiteral("John"));
    EXPECT_EQ(window->CheckForChangesToSave(false), core::mrNo);
    EXPECT_EQ(questions.size(), 2);
    window->Hooks().confirmOkCancel = [](const QString&, const QString&) { return true; };
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowShutdown, TheQuickAccessToolbarIsKeptInTheAgentsSettings)
{
    TRibbon* ribbon = window->Ribbon();
    EXPECT_EQ(names(ribbon->QuickAccessActions()), QStringList{"actSaveClient"}); // nothing stored yet
    QAction* closeAll = window->Action(QStringLiteral("actCloseAll"));
    QAction* save = window->Action(QStringLiteral("actSaveClient"));
    std::unique_ptr<QMenu> menu(ribbon->CreateQuickAccessMenu(closeAll, window.get()));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Add to Quick Access Toolbar"));
    menu->actions()[0]->trigger();
    menu.reset(ribbon->CreateQuickAccessMenu(save, window.get()));
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Remove from Quick Access Toolbar"));
    menu->actions()[0]->trigger();
    menu.reset();
    ribbon->AddToQuickAccess(window->Action(QStringLiteral("actExit")));
    EXPECT_EQ(names(ribbon->QuickAccessActions()), (QStringList{"actCloseAll", "actExit"}));

    restart();
    EXPECT_EQ(names(window->Ribbon()->QuickAccessActions()), (QStringList{"actCloseAll", "actExit"}));
    EXPECT_TRUE(window->Ribbon()->QuickAccessVisible());

    // A stored command that no longer exists is skipped.
    auto& ini = settings::Config()->INIFile();
    SaveQuickAccessItems(ini, {TQATItem{"actNoLongerThere", true}, TQATItem{"actExit", false}});
    window->LoadQuickAccessToolbar();
    EXPECT_EQ(names(window->Ribbon()->QuickAccessActions()), QStringList{"actExit"});
    EXPECT_EQ(window->Ribbon()->QuickAccessLinks().at(0)->Visible, false);

    // Switched off, the toolbar is hidden and what is stored stays as it was.
    systemSetup().ShowQuickAccessToolbar = false;
    window->LoadQuickAccessToolbar();
    EXPECT_FALSE(window->Ribbon()->QuickAccessVisible());
    window->Ribbon()->AddToQuickAccess(window->Action(QStringLiteral("actCloseAll")));
    window->SaveQuickAccessToolbar();
    EXPECT_EQ(ini.ReadInteger(kQATSection, QStringLiteral("Count"), -1), 2);
    systemSetup().ShowQuickAccessToolbar = true;
}

TEST_F(MainWindowShutdown, DataHelpersFollowTheConnection)
{
    ASSERT_NE(socialsecurity::dmSocialSecData(), nullptr);
    EXPECT_EQ(&db::stored::SharedDBAccess(), &window->DBAccess());
    // What the Social Security store reads comes from the client store and the settings.
    TShellSSClientSource client;
    auto& store = clients::dmMaster();
    EXPECT_EQ(client.GetClientID(), store.ClientID());
    EXPECT_EQ(client.GetHasSpouse(), store.HasSpouse());
    EXPECT_DOUBLE_EQ(client.GetRetireAgeDbl(core::TClientSpouse::csClient),
                     store.PersonRetireAge(core::TClientSpouse::csClient) + store.PersonRetireMonth(core::TClientSpouse::csClient) / 12.0);
    auto& defaults = *settings::Config()->GetAs<settings::TDefaultSetup>(QStringLiteral("Default"));
    auto& timing = *settings::Config()->GetAs<settings::TSetupSocialSecurity>(QStringLiteral("Social Security Timing"));
    TShellSSSettingsSource settingsSource;
    defaults.LifeExpectMethod = plans::TLifeExpectMethod::lemAge;
    defaults.LifeExpectAge = 93;
    EXPECT_DOUBLE_EQ(settingsSource.DefaultLifeExpectAge(65), 93);
    defaults.LifeExpectAddYears = 5;
    defaults.LifeExpectMethod = plans::TLifeExpectMethod::lemIRSTables;
    const double table = settingsSource.DefaultLifeExpectAge(65);
    defaults.LifeExpectMethod = plans::TLifeExpectMethod::lemIRSTablesPlusYears;
    EXPECT_NEAR(settingsSource.DefaultLifeExpectAge(65), table + 5, 1e-6);
    timing.ScenarioFrequency = settings::TScenarioFrequency::sfAnnual;
    timing.RetireCOLA = 2.25;
    EXPECT_EQ(settingsSource.Timing().ScenarioFrequency, socialsecurity::TScenarioFrequency::sfAnnual);
    EXPECT_DOUBLE_EQ(settingsSource.Timing().RetireCOLA, 2.25);
    window->DisconnectData(true);
    EXPECT_EQ(socialsecurity::dmSocialSecData(), nullptr);
    EXPECT_FALSE(db::stored::HasSharedDBAccess());
}

TEST_F(MainWindowShutdown, AgentAndQuickNoteCommandsOpenTheirWindows)
{
    struct Case {
        const char* action;
        const char* windowClass;
        bool fromFileView;
    };
    const Case cases[] = {
        {"actQuickNote", "qarn::clients::TfrmClientNotes", true},
        {"actAgents", "qarn::clients::TfrmAgentEditor", false},
    };
    for (const Case& c : cases) {
        QAction* action = window->Action(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_TRUE(action->isEnabled()) << c.action;
        QString shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        window->ShowFileView(c.fromFileView);
        action->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(c.windowClass)) << c.action;
        EXPECT_FALSE(window->FileViewVisible()) << c.action;
    }
}

} // namespace
} // namespace qarn::shell

namespace qarn::shell {
namespace {

// Asked to stop by a signal, with a client change not yet saved and a question open: the
// question is ended, the change is saved without asking, no backup is started and the window
// closes and says the program may exit.
TEST_F(MainWindowShutdown, ATerminationSignalSavesWithoutQuestions)
{
    int exitCode = -1;
    window->Hooks().exitProcess = [&](int code) { exitCode = code; };
    auto& setup = backupSetup();
    setup.AutoBackup = true;
    setup.BackUpFrequency = 0;
    setup.SetAutoUpdateBackupDir(backupDir);
    auto& store = clients::dmMaster();
    const int client = store.ClientID();
    auto& master = store.MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("LastName")).SetAsString(QStringLiteral("Signalled"));
    ASSERT_TRUE(store.EditingData());

    TerminationSignals stop([&](int) { window->ShutDownWithoutQuestions(); });
    bool questionEnded = false;
    QTimer::singleShot(0, [&] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Open"), QStringLiteral("Waiting for an answer"),
                        QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(50, [] { ::raise(SIGTERM); });
        box.exec();
        questionEnded = true;
    });
    ASSERT_TRUE(test::WaitUntil([&] { return exitCode == 0; }, 20000)) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(questionEnded);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->DBAccess().Connected());
    EXPECT_TRUE(questions.isEmpty()) << qPrintable(questions.join('\n'));
    EXPECT_FALSE(QFileInfo::exists(backupDir + QStringLiteral("QARN Backup1.zip"))) << "no backup while the system waits";
    EXPECT_EQ(test::QueryTextOn(dbPath, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(client)),
              QStringLiteral("Signalled"));
}

// Asked to stop by the system while an editor of the Setup tab asks about its own changes, or
// before it has asked: no question holds the stop back. The editor closes without its change,
// the client's change is saved without asking, and the program may exit well within the stop's
// bound.
TEST_F(MainWindowShutdown, ATerminationSignalIsNotHeldBackByAnEditorsQuestion)
{
    struct Case {
        const char* name;
        const char* action;
        bool questionOpen;
    };
    const Case cases[] = {{"employer files, question open", "actEmployerFiles", true},
                          {"employer files, changed", "actEmployerFiles", false},
                          {"retirement plans, question open", "actRetirementPlans", true},
                          {"retirement plans, changed", "actRetirementPlans", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            window.reset();
            start();
        }
        int exitCode = -1;
        window->Hooks().exitProcess = [&](int code) { exitCode = code; };
        auto& store = clients::dmMaster();
        const int client = store.ClientID();
        const QString name = QStringLiteral("Stopped %1").arg(&c - cases);
        store.MasterDataset().Edit();
        store.MasterDataset().FieldByName(QStringLiteral("LastName")).SetAsString(name);
        const int plan = plans::GetCustomPensionPlansDM().CreatePlan(name, true, QString());
        // As the program does: the stop runs from the event loop.
        TerminationSignals stop([&](int) { QTimer::singleShot(0, [&] { window->ShutDownWithoutQuestions(); }); });
        QElapsedTimer sinceSignal;
        bool changed = false;
        QTimer::singleShot(0, [&] {
            QAction* open = window->findChild<QAction*>(QString::fromLatin1(c.action));
            ASSERT_NE(open, nullptr);
            open->trigger(); // the editor's own loop until it closes
        });
        QTimer::singleShot(300, [&] {
            QWidget* editor = QApplication::activeModalWidget();
            if (auto* employers = qobject_cast<clients::TfrmEmployer*>(editor)) {
                employers->findChild<QCheckBox*>(QStringLiteral("lcbShowAddPay"))->click();
                changed = employers->DataModified();
            } else if (auto* plans = qobject_cast<plans::TfrmCustomPensionPlans*>(editor)) {
                plans->LoadPensionPlan(plan);
                for (QDoubleSpinBox* spin : plans->findChildren<QDoubleSpinBox*>())
                    if (!changed && spin->isEnabled()) {
                        spin->setValue(spin->value() + 1);
                        changed = plans->DataChanged();
                    }
            }
            if (!changed)
                return;
            QTimer::singleShot(50, [&] {
                sinceSignal.start();
                ::raise(SIGTERM);
            });
            if (c.questionOpen)
                editor->close(); // the adviser closes it: its question waits for an answer
        });
        // A question still open long after the stop's bound is answered No, so that the test
        // goes on.
        QTimer rescue;
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && sinceSignal.isValid() && sinceSignal.elapsed() > 12000)
                box->button(QMessageBox::No)->click();
        });
        rescue.start(100);
        ASSERT_TRUE(test::WaitUntil([&] { return exitCode == 0; }, 30000)) << qPrintable(errors.join('\n'));
        ASSERT_TRUE(changed);
        EXPECT_LT(sinceSignal.elapsed(), 4000) << "the stop was held back";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(window->DBAccess().Connected());
        EXPECT_EQ(test::QueryTextOn(dbPath, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(client)), name);
    }
}

// A dialog that does not go when the stop ends it (its window refuses to close) does not keep
// the client's changes from being saved within the stop's bound; once it goes the program exits.
TEST_F(MainWindowShutdown, ADialogThatStaysOpenDoesNotKeepTheClientFromBeingSaved)
{
    class Stubborn : public QDialog {
    public:
        bool mayGo = false;
        void reject() override
        {
            if (mayGo)
                QDialog::reject();
        }
    };
    int exitCode = -1;
    window->Hooks().exitProcess = [&](int code) { exitCode = code; };
    auto& store = clients::dmMaster();
    const int client = store.ClientID();
    store.MasterDataset().Edit();
    store.MasterDataset().FieldByName(QStringLiteral("LastName")).SetAsString(QStringLiteral("Kept"));
    const auto stored = [&] {
        return test::QueryTextOn(dbPath, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(client));
    };
    TerminationSignals stop([&](int) { QTimer::singleShot(0, [&] { window->ShutDownWithoutQuestions(); }); });
    Stubborn dialog;
    QElapsedTimer sinceSignal;
    QString storedWhileOpen;
    QTimer::singleShot(0, [&] { dialog.exec(); });
    QTimer::singleShot(100, [&] {
        sinceSignal.start();
        ::raise(SIGTERM);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (dialog.isVisible() && sinceSignal.isValid() && sinceSignal.elapsed() > 500 && stored() == QStringLiteral("Kept")) {
            storedWhileOpen = stored();
            EXPECT_LT(sinceSignal.elapsed(), 8000) << "saved within the stop's bound";
            dialog.mayGo = true;
        }
    });
    watch.start(200);
    ASSERT_TRUE(test::WaitUntil([&] { return exitCode == 0; }, 20000)) << qPrintable(errors.join('\n'));
    EXPECT_EQ(storedWhileOpen, QStringLiteral("Kept"));
    EXPECT_FALSE(window->DBAccess().Connected());
}

} // namespace
} // namespace qarn::shell
