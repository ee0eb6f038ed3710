// The diagnostic list and the extra logs appended to bug reports.
#include "core/bug_report_logs.h"

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(DiagnosticList, KeepsTheNewestMessagesWithinItsLimit)
{
    TDiagnostic list;
    for (int i = 1; i <= 201; ++i)
        list.Add(QString::number(i));
    ASSERT_EQ(list.Messages().size(), 200);
    EXPECT_EQ(list.Messages().first(), QStringLiteral("2"));
    list.SetMaxEntries(10);
    EXPECT_EQ(list.Messages(), (QStringList{"192", "193", "194", "195", "196", "197", "198", "199", "200", "201"}));
    list.SetMaxEntries(0);
    EXPECT_TRUE(list.Messages().isEmpty());
}

TEST(CustomLogs, EachLogWithContentFollowsALineBreak)
{
    TCustomLogs logs;
    auto pension = std::make_unique<TPensionMVLog>();
    TPensionMVLog* pmv = pension.get();
    pmv->Status = pmv->ClmCount = pmv->BandCount = QStringLiteral("Unassigned");
    auto gl = std::make_unique<TOpenGLLog>();
    TOpenGLLog* opengl = gl.get();
    logs.Add(std::move(pension));
    logs.Add(std::move(gl));
    EXPECT_FALSE(logs.HasLog());
    EXPECT_EQ(logs.Log(), QString());
    pmv->Status = QStringLiteral("Status: Columns Created");
    pmv->ClmCount = QStringLiteral("Column Count: 12");
    pmv->BandCount = QStringLiteral("Band Count: 3");
    opengl->Add(QStringLiteral(">>>>> CreateRenderingContext"));
    EXPECT_TRUE(logs.HasLog());
    EXPECT_EQ(logs.Log(), QStringLiteral("\r\nPension Monthly Values Log\r\n    Status: Columns Created\r\n    Band Count: 3\r\n"
                                         "    Column Count: 12\r\n\r\n>>>>> CreateRenderingContext\r\n"));
}

TEST(CustomLogs, TheProgramsListStartsWithTheDiagnosticLog)
{
    DiagnosticList().Clear();
    EXPECT_FALSE(CustomLogs().HasLog());
    DiagnosticList().Add(QStringLiteral("Opening plan"));
    EXPECT_EQ(CustomLogs().Log(), QStringLiteral("\r\nOpening plan\r\n"));
    DiagnosticList().Clear();
}

} // namespace
} // namespace qarn::core
