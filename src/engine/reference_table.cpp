// Reads the program's public reference tables.
#include "engine/reference_table.h"

#include "core/errors.h"
#include "core/invariant_text.h"

#include <QFile>
#include <QRegularExpression>

static void registerEngineResources() { Q_INIT_RESOURCE(engine_data); }

namespace qarn::engine {

double ReferenceRow::number(int index) const { return core::StrToFloatInvariant(fields.at(index)); }

void RegisterEngineData()
{
    static const bool done = (registerEngineResources(), true);
    (void)done;
}

std::vector<ReferenceRow> ReadReferenceTable(const QString& resourcePath)
{
    RegisterEngineData();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("Reference table not found: %1").arg(resourcePath));
    std::vector<ReferenceRow> rows;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.push_back(ReferenceRow{line.split(blanks, Qt::SkipEmptyParts)});
    }
    return rows;
}

} // namespace qarn::engine
