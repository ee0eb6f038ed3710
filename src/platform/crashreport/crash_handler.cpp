#include "platform/crashreport/crash_handler.h"

#include "platform/crashreport/stack_trace.h"

#include <cxxabi.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <exception>
#include <typeinfo>
#include <ucontext.h>

namespace qarn::platform {
namespace {

TCrashWriter& writer()
{
    static TCrashWriter w;
    return w;
}

std::atomic<bool> handling{false};

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

// The process is going down anyway: the writer may use the heap and files, which is not safe in
// a signal handler in general, but gives the report its names and lines. A second fault while
// writing ends the process at once (the handler was reset).
void onSignal(int sig, siginfo_t* info, void* context)
{
    std::uintptr_t fault = 0;
#if defined(__x86_64__)
    if (context)
        fault = static_cast<std::uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    if (context)
        fault = static_cast<std::uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#endif
    if (!handling.exchange(true) && writer()) {
        TCrashInfo crash;
        crash.ExceptionClass = QString::fromLatin1(signalName(sig));
        crash.ExceptionMessage = QStringLiteral("%1 (%2) at address 0x%3")
                                     .arg(QString::fromLatin1(strsignal(sig)))
                                     .arg(sig)
                                     .arg(reinterpret_cast<quintptr>(info ? info->si_addr : nullptr), 0, 16);
        crash.StackTrace = FormatStackTrace(CaptureStackTrace(1, fault));
        writer()(crash);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void onTerminate()
{
    if (!handling.exchange(true) && writer())
        writer()(DescribeCurrentException());
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

TCrashInfo DescribeCurrentException()
{
    TCrashInfo crash;
    crash.ExceptionClass = QStringLiteral("std::terminate");
    if (std::exception_ptr current = std::current_exception()) {
        if (const std::type_info* type = abi::__cxa_current_exception_type()) {
            int status = 0;
            char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
            crash.ExceptionClass = QString::fromUtf8(status == 0 && name ? name : type->name());
            std::free(name);
        }
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            crash.ExceptionMessage = QString::fromUtf8(e.what());
        } catch (...) {
            crash.ExceptionMessage = QStringLiteral("(no message)");
        }
    }
    crash.StackTrace = FormatStackTrace(CaptureStackTrace(1));
    return crash;
}

void InstallCrashHandler(TCrashWriter aWriter)
{
    writer() = std::move(aWriter);
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Room to run on when the fault was a stack overflow.
    static char altStack[256 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_sigaction = onSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        sigaction(sig, &sa, nullptr);
    std::set_terminate(onTerminate);
}

} // namespace qarn::platform
