// The program on a database of the test's own, started as the adviser starts it, its questions
// noted and answered No; the round trips through its windows, dialogs and lists start here.
#pragma once

#include "clients/client_data_store.h"
#include "clients/employer_store.h"
#include "clients/ui/calculate_form.h"
#include "core/command_line.h"
#include "core/reporter.h"
#include "core/ui/message_box_reporter.h"
#include "db/backup/ui/backup_restore_windows.h"
#include "shell/program_registrations.h"
#include "shell/tests/support/wait_until.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_windows_registration.h"
#include "support/shell_test_env.h"
#include "testsupport/db/firebird_test_server.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/modal_answerer.h"
#include "testsupport/round_trip.h"
#include "testsupport/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qarn::shell::roundtrip {

// The programs of the ribbon, by class name; the list is made once the windows are registered.
inline std::vector<std::string> programNames()
{
    static std::vector<std::string> names = [] {
        RegisterProgramWindows();
        std::vector<std::string> n;
        for (clients::TCalculateFormClass c : clients::CalculateFormClassList())
            n.push_back(c->ClassName.toStdString());
        return n;
    }();
    return names;
}

inline clients::TCalculateFormClass programClass(const std::string& aName)
{
    for (clients::TCalculateFormClass c : clients::CalculateFormClassList())
        if (c->ClassName.toStdString() == aName)
            return c;
    return nullptr;
}

class ProgramFixture : public ::testing::Test {
protected:
    // On the private test server instead of the embedded engine.
    virtual bool onServer() const { return false; }
    // A copy another test program started works on that one's database (and server, when
    // aServer is given) instead of one of its own.
    virtual bool givenDatabase(QString& /*aDatabase*/, QString& /*aServer*/) const { return false; }

