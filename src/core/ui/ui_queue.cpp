// Queued calls ride on Qt's posted events: the event belongs to the owner, so Qt discards it when
// the owner goes away before the loop picks it up.
#include "core/ui/ui_queue.h"

#include "core/errors.h"
#include "core/reporter.h"

#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace qarn::core {
namespace {

std::mutex hookMutex;
QueuedCallExceptionHook& hook()
{
    static QueuedCallExceptionHook h;
    return h;
}

void reportFailure(const QString& message)
{
    QueuedCallExceptionHook h;
    {
        std::lock_guard lock(hookMutex);
        h = hook();
    }
    if (h)
        h(message);
    else
        reportError(QStringLiteral("Error"), message);
}

struct THeldCall {
    QPointer<QObject> Owner;
    std::function<void()> Fn;
};

// Of the thread the calls run on (their owner's).
thread_local int holds = 0;
thread_local std::vector<THeldCall> held;

} // namespace

THoldQueuedCalls::THoldQueuedCalls() { ++holds; }

THoldQueuedCalls::~THoldQueuedCalls()
{
    if (--holds > 0)
        return;
    // Queued again in their order, behind what is queued already: they run once the loop is back.
    std::vector<THeldCall> calls;
    calls.swap(held);
    for (THeldCall& c : calls)
        if (c.Owner)
            QueueCall(c.Owner, std::move(c.Fn));
}

void QueueCall(QObject* owner, std::function<void()> fn)
{
    QMetaObject::invokeMethod(
        owner,
        [owner = QPointer<QObject>(owner), fn = std::move(fn)]() mutable {
            if (holds > 0) {
                held.push_back({owner, std::move(fn)});
                return;
            }
            try {
                fn();
            } catch (const EQARNError& e) {
                reportFailure(e.message());
            } catch (const std::exception& e) {
                reportFailure(QString::fromUtf8(e.what()));
            }
        },
        Qt::QueuedConnection);
}

void SetQueuedCallExceptionHook(QueuedCallExceptionHook h)
{
    std::lock_guard lock(hookMutex);
    hook() = std::move(h);
}

} // namespace qarn::core
