// Tax tables made for a test: table sources (the build tool's text form) written as a container
// file that the shared manager reads in place of the built-in set while the object lives.
#pragma once

#include "tax/tax_calc_class.h"

#include <QStringList>
#include <QTemporaryDir>

namespace qarn::tax::testing {

class SyntheticTaxTables {
public:
    explicit SyntheticTaxTables(const QStringList& aSources);
    ~SyntheticTaxTables();
    // A list of tables of its own, loaded from the synthetic container.
    TTaxTables& Tables() { return tables_; }
    QString FilePath() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    TTaxTables tables_;
};

// One table with one year (YearId = table ID * 100 + 26) whose INI text is given; the script, if
// any, becomes the year's script.
QString TableSource(int aTableID, const QString& aName, const QString& aYearIni, const QString& aYearScript = {});

// A [Main] section with the statuses given as INI text (their sections and brackets).
QString YearIni(int aStatusCount, const QString& aStatuses, const QString& aMainExtra = {});

// One status section with its brackets: "high:subtract:percent:base" items, -1 for the open top.
QString StatusIni(int aIndex, const QString& aName, const QString& aAbbr, const QStringList& aBrackets, const QString& aExtra = {});

} // namespace qarn::tax::testing