    void SetUp() override
    {
        const bool given = givenDatabase(database, server);
        if (!given && onServer())
            QARN_NEED_TEST_SERVER();
        core::setReporter(&boxes);
        InstallSupportDatabases();
        programNames();
        if (!given) {
            testsupport::SetActiveBackend(onServer() ? testsupport::DbBackend::Server : testsupport::DbBackend::Embedded);
            database = test::ClientDatabaseCopy(
                QStringLiteral("round_trip_%1.fdb")
                    .arg(QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .remove(QLatin1Char('/')));
            testsupport::SetActiveBackend(testsupport::DbBackend::Embedded);
            if (onServer())
                server = testsupport::FirebirdTestServer::Shared().Server();
        }
        start();
        clients::dmEmployer().EnsureFirstEmployer(); // the paycheck window's inputs need one
    }
    void TearDown() override
    {
        if (window)
            window->CloseChildren();
        clients::SetEmployerStoreDatabase(nullptr);
        window.reset();
        core::SetCmdLineParams({});
        core::setReporter(nullptr);
    }

    // What names the database to the program when it starts.
    static QStringList connectionArguments(const QString& aDatabase, const QString& aServer)
    {
        QStringList args{QStringLiteral("/DB:") + aDatabase};
        if (!aServer.isEmpty())
            args << QStringLiteral("/DBServer:") + aServer;
        return args;
    }
    // The program started on the test's database, as the adviser starts it.
    void start()
    {
        core::SetCmdLineParams(connectionArguments(database, server));
        TShellHooks hooks;
        hooks.exitProcess = [](int) {};
        hooks.autoBackup = [](bool& cancel, bool) { cancel = false; };
        hooks.connectionEditor = [] { return static_cast<int>(core::mrCancel); };
        hooks.databasePassword = [](const QString&, const QString&, bool) { return std::optional<QString>(); };
        hooks.askYesNoCancel = [this](const QString&, const QString& text) {
            told << text;
            return answer;
        };
        hooks.information = [this](const QString&, const QString& text) { told << text; };
        hooks.errorBox = [this](const QString& text, const QString&) { told << text; };
        started = false;
        window = std::make_unique<TfrmMaster>(hooks);
        window->OnStartupFinished = [this] { started = true; };
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(test::WaitUntil([this] { return started; }, 30000));
        ASSERT_EQ(window->DBAccess().ConnectionParams().server.isEmpty(), server.isEmpty());
        QApplication::setActiveWindow(window.get());
    }
    // The program closed as the adviser closes it, with nothing left to ask, and started again.
    void restart()
    {
        told.clear();
        ASSERT_TRUE(window->close());
        EXPECT_TRUE(told.isEmpty()) << "leaving asked: " << qPrintable(told.join('\n'));
        window.reset();
        start();
    }

    // The editor of the client's date of birth the window shows.
    static QDateEdit* clientDOB(clients::TCalculateForm* aForm)
    {
        const QMap<QString, QWidget*> editors = testsupport::KeyedEditors(aForm);
        for (auto it = editors.begin(); it != editors.end(); ++it) {
            auto* date = qobject_cast<QDateEdit*>(it.value());
            const QString& key = it.key();
            if (date && (key.contains(QLatin1String("DOB")) || key.contains(QLatin1String("Date of Birth"))) &&
                !key.contains(QLatin1String("Spouse")) && !key.contains(QLatin1String("Bene")))
                return date;
        }
        return nullptr;
    }
    static void typeDOB(clients::TCalculateForm* aForm, const QDate& aDate)
    {
        QDateEdit* editor = clientDOB(aForm);
        ASSERT_NE(editor, nullptr) << qPrintable(aForm->windowTitle());
        testsupport::EnterValue(editor, aDate.toString(editor->displayFormat()));
        ASSERT_EQ(editor->date(), aDate);
    }
    static QDate shownDOB(clients::TCalculateForm* aForm)
    {
        QDateEdit* editor = clientDOB(aForm);
        return editor ? editor->date() : QDate();
    }
    // The date of birth the database holds.
    static QDate storedDOB()
    {
        const core::YearMonthDay d = core::DecodeDate(clients::dmMaster().GetDOB(core::TClientSpouse::csClient));
        return QDate(d.year, d.month, d.day);
    }
    clients::TCalculateForm* open(const std::string& aProgram)
    {
        clients::TCalculateFormClass cls = programClass(aProgram);
        window->OpenProgram(cls);
        clients::TCalculateForm* form = nullptr;
        test::WaitUntil([&] {
            for (clients::TCalculateForm* f : window->GetCalculatorForms(false))
                if (f->Class() == cls && !window->OpeningProgram())
                    form = f;
            return form != nullptr;
        });
        QApplication::setActiveWindow(window.get());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return form;
    }

    // The Backup command, the windows closed first and the archive named; answers what the backup
    // told ("not asked" when it did not come to the backup window). aWhileOpen runs in the
    // window, before the backup.
    QString backUp(const QString& aArchive, const std::function<void()>& aWhileOpen = {})
    {
        QString result = QStringLiteral("not asked");
        testsupport::ModalAnswerer backingUp([&](QWidget* modal) {
            auto* backup = qobject_cast<db::TfrmBackupData*>(modal);
            if (!backup || result != QStringLiteral("not asked"))
                return;
            if (aWhileOpen)
                aWhileOpen();
            backup->Names()->setCurrentText(aArchive);
            result = backup->DoBackup();
            if (!result.isEmpty())
                backup->SetModalResult(core::mrCancel);
        });
        answer = core::mrYes; // to closing the windows first
        window->DBBackup();
        answer = core::mrNo;
        return result;
    }

    // The Restore command from the archive, the windows closed first; answers whether the database
    // was restored (none: it did not come to the restore window). aWhileOpen runs in the window,
    // before the restore.
    std::optional<bool> restoreFrom(const QString& aArchive, const std::function<void()>& aWhileOpen = {})
    {
        std::optional<bool> restored;
        testsupport::ModalAnswerer restoring([&](QWidget* modal) {
            auto* dialog = qobject_cast<db::TfrmRestoreData*>(modal);
            if (!dialog || restored)
                return;
            if (aWhileOpen)
                aWhileOpen();
            dialog->Source()->setCurrentText(aArchive);
            restored = dialog->DoRestore();
            dialog->SetModalResult(core::mrCancel);
        });
        answer = core::mrYes;
        window->DBRestore();
        answer = core::mrNo;
        return restored;
    }

    core::MessageBoxReporter boxes;
    core::FixedClock clock = testsupport::ClockAt(2026, 6, 15);
    QString database;
    QString server; // empty: the embedded engine
    std::unique_ptr<TfrmMaster> window;
    bool started = false;
    QStringList told;
    int answer = core::mrNo; // to "Data has changed ..."
    // The boxes the windows open, answered OK or Yes; a warning or an error is noted (a valid value
    // has none), what only informs or asks is not (what choosing an employer file did to the pay
    // schedule, whether the spouse's files go with the spouse). Dialogs are cancelled, but for one
    // that answerDialog takes (it answers true).
    QStringList boxesShown;
    QString typing; // the field being typed into
    std::function<bool(QDialog*)> answerDialog;
    testsupport::ModalAnswerer answerer{[this](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->icon() == QMessageBox::Warning || box->icon() == QMessageBox::Critical)
                boxesShown << typing + QStringLiteral(": ") + box->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
            (ok ? ok : box->buttons().value(0))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (answerDialog && answerDialog(dialog))
                return;
            boxesShown << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    }};
};

} // namespace qarn::shell::roundtrip
