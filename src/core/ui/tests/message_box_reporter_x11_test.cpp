// A message reported while a dialog is open, on an X11 desktop with a window manager: the box is
// drawn, and the dialog it answers stays above the main window, also once the box is closed (with
// the main window as the box's owner the window manager raised the main window over the dialog,
// which then waited unseen behind it). The test runs itself again under a private X server with
// the openbox window manager and reads the screen's pixels.
#include "core/ui/base_form.h"
#include "core/ui/message_box_reporter.h"
#include "core/ui/modal_background.h"
#include "testsupport/x11_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

void paint(QWidget& w, const QColor& colour)
{
    w.setAutoFillBackground(true);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colour);
    w.setPalette(palette);
}

QColor screenAt(QPoint p) { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(p); }

bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool isGreen(const QColor& c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }

void reportOverADialog()
{
    QWidget mainWindow;
    paint(mainWindow, Qt::red);
    mainWindow.setGeometry(40, 40, 900, 650);
    mainWindow.show();
    testsupport::ProcessEventsFor(1000);
    SetModalBackdropHost(&mainWindow);
    SetModalDisplayOptionsSource([] { return ModalDisplayOptions{}; });

    // A dialog of its own, as the backup window is, reporting an error from its button.
    TQARNBaseForm dialog;
    paint(dialog, Qt::green);
    dialog.resize(600, 400);
    QPoint dialogCorner;
    QColor boxCentre, besideBox, afterBox;
    bool boxShown = false;
    QTimer::singleShot(1000, &dialog, [&] {
        dialogCorner = dialog.mapToGlobal(QPoint(8, 8));
        QTimer::singleShot(1500, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    boxShown = true;
                    boxCentre = screenAt(box->geometry().center());
                    besideBox = screenAt(dialogCorner);
                    box->accept();
                }
        });
        MessageBoxReporter().report(
            {MessageKind::Error, QStringLiteral("Backup Database"), QStringLiteral("The backup could not be written.")});
        testsupport::ProcessEventsFor(1000);
        afterBox = screenAt(dialogCorner);
        dialog.SetModalResult(mrCancel);
    });
    ShowModalWithBackground(&dialog);
    SetModalBackdropHost(nullptr);
    SetModalDisplayOptionsSource({});

    ASSERT_TRUE(boxShown);
    EXPECT_FALSE(isRed(boxCentre) || isGreen(boxCentre) || boxCentre.lightness() < 100) << qPrintable(boxCentre.name());
    EXPECT_TRUE(isGreen(besideBox)) << "the dialog is seen beside the box: " << qPrintable(besideBox.name());
    EXPECT_TRUE(isGreen(afterBox)) << "the dialog is seen after the box: " << qPrintable(afterBox.name());
}

TEST(MessageBoxReporterX11, ABoxOverADialogKeepsTheDialogInSight)
{
    if (testsupport::OnPrivateDesktop()) {
        reportOverADialog();
        return;
    }
    const testsupport::DesktopRun run = testsupport::RunOnPrivateDesktop(QStringLiteral("MessageBoxReporterX11.*"));
    if (!run.available)
        GTEST_SKIP() << "xvfb-run and openbox are needed";
    EXPECT_TRUE(run.Passed()) << run.output.constData();
}

} // namespace
} // namespace qarn::core
