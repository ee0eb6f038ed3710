#include "shell/program_names.h"

namespace qarn::shell {

QString MakeUniqueComponentName(const QString& aBase, const TNameTaken& takenInOwner, const TNameTaken& takenInList)
{
    QString name = QStringLiteral("pr") + aBase;
    static const std::pair<const char*, const char*> replacements[] = {
        {"/", "_"}, {" ", "_"}, {"#", "Hash"}, {"&", "Ampersand"}, {"+", "Plus"}, {".", "Period"}, {"-", "Period"}, {")", "_"}, {"(", "_"}};
    for (const auto& [from, to] : replacements)
        name.replace(QLatin1String(from), QLatin1String(to));
    int n = 0;
    while (takenInOwner && takenInOwner(name))
        name += QString::number(++n);
    while (takenInList && takenInList(name))
        name += QString::number(++n);
    return name;
}

QStringList ShortenKeyTips(const QStringList& keyTips)
{
    QStringList result = keyTips;
    for (int i = 0; i < keyTips.size(); ++i) {
        if (keyTips[i].size() != 2)
            continue;
        const QChar first = keyTips[i][0].toUpper();
        bool shared = false;
        for (int j = 0; j < keyTips.size() && !shared; ++j)
            shared = j != i && !keyTips[j].isEmpty() && keyTips[j][0].toUpper() == first;
        if (!shared)
            result[i] = keyTips[i].left(1);
    }
    return result;
}

} // namespace qarn::shell
