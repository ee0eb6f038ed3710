// The main window on a database of the private test server, through the outages an office
// meets: the database shut down under an open client (as for a restore) and the server
// restarted. A save meanwhile keeps the changes, the next one once the server is back writes
// them, DB Connection's OK connects again, and Exit always closes after asking.
#include "calculators/debt_minimizer/ui/debt_minimizer_window.h"
#include "calculators/interest/ui/interest_window.h"
#include "calculators/mac/ui/mac_window.h"
#include "calculators/rmd/ui/rmd_calculator_window.h"
#include "calculators/roth_conversion/ui/roth_conversion_window.h"
#include "calculators/t72/ui/t72_window.h"
#include "calculators/tax_deferral/ui/tax_deferral_window.h"
#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/ui/calculate_form_class_list.h"
#include "clients/ui/client_database_window.h"
#include "core/command_line.h"
#include "db/backup/backup_restore_setup.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "db/backup/zip_archive.h"
#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_upgrade_driver.h"
#include "db/server_attach.h"
#include "db/ui/server_wait_dialog.h"
#include "paycheck/ui/paycheck_window.h"
#include "platform/registry/registry_hive.h"
#include "platform/registry/registry_ini_file.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_person_data_fields.h"
#include "quickgap/ui/quick_gap_window.h"
#include "settings/config_registry.h"
#include "settings/connection_settings.h"
#include "settings/ini_file_config.h"
#include "settings/password_vault.h"
#include "settings/register_settings_classes.h"
#include "shell/program_registrations.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "socialsecurity/ui/ss_person_page.h"
#include "socialsecurity/ui/ss_window.h"
#include "support/shell_test_env.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"
#include "testsupport/typing.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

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
        hooks.errorBox = [this](const QString& text, const QString& caption) {
            errors << text;
            errorCaptions << caption;
        };
        hooks.information = [this](const QString&, const QString& text) { infos << text; };
        hooks.confirmOkCancel = [](const QString&, const QString&) { return true; };
        hooks.askYesNo = [this](const QString& caption, const QString& text) {
            captions << caption;
            questions << text;
            return reload;
        };
        hooks.informationDontAsk = [](const QString&, const QString&) { return true; };
        hooks.autoBackup = [this](bool& cancel, bool) {
            cancel = false;
            ++autoBackups;
        };
        hooks.connectionEditor = [] { return static_cast<int>(core::mrOk); };
        hooks.exitProcess = [](int) {};
        ASSERT_NO_FATAL_FAILURE(beforeStart());
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }, 30000)) << qPrintable(errors.join('\n'));
        ASSERT_EQ(window->DBAccess().Connected(), startsConnected()) << qPrintable(errors.join('\n'));
    }
    // What the office does to the database before the workstation starts.
    virtual void beforeStart() {}
    virtual bool startsConnected() const { return true; }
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
    int autoBackups = 0;
    QStringList questions, captions, errors, errorCaptions, infos;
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

// A workstation started while the database is shut down on the server (for a restore): the start
// says so in the program's words and what to do, and Backup then says why it cannot be made,
// without opening the backup window.
class MainWindowStartedWhileShutDown : public MainWindowOnServer {
protected:
    void beforeStart() override { ASSERT_TRUE(server().ShutDownDatabase(database)); }
    bool startsConnected() const override { return false; }
};

TEST_F(MainWindowStartedWhileShutDown, TheStartAndTheBackupSayTheDatabaseIsShutDown)
{
    const QString told = QStringLiteral("The client database is shut down on the database server \"%1\" (for a restore or maintenance)")
                             .arg(server().Server());
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].startsWith(told)) << errors[0].toStdString();
    EXPECT_EQ(errorCaptions.value(0).toStdString(), "Database Shut Down");
    errors.clear();
    errorCaptions.clear();
    bool backupShown = false;
    testsupport::ModalAnswerer backingUp([&](QWidget* modal) {
        if (auto* backup = qobject_cast<db::TfrmBackupData*>(modal)) {
            backupShown = true;
            backup->SetModalResult(core::mrCancel);
        }
    });
    answer = core::mrYes;
    window->DBBackup();
    EXPECT_FALSE(backupShown);
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].startsWith(told)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("so no backup can be made now"))) << errors[0].toStdString();
    EXPECT_EQ(errorCaptions.value(0).toStdString(), "Database Shut Down");
}

