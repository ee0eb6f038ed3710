// The extended search of a grid's find panel: words and "quoted phrases" found anywhere in a
// row (any one of them is enough), +word required, -word left out, Column:word in one column only.
// Letter case does not count.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::clients {

class TFindPanelSearch {
public:
    TFindPanelSearch() = default;
    // aColumns: the captions a Column:word term may name.
    TFindPanelSearch(const QString& aText, const QStringList& aColumns);

    bool IsEmpty() const { return terms_.empty(); }
    // aCells: the row's texts in the order of the captions; an empty cell never matches.
    bool Matches(const QStringList& aCells) const;

private:
    enum class Kind { Optional, Required, Excluded };
    struct Term {
        Kind kind;
        QString text; // folded to lower case
        int column;   // -1: any column
    };
    bool termFound(const Term& aTerm, const QStringList& aCells) const;

    std::vector<Term> terms_;
};

// The recent search texts: the newest first, each once (letter case ignored), at most aMax.
void AddRecentSearch(QStringList& aItems, const QString& aText, int aMax = 10);

} // namespace qarn::clients
