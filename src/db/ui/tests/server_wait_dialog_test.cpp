// The wait for the server on screen runs inside a database call: until it ends nothing else of
// the program runs, neither a window's timers nor its queued calls nor what moving the keyboard
// focus away from a field sets off; afterwards all of it does.
#include "db/ui/server_wait_dialog.h"

#include "core/ui/ui_queue.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace qarn::db {
namespace {

TEST(ServerWaitOnScreen, NothingElseOfTheProgramRunsUntilTheWaitEnds)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    window.activateWindow();
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());

    bool waiting = false;
    QStringList ranInTheWait;
    QStringList ran;
    const auto record = [&](const QString& what) { (waiting ? ranInTheWait : ran) << what; };
    QTimer::singleShot(50, &window, [&] { record(QStringLiteral("a timer of the window")); });
    QTimer repeating;
    QObject::connect(&repeating, &QTimer::timeout, &window, [&] { record(QStringLiteral("a repeating timer")); });
    repeating.start(30);
    core::QueueCall(&window, [&] { record(QStringLiteral("a queued call")); });
    QObject::connect(field, &QLineEdit::editingFinished, &window, [&] { record(QStringLiteral("the field's editing finished")); });
    bool boxShown = false;

    QElapsedTimer clock;
    clock.start();
    waiting = true;
    // Long enough for the box to show (and to take the focus from the field).
    EXPECT_TRUE(WaitForServerOnScreen(QStringLiteral("server"), 10, [&] {
        boxShown = boxShown || IsServerWaitBox(QApplication::activeModalWidget());
        return clock.elapsed() > 900;
    }));
    waiting = false;
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(ranInTheWait.isEmpty()) << qPrintable(ranInTheWait.join(QStringLiteral(", ")));

    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(ran.contains(QStringLiteral("a timer of the window"))) << qPrintable(ran.join(QStringLiteral(", ")));
    EXPECT_TRUE(ran.contains(QStringLiteral("a repeating timer")));
    EXPECT_TRUE(ran.contains(QStringLiteral("a queued call")));
}

// Escape (or the close box) on the box ends the wait as cancelled at once.
TEST(ServerWaitOnScreen, EscapeOrTheCloseBoxOnTheBoxCancels)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        QTimer answer;
        answer.setProperty(kActsOnTheBoxInFront, true);
        QObject::connect(&answer, &QTimer::timeout, [closeBox] {
            QWidget* box = QApplication::activeModalWidget();
            if (!IsServerWaitBox(box))
                return;
            if (closeBox) {
                box->close();
            } else {
                QWidget* focus = QApplication::focusWidget();
                testsupport::PressKey(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Escape);
            }
        });
        answer.start(50);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(WaitForServerOnScreen(QStringLiteral("server"), 10, [&] { return clock.elapsed() > 8000; }));
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

} // namespace
} // namespace qarn::db
