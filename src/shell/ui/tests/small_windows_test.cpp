// Smoke tests of the splash window, the login dialog, the status bar and the about box.
#include "shell/ui/about_box.h"
#include "shell/ui/keyboard_locks.h"
#include "shell/ui/login_dialog.h"
#include "shell/ui/main_status_bar.h"
#include "shell/ui/splash_screen.h"
#include "support/shell_test_env.h"
#include "testsupport/keyboard_walk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(SplashScreen, ShowsStatusAndFadesOutToClosed)
{
    QPointer<TfrmSplashScreen> splash = new TfrmSplashScreen();
    EXPECT_EQ(TfrmSplashScreen::Instance(), splash.data());
    EXPECT_EQ(splash->Status(), QStringLiteral("Loading..."));
    splash->show();
    splash->SetStatus(QStringLiteral("Connecting to Database"));
    EXPECT_EQ(splash->Status(), QStringLiteral("Connecting to Database"));
    bool closed = false;
    splash->OnClose = [&closed] { closed = true; };
    splash->AlphaBlendClose();
    EXPECT_TRUE(splash->Fading());
    QElapsedTimer t;
    t.start();
    while (splash && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(splash.isNull()); // freed on close
    EXPECT_EQ(TfrmSplashScreen::Instance(), nullptr);
}

TEST(LoginDialog, CarriesNameMaskedPasswordAndRememberChoice)
{
    TfrmQARNLoginDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Database Connection"));
    TLoginDialogModel in;
    in.UserName = QStringLiteral("Anne");
    in.Password = QStringLiteral("pw");
    in.Persist = true;
    in.Message = QStringLiteral("The user name or password is not correct.");
    dlg.SetModel(in);
    auto* password = dlg.findChild<QLineEdit*>(QStringLiteral("edtPassword"));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    dlg.findChild<QLineEdit*>(QStringLiteral("edtAgentName"))->setText(QStringLiteral("  Bill "));
    const TLoginDialogModel out = dlg.Model();
    EXPECT_EQ(out.UserName, QStringLiteral("Bill"));
    EXPECT_EQ(out.Password, QStringLiteral("pw"));
    EXPECT_TRUE(out.Persist);
    EXPECT_FALSE(out.DBSettingsChanged);
}

// Tab goes through the login dialog in the order its fields show.
TEST(LoginDialog, TabGoesThroughTheDialogInOrder)
{
    TfrmQARNLoginDlg dlg;
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::TabOrderReport(&dlg), "");
}

TEST(MainStatusBar, KeyboardPanelFollowsTheLockKeys)
{
    // Off X11 (these tests run offscreen) no lock key reads as on.
    EXPECT_EQ(ReadKeyboardLocks(), (std::array<bool, 3>{false, false, false}));

    QMainWindow window;
    auto* bar = new TMainStatusBar(&window);
    window.setStatusBar(bar);
    std::array<bool, 3> locks{false, false, false};
    bar->LockKeys = [&locks] { return locks; };
    bar->UpdateKeyboardState();
    EXPECT_EQ(bar->PanelText(2), QStringLiteral("INS"));
    window.show();
    ASSERT_TRUE(window.windowHandle());

    // Releasing Caps Lock at the window reads the locks again.
    locks = {true, false, true};
    QKeyEvent capsUp(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &capsUp);
    EXPECT_EQ(bar->PanelText(2), QStringLiteral("CAPS SCRL INS"));

    // Another key does not.
    locks = {false, true, false};
    QKeyEvent aUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &aUp);
    EXPECT_EQ(bar->PanelText(2), QStringLiteral("CAPS SCRL INS"));
    QKeyEvent numUp(QEvent::KeyRelease, Qt::Key_NumLock, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &numUp);
    EXPECT_EQ(bar->PanelText(2), QStringLiteral("NUM INS"));
}

// The system information lists each monitor under "Monitors" with its size and density, and a
// second refresh replaces the list instead of adding to it.
TEST(AboutBox, ListsEachMonitorWithItsSizeAndDensity)
{
    TfrmAboutQARN about;
    about.UpdateControls();
    about.UpdateControls();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_FALSE(screens.isEmpty());
    QStringList texts;
    for (auto* label : about.Monitors()->findChildren<QLabel*>())
        texts << label->text();
    QStringList expected{QStringLiteral("Monitors")};
    for (int i = 0; i < screens.size(); ++i)
        expected << QStringLiteral("Monitor #: %1").arg(i + 1)
                 << QStringLiteral("Dimensions: %1 x %2\nPixels per Inch: %3")
                        .arg(screens[i]->size().width())
                        .arg(screens[i]->size().height())
                        .arg(qRound(screens[i]->logicalDotsPerInch()));
    EXPECT_EQ(texts, expected);
}

} // namespace
} // namespace qarn::shell
