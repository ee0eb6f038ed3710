// Import: a generated file of 10,000 (and 100,000) employees read, checked and written under an
// employer file in one transaction; and the memory a large delimited file and two crafted
// workbooks take to read and check. The memory benchmarks make files of hundreds of MB in the
// temporary folder (removed afterwards): run them one at a time (--benchmark_filter=Memory...).
#include "db/client_database.h"
#include "db/db_access.h"
#include "import/client_importer.h"
#include "import/text_import_readers.h"
#include "import/xlsx_reader.h"
#include "settings/register_settings_classes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <functional>

namespace {

using namespace qarn;

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "import_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = [] {
        auto* a = new QCoreApplication(argc, argv);
        settings::registerSettingsClasses();
        return a;
    }();
    return *app;
}

// --- memory ---

// A field of /proc/self/status in bytes (VmRSS: now, VmHWM: the peak since the last reset).
qint64 statusBytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}

// Runs aWork and answers the most memory it held at once above what the process held before.
qint64 peakBytesOf(const std::function<void()>& aWork)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5"); // the peak starts again from the memory held now
    reset.close();
    const qint64 before = statusBytes("VmRSS:");
    aWork();
    return statusBytes("VmHWM:") - before;
}

constexpr double kMB = 1024.0 * 1024.0;

// A file of lines written as they are made (never whole in memory).
void writeLines(const QString& path, qint64 count, const std::function<QByteArray(qint64)>& line)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (qint64 i = 0; i < count; ++i) {
        block += line(i);
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
}

// Five million lines of employees, about 200 MB: read part by part into the table and checked
// against the mapping its headings give. Goal: at most three times the file plus 100 MB.
void BM_MemoryDelimited5MillionLines(benchmark::State& state)
{
    application();
    QTemporaryDir dir(QStringLiteral("/tmp/qarn-import-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("employees.csv"));
    const qint64 lines = 5'000'000;
    writeLines(path, lines + 1, [](qint64 i) {
        if (i == 0)
            return QByteArray("Employee ID,First name,Last name,Date of birth,State,Annual pay\n");
        return "E" + QByteArray::number(i) + ",Ann" + QByteArray::number(i % 977) + ",Lee,1970-0" + QByteArray::number(1 + i % 9) + "-1" +
               QByteArray::number(i % 9) + ",CA," + QByteArray::number(30000 + i % 50000) + "\n";
    });
    const double fileMB = static_cast<double>(QFileInfo(path).size()) / kMB;
    qint64 peak = 0;
    for (auto _ : state) {
        peak = peakBytesOf([&] {
            const import::TImportTable table = import::ReadDelimitedFile(path, import::TDelimitedOptions{});
            const import::TImportCheck check = import::CheckImportRows(table, import::TImportMapping::AutoMap(table.Headers), {});
            if (check.ValidCount() != lines)
                state.SkipWithError("not every line was read");
        });
    }
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = static_cast<double>(peak) / kMB;
    state.counters["goal_MB"] = 3 * fileMB + 100;
}
BENCHMARK(BM_MemoryDelimited5MillionLines)->Unit(benchmark::kSecond)->Iterations(1);

// A workbook of the given parts, the large ones written to files first and packed from there.
QString writeWorkbook(const QTemporaryDir& dir, const QString& name, const QString& sharedStringsFile, const QString& sheetFile)
{
    const QString path = dir.filePath(name);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    static const QByteArray rels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";
    static const QByteArray workbook = R"(<workbook xmlns:r="r"><sheets><sheet name="Staff" r:id="rId1"/></sheets></workbook>)";
    zip_file_add(z, "xl/_rels/workbook.xml.rels", zip_source_buffer(z, rels.constData(), rels.size(), 0), 0);
    zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, workbook.constData(), workbook.size(), 0), 0);
    const QByteArray strings = QFile::encodeName(sharedStringsFile), sheet = QFile::encodeName(sheetFile);
    zip_file_add(z, "xl/sharedStrings.xml", zip_source_file(z, strings.constData(), 0, -1), 0);
    const zip_int64_t sheetEntry = zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_file(z, sheet.constData(), 0, -1), 0);
    for (zip_int64_t e = 0; e <= sheetEntry; ++e)
        zip_set_file_compression(z, static_cast<zip_uint64_t>(e), ZIP_CM_DEFLATE, 9);
    zip_close(z);
    QFile::remove(sharedStringsFile);
    QFile::remove(sheetFile);
    return path;
}

