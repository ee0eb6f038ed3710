// Client database: creating a new one (base schema and every upgrade step) and opening and
// checking an up-to-date one as the program does at every start.
#include "db/client_database.h"
#include "db/db_access.h"
#include "db/db_upgrade_driver.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qarn::settings::ConnectionParams paramsFor(const QString& path)
{
    qarn::settings::ConnectionParams p;
    p.databasePath = path;
    return p;
}

void BM_CreateClientDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const QString path = dir.filePath(QStringLiteral("new%1.fdb").arg(n++));
        qarn::db::CreateClientDatabase(path);
    }
}
BENCHMARK(BM_CreateClientDatabase)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OpenAndCheckCurrentDatabase(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("current.fdb"));
    qarn::db::CreateClientDatabase(path);
    for (auto _ : state) {
        qarn::db::TDBAccess access;
        access.ApplyConnectionParams(paramsFor(path));
        access.UpdateDB(false, {});
        access.Connect();
        if (access.ErrorCode() != 0)
            state.SkipWithError(access.Error().toStdString().c_str());
        benchmark::DoNotOptimize(access.UserCount());
        access.Disconnect();
    }
}
BENCHMARK(BM_OpenAndCheckCurrentDatabase)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

namespace {

// For comparison: one plain attach and detach of the same database.
void BM_ConnectDisconnect(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.fdb"));
    qarn::db::CreateClientDatabase(path);
    for (auto _ : state) {
        qarn::db::TDBAccess access;
        access.ApplyConnectionParams(paramsFor(path));
        access.Connect();
        access.Disconnect();
    }
}
BENCHMARK(BM_ConnectDisconnect)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
