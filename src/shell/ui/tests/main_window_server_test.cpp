// The main window on a database of the private test server, through the outages an office
// meets: the database shut down under an open client (as for a restore) and the server
// restarted. A save meanwhile keeps the changes, the next one once the server is back writes
// them, DB Connection's OK connects again, and Exit always closes after asking.
#include "clients/client_data_store.h"
#include "clients/ui/calculate_form_class_list.h"
#include "core/command_line.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/backup/zip_archive.h"
#include "db/client_database.h"
#include "db/db_access.h"
#include "platform/registry/registry_hive.h"
#include "settings/connection_settings.h"
#include "settings/ini_file_config.h"
#include "settings/password_vault.h"
#include "settings/register_settings_classes.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "support/shell_test_env.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace qarn::shell {
namespace {

using testsupport::DbBackend;
using testsupport::FirebirdTestServer;

class MainWindowOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        settings::registerSettingsClasses();
        RegisterShellSettings();
        RegisterRibbonBarSettings();
        testsupport::SetActiveBackend(DbBackend::Server);
        database = test::ClientDatabaseCopy(QStringLiteral("%1.fdb").arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        testsupport::SetActiveBackend(DbBackend::Embedded);
        core::SetCmdLineParams({QStringLiteral("/DB:") + database, QStringLiteral("/DBServer:") + server().Server()});
        TShellHooks hooks;
        hooks.askYesNoCancel = [this](const QString&, const QString& text) {
            questions << text;
            return answer;
        };
        hooks.errorBox = [this](const QString& text, const QString&) { errors << text; };
        hooks.information = [this](const QString&, const QString& text) { infos << text; };
        hooks.confirmOkCancel = [](const QString&, const QString&) { return true; };
        hooks.askYesNo = [this](const QString&, const QString& text) {
            questions << text;
            return reload;
        };
        hooks.informationDontAsk = [](const QString&, const QString&) { return true; };
        hooks.autoBackup = [](bool& cancel, bool) { cancel = false; };
        hooks.connectionEditor = [] { return static_cast<int>(core::mrOk); };
        hooks.exitProcess = [](int) {};
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }, 30000)) << qPrintable(errors.join('\n'));
        ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
    }
    void TearDown() override
    {
        if (window)
            server().BringDatabaseOnline(database);
        window.reset();
        core::SetCmdLineParams({});
    }
    FirebirdTestServer& server() { return FirebirdTestServer::Shared(); }
    void editLastName(const QString& name)
    {
        auto& master = clients::dmMaster().MasterDataset();
        master.Edit();
        master.FieldByName(QStringLiteral("LastName")).SetAsString(name);
    }
    QString storedLastName()
    {
        auto other = testsupport::OpenDatabase(database);
        return testsupport::QueryText(
            *other, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(clients::dmMaster().ClientID()));
    }
    bool lostMessage() const
    {
        return !errors.isEmpty() && errors.last().contains(QStringLiteral("cannot be reached; your changes are kept"));
    }

    QString database;
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    int answer = core::mrNo;
    bool reload = false;
    QStringList questions, errors, infos;
};

TEST_F(MainWindowOnServer, ASaveDuringAnOutageKeepsTheChangesAndTheNextOneWritesThem)
{
    editLastName(QStringLiteral("Kept"));
    ASSERT_TRUE(server().ShutDownDatabase(database));
    window->SaveData(true);
    EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(infos.isEmpty()) << "no \"saved\" for a save that wrote nothing";
    EXPECT_TRUE(clients::dmMaster().EditingData());

    ASSERT_TRUE(server().BringDatabaseOnline(database));
    window->SaveData(true);
    EXPECT_EQ(infos, QStringList{QStringLiteral("Client data saved.")});
    EXPECT_EQ(storedLastName(), QStringLiteral("Kept"));

    // The server stopped and started again: the same.
    editLastName(QStringLiteral("Again"));
    ASSERT_TRUE(server().Restart());
    window->SaveData(true);
    EXPECT_EQ(storedLastName(), QStringLiteral("Again")) << qPrintable(errors.join('\n'));
}

