// Last-chance handling of a crashing process: fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL) and exceptions nobody caught hand the writer a description and the call stack before
// the process ends the way it would have ended anyway.
#pragma once

#include <QString>

#include <functional>

namespace qarn::platform {

struct TCrashInfo {
    QString ExceptionClass;   // "SIGSEGV", or the C++ exception's type
    QString ExceptionMessage; // what the signal or exception says
    QString StackTrace;       // FormatStackTrace of the failing thread
};

using TCrashWriter = std::function<void(const TCrashInfo& aInfo)>;

// Installs the handlers; the writer runs once, on the failing thread. Later calls replace the writer.
void InstallCrashHandler(TCrashWriter aWriter);
// The description of an exception caught elsewhere, with the current stack.
TCrashInfo DescribeCurrentException();

} // namespace qarn::platform
