// Start-ups that cannot connect as the settings stand: a client database the program must not
// open (one a newer program brought further, one kept in an older on-disk structure), a missing
// database file and a database login the server refuses. The adviser reads what happened, nothing
// is written, and the connection settings stay one click away until a database opens.
#include "clients/client_data_store.h"
#include "core/command_line.h"
#include "db/ui/database_password_dialog.h"
#include "db/ui/edit_db_settings.h"
#include "settings/connection_settings.h"
#include "settings/ini_file_config.h"
#include "settings/password_vault.h"
#include "settings/register_settings_classes.h"
#include "shell/mru_clients_setup.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/login_dialog.h"
#include "shell/ui/main_window.h"
#include "shell/ui/other_backstage_page.h"
#include "shell/ui/ribbon_bar_setup.h"
#include "shell/ui/splash_screen.h"
#include "support/shell_test_env.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/modal_answerer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::shell {
namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// What a start would write to a database it opens: the version history, the recorded steps, the
// agents' settings and the program log.
QString writtenRows(const QString& path)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(test::QueryIntOn(path, QStringLiteral("select count(*) from AppVersionLog")))
        .arg(test::QueryIntOn(path, QStringLiteral("select count(*) from VersionInfo")))
        .arg(test::QueryIntOn(path, QStringLiteral("select count(*) from AgentInfo where Settings is not null")))
        .arg(test::QueryIntOn(path, QStringLiteral("select count(*) from CalculatorUseLog")));
}

// The header of a database of an older engine: the same file with the on-disk structure's major
// version one lower (the engine refuses it as it refuses a file of the older generation).
void MarkAsOlderStructure(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(18));
    QByteArray version = f.read(2);
    ASSERT_EQ(version, QByteArray("\x0c\x80", 2)) << "the structure 12 of this engine";
    version[0] = 0x0b;
    ASSERT_TRUE(f.seek(18));
    ASSERT_EQ(f.write(version), 2);
}

// Types the text over the editor's entry as the adviser does, key by key.
void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
    }
}

void ClickLater(QWidget* window, const char* button)
{
    if (auto* b = window->findChild<QPushButton*>(QLatin1String(button)))
        QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
}

class MainWindowStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        RegisterShellSettings();
        RegisterRibbonBarSettings();
        core::SetCmdLineParams({});
        keptClientDB = local().ClientDB();
        keptConnection = settings::INIFileConfig().ActiveConnection();
        settings::INIFileConfig().SetActiveConnection(settings::TDBConnType::dbctLocal);
    }
    void TearDown() override
    {
        window.reset();
        delete TfrmSplashScreen::Instance();
        local().SetClientDB(keptClientDB);
        settings::INIFileConfig().SetActiveConnection(keptConnection);
        settings::INIFileConfig().SaveSettings();
    }
    static settings::TDBLocalSettings& local() { return settings::INIFileConfig().ConnSettings().DBLocal(); }
    static settings::TDBRemoteSettings& remote() { return settings::INIFileConfig().ConnSettings().DBRemote(); }

    void start(const QString& database)
    {
        local().SetClientDB(database);
        startWithSettings();
    }
    void startWithSettings()
    {
        // As the program starts: the splash on top while the main window connects.
        new TfrmSplashScreen();
        TfrmSplashScreen::Instance()->show();
        TShellHooks hooks;
        hooks.askYesNoCancel = [](const QString&, const QString&) { return static_cast<int>(core::mrNo); };
        hooks.errorBox = [this](const QString& text, const QString& caption) {
            errors << caption + QStringLiteral(": ") + text;
            splashOverMessage = splashOverMessage || (TfrmSplashScreen::Instance() && TfrmSplashScreen::Instance()->isVisible());
        };
        hooks.information = [](const QString&, const QString&) {};
        hooks.exitProcess = [this](int code) { exitCode = code; };
        if (testLoginDialog)
            hooks.loginDialog = testLoginDialog;
        hooks.connectionEditor = [this] {
            if (!chosenInEditor.isEmpty())
                local().SetClientDB(chosenInEditor);
            return static_cast<int>(core::mrOk);
        };
        started = false;
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }));
    }
    bool enabled(const char* action) const { return window->Action(QLatin1String(action))->isEnabled(); }

    QString keptClientDB;
    settings::TDBConnType keptConnection = settings::TDBConnType::dbctLocal;
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    bool splashOverMessage = false;
    int exitCode = -1;
    QStringList errors;
    QString chosenInEditor;
    std::function<bool(TLoginDialogModel&)> testLoginDialog = [](TLoginDialogModel&) { return false; };
};

