#include "clients/find_panel_search.h"

namespace qarn::clients {

namespace {

// Splits on blanks; a double-quoted stretch stays one word (its quotes dropped).
QStringList splitWords(const QString& aText)
{
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : aText) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (c.isSpace() && !quoted) {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

TFindPanelSearch::TFindPanelSearch(const QString& aText, const QStringList& aColumns)
{
    for (QString word : splitWords(aText)) {
        Kind kind = Kind::Optional;
        if (word.size() > 1 && (word.front() == QLatin1Char('+') || word.front() == QLatin1Char('-'))) {
            kind = word.front() == QLatin1Char('+') ? Kind::Required : Kind::Excluded;
            word.remove(0, 1);
        }
        int column = -1;
        if (const int colon = word.indexOf(QLatin1Char(':')); colon > 0) {
            const QString name = word.left(colon).trimmed();
            for (int i = 0; i < aColumns.size(); ++i)
                if (aColumns[i].compare(name, Qt::CaseInsensitive) == 0 ||
                    QString(aColumns[i]).remove(QLatin1Char(' ')).compare(name, Qt::CaseInsensitive) == 0) {
                    column = i;
                    word = word.mid(colon + 1);
                    break;
                }
        }
        if (!word.isEmpty())
            terms_.push_back({kind, word.toCaseFolded(), column});
    }
}

bool TFindPanelSearch::termFound(const Term& aTerm, const QStringList& aCells) const
{
    if (aTerm.column >= 0)
        return aTerm.column < aCells.size() && aCells[aTerm.column].contains(aTerm.text, Qt::CaseInsensitive);
    for (const QString& cell : aCells)
        if (cell.contains(aTerm.text, Qt::CaseInsensitive))
            return true;
    return false;
}

bool TFindPanelSearch::Matches(const QStringList& aCells) const
{
    bool anyOptional = false, optionalFound = false;
    for (const Term& t : terms_) {
        const bool found = termFound(t, aCells);
        switch (t.kind) {
        case Kind::Required:
            if (!found)
                return false;
            break;
        case Kind::Excluded:
            if (found)
                return false;
            break;
        case Kind::Optional:
            anyOptional = true;
            optionalFound = optionalFound || found;
            break;
        }
    }
    return !anyOptional || optionalFound;
}

void AddRecentSearch(QStringList& aItems, const QString& aText, int aMax)
{
    const QString text = aText.trimmed();
    if (text.isEmpty())
        return;
    for (int i = aItems.size() - 1; i >= 0; --i)
        if (aItems[i].compare(text, Qt::CaseInsensitive) == 0)
            aItems.removeAt(i);
    aItems.prepend(text);
    while (aItems.size() > aMax)
        aItems.removeLast();
}

} // namespace qarn::clients
