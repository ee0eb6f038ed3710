// The Math library: rounding, powers, logarithms, ranges and sums. Power and Ceil are the
// ScriptedFunctions library's, which every kind of engine has.
#include "core/date_time.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/platform_routines.h"
#include "platform/script/script_binding.h"

#include <cmath>
#include <limits>

namespace qarn::script {

using namespace routines;
using bind::Function;
using core::DateTime;

namespace {

double IntPower(double base, std::int64_t exponent) { return std::pow(base, static_cast<double>(exponent)); }
std::int64_t Floor(double v) { return Trunc(std::floor(v)); }
Value Max(const Value& a, const Value& b)
{
    return a.isInt() && b.isInt() ? (a.rawInt() >= b.rawInt() ? a : b) : Value(std::max(a.toDouble(), b.toDouble()));
}
Value Min(const Value& a, const Value& b)
{
    return a.isInt() && b.isInt() ? (a.rawInt() <= b.rawInt() ? a : b) : Value(std::min(a.toDouble(), b.toDouble()));
}
double Log10(double v)
{
    if (v <= 0)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return std::log10(v);
}
double Log2(double v)
{
    if (v <= 0)
        throw EScriptRuntime(QStringLiteral("Invalid floating point operation"), "EInvalidOp");
    return std::log2(v);
}
double LogN(double base, double v) { return Ln(v) / Ln(base); }
std::int64_t Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
// RoundTo(v, -2) rounds to hundredths, ties to even (banker's), as the runtime does.
double RoundTo(double v, std::int64_t digit)
{
    double f = std::pow(10.0, static_cast<double>(-digit));
    return std::nearbyint(v * f) / f;
}
// SimpleRoundTo rounds ties away from zero... upward in the runtime: floor(v * f + 0.5).
double SimpleRoundTo(double v, std::int64_t digit)
{
    double f = std::pow(10.0, static_cast<double>(-digit));
    return v < 0 ? -std::floor(-v * f + 0.5) / f : std::floor(v * f + 0.5) / f;
}
bool IsZero(double v) { return std::fabs(v) < 1e-12; }
bool SameValue(double a, double b) { return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * 1e-12; }
double ArcTan(double v) { return std::atan(v); }
double Sin(double v) { return std::sin(v); }
double Cos(double v) { return std::cos(v); }

Value InRangeSum(const Value& arr)
{
    double s = 0;
    if (arr.isArray())
        for (const auto& v : arr.rawArray().items)
            s += v.toDouble();
    return Value(s);
}
double MaxValue(const Value& arr)
{
    if (!arr.isArray() || arr.rawArray().items.empty())
        throw EScriptRuntime(QStringLiteral("MaxValue needs a non-empty array"));
    double m = arr.rawArray().items.front().toDouble();
    for (const auto& v : arr.rawArray().items)
        m = std::max(m, v.toDouble());
    return m;
}
double MinValue(const Value& arr)
{
    if (!arr.isArray() || arr.rawArray().items.empty())
        throw EScriptRuntime(QStringLiteral("MinValue needs a non-empty array"));
    double m = arr.rawArray().items.front().toDouble();
    for (const auto& v : arr.rawArray().items)
        m = std::min(m, v.toDouble());
    return m;
}

// InRange, EnsureRange and CompareValue on integers or floating values alike.
bool InRange(const Value& v, const Value& lo, const Value& hi)
{
    if (v.isInt() && lo.isInt() && hi.isInt())
        return v.rawInt() >= lo.rawInt() && v.rawInt() <= hi.rawInt();
    const double x = v.toDouble();
    return x >= lo.toDouble() && x <= hi.toDouble();
}
Value EnsureRange(const Value& v, const Value& lo, const Value& hi)
{
    if (v.isInt() && lo.isInt() && hi.isInt())
        return Value(std::clamp(v.rawInt(), lo.rawInt(), std::max(lo.rawInt(), hi.rawInt())));
    const double x = v.toDouble(), a = lo.toDouble(), b = hi.toDouble();
    return Value(x < a ? a : x > b ? b : x);
}
std::int64_t CompareValue(const Value& a, const Value& b)
{
    if (a.isInt() && b.isInt())
        return a.rawInt() < b.rawInt() ? -1 : a.rawInt() > b.rawInt() ? 1 : 0;
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

void TatMathLibrary::Init()
{
    auto& s = Scripter();
    const QString lib = LibraryName();
    Function<&IntPower>(s, lib, QStringLiteral("IntPower"), QStringLiteral("Base: double; Exponent: integer"));
    Function<&Floor>(s, lib, QStringLiteral("Floor"), QStringLiteral("X: double"));
    Function<&Max>(s, lib, QStringLiteral("Max"), QStringLiteral("A: variant; B: variant"));
    Function<&Min>(s, lib, QStringLiteral("Min"), QStringLiteral("A: variant; B: variant"));
    Function<&Log10>(s, lib, QStringLiteral("Log10"), QStringLiteral("X: double"));
    Function<&Log2>(s, lib, QStringLiteral("Log2"), QStringLiteral("X: double"));
    Function<&LogN>(s, lib, QStringLiteral("LogN"), QStringLiteral("Base: double; X: double"));
    Function<&Sign>(s, lib, QStringLiteral("Sign"), QStringLiteral("AValue: double"));
    Function<&RoundTo>(s, lib, QStringLiteral("RoundTo"), QStringLiteral("AValue: double; ADigit: integer"));
    Function<&SimpleRoundTo>(s, lib, QStringLiteral("SimpleRoundTo"), QStringLiteral("AValue: double; ADigit: integer = -2"));
    Function<&IsZero>(s, lib, QStringLiteral("IsZero"), QStringLiteral("A: double"));
    Function<&SameValue>(s, lib, QStringLiteral("SameValue"), QStringLiteral("A: double; B: double"));
    Function<&ArcTan>(s, lib, QStringLiteral("ArcTan"), QStringLiteral("X: double"));
    Function<&Sin>(s, lib, QStringLiteral("Sin"), QStringLiteral("X: double"));
    Function<&Cos>(s, lib, QStringLiteral("Cos"), QStringLiteral("X: double"));
    Function<&InRangeSum>(s, lib, QStringLiteral("Sum"), QStringLiteral("Data: array of double"));
    Function<&MaxValue>(s, lib, QStringLiteral("MaxValue"), QStringLiteral("Data: array of double"));
    Function<&MinValue>(s, lib, QStringLiteral("MinValue"), QStringLiteral("Data: array of double"));
    Function<&InRange>(s, lib, QStringLiteral("InRange"), QStringLiteral("AValue: variant; AMin: variant; AMax: variant"));
    Function<&EnsureRange>(s, lib, QStringLiteral("EnsureRange"), QStringLiteral("AValue: variant; AMin: variant; AMax: variant"));
    Function<&CompareValue>(s, lib, QStringLiteral("CompareValue"), QStringLiteral("A: variant; B: variant"));
    TatClass& c = s.LibraryClass(lib);
    c.AddConstant(QStringLiteral("LessThanValue"), Value(std::int64_t(-1)));
    c.AddConstant(QStringLiteral("EqualsValue"), Value(std::int64_t(0)));
    c.AddConstant(QStringLiteral("GreaterThanValue"), Value(std::int64_t(1)));
}

} // namespace qarn::script
