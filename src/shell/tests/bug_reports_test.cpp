// Bug reports: masking, the numbered files and their log, sending only with consent (to a
// loopback server), and a child process that really crashes.
#include "shell/bug_reports.h"

#include "loopback_server.h"
#include "remote/server_comm_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

class BugReportsTest : public ::testing::Test {
protected:
    void SetUp() override { QDir(TQARNExceptionsHandler::GeBugRptPath()).removeRecursively(); }
};

TEST(BugReportMasking, SecretsAndWholeSSNsNeverReachAReport)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Client SSN: 123-45-6789", "Client SSN: 123-45-XXXX"},
        {"ssn 123456789 here", "ssn 123-45-XXXX here"},
        {"SSN 123 45 6789.", "SSN 123-45-XXXX."},
        {"SSN 123.45.6789", "SSN 123-45-XXXX"},
        {"ids 123-45 6789", "ids 123-45 6789"}, // mixed separators are no SSN
        {"Password=hunter2", "Password=********"},
        {"  db password : s3cret words", "  db password : ********"},
        {"API key: abc123", "API key: ********"},
        {"Agent: Pat Adviser", "Agent: Pat Adviser"},
        {"phone 555-1234", "phone 555-1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskSensitiveText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(BugReportsTest, ReportsAreNumberedLoggedAndRemoved)
{
    const QString first = TQARNExceptionsHandler::SaveQARNException(QStringLiteral("exception message: one\nkey=abc"), QByteArray("png"));
    const QString second = TQARNExceptionsHandler::SaveQARNException(QStringLiteral("exception message: two"), {});
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("QARNBugReport00001.TXT"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("QARNBugReport00002.TXT"));
    EXPECT_TRUE(QFileInfo::exists(TQARNExceptionsHandler::GeBugRptPath() + QStringLiteral("QARNBugReport00001.PNG")));
    EXPECT_EQ(readAll(first), QStringLiteral("exception message: one\nkey=********"));
    EXPECT_TRUE(readAll(TQARNExceptionsHandler::GetBugRptLogFileName()).startsWith(QStringLiteral("Index=2\r\n")));
    ASSERT_EQ(TQARNExceptionsHandler::LogRecords().size(), 2);
    bool sent = true;
    QString msg;
    core::DateTime when;
    TQARNExceptionsHandler::GetValuesFromLogFileRecord(QStringLiteral("1,46000.5,Server%20down"), sent, msg, when);
    EXPECT_TRUE(sent);
    EXPECT_EQ(when.serial(), 46000.5);
    EXPECT_EQ(msg, QStringLiteral("Server%20down"));
    TQARNExceptionsHandler::GetValuesFromLogFileRecord(QStringLiteral("0,junk"), sent, msg, when);
    EXPECT_FALSE(sent);
    EXPECT_EQ(when.serial(), 0.0);
    TQARNExceptionsHandler::DeleteBugReport(first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(TQARNExceptionsHandler::LogRecords().size(), 1);
    TQARNExceptionsHandler::DeleteOldBugReports(core::DateTime(1e9));
    EXPECT_TRUE(TQARNExceptionsHandler::LogRecords().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(second));
}

// The report, its picture and the log can hold a client's data: for the user alone.
TEST_F(BugReportsTest, ReportsAndTheirFolderArePrivate)
{
    const QString text = TQARNExceptionsHandler::SaveQARNException(QStringLiteral("exception message: one"), QByteArray("png"));
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (const QString& f : {text, TQARNExceptionsHandler::GeBugRptPath() + QStringLiteral("QARNBugReport00001.PNG"),
                             TQARNExceptionsHandler::GetBugRptLogFileName()})
        EXPECT_EQ(QFile::permissions(f) & ~userBits, owner) << f.toStdString();
    EXPECT_EQ(QFile::permissions(TQARNExceptionsHandler::GeBugRptPath()) & ~userBits, owner | QFileDevice::ExeOwner);
}

TEST_F(BugReportsTest, SendingNeedsConsentAndGoesThroughTheRemoteService)
{
    remote::test::TLoopbackServer server;
    server.SetHandler([](const QJsonObject&) {
        return remote::test::Reply({{QStringLiteral("Result"), true}, {QStringLiteral("aErrorMsg"), QString()}});
    });
    remote::TServerCommSettings settings;
    settings.TargetURL = server.URL();
    const QString file = TQARNExceptionsHandler::SaveQARNException(
        QStringLiteral("date/time: 2026-06-15T10:00:00\nexception class: SIGSEGV\nexception message: boom\n"), {});
    QString error;
    EXPECT_FALSE(TQARNExceptionsHandler::SendBugReport(file, false, false, &settings, error));
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_TRUE(TQARNExceptionsHandler::SendBugReport(file, true, false, &settings, error)) << error.toStdString();
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_TRUE(TQARNExceptionsHandler::LogRecords().first().startsWith(QStringLiteral("QARNBugReport00001=1,")));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(BugReportsTest, ACrashingChildLeavesAReportNamingTheCrashingFunction)
{
    for (const char* mode : {"segv", "throw"}) {
        QDir(TQARNExceptionsHandler::GeBugRptPath()).removeRecursively();
        QProcess child;
        // In the sanitizer build AddressSanitizer would take the fault before the program's handler.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   asan.isEmpty() ? QStringLiteral("handle_segv=0") : asan + QStringLiteral(":handle_segv=0"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(QARN_CRASH_CHILD), {QString::fromLatin1(mode)});
        ASSERT_TRUE(child.waitForFinished(60000)) << mode;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << mode;
        const QString report = readAll(TQARNExceptionsHandler::GeBugRptPath() + QStringLiteral("QARNBugReport00001.TXT"));
        ASSERT_FALSE(report.isEmpty()) << mode;
        EXPECT_TRUE(report.contains(QStringLiteral("call stack:"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("Client SSN: 987-65-XXXX")));
        EXPECT_FALSE(report.contains(QStringLiteral("987-65-4321")));
        if (QString::fromLatin1(mode) == QLatin1String("segv")) {
            EXPECT_TRUE(report.contains(QStringLiteral("exception class    : SIGSEGV")));
            EXPECT_TRUE(report.contains(QStringLiteral("CrashInsideDeliberateFault"))) << report.toStdString();
        } else {
            EXPECT_TRUE(report.contains(QStringLiteral("std::runtime_error")));
            EXPECT_TRUE(report.contains(QStringLiteral("ThrowNobodyCatches"))) << report.toStdString();
            EXPECT_FALSE(report.contains(QStringLiteral("hunter2")));
            EXPECT_FALSE(report.contains(QStringLiteral("123-45-6789")));
        }
    }
}

} // namespace
} // namespace qarn::shell
