// The custom plan editor on a 1280 x 800 desktop with a window manager, opened as the program
// opens it (modally over the main window, on first use): it lies wholly on the screen, its Close
// button among it (it opened centred for its small layout and then grew past the screen's
// bottom). The test runs itself again on a private X server with the openbox window manager.
#include "plans/custom_pension_plans.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "testsupport/db/test_databases.h"
#include "testsupport/x11_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

void openOnTheDesktop()
{
    const std::unique_ptr<db::TDBAccess> access = testsupport::OpenClientDatabase(QStringLiteral("custom_editor_x11.fdb"));
    TdmCustomPensionPlans store{*access, [] { return 0; }};
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("main"));
    mainWindow.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 20, 0, 0));
    mainWindow.show();
    testsupport::ProcessEventsFor(1000);
    TfrmCustomPensionPlans editor(store, &mainWindow);
    QRect frame, close;
    QTimer::singleShot(1500, &editor, [&] {
        frame = editor.frameGeometry();
        for (QPushButton* b : editor.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Close"))
                close = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        editor.close();
    });
    editor.ShowModal();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(close.isValid() && screen.contains(close)) << close.x() << "," << close.y();
}

TEST(CustomPlanEditorOnADesktop, OpensWhollyOnA1280By800Screen)
{
    if (testsupport::OnPrivateDesktop()) {
        openOnTheDesktop();
        return;
    }
    const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(QStringLiteral("CustomPlanEditorOnADesktop.*"), QSize(1280, 800));
    if (!run.available)
        GTEST_SKIP() << "xvfb-run and openbox are needed";
    EXPECT_TRUE(run.Passed()) << run.output.constData();
}

} // namespace
