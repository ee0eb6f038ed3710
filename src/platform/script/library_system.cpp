// The System library: the engine's own unit of every script (string and number routines, the
// common conversions, the variant routines, messages through the reporting seam and the classes
// of library_classes.cpp).
#include "core/format.h"
#include "core/invariant_text.h"
#include "core/message_buttons.h"
#include "core/reporter.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/platform_routines.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_format.h"

#include <cmath>
#include <limits>

namespace qarn::script {

void registerScriptClasses(TatPascalScripter& s);

namespace routines {

QString Copy(const QString& s, std::int64_t index, std::int64_t count)
{
    if (index < 1)
        index = 1;
    if (count < 0 || index > s.size())
        return {};
    return s.mid(static_cast<qsizetype>(index - 1), static_cast<qsizetype>(std::min<std::int64_t>(count, s.size())));
}

std::int64_t Trunc(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return static_cast<std::int64_t>(std::trunc(v));
}

double Ln(double v)
{
    if (v <= 0)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return std::log(v);
}

QString ReplaceChecked(const QString& s, const QString& from, const QString& to, Qt::CaseSensitivity cs, bool all)
{
    if (from.isEmpty())
        return s;
    if (!all) {
        const qsizetype at = s.indexOf(from, 0, cs);
        if (at < 0)
            return s;
        RequireScriptMemory((static_cast<std::int64_t>(s.size()) + to.size()) * 2);
        return s.left(at) + to + s.mid(at + from.size());
    }
    if (to.size() > from.size()) {
        const std::int64_t hits = s.count(from, cs);
        RequireScriptMemory((static_cast<std::int64_t>(s.size()) + hits * (to.size() - from.size())) * 2);
    }
    return QString(s).replace(from, to, cs);
}

bool ParseNumber(const QString& text, double& out)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && core::TryStrToFloatInvariant(t, out);
}

} // namespace routines

using namespace routines;
using bind::Function;

namespace {

std::int64_t Pos(const QString& sub, const QString& s) { return sub.isEmpty() ? 0 : s.indexOf(sub) + 1; }
void Delete(QString& s, std::int64_t index, std::int64_t count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(static_cast<qsizetype>(index - 1), static_cast<qsizetype>(std::min<std::int64_t>(count, s.size())));
}
void Insert(const QString& sub, QString& s, std::int64_t index)
{
    RequireScriptMemory((static_cast<std::int64_t>(s.size()) + sub.size()) * 2);
    index = std::clamp<std::int64_t>(index, 1, s.size() + 1);
    s.insert(static_cast<qsizetype>(index - 1), sub);
}
std::int64_t Round(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return static_cast<std::int64_t>(std::nearbyint(v)); // ties to even, as the runtime rounds
}
Value Abs(const Value& v)
{
    switch (v.type()) {
    case ValueType::Integer:
        if (v.rawInt() == std::numeric_limits<std::int64_t>::min())
            throw EScriptRuntime(QStringLiteral("Integer overflow"), "EIntOverflow");
        return Value(v.rawInt() < 0 ? -v.rawInt() : v.rawInt());
    case ValueType::Currency: {
        const std::int64_t raw = v.toCurrency().raw();
        if (raw == std::numeric_limits<std::int64_t>::min())
            throw EScriptRuntime(QStringLiteral("Currency overflow"), "EOverflow");
        return Value(core::Money::fromRaw(raw < 0 ? -raw : raw));
    }
    default: return Value(std::fabs(v.toDouble()));
    }
}
Value Sqr(const Value& v)
{
    if (v.isInt())
        return Value(static_cast<std::int64_t>(static_cast<std::uint64_t>(v.rawInt()) * static_cast<std::uint64_t>(v.rawInt())));
    double d = v.toDouble();
    return Value(d * d);
}
double Sqrt(double v)
{
    if (v < 0)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return std::sqrt(v);
}
double Frac(double v) { return v - std::trunc(v); }
double Int(double v) { return std::trunc(v); }
bool Odd(std::int64_t v) { return (v & 1) != 0; }
double Pi() { return M_PI; }
double Exp(double v) { return std::exp(v); }
QString UpCase(const QString& s) { return s.toUpper(); }
QString StringOfChar(const QString& ch, std::int64_t count)
{
    if (ch.isEmpty() || count <= 0)
        return {};
    RequireScriptMemory(count * 2);
    return QString(static_cast<qsizetype>(count), ch[0]);
}

// ---- conversions every script uses ----
QString IntToStr(std::int64_t v) { return QString::number(v); }
std::int64_t StrToInt(const QString& s)
{
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok)
        throw EScriptRuntime(QStringLiteral("'%1' is not a valid integer value").arg(s), "EConvertError");
    return v;
}
std::int64_t StrToIntDef(const QString& s, std::int64_t def)
{
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    return ok ? v : def;
}
QString FloatToStr(double v) { return core::FloatToStr(v); }
double StrToFloat(const QString& s)
{
    double d = 0;
    if (!ParseNumber(s, d))
        throw EScriptRuntime(QStringLiteral("'%1' is not a valid floating point value").arg(s), "EConvertError");
    return d;
}
QString CurrToStr(core::Money m) { return core::FloatToStr(m.toExtended()); }
QString FormatFloat(const QString& mask, double v) { return core::FormatFloat(mask, v); }
QString FormatValues(const QString& fmt, const Value& args) { return FormatScriptValues(fmt, args); }
QString Trim(const QString& s) { return s.trimmed(); }
QString UpperCase(const QString& s) { return s.toUpper(); }
QString LowerCase(const QString& s) { return s.toLower(); }

