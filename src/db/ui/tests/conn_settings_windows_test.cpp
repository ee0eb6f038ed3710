// The connection settings frame and its two windows, offscreen: what they show, typing and
// clicking reach the settings only through OK, and Cancel leaves them as they were.
#include "db/server_attach.h"
#include "db/ui/conn_settings_frame.h"
#include "db/ui/db_conn_editor.h"
#include "db/ui/edit_db_settings.h"
#include "db/ui/server_wait_dialog.h"
#include "support/conn_test_env.h"
#include "testsupport/db/loopback_listeners.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace qarn::db::test {
namespace {

using settings::TDBConnType;

void typeInto(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

void selectAllAndType(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    typeInto(edit, text);
    // Leaving the field after editing it.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &ret);
}

template <typename T> T* child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void clickLater(QWidget* window, const char* button)
{
    QTimer::singleShot(0, window, [window, button] { window->findChild<QPushButton*>(button)->click(); });
}

void processEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class ConnSettingsWindows : public ConnEnv {
protected:
    settings::TDBLocalSettings& local() { return config->ConnSettings().DBLocal(); }
    settings::TDBRemoteSettings& remote() { return config->ConnSettings().DBRemote(); }
};

TEST_F(ConnSettingsWindows, FrameShowsTheSettingsWithMaskedPasswordsAndDebugGroupsOnlyInDebugMode)
{
    local().SetClientDB("/nowhere/client.FDB");
    local().SetLocalDBUserName("ALICE");
    remote().SetServer("dbhost");
    for (const bool debug : {false, true}) {
        core::SetCmdLineParams(debug ? QStringList{"/debug"} : QStringList{});
        TframeConnSettings frame(nullptr, config.get());
        frame.LoadSettings();
        frame.show();
        EXPECT_EQ(child<QComboBox>(&frame, "cbConnType")->currentText(), "Local");
        EXPECT_EQ(child<QComboBox>(&frame, "cbLocalClientDB")->currentText(), "/nowhere/client.FDB");
        EXPECT_EQ(child<QComboBox>(&frame, "cbLocalClientDB")->lineEdit()->palette().color(QPalette::Text), QColor(Qt::red))
            << "a missing client database is drawn red";
        EXPECT_EQ(child<QLineEdit>(&frame, "edtLocalUserName")->text(), "ALICE");
        EXPECT_EQ(child<QComboBox>(&frame, "cbRemoteServer")->currentText(), "dbhost");
        EXPECT_TRUE(child<QGroupBox>(&frame, "grpLocal")->isVisible());
        EXPECT_FALSE(child<QGroupBox>(&frame, "grpRemote")->isVisible());
        EXPECT_FALSE(child<QLabel>(&frame, "lblCmdLineOverride")->isVisible());
        EXPECT_TRUE(child<QLabel>(&frame, "lblWarning")
                        ->text()
                        .startsWith("The \"Database Username\" and \"Database Password\" below are for the database"));
        for (const char* name : {"grpCustomPension", "grpCustomReports", "grpCustomLanguages"})
            EXPECT_EQ(child<QGroupBox>(&frame, name)->isVisible(), debug) << name << " debug " << debug;
        int passwords = 0;
        for (QLineEdit* edit : frame.findChildren<QLineEdit*>())
            if (edit->objectName().endsWith("Password")) {
                ++passwords;
                EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << edit->objectName().toStdString();
            }
        EXPECT_EQ(passwords, 6);
        EXPECT_FALSE(frame.DataChanged());
        EXPECT_GT(frame.RequiredWidth(), 0);
    }
}

TEST_F(ConnSettingsWindows, FrameEditsReachTheModelAndTheSettingsOnlyOnSave)
{
    const QString dir = folder("dbs");
    touch(dir + "one.FDB");
    touch(dir + "two.FDB");
    TframeConnSettings frame(nullptr, config.get());
    frame.LoadSettings();
    frame.show();

    selectAllAndType(child<QLineEdit>(&frame, "edtLocalUserName"), "BOB");
    EXPECT_TRUE(frame.DataChanged());
    EXPECT_EQ(frame.Model().Values().localUserName, "BOB");
    EXPECT_EQ(local().LocalDBUserName(), "SYSDBA") << "nothing is stored before the save";

    QComboBox* clientDB = child<QComboBox>(&frame, "cbLocalClientDB");
    clientDB->lineEdit()->selectAll();
    typeInto(clientDB->lineEdit(), dir);
    EXPECT_EQ(clientDB->currentText(), dir) << "the typed text survives the list's refill";
    EXPECT_EQ(clientDB->count(), 3) << "two files and the default database";

    child<QCheckBox>(&frame, "chkUseCustomSupportDir")->click();
    EXPECT_TRUE(frame.Model().Values().useCustomSupportDir);
    EXPECT_TRUE(child<QPushButton>(&frame, "btnSetSupportDirDefault")->isVisible());

    QComboBox* type = child<QComboBox>(&frame, "cbConnType");
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_TRUE(child<QGroupBox>(&frame, "grpRemote")->isVisible());
    EXPECT_FALSE(child<QGroupBox>(&frame, "grpLocal")->isVisible());
    child<QCheckBox>(&frame, "chkSupportDBsAreLocal")->click();
    EXPECT_FALSE(child<QLineEdit>(&frame, "edtSupportServer")->isVisible());

    frame.SaveSettings();
    EXPECT_FALSE(frame.DataChanged());
    EXPECT_EQ(local().LocalDBUserName(), "BOB");
    EXPECT_EQ(local().ClientDB(), dir);
    EXPECT_EQ(local().ClientDBHistory().value(0), dir) << "a box still being typed in counts as left";
    EXPECT_FALSE(local().UseDefaultSupportDir());
    EXPECT_TRUE(remote().SupportDBsAreLocal());
    EXPECT_EQ(config->ActiveConnection(), TDBConnType::dbctRemote);
}

TEST_F(ConnSettingsWindows, ViaCodeButtonRunsTheChosenAction)
{
    TframeConnSettings frame(nullptr, config.get());
    frame.LoadSettings();
    QToolButton* viaCode = child<QToolButton>(&frame, "btnViaCode");
    EXPECT_EQ(viaCode->text(), "Assign Default User\nName and Password");
    selectAllAndType(child<QLineEdit>(&frame, "edtLocalUserName"), "X");
    viaCode->click();
    EXPECT_EQ(child<QLineEdit>(&frame, "edtLocalUserName")->text(), "SYSDBA");
    EXPECT_EQ(child<QLineEdit>(&frame, "edtLocalPassword")->text(), settings::DefaultAdminPassword());

    const QList<QAction*> items = viaCode->menu()->actions();
    QAction* clientDB = nullptr;
    for (QAction* a : items)
        if (a->text() == "&Client Database")
            clientDB = a;
    ASSERT_NE(clientDB, nullptr);
    clientDB->trigger();
    EXPECT_EQ(viaCode->text(), "Assign Default\nClient Database");
    EXPECT_TRUE(clientDB->isChecked());
    child<QComboBox>(&frame, "cbLocalClientDB")->setEditText("/x.FDB");
    viaCode->click();
    EXPECT_EQ(child<QComboBox>(&frame, "cbLocalClientDB")->currentText(), settings::TBaseDBConnSettings::DefaultClientDBName());
}

TEST_F(ConnSettingsWindows, ConnectionEditorSavesOnOkAndCancelLeavesTheSettingsAfterATest)
{
    const QString db = folder("db");
    makeDatabase(db + "client.FDB");
    const QString stored = local().ClientDB();
    {
        TfrmDBConnEditor editor(nullptr, config.get());
        EXPECT_EQ(editor.windowTitle(), "LIN Database Connection Editor");
        EXPECT_TRUE(child<QPushButton>(&editor, "btnCancel")->isDefault());
        std::vector<QString> titles;
        editor.Frame().Model().OnMessage = [&](core::MessageKind, const QString& title, const QString&) { titles.push_back(title); };
        QComboBox* clientDB = child<QComboBox>(&editor, "cbLocalClientDB");
        clientDB->lineEdit()->selectAll();
        typeInto(clientDB->lineEdit(), db + "client.FDB");
        child<QPushButton>(&editor, "btnTestLocal")->click();
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0], "Unable to Connect to Local Support Database") << "the client database opened";
        clickLater(&editor, "btnCancel");
        EXPECT_EQ(editor.exec(), QDialog::Rejected);
        EXPECT_EQ(local().ClientDB(), stored);
        EXPECT_EQ(FBConnLibConfig().ClientDBLibFileType(), TFBLibFileType::flft12);
    }
    {
        TfrmDBConnEditor editor(nullptr, config.get());
        editor.show();
        processEventsFor(400);
        EXPECT_GE(editor.Frame().width(), editor.Frame().RequiredWidth()) << "widened to the frame";
        editor.hide();
        QComboBox* clientDB = child<QComboBox>(&editor, "cbLocalClientDB");
        clientDB->lineEdit()->selectAll();
        typeInto(clientDB->lineEdit(), db + "client.FDB");
        clickLater(&editor, "btnOK");
        EXPECT_EQ(editor.exec(), QDialog::Accepted);
        EXPECT_EQ(local().ClientDB(), db + "client.FDB");
    }
    EXPECT_FALSE(TfrmDBConnEditor::ClassDescription().isEmpty());
}

