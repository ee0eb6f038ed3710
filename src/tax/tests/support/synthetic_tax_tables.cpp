// Synthetic tax-table containers for tests.
#include "synthetic_tax_tables.h"

#include "tax/store/tax_table_container.h"
#include "tax/store/tax_table_source.h"
#include "tax/tax_table_manager.h"

#include <QFile>

#include <memory>
#include <vector>

namespace qarn::tax::testing {

SyntheticTaxTables::SyntheticTaxTables(const QStringList& aSources)
{
    std::vector<std::unique_ptr<TTaxTableItem>> items;
    std::vector<const TTaxTableItem*> list;
    for (const QString& s : aSources) {
        items.push_back(ParseTaxTableSource(s, QStringLiteral("test source")));
        list.push_back(items.back().get());
    }
    TTaxDataItem data;
    data.TaxYear = 2026;
    path_ = dir_.filePath(QStringLiteral("TaxTables.dat"));
    QFile f(path_);
    f.open(QIODevice::WriteOnly);
    f.write(BuildTaxTableContainer(list, data));
    f.close();
    TaxTableManager().SetTaxTableSource(TTaxTableSource::ttsFile);
    TaxTableManager().SetTaxTableFile(path_);
    TaxTableManager().Disconnect();
}

SyntheticTaxTables::~SyntheticTaxTables()
{
    tables_.Clear();
    TaxTableManager().SetTaxTableFile(QString());
    TaxTableManager().SetTaxTableSource(TTaxTableSource::ttsAuto);
    TaxTableManager().Disconnect();
}

QString TableSource(int aTableID, const QString& aName, const QString& aYearIni, const QString& aYearScript)
{
    QString s = QStringLiteral("@table\nTableId=%1\nTableName=%2\nTableAbbr=XX\nIsState=1\nStateId=1\nDefaultYearID=%3\n"
                               "@year\nYearId=%3\nDescription=2026\nLastModified=2026-01-01\n@ini\n%4\n")
                    .arg(aTableID)
                    .arg(aName)
                    .arg(aTableID * 100 + 26)
                    .arg(aYearIni);
    if (!aYearScript.isEmpty())
        s += QStringLiteral("@script\n") + aYearScript + QLatin1Char('\n');
    return s;
}

QString YearIni(int aStatusCount, const QString& aStatuses, const QString& aMainExtra)
{
    return QStringLiteral("[Main]\nStatusCount=%1\n%2\n%3").arg(aStatusCount).arg(aMainExtra, aStatuses);
}

QString StatusIni(int aIndex, const QString& aName, const QString& aAbbr, const QStringList& aBrackets, const QString& aExtra)
{
    QString s = QStringLiteral("[Status_%1]\nName=%2\nAbbr=%3\nBracketCount=%4\n%5\n")
                    .arg(aIndex)
                    .arg(aName, aAbbr)
                    .arg(aBrackets.size())
                    .arg(aExtra);
    for (int j = 0; j < aBrackets.size(); ++j) {
        const QStringList v = aBrackets[j].split(QLatin1Char(':'));
        s += QStringLiteral("[Bracket_%1_%2]\nHigh=%3\nSubtract=%4\nPercent=%5\nBaseTax=%6\n")
                 .arg(aIndex)
                 .arg(j)
                 .arg(v.value(0), v.value(1), v.value(2), v.value(3));
    }
    return s;
}

} // namespace qarn::tax::testing