// Quick Gap open with a value typed and its editor still focused; another workstation saves the
// client first. Yes to "Load the client again now?" shows what the other workstation saved in the
// open window, and the next save writes; the window opened again shows the stored value too.
class MainWindowOnServerWithQuickGap : public MainWindowOnServer {
protected:
    static void SetUpTestSuite()
    {
        programList = std::make_unique<test::KeptProgramList>();
        RegisterProgramWindows();
    }
    static void TearDownTestSuite() { programList.reset(); }
    void SetUp() override
    {
        InstallSupportDatabases();
        MainWindowOnServer::SetUp();
    }
    void TearDown() override
    {
        MainWindowOnServer::TearDown();
        clients::SetEmployerStoreDatabase(nullptr);
    }
    quickgap::TfrmQuickGap* openQuickGap()
    {
        window->OpenProgram(quickgap::QuickGapClass());
        quickgap::TfrmQuickGap* opened = nullptr;
        test::WaitUntil([&] {
            for (clients::TCalculateForm* f : window->GetCalculatorForms(false))
                if (auto* qg = qobject_cast<quickgap::TfrmQuickGap*>(f); qg && !window->OpeningProgram())
                    opened = qg;
            return opened != nullptr;
        });
        QCoreApplication::processEvents();
        return opened;
    }
    static QDoubleSpinBox* income(quickgap::TfrmQuickGap& qg)
    {
        return qobject_cast<QDoubleSpinBox*>(
            qg.DataEntry().Person(clients::TClientSpouse::csClient).Editor(QStringLiteral("curPaycheckIncome")));
    }
    bool savedElsewhere(int client, int paycheck)
    {
        return server().RunSqlElsewhere(
            database, QStringLiteral("update PersonInfo set PaycheckValue = %2 where Client_Id = %1 and Person_Type_Id = 0;\n"
                                     "update ClientInfo set LastName = 'Elsewhere' where Client_Id = %1")
                          .arg(client)
                          .arg(paycheck));
    }
    int storedPaycheck(int client)
    {
        auto other = testsupport::OpenDatabase(database);
        return testsupport::QueryText(
                   *other, QStringLiteral("select PaycheckValue from PersonInfo where Client_Id = %1 and Person_Type_Id = 0").arg(client))
            .toInt();
    }
    static inline std::unique_ptr<test::KeptProgramList> programList;
};