// ---- variants ----
QString VarToStr(const Value& v) { return v.isArray() ? QString() : v.toString(); }
bool VarIsEmpty(const Value& v) { return v.isEmpty(); }
// The variant type codes the runtime gives (an object reference is an integer to scripts).
std::int64_t VarType(const Value& v)
{
    switch (v.type()) {
    case ValueType::Empty: return 0;
    case ValueType::Null: return 1;
    case ValueType::Integer:
    case ValueType::Object: return v.rawInt() == static_cast<std::int32_t>(v.rawInt()) ? 3 : 20; // varInteger, varInt64
    case ValueType::Double: return 5;
    case ValueType::Currency: return 6;
    case ValueType::Date: return 7;
    case ValueType::Boolean: return 11;
    case ValueType::String:
    case ValueType::Routine: return 258;  // varUString: a routine reads as its name
    case ValueType::Array: return 0x200C; // varArray or varVariant
    }
    return 0;
}

// ---- messages, through the reporting seam ----
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrAll, mrNoToAll, mrYesToAll };

QString dialogTitle(std::int64_t type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    default: return QString();
    }
}

void ShowMessage(const QString& msg) { core::reportInformation(QString(), msg); }

// A question with Yes and No (or OK and Cancel) is asked; anything else is shown. Reporters that
// cannot ask answer Yes (or OK).
std::int64_t MessageDlg(const QString& msg, std::int64_t type, std::int64_t buttons, std::int64_t /*helpContext*/)
{
    const core::TMsgDlgButtons set = [&] {
        core::TMsgDlgButtons b;
        for (int i = 0; i <= static_cast<int>(core::TMsgDlgBtn::mbClose); ++i)
            if (buttons & (std::int64_t(1) << i))
                b.Include(static_cast<core::TMsgDlgBtn>(i));
        return b;
    }();
    const QString title = dialogTitle(type);
    if (set.Contains(core::TMsgDlgBtn::mbYes) && set.Contains(core::TMsgDlgBtn::mbNo))
        return core::confirm(title, msg, true) ? mrYes : mrNo;
    if (set.Contains(core::TMsgDlgBtn::mbOK) && set.Contains(core::TMsgDlgBtn::mbCancel))
        return core::confirm(title, msg, true) ? mrOk : mrCancel;
    if (type == mtError)
        core::reportError(title, msg);
    else if (type == mtWarning)
        core::reportWarning(title, msg);
    else
        core::reportInformation(title, msg);
    return mrOk;
}

void constant(TatClass& lib, const char* name, std::int64_t v) { lib.AddConstant(QLatin1String(name), Value(v)); }

} // namespace

