// Backup to a zip archive and restore from it, for a client database holding 1,000 and 10,000
// client files, beside the engine's own gbak as the reference. Prints the archive size.
#include "db/backup/database_backup.h"
#include "db/backup/database_restore.h"
#include "db/client_database.h"
#include "db/db_access.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The seed database with an agent and the clients, each with a client and a spouse person row.
const QString& populated(int clients)
{
    static std::map<int, QString> paths;
    auto [it, made] = paths.try_emplace(clients);
    if (made) {
        const QString p = folder().filePath(QStringLiteral("Clients%1.FDB").arg(clients));
        QFile::copy(qarn::db::SeedClientDatabasePath(), p);
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qarn::db::TDBAccess db;
        qarn::settings::ConnectionParams params;
        params.databasePath = p;
        db.ApplyConnectionParams(params);
        db.Connect();
        // A restore takes only a database that holds an agent.
        db.ExecuteSQL(QStringLiteral("insert into AgentInfo (Agent_Id, Agent_Name) values (1, 'Bench Adviser')"), true);
        auto client = db.CreateDSQL(nullptr,
                                    "insert into ClientInfo (Client_ID, FirstName, LastName, SSN) values (:id, :first, :last, :ssn)");
        auto person = db.CreateDSQL(
            nullptr, "insert into PersonInfo (Person_ID, Client_ID, Person_Type_ID, DOB) values (:pid, :cid, :type, '1960-03-15')");
        for (int i = 1; i <= clients; ++i) {
            client->ParamByName("id").SetAsInteger(100000 + i);
            client->ParamByName("first").SetAsString(QStringLiteral("First%1").arg(i));
            client->ParamByName("last").SetAsString(QStringLiteral("Last%1").arg(i));
            client->ParamByName("ssn").SetAsString(QStringLiteral("123-45-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            client->ExecSQL();
            for (int type = 0; type < 2; ++type) {
                person->ParamByName("pid").SetAsInteger(200000 + i * 2 + type);
                person->ParamByName("cid").SetAsInteger(100000 + i);
                person->ParamByName("type").SetAsInteger(type);
                person->ExecSQL();
            }
        }
        db.CommitDefault();
        db.Disconnect();
        it->second = p;
    }
    return it->second;
}

const QString& databaseOf(const benchmark::State& state) { return populated(static_cast<int>(state.range(0))); }

void clientCounts(benchmark::internal::Benchmark* b)
{
    for (const int clients : {1000, 10000})
        b->Arg(clients);
}

void BackupToArchive(benchmark::State& state)
{
    databaseOf(state); // made before the timing
    qint64 size = 0;
    for (auto _ : state) {
        qarn::db::TFBBackupData backup;
        backup.SetBackupDestFile(false);
        backup.SetEncrypt(state.range(1) != 0);
        backup.SetPassword("bench-pass");
        QString error;
        backup.BackupData(databaseOf(state), folder().filePath("Bench.zip"), nullptr, error);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
        size = QFileInfo(backup.DestFileName()).size();
    }
    state.counters["archive_bytes"] = static_cast<double>(size);
    state.counters["database_bytes"] = static_cast<double>(QFileInfo(databaseOf(state)).size());
}
BENCHMARK(BackupToArchive)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

void RestoreFromArchive(benchmark::State& state)
{
    qarn::db::TFBBackupData backup;
    backup.SetBackupDestFile(false);
    QString error;
    backup.BackupData(databaseOf(state), folder().filePath("Restore.zip"), nullptr, error);
    const QString archive = backup.DestFileName();
    for (auto _ : state) {
        const QString target = folder().filePath("Restored.FDB");
        QFile::remove(target);
        qarn::db::TFBRestoreData restore;
        restore.SetSourceFileName(archive);
        restore.SetDestFileName(target);
        restore.SetDatabaseAction(qarn::db::TDatabaseRestoreAction::draRename);
        restore.Execute(false, error);
        if (!restore.Success())
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(RestoreFromArchive)->Apply(clientCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine's own tool on the same file, as the reference.
void GbakBackup(benchmark::State& state)
{
    const QString fbk = folder().filePath("Gbak.fbk");
    databaseOf(state); // made before the timing
    for (auto _ : state) {
        QFile::remove(fbk);
        if (QProcess::execute("/usr/bin/gbak", {"-b", "-user", "SYSDBA", databaseOf(state), fbk}) != 0)
            state.SkipWithError("gbak failed");
    }
}
BENCHMARK(GbakBackup)->Apply(clientCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// gbak with its listing written away unread; true when it succeeded.
bool runGbakVerbose(const QStringList& aArguments)
{
    QProcess gbak;
    gbak.setStandardOutputFile(QProcess::nullDevice());
    gbak.setStandardErrorFile(QProcess::nullDevice());
    gbak.start("/usr/bin/gbak", aArguments);
    return gbak.waitForFinished(-1) && gbak.exitStatus() == QProcess::NormalExit && gbak.exitCode() == 0;
}

// The same with the verbose listing that the program's backup asks the engine for (written away
// unread), to tell the cost of that listing from the rest.
void GbakVerboseBackup(benchmark::State& state)
{
    const QString fbk = folder().filePath("GbakVerbose.fbk");
    databaseOf(state); // made before the timing
    for (auto _ : state) {
        QFile::remove(fbk);
        if (!runGbakVerbose({"-b", "-v", "-user", "SYSDBA", databaseOf(state), fbk}))
            state.SkipWithError("gbak failed");
    }
}
BENCHMARK(GbakVerboseBackup)->Apply(clientCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// gbak's backup of the benchmark's database, made once per size, for gbak's restores.
const QString& gbakBackupOf(const benchmark::State& state)
{
    static std::map<int, QString> paths;
    auto [it, made] = paths.try_emplace(static_cast<int>(state.range(0)));
    if (made) {
        it->second = folder().filePath(QStringLiteral("Ref%1.fbk").arg(it->first));
        QProcess::execute("/usr/bin/gbak", {"-b", "-user", "SYSDBA", databaseOf(state), it->second});
    }
    return it->second;
}

void GbakRestore(benchmark::State& state)
{
    const QString& ref = gbakBackupOf(state);
    const QString restored = folder().filePath("GbakRestored.FDB");
    for (auto _ : state) {
        QFile::remove(restored);
        QProcess::execute("/usr/bin/gbak", {"-c", "-user", "SYSDBA", ref, restored});
    }
}
BENCHMARK(GbakRestore)->Apply(clientCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the verbose listing the program's restore asks for (written away unread).
void GbakVerboseRestore(benchmark::State& state)
{
    const QString& ref = gbakBackupOf(state);
    const QString restored = folder().filePath("GbakVerboseRestored.FDB");
    for (auto _ : state) {
        QFile::remove(restored);
        if (!runGbakVerbose({"-c", "-v", "-user", "SYSDBA", ref, restored}))
            state.SkipWithError("gbak failed");
    }
}
BENCHMARK(GbakVerboseRestore)->Apply(clientCounts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
