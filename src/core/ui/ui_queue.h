// The UI-thread work queue: calls queued here run in order once the event loop next runs, and a
// call whose owner has been destroyed is dropped. A failing call goes to the exception hook.
#pragma once

#include <QObject>

#include <functional>

namespace qarn::core {

// Queues fn to run on owner's thread after the current event has returned. Thread-safe.
void QueueCall(QObject* owner, std::function<void()> fn);

// Where exceptions thrown by queued calls go; the default reports them through the reporter.
using QueuedCallExceptionHook = std::function<void(const QString& message)>;
void SetQueuedCallExceptionHook(QueuedCallExceptionHook hook);

} // namespace qarn::core
