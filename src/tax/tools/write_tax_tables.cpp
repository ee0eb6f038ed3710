// Build tool: turns the tax-table text sources (data/tax_set.txt and data/tables/*.txt) into the
// program's TaxTables.dat, then reads the result back with the program's reader and compares it
// table by table. Usage: qarn_write_tax_tables <data folder> <output file>
#include "tax/store/tax_table_container.h"
#include "tax/store/tax_table_reader.h"
#include "tax/store/tax_table_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <map>

using namespace qarn::tax;

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ETaxTableSourceError(QStringLiteral("%1: cannot be read").arg(path));
    return QString::fromUtf8(f.readAll());
}

int run(const QString& dataDir, const QString& outPath)
{
    const TTaxDataItem data = ParseTaxDataSource(readText(dataDir + "/tax_set.txt"), "tax_set.txt");
    std::map<std::int32_t, std::unique_ptr<TTaxTableItem>> tables;
    const QDir dir(dataDir + "/tables");
    const QStringList files = dir.entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw ETaxTableSourceError(QStringLiteral("%1: no table sources").arg(dir.path()));
    for (const QString& name : files) {
        auto t = ParseTaxTableSource(readText(dir.filePath(name)), name);
        const std::int32_t id = t->TableId;
        if (tables.count(id))
            throw ETaxTableSourceError(QStringLiteral("%1: table ID %2 is used twice").arg(name).arg(id));
        tables[id] = std::move(t);
    }
    std::vector<const TTaxTableItem*> list;
    for (const auto& [id, t] : tables)
        list.push_back(t.get());
    const QByteArray bytes = BuildTaxTableContainer(list, data);

    // Read back the way the program does and insist on the same tables.
    TTaxTableStreamReader reader(bytes);
    if (reader.Directory().size() != tables.size())
        throw ETaxTableSourceError(QStringLiteral("the directory does not list every table"));
    for (const auto& [id, t] : tables) {
        auto back = reader.ReadTaxTable(id);
        if (!back || back->Payload() != t->Payload())
            throw ETaxTableSourceError(QStringLiteral("table %1 does not read back as written").arg(id));
    }
    if (reader.TaxData().TaxYear != data.TaxYear)
        throw ETaxTableSourceError(QStringLiteral("the data record does not read back"));

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ETaxTableSourceError(QStringLiteral("%1: cannot be written").arg(outPath));
    std::printf("%s: %d tax tables, %lld bytes\n", qPrintable(outPath), static_cast<int>(tables.size()),
                static_cast<long long>(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qarn_write_tax_tables <data folder> <output file>\n");
        return 2;
    }
    try {
        return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const qarn::core::EQARNError& e) {
        std::fprintf(stderr, "qarn_write_tax_tables: %s\n", qPrintable(e.message()));
        return 1;
    }
}
