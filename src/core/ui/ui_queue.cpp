// Queued calls ride on Qt's posted events: the event belongs to the owner, so Qt discards it when
// the owner goes away before the loop picks it up.
#include "core/ui/ui_queue.h"

#include "core/errors.h"
#include "core/reporter.h"

#include <QMetaObject>

#include <exception>
#include <mutex>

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

} // namespace

void QueueCall(QObject* owner, std::function<void()> fn)
{
    QMetaObject::invokeMethod(
        owner,
        [fn = std::move(fn)] {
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