TEST_F(MainWindowOnServerWithQuickGap, YesToLoadTheClientAgainShowsTheStoredClientInTheOpenWindow)
{
    const int client = clients::dmMaster().ClientID();
    ASSERT_TRUE(savedElsewhere(client, 6000));
    window->LoadClientFile(client);
    quickgap::TfrmQuickGap* qg = openQuickGap();
    ASSERT_NE(qg, nullptr) << qPrintable(errors.join('\n'));
    ASSERT_NE(income(*qg), nullptr);
    EXPECT_EQ(income(*qg)->value(), 6000);
    const QString backup = testsupport::TempPath(QStringLiteral("reload_%1.fbk").arg(QCoreApplication::applicationPid()));
    struct Case {
        const char* what;
        std::function<bool()> happen; // with 1111 stored at its end
        QString refusal;
        QString caption;
    };
    const Case cases[] = {
        {"another workstation saved", [&] { return savedElsewhere(client, 1111); }, QStringLiteral("Another workstation saved this client"),
         QStringLiteral("Saved on Another Workstation")},
        {"restored on the server",
         [&] {
             return savedElsewhere(client, 1111) && server().BackUpDatabase(database, backup) && savedElsewhere(client, 7777) &&
                    server().RestoreDatabase(backup, database);
         },
         QStringLiteral("The database was restored since this client"), QStringLiteral("Database Restored on the Server")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        questions.clear();
        captions.clear();
        infos.clear();
        QDoubleSpinBox* editor = income(*qg);
        QApplication::setActiveWindow(window.get());
        testsupport::TypeOver(editor, QStringLiteral("4321"));
        ASSERT_TRUE(editor->hasFocus());
        ASSERT_TRUE(c.happen());
        reload = true;
        window->SaveData(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(questions.size(), 1) << qPrintable((questions + errors + infos).join('\n'));
        EXPECT_TRUE(questions[0].startsWith(c.refusal)) << questions[0].toStdString();
        EXPECT_EQ(captions.value(0).toStdString(), c.caption.toStdString());
        EXPECT_EQ(storedPaycheck(client), 1111);
        EXPECT_EQ(editor->value(), 1111) << "the open window shows what is stored";
        EXPECT_FALSE(qg->DataChanged());

        // The next save is the adviser's own again, and writes.
        testsupport::TypeOver(editor, QStringLiteral("2222"));
        window->SaveData(true);
        EXPECT_EQ(infos, QStringList{QStringLiteral("Client data saved.")}) << qPrintable((questions + errors).join('\n'));
        EXPECT_EQ(storedPaycheck(client), 2222);

        // Opened again, the window shows what is stored.
        window->CloseChildren();
        QCoreApplication::processEvents();
        qg = openQuickGap();
        ASSERT_NE(qg, nullptr);
        EXPECT_EQ(income(*qg)->value(), 2222);
    }
    QFile::remove(backup);
}

// Social Security stores its inputs as they change; here, as a save of the client does. The
// window and its client's page, the editor of the client's estimated benefit, and what is stored.
class MainWindowOnServerWithSocialSecurity : public MainWindowOnServerWithQuickGap {
protected:
    socialsecurity::TfrmEstSocialSecurity* openSocialSecurity()
    {
        window->OpenProgram(socialsecurity::EstSocialSecurityClass());
        socialsecurity::TfrmEstSocialSecurity* opened = nullptr;
        test::WaitUntil([&] {
            opened = shownSocialSecurity();
            return opened != nullptr && !window->OpeningProgram();
        });
        test::WaitUntil([] { return false; }, 400); // its first store
        return opened;
    }
    socialsecurity::TfrmEstSocialSecurity* shownSocialSecurity() const
    {
        for (clients::TCalculateForm* f : window->GetCalculatorForms(false))
            if (auto* ss = qobject_cast<socialsecurity::TfrmEstSocialSecurity*>(f))
                return ss;
        return nullptr;
    }
    static QAbstractSpinBox* benefit(socialsecurity::TfrmEstSocialSecurity& ss)
    {
        return qobject_cast<QAbstractSpinBox*>(
            ss.Host().Pages().Get<socialsecurity::TfrmSSClient>()->Editor(QStringLiteral("ClientSSFRA")));
    }
    // Typed as the adviser types, and the store 100 ms later given its time.
    void typeBenefit(socialsecurity::TfrmEstSocialSecurity& ss, const QString& aValue)
    {
        QApplication::setActiveWindow(window.get());
        testsupport::TypeOver(benefit(ss), aValue);
        testsupport::PressKey(benefit(ss), Qt::Key_Tab);
        test::WaitUntil([] { return false; }, 400);
    }
    static int shownBenefit(socialsecurity::TfrmEstSocialSecurity& ss)
    {
        return benefit(ss)->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt();
    }
    int storedBenefit(int client)
    {
        auto other = testsupport::OpenDatabase(database);
        return testsupport::QueryText(*other, QStringLiteral("select ClientSSFRA from SocialSecurityInfo where Client_Id = %1").arg(client))
            .toDouble();
    }
};

// Social Security with an input its store could not write (the database shut down on the server),
// then Quick Gap, which Social Security gives way to: the save is refused as the store was, and
// Social Security stays with its input while Quick Gap does not open. Once the database is back,
// Quick Gap opens and what Social Security showed is stored.
TEST_F(MainWindowOnServerWithSocialSecurity, ARefusedSaveKeepsTheWindowThatWouldGiveWay)
{
    const int client = clients::dmMaster().ClientID();
    socialsecurity::TfrmEstSocialSecurity* ss = openSocialSecurity();
    ASSERT_NE(ss, nullptr) << qPrintable(errors.join('\n'));
    ASSERT_TRUE(server().ShutDownDatabase(database));
    typeBenefit(*ss, QStringLiteral("2345"));
    EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
    errors.clear();
    window->OpenProgram(quickgap::QuickGapClass());
    test::WaitUntil([&] { return !window->OpeningProgram(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
    ASSERT_EQ(window->GetCalculatorForms(false).size(), 1u);
    ASSERT_EQ(shownSocialSecurity(), ss);
    EXPECT_EQ(shownBenefit(*ss), 2345);
    EXPECT_TRUE(ss->DataChanged()) << "what was not written is a change the window asks about";

    ASSERT_TRUE(server().BringDatabaseOnline(database));
    errors.clear();
    ASSERT_NE(openQuickGap(), nullptr) << qPrintable(errors.join('\n'));
    EXPECT_EQ(shownSocialSecurity(), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(storedBenefit(client), 2345);
}

// Its input not written while the database is shut down: closing the window asks about it, and No
// closes it, writing nothing.
TEST_F(MainWindowOnServerWithSocialSecurity, NoToAnInputNotWrittenClosesTheWindowAndWritesNothing)
{
    const int client = clients::dmMaster().ClientID();
    socialsecurity::TfrmEstSocialSecurity* ss = openSocialSecurity();
    ASSERT_NE(ss, nullptr) << qPrintable(errors.join('\n'));
    const int before = storedBenefit(client);
    ASSERT_TRUE(server().ShutDownDatabase(database));
    typeBenefit(*ss, QStringLiteral("2345"));
    EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
    questions.clear();
    answer = core::mrNo;
    auto* sub = qobject_cast<QMdiSubWindow*>(ss->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->close();
    test::WaitUntil([this] { return shownSocialSecurity() == nullptr; }, 2000);
    EXPECT_EQ(shownSocialSecurity(), nullptr);
    EXPECT_EQ(questions.join('\n').toStdString(), "Data has changed in \"Corvane Social Security\". Do you wish to save the changes?");
    ASSERT_TRUE(server().BringDatabaseOnline(database));
    EXPECT_EQ(storedBenefit(client), before);
}

// Social Security open on a workstation that loaded the client before another workstation saved it:
// its next store is refused as every save is, with the question whether to load the client again
// (no fault of the program's). No keeps the input on the screen and writes nothing; Yes shows what
// the other workstation saved, and the next input is stored.
TEST_F(MainWindowOnServerWithSocialSecurity, AStoreOverAnotherWorkstationsSaveIsAskedAboutAsEverySave)
{
    const int client = clients::dmMaster().ClientID();
    socialsecurity::TfrmEstSocialSecurity* ss = openSocialSecurity();
    ASSERT_NE(ss, nullptr) << qPrintable(errors.join('\n'));
    const int before = storedBenefit(client);
    ASSERT_TRUE(savedElsewhere(client, 6100));
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        captions.clear();
        reload = yes;
        typeBenefit(*ss, yes ? QStringLiteral("2222") : QStringLiteral("2111"));
        ASSERT_EQ(shownSocialSecurity(), ss);
        EXPECT_EQ(captions.value(0).toStdString(), "Saved on Another Workstation") << qPrintable((questions + errors).join('\n'));
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
        EXPECT_EQ(storedBenefit(client), before);
        EXPECT_EQ(shownBenefit(*ss), yes ? before : 2111);
        EXPECT_EQ(ss->DataChanged(), !yes);
    }
    EXPECT_EQ(clients::dmMaster().MasterDataset().FieldByName(QStringLiteral("LastName")).AsString(), QStringLiteral("Elsewhere"));
    captions.clear();
    typeBenefit(*ss, QStringLiteral("2333"));
    EXPECT_TRUE(captions.isEmpty()) << qPrintable(questions.join('\n'));
    EXPECT_EQ(storedBenefit(client), 2333);
    EXPECT_FALSE(ss->DataChanged());
}

// A save that meets the database a newer version brought up to date across a server restart: the
// message names the window whose changes were not written, and the window stays to note them (a
// save meanwhile writes nothing and says so again); it closes without a question, and then the
// program lets go of the database.
TEST_F(MainWindowOnServerWithQuickGap, AChangeANewerVersionsDatabaseRefusesIsNamedAndStaysToBeNoted)
{
    const int client = clients::dmMaster().ClientID();
    quickgap::TfrmQuickGap* qg = openQuickGap();
    ASSERT_NE(qg, nullptr) << qPrintable(errors.join('\n'));
    QApplication::setActiveWindow(window.get());
    testsupport::TypeOver(income(*qg), QStringLiteral("6300"));
    testsupport::PressKey(income(*qg), Qt::Key_Tab);
    ASSERT_TRUE(qg->DataChanged());
    const QString title = qg->windowTitle();
    const QPointer<quickgap::TfrmQuickGap> kept(qg);
    ASSERT_TRUE(server().Restart());
    ASSERT_TRUE(server().RunSqlElsewhere(
        database, QStringLiteral("insert into VersionInfo (Version_ID) values (%1)").arg(db::KnownSchemaStep() + 1)));
    window->SaveData(true);
    test::WaitUntil([] { return false; }, 200);
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("was brought up to date by a newer version of LIN"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("The changes made in \"%1\" were not written.").arg(title))) << errors[0].toStdString();
    EXPECT_TRUE(infos.isEmpty()) << qPrintable(infos.join('\n'));
    ASSERT_TRUE(kept) << "kept to be noted";
    EXPECT_EQ(income(*qg)->value(), 6300);

    window->SaveData(true);
    EXPECT_EQ(errors.size(), 2) << "said again";
    EXPECT_TRUE(infos.isEmpty()) << qPrintable(infos.join('\n'));
    questions.clear();
    auto* sub = qobject_cast<QMdiSubWindow*>(qg->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->close();
    test::WaitUntil([this] { return !window->DBAccess().Connected(); }, 2000);
    EXPECT_TRUE(questions.isEmpty()) << qPrintable(questions.join('\n'));
    EXPECT_TRUE(window->GetCalculatorForms(false).empty());
    EXPECT_FALSE(window->DBAccess().Connected());
    EXPECT_NE(storedPaycheck(client), 6300);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(errors.size(), 2) << qPrintable(errors.join('\n'));
}

// The connection lost while the workstation stays open (the server restarted, or the database shut
// down and brought back online): every program of the ribbon opened as the first use after it opens,
// with the wait for the server on screen as the program has it.
class MainWindowOnServerAfterAnOutage : public MainWindowOnServerWithQuickGap, public ::testing::WithParamInterface<const char*> {
protected:
    bool outage()
    {
        if (std::string(GetParam()) == "Restart")
            return server().Restart();
        return server().ShutDownDatabase(database) && server().BringDatabaseOnline(database);
    }
    // The working windows closed, then the outage.
    bool outageWithNoWindowOpen()
    {
        window->CloseChildren();
        QCoreApplication::processEvents();
        errors.clear();
        return outage();
    }
    // The program opened, and its window there.
    bool opens(clients::TCalculateFormClass cls)
    {
        window->OpenProgram(cls);
        bool opened = false;
        return test::WaitUntil([&] {
            for (clients::TCalculateForm* f : window->GetCalculatorForms(false))
                opened = opened || (f->Class() == cls && !window->OpeningProgram());
            return opened;
        });
    }
};

TEST_P(MainWindowOnServerAfterAnOutage, EveryProgramOpensAsTheFirstUse)
{
    db::InstallServerWaitDialog();
    const clients::TCalculateFormClass programs[] = {quickgap::QuickGapClass(),
                                                     socialsecurity::EstSocialSecurityClass(),
                                                     paycheck::ui::PaycheckClass(),
                                                     calculators::roth_conversion::CalcRothConversionClass(),
                                                     calculators::mac::ChildMEAClass(),
                                                     calculators::interest::InterestCalculatorClass(),
                                                     calculators::t72::Child72tClass(),
                                                     calculators::rmd::RMDCalculatorClass(),
                                                     calculators::tax_deferral::TaxDeferralClass(),
                                                     calculators::debt_minimizer::DebtMinimizerClass(),
                                                     clients::ChildDataBaseClass()};
    for (clients::TCalculateFormClass cls : programs) {
        SCOPED_TRACE(cls->ClassName.toStdString());
        ASSERT_TRUE(outageWithNoWindowOpen());
        EXPECT_TRUE(opens(cls)) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    }
    window->CloseChildren();
    db::SetServerWaitHook({});
}

// Cancel on the wait for the server after an outage: the program that was being opened says in
// the program's own words that the server was not reached, and opens at the next attempt.
TEST_P(MainWindowOnServerAfterAnOutage, CancelOnTheWaitSaysTheServerWasNotReachedAndTheNextAttemptOpens)
{
    const clients::TCalculateFormClass programs[] = {paycheck::ui::PaycheckClass(), calculators::mac::ChildMEAClass(),
                                                     calculators::debt_minimizer::DebtMinimizerClass(), quickgap::QuickGapClass()};
    for (clients::TCalculateFormClass cls : programs) {
        SCOPED_TRACE(cls->ClassName.toStdString());
        ASSERT_TRUE(outageWithNoWindowOpen());
        db::SetServerWaitHook([](const QString&, int, const std::function<bool()>&) { return false; });
        window->OpenProgram(cls);
        test::WaitUntil([&] { return !window->OpeningProgram(); });
        QCoreApplication::processEvents();
        db::SetServerWaitHook({});
        for (const QString& e : errors)
            EXPECT_FALSE(e.contains(QStringLiteral("invalid database handle"))) << e.toStdString();
        EXPECT_TRUE(lostMessage()) << qPrintable(errors.join('\n'));
        errors.clear();
        EXPECT_TRUE(opens(cls)) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    }
    window->CloseChildren();
}

INSTANTIATE_TEST_SUITE_P(Outages, MainWindowOnServerAfterAnOutage, ::testing::Values("Restart", "ShutDownThenOnline"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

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
            // Advice an ordinary user can follow: no group, no change to the mode of the user's folders.
            EXPECT_TRUE(result.contains(QStringLiteral("gbak -b -user SYSDBA -fetch_password ~/.sysdba %1:%2 \"%3/%4.fbk\"")
                                            .arg(server().Server(), database, shutOut.path(), QFileInfo(database).completeBaseName())))
                << result.toStdString();
            for (const char* unworkable : {"chgrp", "chmod g+", "group firebird"})
                EXPECT_FALSE(result.contains(QLatin1String(unworkable))) << result.toStdString();
        }
    }
    errors.clear();
    window->DBRestore();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("(gbak -rep)"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("gfix -online"))) << errors[0].toStdString();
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

// The database shut down on the server while a change is pending: the File view still opens (its
// Exit is there), and once the database is back online the File view, a load and the first save
// work without a word that the server cannot be reached; the status bar says what happened.
TEST_F(MainWindowOnServer, AfterTheDatabaseIsBackEveryUseConnectsAgain)
{
    editLastName(QStringLiteral("Pending"));
    ASSERT_TRUE(server().ShutDownDatabase(database));
    window->ShowFileView(true);
    EXPECT_TRUE(window->FileViewVisible());
    window->ShowFileView(false);
    ASSERT_TRUE(server().BringDatabaseOnline(database));
    errors.clear();
    window->ShowFileView(true);
    EXPECT_TRUE(window->FileViewVisible());
    window->ShowFileView(false);
    window->SaveData(true);
    EXPECT_EQ(infos, QStringList{QStringLiteral("Client data saved.")}) << qPrintable(errors.join('\n'));
    EXPECT_EQ(storedLastName(), QStringLiteral("Pending"));
    EXPECT_TRUE(window->StatusBar()->StatusText().startsWith(QStringLiteral("The database was shut down on the server")))
        << window->StatusBar()->StatusText().toStdString();

    ASSERT_TRUE(server().ShutDownDatabase(database));
    ASSERT_TRUE(server().BringDatabaseOnline(database));
    window->LoadClientFile(clients::dmMaster().ClientID());
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(clients::dmMaster().MasterDataset().FieldByName(QStringLiteral("LastName")).AsString(), QStringLiteral("Pending"));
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
    // What could not be written on the way out is told in the program's words, not the engine's:
    // the database is shut down, and the automatic backup waits for the next exit.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The database is shut down on the server \"%1\"").arg(server().Server())))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("The automatic backup is made at the next exit instead."))) << errors[0].toStdString();
    EXPECT_EQ(errorCaptions.value(errorCaptions.size() - 1).toStdString(), "Database Shut Down");
    EXPECT_EQ(autoBackups, 0) << "no backup of a database that is shut down";
}

// A workstation left open while the server restarted and a newer version updated the database:
// leaving the program says so, writes nothing and makes no backup, and the program closes.
TEST_F(MainWindowOnServer, ExitAfterANewerVersionUpdatedTheDatabaseMeanwhileWritesNothing)
{
    ASSERT_TRUE(server().Restart());
    ASSERT_TRUE(server().RunSqlElsewhere(
        database, QStringLiteral("insert into VersionInfo (Version_ID) values (%1)").arg(db::KnownSchemaStep() + 1)));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("was brought up to date by a newer version of LIN"))) << errors[0].toStdString();
    EXPECT_EQ(autoBackups, 0);
}

// The server restarted while a change was pending, and another version changed the database
// meanwhile (a newer one brought it up to date, or one restored an older backup): the first use
// (a save, or the File view) says so once, in the start's own words; nothing is written, and the
// program goes on without the database as after such a start: the File view opens and Exit
// closes without a further word.
struct TChangedElsewhere {
    const char* name;
    const char* sql; // %1: the highest step this version knows
    const char* told;
    enum TFirstUse { Save, FileView, Exit } firstUse; // what meets the change first
};

void PrintTo(const TChangedElsewhere& c, std::ostream* os) { *os << c.name; }

class MainWindowOnServerChangedByAnotherVersion : public MainWindowOnServer, public ::testing::WithParamInterface<TChangedElsewhere> {};

TEST_P(MainWindowOnServerChangedByAnotherVersion, TheFirstUseSaysSoOnceAndExitWorks)
{
    const int client = clients::dmMaster().ClientID();
    editLastName(QStringLiteral("Pending"));
    ASSERT_TRUE(server().Restart());
    QString sql = QString::fromLatin1(GetParam().sql);
    if (sql.contains(QLatin1String("%1")))
        sql = sql.arg(db::KnownSchemaStep() + 1);
    ASSERT_TRUE(server().RunSqlElsewhere(database, sql));
    switch (GetParam().firstUse) {
    case TChangedElsewhere::FileView:
        window->ShowFileView(true);
        EXPECT_TRUE(window->FileViewVisible());
        window->ShowFileView(false);
        window->SaveData(true);
        break;
    case TChangedElsewhere::Exit:
        // Yes to saving the changes: they cannot be written, and the program closes all the same.
        answer = core::mrYes;
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        break;
    case TChangedElsewhere::Save: window->SaveData(true); break;
    }
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].contains(QLatin1String(GetParam().told))) << errors[0].toStdString();
    EXPECT_TRUE(infos.isEmpty()) << qPrintable(infos.join('\n'));
    QCoreApplication::processEvents();
    if (GetParam().firstUse != TChangedElsewhere::Exit) {
        window->SaveData(true);
        window->ShowFileView(true);
        EXPECT_TRUE(window->FileViewVisible());
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_EQ(autoBackups, 0);
    auto other = testsupport::OpenDatabase(database);
    EXPECT_NE(testsupport::QueryText(*other, QStringLiteral("select LastName from ClientInfo where Client_Id = %1").arg(client)),
              QStringLiteral("Pending"));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, MainWindowOnServerChangedByAnotherVersion,
    ::testing::Values(TChangedElsewhere{"Newer", "insert into VersionInfo (Version_ID) values (%1)",
                                        "was brought up to date by a newer version of LIN", TChangedElsewhere::Save},
                      TChangedElsewhere{"Older", "delete from VersionInfo where Version_ID = (select max(Version_ID) from VersionInfo)",
                                        "was changed while this workstation had no connection to it", TChangedElsewhere::Save},
                      TChangedElsewhere{"NewerMetInTheFileView", "insert into VersionInfo (Version_ID) values (%1)",
                                        "was brought up to date by a newer version of LIN", TChangedElsewhere::FileView},
                      TChangedElsewhere{"NewerMetByTheExit", "insert into VersionInfo (Version_ID) values (%1)",
                                        "was brought up to date by a newer version of LIN", TChangedElsewhere::Exit}),
    [](const ::testing::TestParamInfo<TChangedElsewhere>& info) { return std::string(info.param.name); });

// The real program on the server's database, asked to stop (as at the end of a session) while
// the database is shut down on the server: it ends with code 0 and without a fault in its exit
// handlers, and what it could not write is said in its own words, not the engine's.
TEST(ProgramOnServer, EndsCleanlyWhileItsDatabaseIsShutDown)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("program_exit.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QARN_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QARN_REPORT_READY"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QARN_EXECUTABLE), {QStringLiteral("/DB:") + database, QStringLiteral("/DBServer:") + server.Server()});
    QByteArray output;
    ASSERT_TRUE(test::WaitUntil([&] { return (output += program.readAll()).contains("qarn: ready"); }, 60000)) << output.constData();
    ASSERT_TRUE(server.ShutDownDatabase(database));
    program.terminate();
    const bool ended = program.waitForFinished(30000);
    output += program.readAll();
    if (!ended)
        program.kill();
    server.BringDatabaseOnline(database);
    ASSERT_TRUE(ended) << output.constData();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(program.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("The database is shut down on the server")) << output.constData();
    EXPECT_FALSE(output.contains("Exiting before completion")) << output.constData();
}