void measureWorkbook(benchmark::State& state, const QString& path, qint64 cells)
{
    qint64 peak = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        peak = peakBytesOf([&] {
            const import::TImportTable table = import::ReadXlsxSheet(path, 0, true);
            const import::TImportCheck check = import::CheckImportRows(table, import::TImportMapping::AutoMap(table.Headers), {});
            rows = table.Rows.size();
        });
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / kMB;
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = static_cast<double>(peak) / kMB;
}

// About 1 MB packed: a sheet of a million rows of four cells, 170 MB of XML. Goal: memory bounded
// by the cells the sheet holds.
void BM_MemoryXlsxMillionRowSheet(benchmark::State& state)
{
    application();
    QTemporaryDir dir(QStringLiteral("/tmp/qarn-import-bench-XXXXXX"));
    const qint64 rows = 1'000'000;
    writeLines(dir.filePath("strings.xml"), 3, [](qint64 i) {
        return i == 0 ? QByteArray("<sst>") : i == 1 ? QByteArray("<si><t>Lee</t></si><si><t>First name</t></si>") : QByteArray("</sst>");
    });
    writeLines(dir.filePath("sheet.xml"), rows + 3, [&](qint64 i) {
        if (i == 0)
            return QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Last "
                              "name</t></is></c></row>");
        if (i == rows + 2)
            return QByteArray("</sheetData></worksheet>");
        return QByteArray("<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>0</v></c><c><v>1970</v></c><c><v>52000</v></c></row>");
    });
    const QString path = writeWorkbook(dir, "sheet.xlsx", dir.filePath("strings.xml"), dir.filePath("sheet.xml"));
    measureWorkbook(state, path, rows * 4);
}
BENCHMARK(BM_MemoryXlsxMillionRowSheet)->Unit(benchmark::kSecond)->Iterations(1);

// About 0.7 MB packed: a hundred million empty shared strings (500 MB of XML) and a sheet of a few
// cells that use two of them.
void BM_MemoryXlsxEmptySharedStrings(benchmark::State& state)
{
    application();
    QTemporaryDir dir(QStringLiteral("/tmp/qarn-import-bench-XXXXXX"));
    const qint64 strings = 100'000'000;
    writeLines(dir.filePath("strings.xml"), strings / 1000 + 2, [&](qint64 i) {
        if (i == 0)
            return QByteArray("<sst><si><t>First name</t></si><si><t>Ann</t></si>");
        if (i == strings / 1000 + 1)
            return QByteArray("</sst>");
        static const QByteArray thousand = QByteArray("<si/>").repeated(1000);
        return thousand;
    });
    writeLines(dir.filePath("sheet.xml"), 1, [](qint64) {
        return QByteArray("<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c></row><row r=\"2\"><c t=\"s\"><v>1</v></c>"
                          "</row></sheetData></worksheet>");
    });
    const QString path = writeWorkbook(dir, "strings.xlsx", dir.filePath("strings.xml"), dir.filePath("sheet.xml"));
    measureWorkbook(state, path, 2);
}
BENCHMARK(BM_MemoryXlsxEmptySharedStrings)->Unit(benchmark::kSecond)->Iterations(1);

// --- import speed ---

