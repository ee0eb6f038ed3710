#include "platform/crashreport/stack_trace.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>

namespace qarn::platform {
namespace {

QString demangle(const char* name)
{
    if (!name)
        return {};
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString text = QString::fromUtf8(status == 0 && out ? out : name);
    std::free(out);
    return text;
}

} // namespace

std::vector<TStackFrame> CaptureStackTrace(int aSkip, std::uintptr_t aFaultAddress)
{
    void* raw[128];
    const int count = backtrace(raw, 128);
    std::vector<TStackFrame> frames;
    // Both live for this call only, as the session does: a static set of callbacks would keep the
    // address of the first call's path slot, and every later capture read a dead stack slot.
    char* debugPath = nullptr;
    const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr, &debugPath};
    Dwfl* dwfl = dwfl_begin(&callbacks);
    if (dwfl) {
        dwfl_report_begin(dwfl);
        dwfl_linux_proc_report(dwfl, getpid());
        dwfl_report_end(dwfl, nullptr, nullptr);
    }
    int first = 1 + aSkip;
    // From a signal handler the frames above the fault belong to the handler: start at the fault.
    if (aFaultAddress)
        for (int i = 0; i < count; ++i)
            if (reinterpret_cast<std::uintptr_t>(raw[i]) == aFaultAddress) {
                first = i;
                break;
            }
    for (int i = first; i < count; ++i) {
        TStackFrame f;
        f.Address = reinterpret_cast<std::uintptr_t>(raw[i]);
        // A return address points after the call; look up the call itself.
        const Dwarf_Addr pc = f.Address - (f.Address == aFaultAddress ? 0 : 1);
        if (dwfl) {
            if (Dwfl_Module* mod = dwfl_addrmodule(dwfl, pc)) {
                const char* modName = dwfl_module_info(mod, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                f.Module = modName ? QFileInfo(QString::fromUtf8(modName)).fileName() : QString();
                f.Function = demangle(dwfl_module_addrname(mod, pc));
                if (Dwfl_Line* line = dwfl_module_getsrc(mod, pc)) {
                    int lineNo = 0;
                    if (const char* src = dwfl_lineinfo(line, nullptr, &lineNo, nullptr, nullptr, nullptr)) {
                        f.File = QString::fromUtf8(src);
                        f.Line = lineNo;
                    }
                }
            }
        }
        frames.push_back(f);
    }
    if (dwfl)
        dwfl_end(dwfl);
    return frames;
}

QString FormatStackTrace(const std::vector<TStackFrame>& aFrames)
{
    QString out;
    for (std::size_t i = 0; i < aFrames.size(); ++i) {
        const TStackFrame& f = aFrames[i];
        out += QStringLiteral("#%1 0x%2 %3").arg(i).arg(f.Address, 0, 16).arg(f.Function.isEmpty() ? QStringLiteral("??") : f.Function);
        if (!f.File.isEmpty())
            out += QStringLiteral(" (%1:%2)").arg(QFileInfo(f.File).fileName()).arg(f.Line);
        if (!f.Module.isEmpty())
            out += QStringLiteral(" [%1]").arg(f.Module);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace qarn::platform