// A client database on the server that the server cannot write (a file of mode 0444 there): the
// program says that it is read-only, where, and what to do, and writes nothing to it.
TEST(ProgramOnServer, AReadOnlyDatabaseOnTheServerIsSaidAsSuch)
{
    QARN_NEED_TEST_SERVER();
    auto& server = FirebirdTestServer::Shared();
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("read_only_on_server.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    ASSERT_TRUE(QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QFile before(database);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QARN_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QARN_EXECUTABLE), {QStringLiteral("/DB:") + database, QStringLiteral("/DBServer:") + server.Server()});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(program.readAll());
    EXPECT_EQ(program.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("Read-Only Database: The database file \"%1\" is read-only").arg(database)))
        << qPrintable(output);
    EXPECT_FALSE(output.contains(QStringLiteral("unhandled exception"))) << qPrintable(output);
    QFile after(database);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll() == bytes) << "nothing was written";
}

// A database user of the office's own, with the rights the README grants on the program's tables,
// generators and procedures, and the "Remote DB" settings of a workstation that connects as it
// to a database of the test server; the settings go back to the local database when it goes.
class OfficeUser {
public:
    OfficeUser(const QString& database, const QString& password)
    {
        auto& server = FirebirdTestServer::Shared();
        ok_ = server.RunSqlElsewhere(database, QStringLiteral("create or alter user QARN_CLERK password '%1'").arg(password)) &&
              server.RunSqlElsewhere(
                  database,
                  QStringLiteral(
                      "set term ^ ;\n"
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
                      "commit"));
        auto& ini = settings::INIFileConfig();
        ini.SetActiveConnection(settings::TDBConnType::dbctRemote);
        auto& remote = ini.ConnSettings().DBRemote();
        remote.SetServer(server.Server());
        remote.SetClientDB(database);
        remote.SetClientDBUserName(QStringLiteral("QARN_CLERK"));
        remote.SetSupportDBsAreLocal(true);
        ini.SaveSettings();
    }
    ~OfficeUser()
    {
        auto& ini = settings::INIFileConfig();
        ini.SetActiveConnection(settings::TDBConnType::dbctLocal);
        ini.SaveSettings();
    }
    bool Ready() const { return ok_; }
    // As a new start reads the settings: without a keyring it knows only the preset password.
    void NewStart() const
    {
        auto& ini = settings::INIFileConfig();
        ini.ConnSettings().DBRemote().SetClientDBPassword(settings::DefaultAdminPassword());
        ini.LoadSettings();
    }

private:
    bool ok_ = false;
};

