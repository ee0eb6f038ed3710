// The UI-thread work queue: calls queued here run in order once the event loop next runs, and a
// call whose owner has been destroyed is dropped. A failing call goes to the exception hook.
#pragma once

#include <QObject>

#include <functional>

namespace qarn::core {

// Queues fn to run on owner's thread after the current event has returned. Thread-safe.
void QueueCall(QObject* owner, std::function<void()> fn);

// While one is held on a thread (the program waits inside a call for something outside it),
// the calls queued to that thread's objects wait too: they run, in order, after the last hold.
class THoldQueuedCalls {
public:
    THoldQueuedCalls();
    ~THoldQueuedCalls();
    THoldQueuedCalls(const THoldQueuedCalls&) = delete;
    THoldQueuedCalls& operator=(const THoldQueuedCalls&) = delete;
};

// Where exceptions thrown by queued calls go; the default reports them through the reporter.
using QueuedCallExceptionHook = std::function<void(const QString& message)>;
void SetQueuedCallExceptionHook(QueuedCallExceptionHook hook);

} // namespace qarn::core
