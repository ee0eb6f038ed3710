// The qarn-script command: every hostile script of the engine's corpus ends with its expected
// result or error and exit code 0 or 1, never a signal; the time limit and usage errors.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

struct ToolRun {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString out, err;
};

ToolRun runTool(const QStringList& args, int waitMs = 50000)
{
    QProcess p;
    p.start(QStringLiteral(QARN_SCRIPT_TOOL), args);
    ToolRun r;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished();
        r.code = -2;
    }
    r.status = p.exitStatus();
    if (r.code != -2)
        r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

class HostileCorpus : public ::testing::TestWithParam<QString> {};

TEST_P(HostileCorpus, EndsWithItsResultOrErrorNeverASignal)
{
    const QString path = QStringLiteral(QARN_SCRIPT_CORPUS_DIR "/") + GetParam();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString head = QString::fromUtf8(f.readLine()).trimmed();
    const ToolRun r = runTool({path, QStringLiteral("--run"), QStringLiteral("Test"), QStringLiteral("--timeout"), QStringLiteral("20")});
    ASSERT_EQ(r.status, QProcess::NormalExit) << r.err.toStdString();
    static const QRegularExpression expectRe(QStringLiteral("^// expect: (.*)$"));
    static const QRegularExpression errorRe(QStringLiteral("^// error: (compile|runtime): (.*) @ (\\d+),(\\d+)$"));
    if (auto m = expectRe.match(head); m.hasMatch()) {
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, m.captured(1));
        return;
    }
    auto m = errorRe.match(head);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, QStringLiteral("%1:%2:%3: %4").arg(path, m.captured(3), m.captured(4), m.captured(2)));
}

QStringList hostileFiles()
{
    return QDir(QStringLiteral(QARN_SCRIPT_CORPUS_DIR)).entryList({QStringLiteral("hostile_*.pas")}, QDir::Files, QDir::Name);
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileCorpus, ::testing::ValuesIn(hostileFiles()), [](const ::testing::TestParamInfo<QString>& info) {
    return info.param.section(QLatin1Char('.'), 0, 0).toStdString();
});

TEST(QarnScriptTool, StopsAScriptAtItsTimeLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loop.pas"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("var i: integer;\nbegin\n  while True do Inc(i);\nend.\n");
    f.close();
    const ToolRun r = runTool({path, QStringLiteral("--timeout"), QStringLiteral("0.3")}, 20000);
    ASSERT_EQ(r.status, QProcess::NormalExit);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("ran longer than its time limit of 0.3 seconds"))) << r.err.toStdString();
}

TEST(QarnScriptTool, RunsAKindsLibrariesAndReportsUsageErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tax.pas"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("function Rounded: double;\nbegin\n  Result := MoneyRound(2.345);\nend;\n");
    f.close();
    const ToolRun r = runTool({path, QStringLiteral("--kind"), QStringLiteral("1"), QStringLiteral("--run"), QStringLiteral("Rounded")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2.35"));
    EXPECT_EQ(runTool({}).code, 2);
    EXPECT_EQ(runTool({dir.filePath(QStringLiteral("missing.pas"))}).code, 2);
}

// A plan script names the plan model's and the engine's classes; with kind 0 the tool registers
// their libraries as the program does.
TEST(QarnScriptTool, APlanScriptSeesThePlanAndEngineClasses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.pas"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("function Check: string;\n"
            "var p: TPensionPlan; a: TRetireAccount;\n"
            "begin\n"
            "  p := nil; a := nil;\n"
            "  if (p = nil) and (a = nil) then Result := 'declared' else Result := 'odd';\n"
            "end;\n");
    f.close();
    const ToolRun r = runTool({path, QStringLiteral("--kind"), QStringLiteral("0"), QStringLiteral("--run"), QStringLiteral("Check")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("declared"));
}

} // namespace
