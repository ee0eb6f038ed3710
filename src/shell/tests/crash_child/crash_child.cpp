// Crashes on purpose, as told by its argument ("segv" or "throw"), after installing the
// program's crash handler; the tests then read the bug report it left.
#include "shell/crash_reporting.h"

#include <QCoreApplication>

#include <cstring>
#include <stdexcept>

namespace {

// The sanitizer build must let the write fault, not report it as undefined behaviour.
[[gnu::noinline, gnu::no_sanitize("null")]] void CrashInsideDeliberateFault(volatile int* where)
{
    *where = 42; // a write through a null pointer
}

[[gnu::noinline]] void ThrowNobodyCatches() { throw std::runtime_error("nobody catches this; password=hunter2 for 123-45-6789"); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qarn::shell::InstallProgramCrashHandler([] { return QStringLiteral("Agent: Pat Adviser\nClient SSN: 987-65-4321"); }, {});
    if (argc > 1 && std::strcmp(argv[1], "throw") == 0)
        ThrowNobodyCatches();
    CrashInsideDeliberateFault(nullptr);
    return 0;
}