// "Test Remote DB Connections" to a server that takes the connection and never answers: the wait
// shows with a Cancel button while the window keeps working, and Cancel ends the test at once.
TEST_F(ConnSettingsWindows, AServerThatDoesNotAnswerIsWaitedForWithACancel)
{
    testsupport::LoopbackListener silent(testsupport::LoopbackListener::Kind::Silent);
    InstallServerWaitDialog();
    TfrmDBConnEditor editor(nullptr, config.get());
    editor.show();
    std::vector<QString> texts;
    std::vector<core::MessageKind> kinds;
    editor.Frame().Model().OnMessage = [&](core::MessageKind kind, const QString&, const QString& text) {
        kinds.push_back(kind);
        texts.push_back(text);
    };
    editor.Frame().Model().Values().connType = TDBConnType::dbctRemote;
    editor.Frame().Model().Values().remoteServer = silent.Server();
    QString waitText;
    // The adviser's Escape on the box, a second into the wait (the window's own timers wait).
    QTimer escape;
    escape.setProperty(kActsOnTheBoxInFront, true);
    escape.setSingleShot(true);
    escape.start(1000);
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (auto* wait = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            waitText = wait->labelText();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(wait, &escape);
        }
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(editor.Frame().Model().TestRemote());
    SetServerWaitHook({});
    EXPECT_LT(timer.elapsed(), 5000) << "ended by Cancel, not by the time limit";
    EXPECT_TRUE(waitText.contains(QStringLiteral("Connecting to the database server \"%1\"").arg(silent.Server())))
        << waitText.toStdString();
    EXPECT_TRUE(waitText.contains(QStringLiteral("after 10 seconds"))) << waitText.toStdString();
    ASSERT_EQ(texts.size(), 1u);
    // The adviser's own Cancel is confirmed in plain words, not told as an exception.
    EXPECT_EQ(texts[0].toStdString(), QStringLiteral("Connecting to the server \"%1\" was cancelled.").arg(silent.Server()).toStdString());
    EXPECT_EQ(kinds[0], core::MessageKind::Information);
}