TEST_F(MainWindowStartup, ADatabaseItMustNotOpenIsExplainedAndAnotherCanBeChosen)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        // What shows whether anything was written (the engine opens one file, not the other).
        std::function<QString(const QString&)> fingerprint;
        const char* caption;
        QStringList said;
    };
    const Case cases[] = {
        {"newer program's",
         [](const QString& path) {
             test::ExecOn(path, QStringLiteral(
                                    "insert into VersionInfo (VERSION_ID, VersionNumber, Description) values (9999, 9999, 'TLaterStep')"));
         },
         writtenRows,
         "Database of a Newer Program",
         {QStringLiteral("its structure is at step 9999"), QStringLiteral("Use the newer version of the program"),
          QStringLiteral("Nothing was changed in it.")}},
        {"older structure",
         [](const QString& path) { MarkAsOlderStructure(path); },
         [](const QString& path) { return QString::fromLatin1(fileHash(path).toHex()); },
         "Database of an Older Program",
         {QStringLiteral("comes from an older installation of the program"),
          QStringLiteral("its structure is 11.0; this program reads 12."),
          QStringLiteral("make a backup with that program's own backup command"), QStringLiteral("File > Other > Restore from File...")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        splashOverMessage = false;
        const QString path = test::ClientDatabaseCopy(QStringLiteral("refused.fdb"));
        c.spoil(path);
        const QString before = c.fingerprint(path);
        start(path);
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(errors[0].startsWith(QLatin1String(c.caption) + QStringLiteral(": "))) << qPrintable(errors[0]);
        EXPECT_TRUE(errors[0].contains(path)) << qPrintable(errors[0]);
        for (const QString& words : c.said)
            EXPECT_TRUE(errors[0].contains(words)) << qPrintable(words) << "\n" << qPrintable(errors[0]);
        EXPECT_FALSE(splashOverMessage) << "the splash stepped aside before the message";
        EXPECT_EQ(exitCode, -1) << "the program stays";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no wait cursor left behind";
        EXPECT_FALSE(window->DBAccess().Connected());
        EXPECT_TRUE(enabled("actDBConnection"));
        EXPECT_TRUE(enabled("actConfig"));
        EXPECT_FALSE(enabled("actLoadClient"));
        window->UpdateOtherPage();
        EXPECT_TRUE(window->OtherPage()->RestoreButton()->isEnabled()) << "a backup can be restored over it";
        EXPECT_FALSE(window->OtherPage()->BackupButton()->isEnabled());
        EXPECT_FALSE(window->OtherPage()->ImportButton()->isEnabled()) << "no database to import into";
        EXPECT_FALSE(window->OtherPage()->ImportButton()->toolTip().isEmpty());
        EXPECT_EQ(c.fingerprint(path), before) << "nothing was written to the file";

        chosenInEditor = test::ClientDatabaseCopy(QStringLiteral("chosen.fdb"));
        window->Action(QStringLiteral("actDBConnection"))->trigger();
        ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(window->StartupDone()) << "the rest of the start-up followed";
        EXPECT_TRUE(enabled("actLoadClient"));
        window->UpdateOtherPage();
        EXPECT_TRUE(window->OtherPage()->ImportButton()->isEnabled());
        EXPECT_EQ(window->ClientBannerText(), QStringLiteral("Active Client File: Jane Doe"));
        EXPECT_EQ(errors.size(), 1) << qPrintable(errors.join('\n'));
        window.reset();
        delete TfrmSplashScreen::Instance();
    }
}

// A wrong saved database path: the login window that follows the message offers "Edit Connection
// Settings"; corrected there, the program starts. (A database login the server refuses is asked
// for again; its cancel leaves the program unconnected, without a login window.)
TEST_F(MainWindowStartup, TheLoginWindowLeadsToTheConnectionSettingsAndTheCorrectedOneStarts)
{
    struct Case {
        const char* name;
        std::function<void()> misconfigure;
        std::function<void(db::TfrmEditDBSettings*)> correct;
        const char* caption;
        QString absent; // a file that must not be made
    };
    const QString good = test::ClientDatabaseCopy(QStringLiteral("corrected.fdb"));
    const QString missing = test::TempRoot() + QStringLiteral("/nowhere/missing.fdb");
    std::vector<Case> cases = {
        {"missing database file", [missing] { local().SetClientDB(missing); },
         [&good](db::TfrmEditDBSettings* edit) {
             TypeOver(edit->findChild<QComboBox*>(QStringLiteral("cbLocalClientDB"))->lineEdit(), good);
         },
         "Unable to Locate Database", missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        c.misconfigure();
        bool buttonShown = false, editorOpened = false, corrected = false, loggedIn = false;
        testsupport::ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* login = qobject_cast<TfrmQARNLoginDlg*>(modal)) {
                QPushButton* edit = login->findChild<QPushButton*>(QStringLiteral("btnAdvanced"));
                buttonShown = buttonShown || (edit && edit->isVisible());
                if (!buttonShown || (editorOpened && !corrected)) {
                    ClickLater(login, "btnCancel"); // locked out: the test fails below
                } else if (!editorOpened) {
                    editorOpened = true;
                    QMetaObject::invokeMethod(edit, &QPushButton::click, Qt::QueuedConnection);
                } else if (!loggedIn) {
                    loggedIn = true;
                    ClickLater(login, "btnOK");
                }
            } else if (auto* password = qobject_cast<db::TfrmDatabasePassword*>(modal)) {
                // Asked for the password the server refused (no keyring here): the adviser would
                // rather mend the settings.
                QMetaObject::invokeMethod(password, &QDialog::reject, Qt::QueuedConnection);
            } else if (auto* settingsDialog = qobject_cast<db::TfrmEditDBSettings*>(modal); settingsDialog && !corrected) {
                c.correct(settingsDialog);
                corrected = true;
                ClickLater(settingsDialog, "btnOK");
            }
        });
        testLoginDialog = nullptr; // the program's own login window
        testsupport::ScopedEnvironment interactive;
        interactive.Unset("QARN_NONINTERACTIVE");
        startWithSettings();
        EXPECT_TRUE(buttonShown) << "the login window offers the connection settings";
        EXPECT_TRUE(corrected);
        ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
        EXPECT_TRUE(window->StartupDone());
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_TRUE(errors[0].startsWith(QLatin1String(c.caption))) << qPrintable(errors[0]);
        EXPECT_FALSE(errors[0].contains(QStringLiteral("not-the-password"))) << "no password in a message";
        if (!c.absent.isEmpty())
            EXPECT_FALSE(QFile::exists(c.absent)) << "no new database where the setting pointed";
        window.reset();
        delete TfrmSplashScreen::Instance();
        settings::INIFileConfig().SetActiveConnection(settings::TDBConnType::dbctLocal);
    }
}

