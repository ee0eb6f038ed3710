#include "engine/asset_allocation/aa_ini_reader.h"

#include "core/ini_text_escape.h"
#include "core/invariant_text.h"
#include "core/string_list.h"

#include <cmath>

namespace qarn::engine::asset_allocation {

namespace {
QString keyOf(const QString& aSection, const QString& aKey) { return aSection.toLower() + QLatin1Char('\n') + aKey.toLower(); }
} // namespace

QString JoinLines(const QStringList& aLines) { return core::StringList(aLines).Text(); }

QStringList SplitToLines(const QString& aText)
{
    core::StringList lines;
    lines.SetText(aText);
    QStringList out;
    for (int i = 0; i < lines.Count(); ++i)
        out << lines[i];
    return out;
}

QString TAAIniReader::DecodeFileBytes(const QByteArray& aBytes)
{
    if (aBytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(aBytes.mid(3));
    return QString::fromLatin1(aBytes);
}

TAAIniReader::TAAIniReader(const QString& aText, const QString& aSource) : FSource(aSource)
{
    const QStringList lines = core::SplitLines(aText);
    QString section;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString& raw = lines[i];
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']')))
                failAtLine(lineNo, QStringLiteral("the section header has no closing \"]\""));
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            inSection = true;
            FLines.insert(section.toLower(), lineNo); // a repeated header keeps its first line
            continue;
        }
        if (!inSection)
            failAtLine(lineNo, QStringLiteral("text stands before the first section header"));
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        if (eq < 0)
            failAtLine(lineNo, QStringLiteral("the line is neither a section header nor a key=value line"));
        const QString key = raw.left(eq).trimmed();
        if (key.isEmpty())
            failAtLine(lineNo, QStringLiteral("the line has a value without a key"));
        const QString k = keyOf(section, raw.left(eq));
        if (!FLines.contains(k))
            FLines.insert(k, lineNo);
    }
    FIni.SetText(aText);
}

int TAAIniReader::lineOf(const QString& aSection, const QString& aKey) const
{
    // Keys keep trailing blanks in the INI, so look the key up as it is and then trimmed.
    if (const auto it = FLines.constFind(keyOf(aSection, aKey)); it != FLines.cend())
        return it.value();
    for (auto it = FLines.cbegin(); it != FLines.cend(); ++it) {
        const QString& k = it.key();
        const qsizetype nl = k.indexOf(QLatin1Char('\n'));
        if (nl >= 0 && k.left(nl) == aSection.toLower() && k.mid(nl + 1).trimmed() == aKey.toLower())
            return it.value();
    }
    return FLines.value(aSection.toLower(), 0);
}

void TAAIniReader::failAtLine(int aLine, const QString& aWhat) const
{
    const QString where = aLine > 0 ? QStringLiteral("line %1").arg(aLine) : QStringLiteral("end of text");
    throw EAAQuestionnaireFileError(QStringLiteral("The questionnaire \"%1\" is damaged at %2: %3.").arg(FSource, where, aWhat));
}

void TAAIniReader::Fail(const QString& aSection, const QString& aKey, const QString& aWhat) const
{
    const int line = lineOf(aSection, aKey);
    const QString what = aKey.isEmpty() ? aWhat : QStringLiteral("[%1] %2 %3").arg(aSection, aKey, aWhat);
    failAtLine(line, what);
}

QString TAAIniReader::ReadString(const QString& aSection, const QString& aKey, const QString& aDefault) const
{
    return FIni.ReadString(aSection, aKey, aDefault);
}

QString TAAIniReader::ReadEncoded(const QString& aSection, const QString& aKey, const QString& aDefault) const
{
    if (!FIni.ValueExists(aSection, aKey))
        return aDefault;
    try {
        return core::URLDecodeText(FIni.ReadString(aSection, aKey, QString()));
    } catch (const core::EConvertError&) {
        Fail(aSection, aKey, QStringLiteral("holds a \"%\" that is not followed by two hexadecimal digits"));
    }
}

QStringList TAAIniReader::ReadEncodedLines(const QString& aSection, const QString& aKey) const
{
    return SplitToLines(ReadEncoded(aSection, aKey));
}

int TAAIniReader::ReadInteger(const QString& aSection, const QString& aKey, int aDefault) const
{
    const QString text = FIni.ReadString(aSection, aKey, QString()).trimmed();
    if (text.isEmpty())
        return aDefault;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        Fail(aSection, aKey, QStringLiteral("is not a whole number (\"%1\")").arg(text.left(40)));
    return value;
}

bool TAAIniReader::ReadBool(const QString& aSection, const QString& aKey, bool aDefault) const
{
    return ReadInteger(aSection, aKey, aDefault ? 1 : 0) != 0;
}

double TAAIniReader::ReadFloat(const QString& aSection, const QString& aKey, double aDefault) const
{
    const QString text = FIni.ReadString(aSection, aKey, QString()).trimmed();
    if (text.isEmpty())
        return aDefault;
    double value = 0;
    if (!core::TryStrToFloatInvariant(text, value) || !std::isfinite(value))
        Fail(aSection, aKey, QStringLiteral("is not a number (\"%1\")").arg(text.left(40)));
    return value;
}

int TAAIniReader::ReadCount(const QString& aSection, const QString& aKey, int aDefault) const
{
    const int count = ReadInteger(aSection, aKey, aDefault);
    if (count < 0 || count > MaxItems)
        Fail(aSection, aKey, QStringLiteral("is not a count from 0 to %1").arg(MaxItems));
    return count;
}

QByteArray TAAIniReader::ReadBinary(const QString& aSection, const QString& aKey) const
{
    const QString text = FIni.ReadString(aSection, aKey, QString()).trimmed();
    if (text.size() % 2 != 0)
        Fail(aSection, aKey, QStringLiteral("has an odd number of hexadecimal digits"));
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'))))
            Fail(aSection, aKey, QStringLiteral("holds a character that is not a hexadecimal digit"));
    return QByteArray::fromHex(text.toLatin1());
}

void TAAIniReader::RequireSection(const QString& aSection, const QString& aCountSection) const
{
    if (!FIni.SectionExists(aSection))
        Fail(aCountSection, QStringLiteral("Count"),
             QStringLiteral("promises the section [%1], which the text does not have").arg(aSection));
}

} // namespace qarn::engine::asset_allocation
