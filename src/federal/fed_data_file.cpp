#include "federal/fed_data_file.h"

#include "core/errors.h"

#include <QFile>

namespace qarn::federal {

std::vector<TFedDataRow> FedDataRows(const QString& aText)
{
    std::vector<TFedDataRow> rows;
    bool header = true;
    const QStringList lines = aText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        rows.push_back({i + 1, line.split(QLatin1Char(','))});
    }
    return rows;
}

QString FedResourceText(const QString& aPath, const QString& aWhat)
{
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("The %1 is missing from the program.").arg(aWhat));
    return QString::fromUtf8(f.readAll());
}

} // namespace qarn::federal
