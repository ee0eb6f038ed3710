// The road of an exception nobody caught: which ones get a plain message, when a report is
// saved, when it is sent (only with the adviser's consent), and what the exception box offers.
#include "shell/exception_reporting.h"

#include "core/bug_report_logs.h"
#include "db/db_errors.h"
#include "plans/vocabulary/vocabulary.h"
#include "shell/bug_reports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <system_error>

namespace qarn::shell {
namespace {

struct ExceptionRoadJournal {
    QStringList saved;
    QStringList sends; // file | deleteAfter
    int boxes = 0;
    bool boxHadSendButton = false;
    QStringList known;
    QStringList results;
};

class ExceptionReportingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(TQARNExceptionsHandler::GeBugRptPath()).removeRecursively();
        j = {};
        SetSaveAllExceptions(false);
        SetMainWindowDestroyed(false);
        core::DiagnosticList().Clear();
        r.Settings = [this]() -> const settings::TINIFileConfig& { return ini; };
        r.Context = [] { return QStringLiteral("Agent information\n"); };
        r.SaveReport = [this](const QString& text, const QByteArray& png) {
            const QString file = TQARNExceptionsHandler::SaveQARNException(text, png);
            j.saved << file;
            return file;
        };
        r.SendReport = [this](const QString& file, bool deleteAfter, std::function<void(bool, const QString&)> done) {
            j.sends << QStringLiteral("%1|%2").arg(QFileInfo(file).fileName()).arg(deleteAfter);
            if (done)
                done(false, QStringLiteral("Server busy"));
        };
        r.ShowExceptionBox = [this](const TUncaughtException&, bool sendButton) {
            ++j.boxes;
            j.boxHadSendButton = sendButton;
            return pressSend;
        };
        r.ShowKnownMessage = [this](const TKnownExceptionMessage& m) { j.known << m.Caption + QStringLiteral(": ") + m.Text; };
        r.ShowSendResult = [this](bool sent, const QString& error) { j.results << QStringLiteral("%1 %2").arg(sent).arg(error); };
    }
    void TearDown() override { SetSaveAllExceptions(false); }

    template <typename E> TUncaughtException raised(const E& error, const QString& className)
    {
        TUncaughtException e;
        try {
            throw error;
        } catch (...) {
            e.Exception = std::current_exception();
        }
        e.ClassName = className;
        e.Message = QStringLiteral("boom");
        e.ReportText = QStringLiteral("exception class: %1\nexception message: boom\n").arg(className);
        return e;
    }
    TUncaughtException plain() { return raised(core::EQARNError(QStringLiteral("boom")), QStringLiteral("qarn::core::EQARNError")); }

    settings::TINIFileConfig ini;
    TExceptionReporting r;
    ExceptionRoadJournal j;
    bool pressSend = false;
};

TEST_F(ExceptionReportingTest, TheSettingsDecideWhatIsSavedAndSent)
{
    using A = settings::TBugReportAction;
    const struct {
        A action;
        bool save;
        int saved;
        QStringList sends;
        bool sendButton;
    } cases[] = {
        {A::braDoNotSend, false, 0, {}, false},
        {A::braDoNotSend, true, 1, {}, false},
        {A::braAutomaticallySend, false, 1, {QStringLiteral("QARNBugReport00001.TXT|1")}, false},
        {A::braAutomaticallySend, true, 1, {QStringLiteral("QARNBugReport00001.TXT|0")}, false},
        {A::braPrompt, false, 0, {}, true},
        {A::braPrompt, true, 1, {}, true},
    };
    for (const auto& c : cases) {
        SetUp();
        ini.SetBugReportAction(c.action);
        ini.SetSaveBugReports(c.save);
        r.Handle(plain());
        const std::string what = "action " + std::to_string(static_cast<int>(c.action)) + " save " + std::to_string(c.save);
        EXPECT_EQ(j.saved.size(), c.saved) << what;
        EXPECT_EQ(j.sends, c.sends) << what;
        EXPECT_EQ(j.boxes, 1) << what; // the box is shown whatever is sent
        EXPECT_EQ(j.boxHadSendButton, c.sendButton) << what;
    }
}