// A program opened while the server is away is told as a save is told (the server cannot be
// reached), not as a fault in making the window.
TEST_F(MainWindowOnServer, AProgramOpenedDuringAnOutageSaysTheServerCannotBeReached)
{
    clients::TCalculateFormClassInfo reading;
    reading.ClassName = QStringLiteral("TfrmReadsTheDatabase");
    reading.Name = QStringLiteral("Reads the Database");
    reading.Create = [this](QWidget*) -> clients::TCalculateForm* {
        testsupport::QueryText(window->DBAccess(), QStringLiteral("select count(*) from ClientInfo"));
        return nullptr;
    };
    ASSERT_TRUE(server().ShutDownDatabase(database));
    window->OpenProgram(&reading);
    EXPECT_TRUE(test::WaitUntil([this] { return lostMessage(); })) << qPrintable(errors.join('\n'));
    for (const QString& e : errors)
        EXPECT_FALSE(e.startsWith(QStringLiteral("Exception occurred in creation"))) << e.toStdString();
}

// Another workstation saved the client after it was loaded here: the save here is refused and
// offers to load the client again; No keeps the changes on screen, Yes shows what was saved there.
TEST_F(MainWindowOnServer, ASaveOverAnotherWorkstationsSaveIsRefusedAndOffersAReload)
{
    const int client = clients::dmMaster().ClientID();
    ASSERT_TRUE(server().RunSqlElsewhere(database,
                                         QStringLiteral("update ClientInfo set LastName = 'Elsewhere' where Client_Id = %1").arg(client)));
    editLastName(QStringLiteral("Here"));
    window->SaveData(true);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Another workstation saved this client"))) << questions[0].toStdString();
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(clients::dmMaster().EditingData()) << "No: the changes stay on the screen";
    EXPECT_EQ(storedLastName(), QStringLiteral("Elsewhere"));

    reload = true;
    window->SaveData(true);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(clients::dmMaster().EditingData());
    EXPECT_EQ(clients::dmMaster().MasterDataset().FieldByName(QStringLiteral("LastName")).AsString(), QStringLiteral("Elsewhere"));

    editLastName(QStringLiteral("Here"));
    window->SaveData(true);
    EXPECT_EQ(infos, QStringList{QStringLiteral("Client data saved.")});
    EXPECT_EQ(storedLastName(), QStringLiteral("Here"));
}

// File -> Other -> "Backup to File..." of the server's database: the server's own backup service
// writes it into a folder the server may write to, and the archive's comment names the database
// as the server knows it. A folder the server may not write to is told with what to do. Restore
// is the server's own, and says how.
TEST_F(MainWindowOnServer, BackupToFileIsMadeByTheServerAndRestoreSaysHowItIsDoneThere)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test server runs as this user: every folder of ours is the server's too";
    settings::INIFileConfig().SetShowAutoBackedupMsg(false);
    const QString writable = server().DatabasePath(QStringLiteral("backups_%1").arg(QCoreApplication::applicationPid()));
    QTemporaryDir shutOut; // the test's own, which the server's user may not enter
    QDir().mkpath(writable);
    server().GiveToServer(writable);
    struct Case {
        QString folder;
        bool written;
    };
    for (const Case& c : {Case{writable, true}, Case{shutOut.path(), false}}) {
        QString result;
        bool answered = false;
        testsupport::ModalAnswerer answer([&](QWidget* modal) {
            auto* backup = qobject_cast<db::TfrmBackupData*>(modal);
            if (!backup || answered)
                return;
            answered = true;
            backup->Names()->setCurrentText(c.folder + QStringLiteral("/Office"));
            result = backup->DoBackup();
            if (!result.isEmpty())
                backup->SetModalResult(core::mrCancel);
        });
        window->DBBackup();
        ASSERT_TRUE(answered);
        EXPECT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
        const QString archive = c.folder + QStringLiteral("/Office1.zip");
        if (c.written) {
            EXPECT_EQ(result, QString());
            ASSERT_TRUE(QFileInfo::exists(archive)) << qPrintable(errors.join('\n'));
            db::ZipArchive zip(archive, db::ZipArchive::Mode::Read);
            EXPECT_TRUE(QString::fromLatin1(zip.comment()).contains(QStringLiteral("DB_NAME:%1:%2\r\n").arg(server().Server(), database)))
                << zip.comment().toStdString();
        } else {
            EXPECT_FALSE(QFileInfo::exists(archive));
            EXPECT_TRUE(result.startsWith(
                QStringLiteral("The database server could not write the backup into the folder \"%1\"").arg(shutOut.path())))
                << result.toStdString();
            EXPECT_TRUE(result.contains(QStringLiteral("sudo chgrp firebird"))) << result.toStdString();
        }
    }
    errors.clear();
    window->DBRestore();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("(gbak -rep)"))) << errors[0].toStdString();
    EXPECT_TRUE(window->DBAccess().Connected());
}