// Starts of a workstation that connects as the office's own user, without a desktop keyring.
class MainWindowPasswordOnServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        QARN_NEED_TEST_SERVER();
        settings::registerSettingsClasses();
        db::registerBackupSettings();
        RegisterShellSettings();
        RegisterRibbonBarSettings();
        environment.Unset("DBUS_SESSION_BUS_ADDRESS"); // no secret service answers
        settings::setPasswordVault(nullptr);
    }
    testsupport::ScopedEnvironment environment;
};

// A database user of the office's own with a password of its own, and no desktop keyring: the
// settings cannot keep the password between starts, so each start asks for it (a refused one
// again), and the password never reaches a settings file.
TEST_F(MainWindowPasswordOnServer, WithoutAKeyringTheDatabasePasswordIsAskedForAtEachStart)
{
    auto& server = FirebirdTestServer::Shared();
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("clerk.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    const QString secret = QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid());
    OfficeUser clerk(database, secret);
    ASSERT_TRUE(clerk.Ready());

    for (int start = 1; start <= 2; ++start) {
        clerk.NewStart();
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

// Cancel where the database password is asked for: the program stays open without a database and
// without a word (the adviser chose it), no agent login follows, and the connection settings are
// one click away.
TEST_F(MainWindowPasswordOnServer, CancelInTheDatabasePasswordLeavesTheProgramOpenUnconnected)
{
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("clerk_cancel.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    OfficeUser clerk(database, QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(clerk.Ready());
    clerk.NewStart();
    QStringList errors;
    int asked = 0, logins = 0, exits = 0;
    bool started = false;
    TShellHooks hooks;
    hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
    hooks.errorBox = [&](const QString& text, const QString& caption) { errors << caption + QStringLiteral(": ") + text; };
    hooks.information = [](const QString&, const QString&) {};
    hooks.exitProcess = [&](int) { ++exits; };
    hooks.loginDialog = [&](TLoginDialogModel&) { return ++logins, false; };
    hooks.databasePassword = [&](const QString&, const QString&, bool) { return ++asked, std::optional<QString>(); };
    auto window = std::make_unique<TfrmMaster>(hooks);
    window->OnStartupFinished = [&] { started = true; };
    window->show();
    ASSERT_TRUE(test::WaitUntil([&] { return started; }, 60000)) << qPrintable(errors.join('\n'));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    EXPECT_EQ(logins, 0) << "no agent login after the cancel";
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(window->isVisible()) << "the program stays open";
    EXPECT_FALSE(window->DBAccess().Connected());
    EXPECT_TRUE(window->Action(QStringLiteral("actDBConnection"))->isEnabled());
    window.reset();
}

// A workstation of the office's own user on the server's machine: its automatic backup at exit
// is refused by the server's backup service. That is said once, with where to switch it off,
// not at every exit.
TEST_F(MainWindowPasswordOnServer, TheOfficesOwnUserIsToldOnceThatItMayNotBackUp)
{
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("clerk_backup.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    const QString secret = QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid());
    OfficeUser clerk(database, secret);
    ASSERT_TRUE(clerk.Ready());
    auto& ini = settings::INIFileConfig();
    // Whatever an earlier start here was told, and a backup due whenever the last one was made,
    // with the automatic backup on (an earlier test may have switched it off).
    ini.SetAutoBackupNeedsOwnerTold(false);
    ini.SetLastBackup(core::DateTime{});
    ini.SaveSettings();
    platform::TRegistryIniFile reg(platform::RegRoot::CurrentUser, platform::kProgramRegistryKey, false);
    reg.WriteBool(QStringLiteral("Auto DB Backup"), QStringLiteral("AutoBackup"), true);
    reg.WriteInteger(QStringLiteral("Auto DB Backup"), QStringLiteral("Frequency"), 1);
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<db::TBackupRestoreSetup>(QString::fromLatin1(db::TBackupRestoreSetup::SettingsName))) {
            setup->AutoBackup = true;
            setup->BackUpFrequency = 1;
        }
    QStringList told, asked, errors;
    for (int start = 1; start <= 2; ++start) {
        clerk.NewStart();
        bool started = false;
        TShellHooks hooks;
        hooks.askYesNoCancel = [&](const QString&, const QString& text) {
            asked << text;
            return static_cast<int>(core::mrNo);
        };
        hooks.errorBox = [&](const QString& text, const QString&) { errors << text; };
        hooks.information = [&](const QString& caption, const QString& text) { told << caption + QStringLiteral(": ") + text; };
        hooks.exitProcess = [](int) {};
        hooks.databasePassword = [&](const QString&, const QString&, bool) { return std::optional<QString>(secret); };
        auto window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [&] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([&] { return started; }, 60000)) << qPrintable(errors.join('\n'));
        ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(window->close());
    }
    ASSERT_EQ(told.size(), 1) << qPrintable((told + asked + errors).join(QLatin1Char(10)));
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Automatic Backup Left to SYSDBA: The database user \"QARN_CLERK\" may not back up")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Setup > Config > \"Backup & Restore\""))) << told[0].toStdString();
    EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join('\n'));
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
}

