#include "shell/termination_signals.h"

#include <QSocketNotifier>

#include <ibase.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace qarn::shell {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int pipeEnds[2] = {-1, -1}; // [0] written by the handler, [1] read by the notifier
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

void onSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}

// The client library asks before it shuts down on a signal; the program shuts down itself.
int vetoSignalShutdown(const int reason, const int, void*) { return reason == fb_shutrsn_signal ? 1 : 0; }

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> handler, QObject* parent) : QObject(parent), onSignal_(std::move(handler))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    static const bool vetoed = [] {
        ISC_STATUS_ARRAY status;
        return fb_shutdown_callback(status, vetoSignalShutdown, fb_shut_confirmation, nullptr) == 0;
    }();
    Q_UNUSED(vetoed);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &action, &previous[i]);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    while (::read(pipeEnds[1], &byte, 1) == 1)
        if (onSignal_)
            onSignal_(static_cast<unsigned char>(byte));
}

void StartExitWatchdog(int seconds, int code)
{
    std::thread([seconds, code] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        ::_exit(code);
    }).detach();
}

} // namespace qarn::shell
