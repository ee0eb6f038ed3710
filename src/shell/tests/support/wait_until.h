// Waiting in the shell's tests: events are handled until a condition holds or the time is up,
// so no test sleeps a fixed time or waits forever.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace qarn::shell::test {

// Answers the condition once it holds or after aMs milliseconds.
inline bool WaitUntil(const std::function<bool()>& aCondition, int aMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!aCondition() && t.elapsed() < aMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return aCondition();
}

} // namespace qarn::shell::test