// The office's own user leaves the program while the database is shut down: its settings could
// not be written, and no automatic backup is promised for the next exit, since the server's
// backup service never makes one for this user.
TEST_F(MainWindowPasswordOnServer, TheOfficesOwnUserIsPromisedNoBackupAtTheNextExit)
{
    auto& server = FirebirdTestServer::Shared();
    testsupport::SetActiveBackend(DbBackend::Server);
    const QString database = test::ClientDatabaseCopy(QStringLiteral("clerk_away.fdb"));
    testsupport::SetActiveBackend(DbBackend::Embedded);
    const QString secret = QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid());
    OfficeUser clerk(database, secret);
    ASSERT_TRUE(clerk.Ready());
    auto& ini = settings::INIFileConfig();
    ini.SetLastBackup(core::DateTime{});
    ini.SaveSettings();
    clerk.NewStart();
    QStringList errors;
    bool started = false;
    TShellHooks hooks;
    hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
    hooks.errorBox = [&](const QString& text, const QString&) { errors << text; };
    hooks.information = [](const QString&, const QString&) {};
    hooks.exitProcess = [](int) {};
    hooks.databasePassword = [&](const QString&, const QString&, bool) { return std::optional<QString>(secret); };
    auto window = std::make_unique<TfrmMaster>(hooks);
    window->OnStartupFinished = [&] { started = true; };
    window->show();
    ASSERT_TRUE(test::WaitUntil([&] { return started; }, 60000)) << qPrintable(errors.join('\n'));
    ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
    ASSERT_TRUE(server.ShutDownDatabase(database));
    EXPECT_TRUE(window->close());
    server.BringDatabaseOnline(database);
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The database is shut down on the server"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("automatic backup"))) << errors[0].toStdString();
}

