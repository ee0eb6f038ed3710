// The call stack as the bug report shows it: named frames, at any depth, capture after capture.
#include "platform/crashreport/stack_trace.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qarn::platform {
namespace {

[[gnu::noinline]] QString CaptureFromHere() { return FormatStackTrace(CaptureStackTrace()); }

// Deeper on the stack than a capture made by the test itself, over a region filled with a
// pattern: whatever a capture kept of an earlier call's stack now reads as that pattern.
[[gnu::noinline]] QString CaptureOverUsedStack()
{
    volatile unsigned char used[32 * 1024];
    std::memset(const_cast<unsigned char*>(used), 0x5a, sizeof used);
    const QString trace = CaptureFromHere();
    return used[0] == 0x5a ? trace : QString();
}

TEST(StackTrace, EveryCaptureNamesItsCallersWhateverCameBefore)
{
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        for (const QString& trace : {CaptureFromHere(), CaptureOverUsedStack()}) {
            EXPECT_TRUE(trace.startsWith(QStringLiteral("#0 0x"))) << qPrintable(trace);
            EXPECT_TRUE(trace.contains(QStringLiteral("CaptureFromHere"))) << qPrintable(trace);
            EXPECT_TRUE(trace.contains(QStringLiteral("stack_trace_test.cpp:"))) << qPrintable(trace);
        }
    }
}

} // namespace
} // namespace qarn::platform