TEST_F(ConnSettingsWindows, EditDialogReportsWhetherOkSavedChanges)
{
    struct Case {
        const char* name;
        bool edit;
        const char* button;
        int result;
        bool changed;
        QString userAfter;
    } cases[] = {
        {"OK after an edit", true, "btnOK", core::mrOk, true, "CAROL"},
        {"OK without an edit", false, "btnOK", core::mrOk, false, "SYSDBA"},
        {"Cancel after an edit", true, "btnCancel", core::mrCancel, false, "SYSDBA"},
    };
    for (const Case& c : cases) {
        local().SetLocalDBUserName("SYSDBA");
        TfrmEditDBSettings form(nullptr, config.get());
        EXPECT_EQ(form.windowTitle(), "Edit Database Connection Settings");
        EXPECT_TRUE(child<QPushButton>(&form, "btnOK")->isDefault());
        if (c.edit)
            selectAllAndType(child<QLineEdit>(&form, "edtLocalUserName"), "CAROL");
        clickLater(&form, c.button);
        const int result = form.ShowModal();
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(result == core::mrOk && form.DataChanged(), c.changed) << c.name;
        EXPECT_EQ(local().LocalDBUserName(), c.userAfter) << c.name;
    }
}

// OK writes the settings at once, not at the program's normal exit: after a crash the next
// start opens the database chosen here. The password goes to the keyring, never to the file.
TEST_F(ConnSettingsWindows, OkInEitherWindowWritesTheSettingsAtOnce)
{
    const std::function<int()> windows[] = {
        [this] {
            TfrmDBConnEditor editor(nullptr, config.get());
            clickLater(&editor, "btnOK");
            return editor.exec() == QDialog::Accepted ? core::mrOk : core::mrCancel;
        },
        [this] {
            TfrmEditDBSettings form(nullptr, config.get());
            clickLater(&form, "btnOK");
            return form.ShowModal();
        },
    };
    int n = 0;
    for (const auto& run : windows) {
        SCOPED_TRACE(++n == 1 ? "connection editor" : "login window's settings dialog");
        const QString path = folder(QStringLiteral("office%1").arg(n)) + "client.FDB";
        const QString password = QStringLiteral("s3cret-%1").arg(n);
        // Values only in memory: the window shows them, and OK is what stores them.
        local().SetClientDB(path);
        local().SetLocalDBPassword(password);
        EXPECT_EQ(run(), core::mrOk);
        settings::TINIFileConfig stored;
        stored.LoadSettings();
        EXPECT_EQ(stored.ConnSettings().DBLocal().ClientDB(), path);
        EXPECT_EQ(stored.ConnSettings().DBLocal().LocalDBPassword(), password);
        QDirIterator files(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << qPrintable(file.fileName());
        }
    }
}

TEST_F(ConnSettingsWindows, ShowEditDBSettingsUsesTheProgramSettings)
{
    bool changed = true;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmEditDBSettings*>(w); form && form->isVisible())
                form->findChild<QPushButton*>("btnCancel")->click();
    });
    EXPECT_EQ(ShowEditDBSettings(nullptr, changed), core::mrCancel);
    EXPECT_FALSE(changed);
}

// Both connection windows by keyboard: Tab goes through every field in the order they show, and
// Escape cancels the settings dialog.
TEST_F(ConnSettingsWindows, TheConnectionWindowsByKeyboard)
{
    {
        TfrmEditDBSettings form(nullptr, config.get());
        std::string faults = "not shown";
        QTimer::singleShot(0, &form, [&] {
            faults = testsupport::TabOrderReport(&form);
            QWidget* field = child<QLineEdit>(&form, "edtLocalUserName");
            field->setFocus();
            testsupport::PressKey(field, Qt::Key_Escape);
        });
        EXPECT_EQ(form.ShowModal(), core::mrCancel);
        EXPECT_EQ(faults, "");
    }
    TfrmDBConnEditor editor(nullptr, config.get());
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&editor), "");
}

} // namespace
} // namespace qarn::db::test
