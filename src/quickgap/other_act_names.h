// Names of the household's other accounts: the trimmed form of a typed name and the checks a
// rename must pass (not empty, not taken by another account of the projection).
#pragma once

#include <QString>
#include <QStringList>

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::quickgap {

// The bytes an account's name may take: SavingsInfo.Fund_Name holds 30, and the names of known
// incomes and lump sums, edited in the same editor, no fewer.
inline constexpr int kOtherActNameBytes = 30;

// The name without the blanks and control characters around it.
QString TrimActName(const QString& aText);

// Empty when aNewName may replace aOldName, else why not. aListNames: the names in the renamed
// account's own list. A change of letter case only is always accepted.
QString ValidateActName(const QString& aNewName, const QString& aOldName, const QStringList& aListNames,
                        engine::TRetireCalcs& aRetireCalcs);

// "%s #%d" from the list's base name, counting on from the list's size past every taken name.
QString GetUniqueActName(const QString& aBaseName, const QStringList& aListNames);

} // namespace qarn::quickgap