void TatSystemLibrary::Init()
{
    auto& s = Scripter();
    const QString lib = LibraryName();
    Function<&Copy>(s, lib, QStringLiteral("Copy"), QStringLiteral("S: string; Index: integer; Count: integer"));
    Function<&Pos>(s, lib, QStringLiteral("Pos"), QStringLiteral("SubStr: string; S: string"));
    Function<&Delete>(s, lib, QStringLiteral("Delete"), QStringLiteral("var S: string; Index: integer; Count: integer"));
    Function<&Insert>(s, lib, QStringLiteral("Insert"), QStringLiteral("Source: string; var S: string; Index: integer"));
    Function<&Trunc>(s, lib, QStringLiteral("Trunc"), QStringLiteral("X: double"));
    Function<&Round>(s, lib, QStringLiteral("Round"), QStringLiteral("X: double"));
    Function<&Abs>(s, lib, QStringLiteral("Abs"), QStringLiteral("X: variant"));
    Function<&Sqr>(s, lib, QStringLiteral("Sqr"), QStringLiteral("X: variant"));
    Function<&Sqrt>(s, lib, QStringLiteral("Sqrt"), QStringLiteral("X: double"));
    Function<&Frac>(s, lib, QStringLiteral("Frac"), QStringLiteral("X: double"));
    Function<&Int>(s, lib, QStringLiteral("Int"), QStringLiteral("X: double"));
    Function<&Odd>(s, lib, QStringLiteral("Odd"), QStringLiteral("X: integer"));
    Function<&Pi>(s, lib, QStringLiteral("Pi"));
    Function<&Exp>(s, lib, QStringLiteral("Exp"), QStringLiteral("X: double"));
    Function<&Ln>(s, lib, QStringLiteral("Ln"), QStringLiteral("X: double"));
    Function<&UpCase>(s, lib, QStringLiteral("UpCase"), QStringLiteral("C: char"));
    Function<&StringOfChar>(s, lib, QStringLiteral("StringOfChar"), QStringLiteral("Ch: char; Count: integer"));
    // The conversions every script uses, here so that engines without SysUtils (tax tables) have them.
    Function<&IntToStr>(s, lib, QStringLiteral("IntToStr"), QStringLiteral("Value: integer"));
    Function<&StrToInt>(s, lib, QStringLiteral("StrToInt"), QStringLiteral("S: string"));
    Function<&StrToIntDef>(s, lib, QStringLiteral("StrToIntDef"), QStringLiteral("S: string; Default: integer"));
    Function<&FloatToStr>(s, lib, QStringLiteral("FloatToStr"), QStringLiteral("Value: double"));
    Function<&StrToFloat>(s, lib, QStringLiteral("StrToFloat"), QStringLiteral("S: string"));
    Function<&CurrToStr>(s, lib, QStringLiteral("CurrToStr"), QStringLiteral("Value: currency"));
    Function<&FormatFloat>(s, lib, QStringLiteral("FormatFloat"), QStringLiteral("Format: string; Value: double"));
    Function<&FormatValues>(s, lib, QStringLiteral("Format"), QStringLiteral("Format: string; Args: array of const"));
    Function<&Trim>(s, lib, QStringLiteral("Trim"), QStringLiteral("S: string"));
    Function<&UpperCase>(s, lib, QStringLiteral("UpperCase"), QStringLiteral("S: string"));
    Function<&LowerCase>(s, lib, QStringLiteral("LowerCase"), QStringLiteral("S: string"));
    Function<&VarToStr>(s, lib, QStringLiteral("VarToStr"), QStringLiteral("V: variant"));
    Function<&VarIsEmpty>(s, lib, QStringLiteral("VarIsEmpty"), QStringLiteral("V: variant"));
    Function<&VarType>(s, lib, QStringLiteral("VarType"), QStringLiteral("V: variant"));
    Function<&ShowMessage>(s, lib, QStringLiteral("ShowMessage"), QStringLiteral("Msg: string"));
    Function<&MessageDlg>(s, lib, QStringLiteral("MessageDlg"),
                          QStringLiteral("Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: integer = 0"));

    TatClass& c = s.LibraryClass(lib);
    constant(c, "MaxInt", 2147483647);
    constant(c, "MaxLongInt", 2147483647);
    struct Named {
        const char* name;
        std::int64_t value;
    };
    static const Named constants[] = {
        {"varEmpty", 0},
        {"varNull", 1},
        {"varSmallint", 2},
        {"varInteger", 3},
        {"varSingle", 4},
        {"varDouble", 5},
        {"varCurrency", 6},
        {"varDate", 7},
        {"varOleStr", 8},
        {"varBoolean", 11},
        {"varVariant", 12},
        {"varByte", 17},
        {"varInt64", 20},
        {"varString", 256},
        {"varUString", 258},
        {"varArray", 0x2000},
        {"mtWarning", mtWarning},
        {"mtError", mtError},
        {"mtInformation", mtInformation},
        {"mtConfirmation", mtConfirmation},
        {"mtCustom", mtCustom},
        {"mbYes", 0},
        {"mbNo", 1},
        {"mbOK", 2},
        {"mbCancel", 3},
        {"mbAbort", 4},
        {"mbRetry", 5},
        {"mbIgnore", 6},
        {"mbAll", 7},
        {"mbNoToAll", 8},
        {"mbYesToAll", 9},
        {"mbHelp", 10},
        {"mbClose", 11},
        {"mbYesNo", 0x3},
        {"mbYesNoCancel", 0xB},
        {"mbOKCancel", 0xC},
        {"mbAbortRetryIgnore", 0x70},
        {"mrNone", mrNone},
        {"mrOk", mrOk},
        {"mrCancel", mrCancel},
        {"mrAbort", mrAbort},
        {"mrRetry", mrRetry},
        {"mrIgnore", mrIgnore},
        {"mrYes", mrYes},
        {"mrNo", mrNo},
        {"mrAll", mrAll},
        {"mrNoToAll", mrNoToAll},
        {"mrYesToAll", mrYesToAll},
    };
    for (const auto& k : constants)
        constant(c, k.name, k.value);
    registerScriptClasses(s);
}

} // namespace qarn::script