TEST_F(MainWindowOnServer, DBConnectionOkConnectsAgainAfterAnOutage)
{
    editLastName(QStringLiteral("Reconnected"));
    ASSERT_TRUE(server().Restart());
    answer = core::mrYes; // "Data has changed. Do you wish to save the changes?"
    window->EditDBConnection();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_FALSE(window->DBAccess().IBConn().Lost());
    EXPECT_EQ(storedLastName(), QStringLiteral("Reconnected"));

    // Answered No: the changes go, and the connection is made again all the same.
    editLastName(QStringLiteral("Dropped"));
    ASSERT_TRUE(server().Restart());
    answer = core::mrNo;
    window->EditDBConnection();
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(window->DBAccess().Connected());
    EXPECT_FALSE(window->DBAccess().IBConn().Lost());
    EXPECT_EQ(storedLastName(), QStringLiteral("Reconnected"));
}

TEST_F(MainWindowOnServer, ExitClosesWhileTheServerIsAwayAfterAskingAboutTheChanges)
{
    editLastName(QStringLiteral("Unsaved"));
    ASSERT_TRUE(server().ShutDownDatabase(database));
    // Yes: the save cannot be made, so the program stays open with the changes.
    answer = core::mrYes;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(window->isVisible());
    // No: the program closes.
    answer = core::mrNo;
    errors.clear();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(questions.size(), 2);
    // What could not be written on the way out is told in the same words, not the engine's.
    for (const QString& e : errors)
        EXPECT_TRUE(e.contains(QStringLiteral("cannot be reached"))) << e.toStdString();
}

// A database user of the office's own with a password of its own, and no desktop keyring: the
// settings cannot keep the password between starts, so each start asks for it (a refused one
// again), and the password never reaches a settings file.
TEST(MainWindowPasswordOnServer, WithoutAKeyringTheDatabasePasswordIsAskedForAtEachStart)
{
    QARN_NEED_TEST_SERVER();
    settings::registerSettingsClasses();
    RegisterShellSettings();
    RegisterRibbonBarSettings();
    testsupport::ScopedEnvironment environment;
    environment.Unset("DBUS_SESSION_BUS_ADDRESS"); // no secret service answers
    settings::setPasswordVault(nullptr);
    auto& server = FirebirdTestServer::Shared();
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("clerk.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    const QString secret = QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(server.RunSqlElsewhere(database, QStringLiteral("create or alter user QARN_CLERK password '%1'").arg(secret)));
    ASSERT_TRUE(server.RunSqlElsewhere(
        database,
        QStringLiteral("set term ^ ;\n"
                       "execute block as\n"
                       "  declare n varchar(63);\n"
                       "begin\n"
                       "  for select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                       "    execute statement 'grant all on ' || n || ' to QARN_CLERK';\n"
                       "  for select trim(rdb$generator_name) from rdb$generators where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                       "    execute statement 'grant usage on generator ' || n || ' to QARN_CLERK';\n"
                       "  for select trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0 into :n do\n"
                       "    execute statement 'grant execute on procedure ' || n || ' to QARN_CLERK';\n"
                       "end^\n"
                       "set term ; ^\n"
                       "commit")));
    auto& ini = settings::INIFileConfig();
    ini.SetActiveConnection(settings::TDBConnType::dbctRemote);
    auto& remote = ini.ConnSettings().DBRemote();
    remote.SetServer(server.Server());
    remote.SetClientDB(database);
    remote.SetClientDBUserName(QStringLiteral("QARN_CLERK"));
    remote.SetSupportDBsAreLocal(true);
    ini.SaveSettings();
    struct Restore {
        settings::TINIFileConfig& ini;
        ~Restore()
        {
            ini.SetActiveConnection(settings::TDBConnType::dbctLocal);
            ini.SaveSettings();
        }
    } restore{ini};

    for (int start = 1; start <= 2; ++start) {
        // As a new start reads them: without a keyring it knows only the preset password.
        remote.SetClientDBPassword(settings::DefaultAdminPassword());
        ini.LoadSettings();
        QStringList asked, errors;
        bool started = false;
        TShellHooks hooks;
        hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        hooks.errorBox = [&](const QString& text, const QString&) { errors << text; };
        hooks.information = [](const QString&, const QString&) {};
        hooks.exitProcess = [](int) {};
        hooks.databasePassword = [&](const QString& onServer, const QString& user, bool again) {
            asked << QStringLiteral("%1 %2 %3").arg(onServer, user).arg(again);
            return std::optional<QString>(asked.size() == 1 && start == 1 ? QStringLiteral("not-it") : secret);
        };
        auto window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [&] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([&] { return started; }, 60000)) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
        const QStringList expected = start == 1 ? QStringList{server.Server() + QStringLiteral(" QARN_CLERK 0"),
                                                              server.Server() + QStringLiteral(" QARN_CLERK 1")}
                                                : QStringList{server.Server() + QStringLiteral(" QARN_CLERK 0")};
        EXPECT_EQ(asked, expected) << "start " << start;
        EXPECT_TRUE(errors.isEmpty()) << "the support files of this machine open too: " << qPrintable(errors.join('\n'));
        EXPECT_TRUE(window->close());
        window.reset();
        QFile registry(platform::RegistryFile(platform::RegRoot::CurrentUser));
        ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
        EXPECT_FALSE(registry.readAll().contains(secret.toUtf8())) << "never written in the clear";
    }
}

