// Work run through the reporting seam: what it throws becomes one error message under the title,
// whatever kind of exception it is, and the caller learns whether the work finished.
#include "core/reporter.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qarn::core {
namespace {

TEST(Reporter, RunReportingErrorsReportsWhatTheWorkThrows)
{
    struct Case {
        const char* what;
        std::function<void()> work;
        bool finished;
        const char* text;
    };
    const Case cases[] = {
        {"nothing thrown", [] {}, true, nullptr},
        {"program error", [] { throw EQARNError(QStringLiteral("Agent names must differ.")); }, false, "Agent names must differ."},
        {"library error", [] { throw std::runtime_error("disk full"); }, false, "disk full"},
        {"anything else", [] { throw 42; }, false, "Unknown error"},
    };
    CollectingReporter collected;
    setReporter(&collected);
    for (const Case& c : cases) {
        collected.clear();
        EXPECT_EQ(RunReportingErrors(QStringLiteral("Agent Editor"), c.work), c.finished) << c.what;
        const auto messages = collected.messages();
        ASSERT_EQ(messages.size(), c.text ? 1u : 0u) << c.what;
        if (c.text) {
            EXPECT_EQ(messages[0].kind, MessageKind::Error);
            EXPECT_EQ(messages[0].title, QStringLiteral("Agent Editor"));
            EXPECT_EQ(messages[0].text, QString::fromLatin1(c.text)) << c.what;
        }
    }
    setReporter(nullptr);
}

} // namespace
} // namespace qarn::core
