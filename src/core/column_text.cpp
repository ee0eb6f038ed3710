#include "core/column_text.h"

#include <QTextBoundaryFinder>

namespace qarn::core {

namespace {

// The bytes of aText[from, to) in UTF-8; a lone surrogate becomes "?", as QString::toUtf8 writes it.
int utf8Bytes(const QString& aText, qsizetype from, qsizetype to)
{
    int bytes = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = aText[i].unicode();
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < to && QChar::isLowSurrogate(aText[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else if (QChar::isSurrogate(c)) {
            bytes += 1;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

// The end of the longest run of whole characters of aText, from its start, within aMaxBytes and,
// when aMaxChars is not 0, within that many characters.
qsizetype fittingEnd(const QString& aText, int aMaxBytes, int aMaxChars = 0)
{
    if (aMaxBytes <= 0 || aMaxChars < 0)
        return 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, aText);
    qsizetype end = 0;
    int bytes = 0, chars = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        bytes += utf8Bytes(aText, end, next);
        if (bytes > aMaxBytes || (aMaxChars > 0 && ++chars > aMaxChars))
            break;
        end = next;
    }
    return end;
}

QString fieldName(const QString& aField)
{
    return aField.isEmpty() ? QStringLiteral("This field") : QLatin1Char('"') + aField + QLatin1Char('"');
}

} // namespace

int ColumnBytes(const QString& aText) { return utf8Bytes(aText, 0, aText.size()); }

int TextCharacters(const QString& aText)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, aText);
    int chars = 0;
    while (graphemes.toNextBoundary() > 0)
        ++chars;
    return chars;
}

QString FitToColumn(const QString& aText, int aMaxBytes)
{
    if (ColumnBytes(aText) <= aMaxBytes)
        return aText;
    return aText.left(fittingEnd(aText, aMaxBytes));
}

QString FitEditToColumn(const QString& aBefore, const QString& aAfter, int aMaxBytes, int* aCursor, int aMaxChars)
{
    if (ColumnBytes(aAfter) <= aMaxBytes && (aMaxChars <= 0 || TextCharacters(aAfter) <= aMaxChars))
        return aAfter;
    // What the edit put in lies between the part both texts start with and the part both end with.
    qsizetype head = 0;
    const qsizetype shorter = std::min(aBefore.size(), aAfter.size());
    while (head < shorter && aBefore[head] == aAfter[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && aBefore[aBefore.size() - 1 - tail] == aAfter[aAfter.size() - 1 - tail])
        ++tail;
    // Never split a surrogate pair at the seams.
    while (head > 0 && aAfter[head].isLowSurrogate())
        --head;
    while (tail > 0 && aAfter[aAfter.size() - tail].isLowSurrogate())
        --tail;
    const QString kept = aAfter.left(head) + aAfter.right(tail);
    const int room = aMaxBytes - ColumnBytes(kept);
    const int charRoom = aMaxChars > 0 ? aMaxChars - TextCharacters(aAfter.left(head)) - TextCharacters(aAfter.right(tail)) : 0;
    if (room < 0 || (aMaxChars > 0 && charRoom < 0)) {
        // The text around the edit alone is already too long (it was set so): cut the whole.
        const QString whole = aAfter.left(fittingEnd(aAfter, aMaxBytes, aMaxChars));
        if (aCursor)
            *aCursor = static_cast<int>(whole.size());
        return whole;
    }
    const QString inserted = aAfter.mid(head, aAfter.size() - head - tail);
    // No room for characters is no character more, not no limit.
    const QString fitted = aMaxChars > 0 && charRoom == 0 ? QString() : inserted.left(fittingEnd(inserted, room, charRoom));
    if (aCursor)
        *aCursor = static_cast<int>(head + fitted.size());
    return aAfter.left(head) + fitted + aAfter.right(tail);
}

QString ColumnLimitText(const QString& aField, int aMaxBytes)
{
    return QStringLiteral("%1 holds at most %2 characters (an accented letter counts as two, an emoji as four).")
        .arg(fieldName(aField))
        .arg(aMaxBytes);
}

QString TextTooLongText(const QString& aField, int aMaxBytes, int aBytes)
{
    return QStringLiteral("%1 holds at most %2 bytes and the text given takes %3 (a letter beyond ASCII takes two or three "
                          "bytes, an emoji four). Shorten the text and try again.")
        .arg(fieldName(aField))
        .arg(aMaxBytes)
        .arg(aBytes);
}

} // namespace qarn::core
