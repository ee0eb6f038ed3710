// Small text helpers.
#include "core/text_helpers.h"

#include <algorithm>

namespace qarn::core {

QString ProperCase(const QString& text)
{
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == QLatin1Char(' '))
            result[i] = result[i].toUpper();
    return result;
}

QString MaskSSNDigits(const QString& text)
{
    QString result = text;
    for (qsizetype i = std::max<qsizetype>(0, result.size() - 4); i < result.size(); ++i)
        if (result[i].isDigit())
            result[i] = QLatin1Char('X');
    return result;
}

QString FormatCityStateZip(const QString& city, const QString& state, const QString& zip)
{
    const QString trimmedCity = city.trimmed();
    if (trimmedCity.isEmpty())
        return QString();
    QString result = trimmedCity;
    if (!state.trimmed().isEmpty()) {
        result += QStringLiteral(", ") + state.trimmed();
        if (!zip.trimmed().isEmpty())
            result += QStringLiteral("  ") + zip.trimmed();
    }
    return result;
}

QString FormatAddressBlock(const QString& street, const QString& city, const QString& state, const QString& zip)
{
    return street.trimmed() + QStringLiteral("\r\n") + FormatCityStateZip(city, state, zip) + QStringLiteral("\r\n");
}

bool IsValidEmail(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const qsizetype dot = text.indexOf(QLatin1Char('.'), at);
    return dot >= 0 && dot < text.size() - 1;
}

QString RemoveCharsFromText(const QString& text, const QString& chars)
{
    QString result = text;
    for (QChar c : chars) {
        if (c == QLatin1Char(':')) {
            for (qsizetype i = result.size() - 1; i >= 2; --i)
                if (result[i] == c)
                    result.remove(i, 1);
        } else {
            result.remove(c);
        }
    }
    return result;
}

QString RemoveInvalidFileNameChars(const QString& text) { return RemoveCharsFromText(text, QStringLiteral("(/\\)!@#$%^&*+=,:?\"'")); }

QString RemoveCharsIgnoreCase(const QString& text, const QString& chars)
{
    QString result = text;
    for (QChar c : chars)
        result.remove(c, Qt::CaseInsensitive);
    return result;
}

QString EnsureLeadingChar(const QString& text, QChar ch)
{
    if (!text.isEmpty() && text[0] == ch)
        return text;
    return ch + text;
}

int CountCharInText(QChar ch, const QString& text) { return static_cast<int>(text.count(ch)); }

int PosFrom(const QString& text, const QString& subText, int offset)
{
    const Qt::CaseSensitivity cs = offset < 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const int from = std::max(1, offset < 0 ? -offset : offset);
    if (subText.isEmpty() || from > text.size())
        return 0;
    return static_cast<int>(text.indexOf(subText, from - 1, cs)) + 1;
}

int LastPosFrom(const QString& text, const QString& subText, int endPos)
{
    const Qt::CaseSensitivity cs = endPos < 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int end = endPos < 0 ? -endPos : endPos;
    if (end == 0 || end > text.size())
        end = static_cast<int>(text.size());
    if (subText.isEmpty())
        return 0;
    for (int start = end - static_cast<int>(subText.size()) + 1; start >= 1; --start)
        if (QStringView(text).mid(start - 1, subText.size()).compare(subText, cs) == 0)
            return start;
    return 0;
}

bool IsParenOrCR(QChar ch) { return ch == QLatin1Char('(') || ch == QLatin1Char('\r'); }

int HexDigitValue(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace qarn::core