TEST_F(ExceptionReportingTest, TheSendButtonSendsASecondReportAndTellsTheOutcome)
{
    ini.SetBugReportAction(settings::TBugReportAction::braPrompt);
    ini.SetSaveBugReports(true);
    pressSend = true;
    r.Handle(plain());
    ASSERT_EQ(j.saved.size(), 2);
    EXPECT_EQ(j.sends, QStringList{QStringLiteral("QARNBugReport00002.TXT|1")});
    EXPECT_EQ(j.results, QStringList{QStringLiteral("0 Server busy")});
    QFile first(j.saved.first());
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith("Agent information\n"));
}

TEST_F(ExceptionReportingTest, KnownKindsGetTheirMessageAndNoReport)
{
    ini.SetBugReportAction(settings::TBugReportAction::braAutomaticallySend);
    ini.SetSaveBugReports(true);
    r.Handle(raised(plans::EPensionRangeException(QStringLiteral("boom")), QStringLiteral("EPensionRangeException")));
    r.Handle(raised(std::system_error(std::make_error_code(std::errc::io_error)), QStringLiteral("std::system_error")));
    r.Handle(raised(db::ENewerDatabase(QStringLiteral("boom")), QStringLiteral("qarn::db::ENewerDatabase")));
    EXPECT_EQ(j.known, (QStringList{QStringLiteral("Value out of range: boom"), QStringLiteral("System Error: boom"),
                                    QStringLiteral("Database Changed on the Server: boom")}));
    EXPECT_EQ(j.boxes, 0);
    EXPECT_TRUE(j.saved.isEmpty());
    EXPECT_TRUE(j.sends.isEmpty());
    // Saving every exception keeps a copy of a known one too, never sent.
    SetSaveAllExceptions(true);
    r.Handle(raised(std::system_error(std::make_error_code(std::errc::io_error)), QStringLiteral("std::system_error")));
    EXPECT_EQ(j.saved.size(), 1);
    EXPECT_TRUE(j.sends.isEmpty());
}

// The server stopped or the database was shut down under the program: the adviser is told that
// the server cannot be reached and nothing is lost, never offered a bug report; any other
// engine error is still a fault to report.
TEST_F(ExceptionReportingTest, ALostDatabaseServerIsToldAsWhatItIs)
{
    ini.SetBugReportAction(settings::TBugReportAction::braPrompt);
    ini.SetActiveConnection(settings::TDBConnType::dbctRemote);
    ini.ConnSettings().DBRemote().SetServer(QStringLiteral("db.office/3051"));
    for (const std::intptr_t code :
         {db::fbcode::NetReadError, db::fbcode::NetWriteError, db::fbcode::AttachmentShutdown, db::fbcode::Shutdown}) {
        j = {};
        r.Handle(raised(db::EDBServerError(QStringLiteral("Error reading data from the connection."), {code}),
                        QStringLiteral("qarn::db::EDBServerError")));
        ASSERT_EQ(j.known.size(), 1) << code;
        EXPECT_TRUE(j.known[0].contains(QStringLiteral("The database server \"db.office/3051\" cannot be reached; your "
                                                       "changes are kept.")))
            << j.known[0].toStdString();
        EXPECT_EQ(j.boxes, 0) << code;
        EXPECT_TRUE(j.saved.isEmpty()) << code;
    }
    j = {};
    r.Handle(raised(db::EDBServerError(QStringLiteral("Table unknown"), {335544569}), QStringLiteral("qarn::db::EDBServerError")));
    EXPECT_TRUE(j.known.isEmpty());
    EXPECT_EQ(j.boxes, 1);
}

TEST_F(ExceptionReportingTest, NothingHappensOnceTheMainWindowIsGone)
{
    ini.SetSaveBugReports(true);
    SetMainWindowDestroyed(true);
    r.Handle(plain());
    EXPECT_EQ(j.boxes, 0);
    EXPECT_TRUE(j.saved.isEmpty());
    SetMainWindowDestroyed(false);
}

TEST_F(ExceptionReportingTest, TheExtraLogsFollowTheReport)
{
    ini.SetBugReportAction(settings::TBugReportAction::braDoNotSend);
    ini.SetSaveBugReports(true);
    core::DiagnosticList().Add(QStringLiteral("Loading plan 7"));
    r.Handle(plain());
    core::DiagnosticList().Clear();
    ASSERT_EQ(j.saved.size(), 1);
    QFile report(j.saved.first());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().endsWith("exception message: boom\n\r\n\r\nLoading plan 7\r\n"));
}

} // namespace
} // namespace qarn::shell