QString employeesFile(int count)
{
    QString text = QStringLiteral("Employee ID,First name,Last name,Date of birth,Gender,State,Annual pay,"
                                  "TSA contribution (percent),Spouse first name,Spouse date of birth\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("E%1,First%1,Last%2,19%3-%4-%5,%6,CA,%7,%8,%9,%10\n")
                    .arg(i)
                    .arg(i % 977)
                    .arg(50 + i % 40)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(i % 2 ? QStringLiteral("M") : QStringLiteral("F"))
                    .arg(30000 + (i * 37) % 60000)
                    .arg(i % 10)
                    .arg(i % 3 ? QStringLiteral("Partner%1").arg(i) : QString())
                    .arg(i % 3 ? QStringLiteral("1960-01-15") : QString());
    return text;
}

// A new client database at aPath, from the seed, holding one employer; answers the employer's key.
int connectToNewDatabase(db::TDBAccess& aAccess, const QString& aPath)
{
    if (!QFile::copy(db::SeedClientDatabasePath(), aPath))
        db::CreateClientDatabase(aPath);
    QFile(aPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    settings::ConnectionParams p;
    p.databasePath = aPath;
    aAccess.ApplyConnectionParams(p);
    aAccess.Connect();
    const int employerID = static_cast<int>(aAccess.GeneratorValue(QStringLiteral("GEN_EMPLOYER_ID"), 1));
    aAccess.ExecuteSQL(
        QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear) values (%1, 'Bench', 26)").arg(employerID), true);
    return employerID;
}

// Reading the delimited text, checking every row, and writing the client files in one
// transaction. Goal: 10,000 under 1.5 s, 100,000 under 15 s, memory flat.
void BM_ImportEmployees(benchmark::State& state)
{
    application();
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString text = employeesFile(count);
    int run = 0;
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("import%1.fdb").arg(run++));
        db::TDBAccess access;
        const int employerID = connectToNewDatabase(access, path);
        state.ResumeTiming();

        peak = peakBytesOf([&] {
            const import::TImportTable table = import::ReadDelimited(text, import::TDelimitedOptions{});
            const import::TImportCheck check = import::CheckImportRows(table, import::TImportMapping::AutoMap(table.Headers),
                                                                       import::ExistingImportIDs(access));
            const import::TImportResult result = import::TClientImporter(access, 1).Import(check,
                                                                                           {employerID, QStringLiteral("Bench"), 26});
            if (!result.Succeeded() || result.Imported != count)
                state.SkipWithError(result.FailReason.toStdString().c_str());
        });
        state.PauseTiming();
        access.Disconnect();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["peak_KB_per_row"] = static_cast<double>(peak) / 1024.0 / count;
}
BENCHMARK(BM_ImportEmployees)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The columns of a table that hold values, in their order.
QStringList storedColumns(db::TDBAccess& aDB, db::TDBTransaction* aTx, const QString& aTable)
{
    QStringList columns;
    auto cur = aDB.CreateCursor(aTx, QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f "
                                                    "on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
                                                    "and f.rdb$computed_blr is null order by rf.rdb$field_position")
                                         .arg(aTable));
    for (cur->First(); !cur->Eof(); cur->Next())
        columns << cur->Field(0).AsString();
    cur->Close();
    return columns;
}

// "insert into T (all columns) select ... from T where KEY = aSource", the given columns replaced.
QString copyRowStatement(const QString& aTable, const QStringList& aColumns, const QString& aKey, int aSource,
                         const QHash<QString, QString>& aReplaced)
{
    QStringList values;
    for (const QString& c : aColumns)
        values << aReplaced.value(c, c);
    return QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = %5;\n")
        .arg(aTable, aColumns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), aKey)
        .arg(aSource);
}

