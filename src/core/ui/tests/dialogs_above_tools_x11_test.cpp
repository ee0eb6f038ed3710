// A stay-on-top tool window of the program covers where a dialog opens: the dialog is seen above
// it, asked as a question is (its own modal loop) or shown behind the backdrop. The test runs
// itself again under a private X server with the openbox window manager and reads the root
// window's pixels where the dialog is.
#include "core/ui/dialogs_above_tools.h"
#include "core/ui/modal_background.h"
#include "testsupport/x11_desktop.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::core {
namespace {

void fill(QWidget& w, const QColor& colour)
{
    w.setAutoFillBackground(true);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colour);
    w.setPalette(palette);
}

void runOnDesktop()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    KeepDialogsAboveToolWindows();
    QWidget mainWindow;
    fill(mainWindow, Qt::white);
    mainWindow.setGeometry(60, 60, 700, 500);
    mainWindow.show();
    testsupport::ProcessEventsFor(800);
    SetModalBackdropHost(&mainWindow);
    QWidget tool(&mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint);
    fill(tool, Qt::red);
    tool.setGeometry(160, 160, 500, 300);
    tool.show();
    testsupport::ProcessEventsFor(800);

    const struct {
        const char* how;
        std::function<void(QDialog&)> show;
    } cases[] = {
        {"a question's own loop", [](QDialog& d) { d.exec(); }},
        {"behind the backdrop", [](QDialog& d) { ShowModalWithBackground(&d); }},
    };
    for (const auto& c : cases) {
        QDialog dialog(&mainWindow);
        fill(dialog, Qt::green);
        dialog.resize(200, 150);
        QColor centre;
        QTimer::singleShot(1500, &dialog, [&] {
            const QImage root = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            centre = root.pixelColor(dialog.frameGeometry().center());
            dialog.accept();
        });
        c.show(dialog);
        EXPECT_GT(centre.green(), 200) << c.how << ": " << qPrintable(centre.name());
        EXPECT_LT(centre.red(), 60) << c.how << ": " << qPrintable(centre.name());
    }
    SetModalBackdropHost(nullptr);
}

TEST(DialogsAboveToolWindowsX11, ADialogIsSeenAboveAStayOnTopToolWindow)
{
    if (testsupport::OnPrivateDesktop()) {
        runOnDesktop();
        return;
    }
    const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(QStringLiteral("DialogsAboveToolWindowsX11.*"));
    if (!run.available)
        GTEST_SKIP() << "xvfb-run and openbox are needed";
    EXPECT_TRUE(run.Passed()) << run.output.constData();
}

} // namespace
} // namespace qarn::core
