// Escaping of texts kept in INI values.
#include "core/ini_text_escape.h"

#include "core/errors.h"
#include "core/text_helpers.h"

namespace qarn::core {

namespace {

bool needsEscape(char16_t c)
{
    if (c < 32)
        return true;
    static const QString punctuation = QStringLiteral("~!@#$%^&*()_+|\\=-}{][\"':;?/>.<,`");
    return c < 127 && punctuation.contains(QChar(c));
}

} // namespace

QString URLEncodeText(const QString& text)
{
    QString result;
    result.reserve(text.size() * 3);
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == ' ')
            result += QLatin1Char('+');
        else if (needsEscape(c))
            result += QLatin1Char('%') + QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            result += ch;
    }
    return result;
}

QString URLDecodeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('%')) {
            const int high = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw EConvertError(QStringLiteral("'%1' is not a valid escape in '%2'").arg(text.mid(i, 3), text));
            result += QChar(char16_t(high * 16 + low));
            i += 2;
        } else if (ch == QLatin1Char('+')) {
            result += QLatin1Char(' ');
        } else {
            result += ch;
        }
    }
    return result;
}

} // namespace qarn::core
