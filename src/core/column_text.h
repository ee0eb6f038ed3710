// Texts for the database's text columns. A column of width n holds n bytes of UTF-8, so a letter
// beyond ASCII takes two or three of its places and an emoji four; editors, checks and saves
// measure a text here the way the column does, not by its characters.
#pragma once

#include <QString>

namespace qarn::core {

// The bytes the text takes in a column.
int ColumnBytes(const QString& aText);

// The characters the text shows: an accent with its letter, an emoji with its modifiers is one.
int TextCharacters(const QString& aText);

// The longest start of the text that fits in aMaxBytes, cut between whole characters: an
// accent stays with its letter and an emoji (with its modifiers) is never halved.
QString FitToColumn(const QString& aText, int aMaxBytes);

// The text an editor keeps when one edit turned aBefore into aAfter: aAfter when it fits; else
// what the edit put in is cut (between whole characters) until the whole fits, and the text
// around it stays. aCursor, when given, is set just after what was kept of the insertion.
// aMaxChars, when not 0, holds the text to that many characters as well.
QString FitEditToColumn(const QString& aBefore, const QString& aAfter, int aMaxBytes, int* aCursor = nullptr, int aMaxChars = 0);

// What an editor says when it held a text to its column ("This field" when aField is empty).
QString ColumnLimitText(const QString& aField, int aMaxBytes);

// What a save that meets a text longer than its column says: the field, its limit and the
// text's own length.
QString TextTooLongText(const QString& aField, int aMaxBytes, int aBytes);

} // namespace qarn::core