// New connection settings that fail: the agent login that follows the message is no start of the
// program, so its Cancel leaves the program open, unconnected, with the settings at hand.
TEST_F(MainWindowStartup, CancelInTheLoginAfterFailedConnectionSettingsKeepsTheProgramOpen)
{
    int logins = 0;
    testLoginDialog = [&](TLoginDialogModel&) { return ++logins, false; };
    start(test::ClientDatabaseCopy(QStringLiteral("before-edit.fdb")));
    ASSERT_TRUE(window->DBAccess().Connected()) << qPrintable(errors.join('\n'));
    errors.clear();
    chosenInEditor = test::TempRoot() + QStringLiteral("/nowhere/edited.fdb");
    window->Action(QStringLiteral("actDBConnection"))->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << "the program stays open";
    EXPECT_EQ(exitCode, -1);
    EXPECT_FALSE(window->DBAccess().Connected());
    EXPECT_TRUE(enabled("actDBConnection"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors[0].startsWith(QLatin1String("Unable to Locate Database"))) << qPrintable(errors.join('\n'));
    EXPECT_LE(logins, 1);
}

// A desktop without a keyring: nothing it is given is kept.
class NoKeyring : public settings::PasswordVault {
public:
    bool Store(const QString&, const QString&) override { return false; }
    std::optional<QString> Read(const QString&) override { return std::nullopt; }
    void Remove(const QString&) override {}
    bool Available() override { return false; }
};

// "Remember Login Information" without a keyring kept the agent's name only: the next start asks
// for the password plainly (it is not called wrong), and the box says it cannot remember it.
TEST_F(MainWindowStartup, ARememberedLoginWithoutAKeyringAsksForThePasswordPlainly)
{
    NoKeyring none;
    settings::setPasswordVault(&none);
    auto& ini = settings::INIFileConfig();
    ini.SetPersistLogin(true);
    ini.SetAgentName(QStringLiteral("ann"));
    ini.SetAgentPassword(settings::DefaultAdminPassword());
    ini.SaveSettings();
    ini.LoadSettings(); // as the next start reads them
    std::vector<TLoginDialogModel> shown;
    testLoginDialog = [&shown](TLoginDialogModel& model) {
        shown.push_back(model);
        return false;
    };
    start(test::ClientDatabaseCopy(QStringLiteral("remembered.fdb")));
    settings::setPasswordVault(nullptr);
    ini.SetPersistLogin(false);
    ini.SaveSettings();
    ASSERT_EQ(shown.size(), 1u) << qPrintable(errors.join('\n'));
    EXPECT_EQ(shown[0].UserName, QStringLiteral("ann"));
    EXPECT_EQ(shown[0].Password, QString()) << "no preset password offered";
    EXPECT_EQ(shown[0].Message, QString()) << "nothing was typed that could be wrong";
    EXPECT_FALSE(shown[0].PasswordKept);
    TfrmQARNLoginDlg dlg;
    dlg.SetModel(shown[0]);
    EXPECT_TRUE(dlg.findChild<QCheckBox*>(QStringLiteral("chkRemember"))->text().contains(QStringLiteral("password cannot be remembered")));
}

} // namespace
} // namespace qarn::shell
