// Ends the program the desktop's way when the system asks it to stop (SIGTERM, SIGINT, SIGHUP):
// the signal handler only writes one byte to a socket pair, and a notifier on the main thread
// hands the signal to the program, which then shuts down in its event loop. The database
// client library's own reaction to these signals (closing every attachment and leaving the
// program on a dead connection) is vetoed.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qarn::shell {

class TerminationSignals : public QObject {
public:
    // onSignal runs on the thread that made this object, once per signal, with its number.
    explicit TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignal();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

// Ends the process with code after the given seconds, whatever the program is doing then: the
// bound on a shut-down nobody can wait for.
void StartExitWatchdog(int seconds, int code);

} // namespace qarn::shell