// Another workstation's connection to a database of the test server: a program of its own (isql)
// that stays connected until it goes.
class ConnectedElsewhere {
public:
    explicit ConnectedElsewhere(const QString& database)
    {
        process_.start(QStandardPaths::findExecutable(QStringLiteral("isql-fb")),
                       {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
                        settings::DefaultAdminPassword(), FirebirdTestServer::Shared().ConnectionString(database)});
        process_.write("select 'connected' from rdb$database;\n");
        test::WaitUntil([this] { return (output_ += process_.readAllStandardOutput()).contains("connected"); }, 20000);
    }
    ~ConnectedElsewhere() { Close(); }
    bool Connected() const { return output_.contains("connected"); }
    void Close()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.write("quit;\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
    QByteArray output_;
};

// The first start of this version on a database an older workstation still works on: the window
// names that workstation at once and offers Retry and Cancel; Retry once it has closed updates
// the database and starts, Cancel ends the program with the "multiple users" code.
TEST(MainWindowUpgradeOnServer, ConnectedWorkstationsAreNamedWithRetryAndCancel)
{
    QARN_NEED_TEST_SERVER();
    settings::registerSettingsClasses();
    RegisterShellSettings();
    RegisterRibbonBarSettings();
    auto& server = FirebirdTestServer::Shared();
    const QString base = testsupport::TempPath(QStringLiteral("older_shell.fdb"));
    QFile::remove(base);
    db::CreateBaseSchemaDatabase(base, QStringLiteral("SYSDBA"), {}, false);
    for (const bool retry : {false, true}) {
        const QString database = server.PlaceDatabase(base, QStringLiteral("older_shell_%1.fdb").arg(retry));
        ASSERT_FALSE(database.isEmpty());
        core::SetCmdLineParams({QStringLiteral("/DB:") + database, QStringLiteral("/DBServer:") + server.Server()});
        auto older = std::make_unique<ConnectedElsewhere>(database);
        ASSERT_TRUE(older->Connected());
        QStringList asked, errors;
        int exitCode = -1;
        bool started = false;
        TShellHooks hooks;
        hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        hooks.errorBox = [&](const QString& text, const QString&) { errors << text; };
        hooks.information = [](const QString&, const QString&) {};
        hooks.retryCancel = [&](const QString&, const QString& text) {
            asked << text;
            if (retry)
                older.reset(); // it closed meanwhile
            return retry;
        };
        hooks.exitProcess = [&](int code) { exitCode = code; };
        auto window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [&] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([&] { return started || exitCode >= 0; }, 60000)) << qPrintable(errors.join('\n'));
        ASSERT_EQ(asked.size(), 1) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(asked[0].contains(QStringLiteral("These workstations are connected now:"))) << asked[0].toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("isql-fb, user SYSDBA, connected since"))) << asked[0].toStdString();
        if (retry) {
            EXPECT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
            EXPECT_EQ(exitCode, -1);
        } else {
            EXPECT_EQ(exitCode, TfrmMaster::kExitEncryptedOrMultipleUsers);
            EXPECT_FALSE(window->DBAccess().Connected());
        }
        window.reset();
        core::SetCmdLineParams({});
    }
}

} // namespace
} // namespace qarn::shell
