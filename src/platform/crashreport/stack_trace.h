// The call stack of the running thread with function names and source lines, read from the
// program's own symbol and debug information (elfutils' libdwfl).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qarn::platform {

struct TStackFrame {
    std::uintptr_t Address = 0;
    QString Function; // demangled; empty when unknown
    QString Module;
    QString File;
    int Line = 0;
};

// Frames of the caller, innermost first, aSkip frames left out. aFaultAddress (a signal's
// instruction pointer) is looked up as it is; other frames hold return addresses, which are
// looked up one byte back so that they name the calling line.
std::vector<TStackFrame> CaptureStackTrace(int aSkip = 0, std::uintptr_t aFaultAddress = 0);
// One line per frame: "#n 0x... function (file:line) [module]".
QString FormatStackTrace(const std::vector<TStackFrame>& aFrames);

} // namespace qarn::platform
