// The main window on a database of the private test server, through the outages an office
// meets: the database shut down under an open client (as for a restore) and the server
// restarted. A save meanwhile keeps the changes, the next one once the server is back writes
// them, DB Connection's OK connects again, and Exit always closes after asking.
#include "support/shell_test_env.h"

#include "clients/client_data_store.h"
#include "core/command_line.h"
#include "db/db_access.h"
#include "settings/register_settings_classes.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "testsupport/db/firebird_test_server.h"

#include <gtest/gtest.h>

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
        return testsupport::QueryText(*other, QStringLiteral("select LastName from ClientInfo where Client_Id = %1")
                                                  .arg(clients::dmMaster().ClientID()));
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

// Another workstation saved the client after it was loaded here: the save here is refused and
// offers to load the client again; No keeps the changes on screen, Yes shows what was saved there.
TEST_F(MainWindowOnServer, ASaveOverAnotherWorkstationsSaveIsRefusedAndOffersAReload)
{
    const int client = clients::dmMaster().ClientID();
    ASSERT_TRUE(server().RunSqlElsewhere(
        database, QStringLiteral("update ClientInfo set LastName = 'Elsewhere' where Client_Id = %1").arg(client)));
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

} // namespace
} // namespace qarn::shell
