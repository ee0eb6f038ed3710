// Names as people write them: two names are the same when they differ only in case, by full
// Unicode case folding ("Straße" and "STRASSE", "éè Müller" and "ÉÈ MÜLLER"), and in how their
// accents are composed. The database's UPPER folds only ASCII letters, so names are compared here.
#pragma once

#include <QString>
#include <QStringList>

namespace qarn::core {

// The form in which names are compared (a key for sets and maps of names).
QString NameKey(const QString& aName);
bool SameName(const QString& a, const QString& b);
bool ContainsName(const QStringList& aNames, const QString& aName);

} // namespace qarn::core
