#include "core/name_compare.h"

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

namespace qarn::core {

QString NameKey(const QString& aName)
{
    // Canonical caseless matching: decomposed, fully case-folded, decomposed again.
    const QString decomposed = aName.normalized(QString::NormalizationForm_D);
    const auto* source = reinterpret_cast<const UChar*>(decomposed.utf16());
    const auto length = static_cast<int32_t>(decomposed.size());
    QString folded(decomposed.size() * 3 + 1, Qt::Uninitialized); // a full folding grows a text at most threefold
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), static_cast<int32_t>(folded.size()), source, length,
                                    U_FOLD_CASE_DEFAULT, &error);
    if (U_FAILURE(error))
        return decomposed.toCaseFolded();
    folded.truncate(n);
    return folded.normalized(QString::NormalizationForm_D);
}

bool SameName(const QString& a, const QString& b) { return a.size() == 0 ? b.size() == 0 : NameKey(a) == NameKey(b); }

bool ContainsName(const QStringList& aNames, const QString& aName)
{
    const QString key = NameKey(aName);
    for (const QString& n : aNames)
        if (NameKey(n) == key)
            return true;
    return false;
}

} // namespace qarn::core
