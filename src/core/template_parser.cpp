// Text template parser.
#include "core/template_parser.h"

#include "core/format.h"
#include "core/invariant_text.h"
#include "core/text_helpers.h"

#include <algorithm>
#include <array>

namespace qarn::core {

namespace {

constexpr std::array<TOperationInfo, 12> Operations = {{
    {"", "Unknown", "Unknown operation", 0, false},
    {"!", "Variable", "Display the selected variable with the defined format", 0, false},
    {"<", "Less", "Display text when variable is less than argument 1", 1, true},
    {"<=", "Less or Equal", "Display text when variable is less than or equal to argument 1", 1, true},
    {">", "Greater", "Display text when variable is greater than argument 1", 1, true},
    {">=", "Greater or Equal", "Display text when variable is greater than or equal to argument 1", 1, true},
    {"&", "Between(inclusive)", "Display text when variable is between (>=)argument 1 and (<=)argument 2", 2, true},
    {"&#", "Between(exclusive)", "Display text when variable is between (>)argument 1 and (<)argument 2", 2, true},
    {"=", "Equal", "Display text when variable is equal to argument 1", 1, true},
    {"#", "Not Equal", "Display text when variable is not equal to argument 2", 1, true},
    {"+", "Assign", "Assign argument 1 to variable creating variable if needed", 1, false},
    {"-", "Remove", "Remove variable (will not be accessable later in text)", 0, false},
}};

TOperation operationOf(const QString& text)
{
    TOperation best = TOperation::opUnknown;
    int bestLength = 0;
    for (std::size_t i = 1; i < Operations.size(); ++i) {
        const QLatin1String keyword(Operations[i].Keyword);
        if (text.startsWith(keyword) && keyword.size() > bestLength) {
            best = static_cast<TOperation>(i);
            bestLength = static_cast<int>(keyword.size());
        }
    }
    return best;
}

QString decodeTemplateText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('~') && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            result += QChar(char16_t(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2])));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString encode(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('{'))
            result += QStringLiteral("~7B");
        else if (c == QLatin1Char('}'))
            result += QStringLiteral("~7D");
        else if (c == QLatin1Char('~'))
            result += QStringLiteral("~7E");
        else
            result += c;
    }
    return result;
}

// A literal argument read as the variable's type; EConvertError when it does not convert.
Variant readArgument(const QString& text, const QString& type)
{
    if (type == QLatin1String("f"))
        return Variant(StrToFloatInvariant(text));
    if (type == QLatin1String("d")) {
        if (text.contains(ProgramFormatSettings().dateSeparator)) {
            try {
                return Variant(DateFromInvariantString(text));
            } catch (const EConvertError&) {}
        }
        return Variant(DateTime(StrToFloatInvariant(text)));
    }
    return Variant(text);
}

int compareValues(const Variant& a, const Variant& b, const QString& type)
{
    if (type == QLatin1String("f")) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (type == QLatin1String("d")) {
        const double x = a.toDateTime().serial(), y = b.toDateTime().serial();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return a.toString().compare(b.toString());
}

} // namespace

const TOperationInfo& OperationInfo(TOperation op) { return Operations[static_cast<std::size_t>(op)]; }

TParser::TParser(std::unique_ptr<TVariableService> aService)
{
    if (!aService)
        throw EQARNError(QStringLiteral("Invalid Variable Service, cannot be null"));
    FVariableService = aService.release();
    FOwnsVariableService = true;
}

TParser::~TParser()
{
    if (FOwnsVariableService)
        delete FVariableService;
}

void TParser::SetVariableService(TVariableService* aService, bool aOwns)
{
    if (!aService)
        throw EQARNError(QStringLiteral("Invalid Variable Service, cannot be null"));
    if (aService == FVariableService) {
        FOwnsVariableService = aOwns;
        return;
    }
    if (FOwnsVariableService)
        delete FVariableService;
    FVariableService = aService;
    FOwnsVariableService = aOwns;
}

void TParser::error(const QString& message)
{
    if (FOnErrorEvent)
        FOnErrorEvent(message);
    if (FErrorHandler)
        FErrorHandler(message);
}

QString TParser::Parse(const QString& aText)
{
    // A text nested too deep is refused in one pass, before any level is expanded (each level
    // rescans what it holds, so going down a deep text level by level takes long).
    if (FDepth == 0) {
        int depth = 0, deepest = 0;
        for (QChar c : aText) {
            if (c == QLatin1Char('{'))
                deepest = std::max(deepest, ++depth);
            else if (c == QLatin1Char('}'))
                --depth;
        }
        if (deepest >= MaxTemplateNesting) {
            error(QStringLiteral("statements nested deeper than %1 levels").arg(MaxTemplateNesting));
            return QString();
        }
    }
    return decodeTemplateText(parseText(aText));
}