// The same rows written by the engine alone, as the reference the import cannot go below: one
// block run inside the database copies an imported employee's client, person, spouse and paycheck
// rows (the copies the import makes of its template rows, with the schema's triggers), in one
// transaction, without a client call per row.
void BM_ImportEmployeesEngineAlone(benchmark::State& state)
{
    application();
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("engine%1.fdb").arg(run++));
        db::TDBAccess access;
        const int employerID = connectToNewDatabase(access, path);
        // Employee E1 of the file has a spouse.
        const import::TImportTable table = import::ReadDelimited(employeesFile(2), import::TDelimitedOptions{});
        const import::TImportCheck check = import::CheckImportRows(table, import::TImportMapping::AutoMap(table.Headers),
                                                                   import::ExistingImportIDs(access));
        import::TClientImporter(access, 1).Import(check, {employerID, QStringLiteral("Bench"), 26});
        auto tx = access.CreateTransaction(false);
        auto key = [&](const QString& sql) {
            auto cur = access.CreateCursor(tx.get(), sql);
            cur->First();
            const int k = cur->Field(0).AsInteger();
            cur->Close();
            return k;
        };
        const int client = key(QStringLiteral("select Client_ID from ClientInfo where ImportID = 'E1'"));
        const int person = key(QStringLiteral("select Person_ID from PersonInfo where Client_ID = %1 and Person_Type_ID = 0").arg(client));
        const int spouse = key(QStringLiteral("select Person_ID from PersonInfo where Client_ID = %1 and Person_Type_ID = 1").arg(client));
        const int paycheck = key(QStringLiteral("select Paycheck_ID from PaycheckInfo where Person_ID = %1").arg(person));
        const int base = key(QStringLiteral("select max(k) from (select max(Client_ID) k from ClientInfo union all select max(Person_ID) "
                                            "from PersonInfo union all select max(Paycheck_ID) from PaycheckInfo)")) +
                         10;
        const QStringList personColumns = storedColumns(access, tx.get(), QStringLiteral("PERSONINFO"));
        const QString block =
            QStringLiteral("execute block as\ndeclare i integer = 0; declare c integer; declare p integer; declare s integer;\nbegin\n"
                           "while (i < %1) do begin\nc = %2 + i; p = %2 + 3 * i; s = p + 1;\n")
                .arg(count)
                .arg(base) +
            copyRowStatement(
                QStringLiteral("ClientInfo"), storedColumns(access, tx.get(), QStringLiteral("CLIENTINFO")), QStringLiteral("Client_ID"),
                client, {{QStringLiteral("CLIENT_ID"), QStringLiteral(":c")}, {QStringLiteral("IMPORTID"), QStringLiteral("'B' || :i")}}) +
            copyRowStatement(QStringLiteral("PersonInfo"), personColumns, QStringLiteral("Person_ID"), person,
                             {{QStringLiteral("PERSON_ID"), QStringLiteral(":p")}, {QStringLiteral("CLIENT_ID"), QStringLiteral(":c")}}) +
            QStringLiteral("if (mod(i, 3) <> 0) then\n") +
            copyRowStatement(QStringLiteral("PersonInfo"), personColumns, QStringLiteral("Person_ID"), spouse,
                             {{QStringLiteral("PERSON_ID"), QStringLiteral(":s")}, {QStringLiteral("CLIENT_ID"), QStringLiteral(":c")}}) +
            copyRowStatement(QStringLiteral("PaycheckInfo"), storedColumns(access, tx.get(), QStringLiteral("PAYCHECKINFO")),
                             QStringLiteral("Paycheck_ID"), paycheck,
                             {{QStringLiteral("PAYCHECK_ID"), QStringLiteral(":c")}, {QStringLiteral("PERSON_ID"), QStringLiteral(":p")}}) +
            QStringLiteral("i = i + 1;\nend\nend");
        state.ResumeTiming();

        access.CreateDSQL(tx.get(), block)->Execute();
        tx->Commit();

        state.PauseTiming();
        tx = access.CreateTransaction(true);
        if (key(QStringLiteral("select count(*) from PaycheckInfo where Paycheck_ID >= %1").arg(base)) != count)
            state.SkipWithError("the block did not write every row");
        tx.reset();
        access.Disconnect();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportEmployeesEngineAlone)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
