// On an X11 desktop without a compositing manager a translucent window is opaque black: the
// dialog must be seen all the same, and above the backdrop where one is shown. The test runs
// itself again under a private X server with the openbox window manager and reads the root
// window's pixels where the dialog is.
#include "core/ui/modal_background.h"
#include "testsupport/x11_desktop.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace qarn::core {
namespace {

// Takes the selection a compositing manager owns, as if one ran.
void pretendCompositingManager()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_generic_error_t* error = xcb_request_check(
        c,
        xcb_create_window_checked(c, 0, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr));
    ASSERT_EQ(error, nullptr) << "create window: " << int(error->error_code);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_NET_WM_CM_S0"), nullptr);
    ASSERT_NE(atom, nullptr);
    error = xcb_request_check(c, xcb_set_selection_owner_checked(c, owner, atom->atom, XCB_CURRENT_TIME));
    free(atom);
    ASSERT_EQ(error, nullptr) << "set owner: " << int(error->error_code);
}

struct Shot {
    QColor dialogCentre;
    QColor besideDialog;
    bool backdrop = false;
};

Shot showAndLook(QWidget& mainWindow)
{
    QDialog dialog(&mainWindow);
    dialog.setAutoFillBackground(true);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Qt::green);
    dialog.setPalette(palette);
    dialog.resize(200, 150);
    Shot shot;
    QTimer::singleShot(1500, &dialog, [&] {
        const QImage root = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QRect frame = dialog.frameGeometry();
        shot.dialogCentre = root.pixelColor(frame.center());
        const QRect main = mainWindow.geometry();
        shot.besideDialog = root.pixelColor(main.left() + 10, main.bottom() - 10);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TfrmModalBackground*>(w) && w->isVisible())
                shot.backdrop = true;
        dialog.accept();
    });
    ShowModalWithBackground(&dialog);
    return shot;
}

void runOnDesktop()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget mainWindow;
    mainWindow.setAutoFillBackground(true);
    QPalette palette = mainWindow.palette();
    palette.setColor(QPalette::Window, Qt::white);
    mainWindow.setPalette(palette);
    mainWindow.setGeometry(60, 60, 700, 500);
    mainWindow.show();
    testsupport::ProcessEventsFor(1000);
    SetModalBackdropHost(&mainWindow);
    SetModalDisplayOptionsSource([] { return ModalDisplayOptions{}; });

    EXPECT_FALSE(BackdropCanBeTranslucent()) << "no compositing manager runs";
    const Shot plain = showAndLook(mainWindow);
    EXPECT_FALSE(plain.backdrop);
    EXPECT_GT(plain.dialogCentre.green(), 200) << qPrintable(plain.dialogCentre.name());
    EXPECT_LT(plain.dialogCentre.red(), 60) << qPrintable(plain.dialogCentre.name());
    EXPECT_GT(plain.besideDialog.red(), 200) << "the main window is not covered: " << qPrintable(plain.besideDialog.name());

    // With a compositing manager the backdrop is shown (here it is black, since nothing really
    // composites) and the dialog stays above it.
    pretendCompositingManager();
    testsupport::ProcessEventsFor(200);
    EXPECT_TRUE(BackdropCanBeTranslucent());
    const Shot dimmed = showAndLook(mainWindow);
    EXPECT_TRUE(dimmed.backdrop);
    EXPECT_GT(dimmed.dialogCentre.green(), 200) << "the dialog is above the backdrop: " << qPrintable(dimmed.dialogCentre.name());
    EXPECT_LT(dimmed.besideDialog.red(), 200) << "the backdrop covers the main window: " << qPrintable(dimmed.besideDialog.name());
    SetModalBackdropHost(nullptr);
    SetModalDisplayOptionsSource({});
}

TEST(ModalBackgroundX11, DialogIsSeenOnADesktopWithoutCompositing)
{
    if (testsupport::OnPrivateDesktop()) {
        runOnDesktop();
        return;
    }
    const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(QStringLiteral("ModalBackgroundX11.*"));
    if (!run.available)
        GTEST_SKIP() << "xvfb-run and openbox are needed";
    EXPECT_TRUE(run.Passed()) << run.output.constData();
}

} // namespace
} // namespace qarn::core