// A newer version started by the office's own user on a database it must update: the user is
// told at once that SYSDBA or the owner must make the update, with the password it gave taken
// as the right one, and nothing is tried.
TEST_F(MainWindowPasswordOnServer, AnUpdateByTheOfficesOwnUserIsRefusedBeforeAnythingIsTried)
{
    auto& server = FirebirdTestServer::Shared();
    const QString base = testsupport::TempPath(QStringLiteral("older_clerk.fdb"));
    QFile::remove(base);
    db::CreateBaseSchemaDatabase(base, QStringLiteral("SYSDBA"), {}, false);
    const QString database = server.PlaceDatabase(base, QStringLiteral("older_clerk_%1.fdb").arg(QCoreApplication::applicationPid()));
    ASSERT_FALSE(database.isEmpty());
    const QString secret = QStringLiteral("clerk-%1").arg(QCoreApplication::applicationPid());
    OfficeUser clerk(database, secret);
    ASSERT_TRUE(clerk.Ready());
    clerk.NewStart();
    QStringList asked, errors;
    bool started = false;
    TShellHooks hooks;
    hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
    hooks.errorBox = [&](const QString& text, const QString&) { errors << text; };
    hooks.information = [](const QString&, const QString&) {};
    hooks.exitProcess = [](int) {};
    hooks.databasePassword = [&](const QString&, const QString&, bool again) {
        asked << QStringLiteral("asked again %1").arg(again);
        return std::optional<QString>(secret);
    };
    auto window = std::make_unique<TfrmMaster>(hooks);
    window->OnStartupFinished = [&] { started = true; };
    window->show();
    ASSERT_TRUE(test::WaitUntil([&] { return started || !errors.isEmpty(); }, 60000));
    EXPECT_EQ(asked, QStringList{QStringLiteral("asked again 0")}) << "the right password is not called refused";
    ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("the database user \"QARN_CLERK\" may not change the database's structure")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("the database must be updated by SYSDBA or its owner: start this version once as "
                                                  "that user")))
        << errors[0].toStdString();
    EXPECT_FALSE(window->DBAccess().Connected());
    EXPECT_EQ(testsupport::QueryIntOn(database, QStringLiteral("select max(Version_Id) from VersionInfo")),
              testsupport::QueryIntOn(base, QStringLiteral("select max(Version_Id) from VersionInfo")))
        << "nothing of the update was tried";
    window.reset();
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
