#include "tax/reference_table.h"

#include "core/errors.h"

#include <QFile>
#include <QRegularExpression>

static void initTaxReferenceResource() { Q_INIT_RESOURCE(tax_reference); }

namespace qarn::tax {

std::vector<QStringList> ReadReferenceRows(const QString& aFileName, int aColumns, const QString& aWhat)
{
    initTaxReferenceResource();
    const QString path = QStringLiteral(":/tax/") + aFileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("Reference table not found: %1").arg(path));
    std::vector<QStringList> rows;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() != aColumns)
            throw core::EQARNError(QStringLiteral("%1: bad line \"%2\"").arg(aWhat, line));
        rows.push_back(std::move(fields));
    }
    if (rows.empty())
        throw core::EQARNError(QStringLiteral("%1: no rows in %2").arg(aWhat, path));
    return rows;
}

} // namespace qarn::tax