QString TParser::parseText(const QString& aText)
{
    // Each level of nesting is a level of recursion: a text from outside must not exhaust
    // the stack.
    if (FDepth >= MaxTemplateNesting) {
        error(QStringLiteral("statements nested deeper than %1 levels").arg(MaxTemplateNesting));
        return QString();
    }
    ++FDepth;
    const struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{FDepth};
    const qsizetype balance = aText.count(QLatin1Char('{')) - aText.count(QLatin1Char('}'));
    if (balance != 0) {
        error(QStringLiteral("bracket mismatch ") + QString::number(balance));
        return QString();
    }
    QString result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = aText.indexOf(QLatin1Char('{'), pos);
        if (open < 0)
            break;
        qsizetype close = -1;
        int depth = 0;
        for (qsizetype i = open + 1; i < aText.size(); ++i) {
            if (aText[i] == QLatin1Char('{')) {
                ++depth;
            } else if (aText[i] == QLatin1Char('}')) {
                if (depth == 0) {
                    close = i;
                    break;
                }
                --depth;
            }
        }
        if (close < 0) {
            error(QStringLiteral("missing end bracket"));
            break;
        }
        result += aText.mid(pos, open - pos);
        result += execute(aText.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return result + aText.mid(pos);
}

TStatement TParser::ComponentParse(const QString& aText) const
{
    TStatement stm;
    stm.Op = operationOf(aText);
    const TOperationInfo& info = OperationInfo(stm.Op);
    const qsizetype bar = aText.indexOf(QLatin1Char('|'));
    const QString head = bar < 0 ? aText : aText.left(bar);
    if (bar >= 0 && info.HasText)
        stm.Text = aText.mid(bar + 1);
    if (stm.Op == TOperation::opUnknown)
        return stm;
    const qsizetype keywordLength = static_cast<qsizetype>(std::char_traits<char>::length(info.Keyword));
    if (stm.Op == TOperation::opVariable) {
        const qsizetype colon = head.indexOf(QLatin1Char(':'));
        stm.Variable = (colon < 0 ? head : head.left(colon)).mid(keywordLength);
        if (colon >= 0)
            stm.Format = head.mid(colon + 1).trimmed();
        return stm;
    }
    const QStringList fields = head.split(QLatin1Char(','));
    stm.Variable = fields.front().mid(keywordLength);
    for (int i = 1; i <= info.ArgCount && i < fields.size(); ++i)
        stm.Args << fields[i];
    return stm;
}

QString TParser::Compose(const TStatement& aStm) const
{
    const TOperationInfo& info = OperationInfo(aStm.Op);
    QString text = QStringLiteral("{") + QLatin1String(info.Keyword) + aStm.Variable;
    if (aStm.Op == TOperation::opVariable && !aStm.Format.trimmed().isEmpty())
        text += QLatin1Char(':') + aStm.Format;
    for (const QString& arg : aStm.Args) {
        text += QLatin1Char(',');
        if (FVariableService->VariableExists(arg.trimmed()))
            text += QLatin1Char('!');
        text += arg;
    }
    if (info.HasText)
        text += QLatin1Char('|') + aStm.Text;
    return text + QLatin1Char('}');
}

QString TParser::formatValue(const Variant& value, const QString& format) const
{
    const QString text = value.toString();
    if (format.isEmpty())
        return text;
    const QChar kind = format.back();
    const QString full = format.startsWith(QLatin1Char('%')) ? format : QLatin1Char('%') + format;
    QString bare = format.startsWith(QLatin1Char('%')) ? format.mid(1) : format;
    bare.chop(1);
    switch (kind.unicode()) {
    case 's': return text;
    case 'd':
    case 'u': {
        int integer = 0;
        if (!TryStrToInt(text.trimmed(), integer))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return Format(full, {integer});
    }
    case 'e':
    case 'f':
    case 'g':
    case 'm':
    case 'n': return Format(full, {value.toDouble()});
    case 'F': return FormatFloat(bare, value.toDouble());
    case 'D': return FormatDateTime(bare, value.toDateTime());
    default: return QStringLiteral("** unknown **");
    }
}

QString TParser::execute(const QString& statementText)
{
    const TStatement stm = ComponentParse(statementText);
    const QString name = stm.Variable.trimmed();
    QString output;
    if (stm.Op == TOperation::opUnknown)
        return encode(statementText);
    if (stm.Op == TOperation::opAssign) {
        const QString arg = stm.Args.value(0);
        QString refType;
        const Variant value = arg.startsWith(QLatin1Char('!')) ? FVariableService->GetVariable(arg.mid(1).trimmed(), refType)
                                                               : Variant(arg);
        FVariableService->AddVariable(name, value);
        return QString();
    }
    if (stm.Op == TOperation::opRemove) {
        FVariableService->RemoveVariable(name);
        return QString();
    }
    if (!FVariableService->VariableExists(name)) {
        error(QStringLiteral("Unknown variable ") + name);
        return QString();
    }
    QString type;
    const Variant value = FVariableService->GetVariable(name, type);
    if (stm.Op == TOperation::opVariable)
        return encode(formatValue(value, stm.Format));

    std::vector<Variant> args;
    for (const QString& arg : stm.Args) {
        if (arg.startsWith(QLatin1Char('!'))) {
            QString argType;
            const Variant argValue = FVariableService->GetVariable(arg.mid(1).trimmed(), argType);
            if (argType != type) {
                error(QStringLiteral("cannot compare different types"));
                return QString();
            }
            args.push_back(argValue);
        } else {
            args.push_back(readArgument(arg, type));
        }
    }
    const TOperationInfo& info = OperationInfo(stm.Op);
    if (static_cast<int>(args.size()) < info.ArgCount)
        return QString();
    const int c1 = compareValues(value, args[0], type);
    bool show = false;
    switch (stm.Op) {
    case TOperation::opLess: show = c1 < 0; break;
    case TOperation::opLessEq: show = c1 <= 0; break;
    case TOperation::opGreater: show = c1 > 0; break;
    case TOperation::opGreaterEq: show = c1 >= 0; break;
    case TOperation::opEqual: show = c1 == 0; break;
    case TOperation::opNEqual: show = c1 != 0; break;
    case TOperation::opBetween: show = c1 >= 0 && compareValues(value, args[1], type) <= 0; break;
    case TOperation::opBetweenx: show = c1 > 0 && compareValues(value, args[1], type) < 0; break;
    default: break;
    }
    if (show)
        output = Parse(stm.Text);
    return encode(output);
}

} // namespace qarn::core
