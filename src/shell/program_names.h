// Names and key tips of the program list: identifier-safe unique action names (the quick-access
// toolbar stores them) and the shortening of two-letter key tips.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::shell {

using TNameTaken = std::function<bool(const QString& name)>;

// "pr" + base made identifier-safe; digits of a counter are appended while a name is taken,
// first among the window's names, then (same counter) among the action list's names.
QString MakeUniqueComponentName(const QString& aBase, const TNameTaken& takenInOwner, const TNameTaken& takenInList);

// A two-character key tip whose first letter starts no other key tip becomes that letter.
QStringList ShortenKeyTips(const QStringList& keyTips);

} // namespace qarn::shell
