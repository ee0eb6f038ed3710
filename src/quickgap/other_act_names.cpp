#include "quickgap/other_act_names.h"

#include "core/name_compare.h"
#include "engine/projection/retire_calcs.h"

namespace qarn::quickgap {

QString TrimActName(const QString& aText)
{
    int b = 0;
    int e = aText.size();
    while (b < e && aText.at(b).unicode() < 33)
        ++b;
    while (e > b && aText.at(e - 1).unicode() < 33)
        --e;
    return aText.mid(b, e - b);
}

QString ValidateActName(const QString& aNewName, const QString& aOldName, const QStringList& aListNames, engine::TRetireCalcs& aRetireCalcs)
{
    if (core::SameName(aNewName, aOldName) && !aNewName.isEmpty())
        return {};
    if (aNewName.isEmpty())
        return QStringLiteral("Account name must have at least one character");
    if (core::ContainsName(aListNames, aNewName))
        return QStringLiteral("Account name already in use.");
    if (!aRetireCalcs.OtherAccountNameAcceptable(aNewName))
        return QStringLiteral("Account name already in use.");
    return {};
}

QString GetUniqueActName(const QString& aBaseName, const QStringList& aListNames)
{
    int n = static_cast<int>(aListNames.size()) + 1;
    QString candidate = QStringLiteral("%1 #%2").arg(aBaseName).arg(n);
    while (aListNames.contains(candidate, Qt::CaseInsensitive))
        candidate = QStringLiteral("%1 #%2").arg(aBaseName).arg(++n);
    return candidate;
}

} // namespace qarn::quickgap
