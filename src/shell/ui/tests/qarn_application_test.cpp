// Exceptions nobody caught: each one, the first or a later one, ends in the exception box with
// its report, whatever the stack looked like when an earlier one was handled.
#include "shell/ui/qarn_application.h"

#include "shell/bug_reports.h"
#include "shell/exception_reporting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace qarn::shell {
namespace {

[[gnu::noinline]] void FailUnexpectedly(int n)
{
    try {
        throw std::runtime_error("unexpected failure " + std::to_string(n));
    } catch (...) {
        HandleCurrentException();
    }
}

// The same from deeper on a stack that earlier work left full of other values.
[[gnu::noinline]] void FailUnexpectedlyDeeper(int n)
{
    volatile unsigned char used[32 * 1024];
    std::memset(const_cast<unsigned char*>(used), 0xa5, sizeof used);
    FailUnexpectedly(n);
    EXPECT_EQ(used[0], 0xa5);
}

TEST(UncaughtExceptions, EveryOneInARowEndsInTheExceptionBoxWithItsCallStack)
{
    TExceptionReporting& reporting = ProgramExceptionReporting();
    const TExceptionReporting kept = reporting;
    // As while the main window is there (an earlier test's window may have gone).
    const bool keptDestroyed = MainWindowDestroyed();
    SetMainWindowDestroyed(false);
    QStringList boxes;
    reporting.SaveReport = [](const QString&, const QByteArray&) { return QString(); };
    reporting.SendReport = [](const QString&, bool, std::function<void(bool, const QString&)>) {};
    reporting.ShowExceptionBox = [&](const TUncaughtException& e, bool) {
        boxes << e.Message;
        EXPECT_TRUE(e.ReportText.contains(QStringLiteral("FailUnexpectedly"))) << qPrintable(e.ReportText);
        return false;
    };
    for (int n = 1; n <= 4; ++n)
        n % 2 ? FailUnexpectedly(n) : FailUnexpectedlyDeeper(n);
    reporting = kept;
    SetMainWindowDestroyed(keptDestroyed);
    EXPECT_EQ(boxes.join('|'), QStringLiteral("unexpected failure 1|unexpected failure 2|unexpected failure 3|unexpected failure 4"));
}

} // namespace
} // namespace qarn::shell
