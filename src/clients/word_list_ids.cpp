#include "clients/word_list_ids.h"

namespace qarn::clients {

QString WordIDsToText(const std::vector<int>& aIDs)
{
    QString out;
    for (int id : aIDs)
        out += QLatin1Char('<') + QString::number(id) + QLatin1Char('>');
    return out;
}

std::vector<int> WordIDsFromText(const QString& aText)
{
    std::vector<int> ids;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = aText.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        const qsizetype close = aText.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        bool ok = false;
        const int id = aText.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
        if (ok)
            ids.push_back(id);
        pos = close + 1;
    }
    return ids;
}

} // namespace qarn::clients
