#include "db/ui/server_wait_dialog.h"

#include "core/ui/ui_queue.h"
#include "db/server_attach.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>

namespace qarn::db {

namespace {

// Shown only when a connection takes longer than this: a server that answers at once shows nothing.
constexpr int kShowAfterMs = 400;
constexpr auto kPollInterval = std::chrono::milliseconds(25);
// The wait's own objects (its loop, timers and box) carry this; a nested wait's are its own too.
constexpr char kWaitsProperty[] = "qarnServerWait";

int& waitsWithoutEvents()
{
    static int count = 0;
    return count;
}

bool carries(const QObject* o, const char* property)
{
    for (; o; o = o->parent())
        if (o->property(property).toBool())
            return true;
    return false;
}

// The wait runs inside a database call: whatever else of the program ran meanwhile would find the
// call's caller half-way (its objects freed by a window closed, its connection used again). So
// nothing runs but the wait and its box: timers of other objects are held (a timer whose event
// is left undelivered fires again), their keyboard focus is not moved, and their windows are not
// closed. The windows still draw themselves. Queued calls wait in their queue.
class THoldTheRest : public QObject {
public:
    THoldTheRest() { qApp->installEventFilter(this); }
    ~THoldTheRest() override
    {
        qApp->removeEventFilter(this);
        // The focus left where it was unseen: the field in front is told that it has it again.
        if (focusHeld_ && QApplication::focusWidget())
            QCoreApplication::postEvent(QApplication::focusWidget(), new QFocusEvent(QEvent::FocusIn, Qt::ActiveWindowFocusReason));
    }
    THoldTheRest(const THoldTheRest&) = delete;
    THoldTheRest& operator=(const THoldTheRest&) = delete;

    QPointer<QProgressDialog> Box;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Timer:
            // Drawing, and the animation of the box's bar.
            if (o->isWindowType() || o->inherits("QAnimationDriver") || o->inherits("QUnifiedTimer"))
                return false;
            return !carries(o, kWaitsProperty) && !(Box && Box->isVisible() && carries(o, kActsOnTheBoxInFront));
        case QEvent::FocusAboutToChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (!o->isWidgetType() || carries(o, kWaitsProperty))
                return false;
            focusHeld_ = true;
            return true;
        case QEvent::Close:
            if (!o->isWidgetType() || carries(o, kWaitsProperty))
                return false;
            e->ignore();
            return true;
        default: return false;
        }
    }

private:
    bool focusHeld_ = false;
};

} // namespace

TWaitWithoutEvents::TWaitWithoutEvents() { ++waitsWithoutEvents(); }
TWaitWithoutEvents::~TWaitWithoutEvents() { --waitsWithoutEvents(); }

bool IsServerWaitBox(const QWidget* w) { return w && qobject_cast<const QProgressDialog*>(w) && w->property(kWaitsProperty).toBool(); }

bool WaitForServerOnScreen(const QString& server, int seconds, const std::function<bool()>& finished)
{
    if (finished())
        return true;
    if (waitsWithoutEvents() > 0) {
        while (!finished())
            std::this_thread::sleep_for(kPollInterval);
        return true;
    }
    const core::THoldQueuedCalls queued;
    THoldTheRest hold;
    QEventLoop loop;
    loop.setProperty(kWaitsProperty, true);
    bool cancelled = false;
    bool done = false;
    QTimer poll(&loop);
    poll.setInterval(kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished()) {
            done = true;
            loop.quit();
        }
    });
    QTimer show(&loop);
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &loop, [&] {
        auto* dialog = new QProgressDialog(QStringLiteral("Connecting to the database server \"%1\"...\n\nThe attempt is given up "
                                                          "after %2 seconds without an answer.")
                                               .arg(server)
                                               .arg(seconds),
                                           QStringLiteral("Cancel"), 0, 0, QApplication::activeWindow());
        hold.Box = dialog;
        dialog->setProperty(kWaitsProperty, true);
        dialog->setWindowTitle(QStringLiteral("Connecting"));
        // Above the start-up's splash screen, which stays on top of everything else.
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setMinimumDuration(0);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            done = true;
            loop.quit();
        });
        dialog->show();
        // From here on the box takes the adviser's input; until then it is kept for later.
        loop.quit();
    });
    poll.start();
    show.start(kShowAfterMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    if (!done && !finished())
        loop.exec(QEventLoop::ExcludeSocketNotifiers);
    delete hold.Box;
    return !cancelled;
}

void InstallServerWaitDialog() { SetServerWaitHook(WaitForServerOnScreen); }

} // namespace qarn::db
