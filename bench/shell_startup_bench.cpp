// Time from process start to the main window shown and idle (the program quits by itself once
// idle when QARN_QUIT_WHEN_IDLE is set), apart: the first start on an empty home, which places
// the client database, and a later start on that database, already at the current schema step.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString programPath()
{
    const QString bench = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(bench).dir().absoluteFilePath(QStringLiteral("../src/shell/qarn"));
}

// An empty home under root: the program's own folders only, nothing of an earlier start.
QProcessEnvironment emptyHome(const QString& root)
{
    QDir(root).removeRecursively();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = QDir(root).filePath(QLatin1String(variable));
        QDir().mkpath(folder);
        env.insert(QLatin1String(variable), folder);
    }
    QFile::setPermissions(env.value(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QARN_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QARN_QUIT_WHEN_IDLE"), QStringLiteral("1"));
    return env;
}

bool startToIdle(const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programPath(), {});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_ShellFirstStartOnAnEmptyHome(benchmark::State& state)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    for (auto _ : state) {
        state.PauseTiming();
        const QProcessEnvironment env = emptyHome(home);
        state.ResumeTiming();
        if (!startToIdle(env)) {
            state.SkipWithError("the program did not come up");
            break;
        }
    }
}
BENCHMARK(BM_ShellFirstStartOnAnEmptyHome)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ShellStartupOnTheCurrentDatabase(benchmark::State& state)
{
    QTemporaryDir root;
    // The first start places the database; the starts timed come after it, as every day's do.
    const QProcessEnvironment env = emptyHome(root.filePath(QStringLiteral("home")));
    if (!startToIdle(env)) {
        state.SkipWithError("the first start did not come up");
        return;
    }
    for (auto _ : state) {
        if (!startToIdle(env)) {
            state.SkipWithError("the program did not come up");
            break;
        }
    }
}
BENCHMARK(BM_ShellStartupOnTheCurrentDatabase)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
