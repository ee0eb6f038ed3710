// The test programs' watchdogs: a dialog nobody answers fails its test naming the dialog, and a
// test that hangs outside any event loop ends the program naming the test, both long before
// ctest's time-out.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct ChildRun {
    bool finished = false;
    int exitCode = -1;
    qint64 ms = 0;
    QString output;
};

ChildRun runStuckChild(const char* test, const char* variable, const char* seconds)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), QString::fromLatin1(seconds));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QStringLiteral(QARN_STUCK_CHILD), {QStringLiteral("--gtest_filter=Stuck.") + QLatin1String(test)});
    ChildRun run;
    run.finished = child.waitForFinished(30000);
    run.ms = clock.elapsed();
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitCode = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

TEST(Watchdog, AnUnansweredDialogFailsTheTestNamingTheDialog)
{
    const ChildRun run = runStuckChild("DialogNobodyAnswers", "QARN_TEST_MODAL_SECONDS", "1");
    ASSERT_TRUE(run.finished) << qPrintable(run.output);
    EXPECT_LT(run.ms, 20000);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(QStringLiteral("Stuck.DialogNobodyAnswers waited on an open dialog"))) << qPrintable(run.output);
    EXPECT_TRUE(run.output.contains(QStringLiteral("QMessageBox unanswered \"Still there?\": Nobody answers this.")))
        << qPrintable(run.output);
    EXPECT_TRUE(run.output.contains(QStringLiteral("\"And now?\": Nor this."))) << qPrintable(run.output);
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  FAILED  ] Stuck.DialogNobodyAnswers"))) << qPrintable(run.output);
}

TEST(Watchdog, ATestHangingOutsideAnEventLoopEndsTheProgramNamingIt)
{
    const ChildRun run = runStuckChild("BusyOutsideAnEventLoop", "QARN_TEST_HANG_SECONDS", "2");
    ASSERT_TRUE(run.finished) << qPrintable(run.output);
    EXPECT_LT(run.ms, 20000);
    EXPECT_EQ(run.exitCode, 124);
    EXPECT_TRUE(run.output.contains(QStringLiteral("Stuck.BusyOutsideAnEventLoop has run for 2 s without finishing")))
        << qPrintable(run.output);
}

} // namespace
