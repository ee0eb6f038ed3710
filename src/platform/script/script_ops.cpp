// Slow paths of the operators: mixed types, money, dates, strings, Null.
#include "platform/script/script_ops.h"

#include "platform/script/script_errors.h"

#include <cmath>
#include <limits>

namespace qarn::script::detail {

namespace {

enum class Num { Int, Cur, Dbl, Date };

EScriptRuntime opError(const Value& a, const Value& b)
{
    return EScriptRuntime(QStringLiteral("Invalid variant operation (%1, %2)").arg(a.typeName(), b.typeName()), "EVariantError");
}

// Brings a value to a number class; strings are read as numbers.
Value numeric(const Value& v)
{
    switch (v.type()) {
    case ValueType::Empty: return Value(std::int64_t(0));
    case ValueType::Boolean: return Value(std::int64_t(v.rawInt()));
    case ValueType::String: {
        double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return Value(static_cast<std::int64_t>(d));
        return Value(d);
    }
    default: return v;
    }
}

Num classOf(const Value& v)
{
    switch (v.type()) {
    case ValueType::Integer: return Num::Int;
    case ValueType::Currency: return Num::Cur;
    case ValueType::Date: return Num::Date;
    default: return Num::Dbl;
    }
}

bool isNumberLike(const Value& v) { return v.isNumber() || v.type() == ValueType::Empty || v.type() == ValueType::Boolean; }

Value arith(BinOp op, const Value& a0, const Value& b0)
{
    if (a0.isNull() || b0.isNull())
        return Value::null();
    if (a0.isString() && b0.isString() && op == BinOp::Add) {
        // Checked before the text is built: doubling a text a few dozen times must stop at the limit.
        RequireScriptMemory((static_cast<std::int64_t>(a0.rawString().size()) + b0.rawString().size()) * 2);
        return Value(a0.rawString() + b0.rawString());
    }
    if (op == BinOp::Add && ((a0.isString() && b0.isEmpty()) || (a0.isEmpty() && b0.isString())))
        return Value(a0.toString() + b0.toString());
    if (a0.isObject() || b0.isObject() || a0.isArray() || b0.isArray())
        throw opError(a0, b0);
    Value a = numeric(a0), b = numeric(b0);
    Num ca = classOf(a), cb = classOf(b);
    if (a.type() == ValueType::Double || b.type() == ValueType::Double || op == BinOp::Div) {
        double x = a.toDouble(), y = b.toDouble();
        switch (op) {
        case BinOp::Add: return (ca == Num::Date) != (cb == Num::Date) ? Value(core::DateTime(x + y)) : Value(x + y);
        case BinOp::Sub: return ca == Num::Date && cb != Num::Date ? Value(core::DateTime(x - y)) : Value(x - y);
        case BinOp::Mul: return Value(x * y);
        case BinOp::Div:
            if (y == 0.0)
                throw EScriptRuntime(QStringLiteral("Division by zero"), "EZeroDivide");
            return Value(x / y);
        default: break;
        }
    }
    if (ca == Num::Date || cb == Num::Date) {
        double x = a.toDouble(), y = b.toDouble();
        switch (op) {
        case BinOp::Add: return Value(core::DateTime(x + y));
        case BinOp::Sub: return ca == Num::Date && cb == Num::Date ? Value(x - y) : Value(core::DateTime(x - y));
        case BinOp::Mul: return Value(x * y);
        default: break;
        }
    }
    if (ca == Num::Cur || cb == Num::Cur) {
        core::Money x = a.toCurrency(), y = b.toCurrency();
        switch (op) {
        case BinOp::Add: return Value(x + y);
        case BinOp::Sub: return Value(x - y);
        case BinOp::Mul:
            if (ca == Num::Int)
                return Value(y * static_cast<long double>(a.rawInt()));
            if (cb == Num::Int)
                return Value(x * static_cast<long double>(b.rawInt()));
            return Value(x * y.toExtended());
        default: break;
        }
    }
    // Integers wrap at 64 bits, as in the fast path.
    const std::uint64_t x = static_cast<std::uint64_t>(a.toInt()), y = static_cast<std::uint64_t>(b.toInt());
    switch (op) {
    case BinOp::Add: return Value(static_cast<std::int64_t>(x + y));
    case BinOp::Sub: return Value(static_cast<std::int64_t>(x - y));
    case BinOp::Mul: return Value(static_cast<std::int64_t>(x * y));
    default: break;
    }
    throw opError(a0, b0);
}

std::int64_t integral(const Value& a, const Value& b, const Value& v)
{
    if (v.type() == ValueType::Integer || v.type() == ValueType::Boolean || v.type() == ValueType::Empty)
        return v.rawInt();
    if (v.isNumber() || v.isString()) {
        double d = v.toDouble();
        if (d == std::trunc(d))
            return static_cast<std::int64_t>(d);
    }
    throw opError(a, b);
}

} // namespace

bool valuesEqual(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if ((a.isObject() || b.isObject())) {
        if ((a.isObject() || a.isInt()) && (b.isObject() || b.isInt()))
            return a.rawInt() == b.rawInt();
        if (a.isEmpty() || b.isEmpty())
            return (a.isEmpty() ? b : a).rawInt() == 0;
        return false;
    }
    return compareValues(a, b) == 0;
}

int compareValues(const Value& a, const Value& b)
{
    if (a.isString() && b.isString()) {
        int c = QString::compare(a.rawString(), b.rawString(), Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if ((a.isString() && b.isEmpty()) || (a.isEmpty() && b.isString())) {
        int c = QString::compare(a.toString(), b.toString());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (a.type() == ValueType::Boolean && b.type() == ValueType::Boolean)
        return a.rawInt() == b.rawInt() ? 0 : a.rawInt() < b.rawInt() ? -1 : 1;
    if (a.isNull() || b.isNull() || a.isArray() || b.isArray())
        throw opError(a, b);
    if ((a.isObject() || a.isInt()) && (b.isObject() || b.isInt()))
        return a.rawInt() == b.rawInt() ? 0 : a.rawInt() < b.rawInt() ? -1 : 1;
    if (a.isObject() || b.isObject())
        throw opError(a, b);
    if (a.type() == ValueType::Currency && b.type() == ValueType::Currency)
        return a.rawInt() == b.rawInt() ? 0 : a.rawInt() < b.rawInt() ? -1 : 1;
    Value x = numeric(a), y = numeric(b);
    if (!isNumberLike(x) || !isNumberLike(y))
        throw opError(a, b);
    if (x.isInt() && y.isInt())
        return x.rawInt() == y.rawInt() ? 0 : x.rawInt() < y.rawInt() ? -1 : 1;
    // Money against a floating value compares as doubles, so 0.1 equals the money amount 0.10.
    double p = x.toDouble(), q = y.toDouble();
    return p == q ? 0 : p < q ? -1 : 1;
}

Value binaryOpSlow(BinOp op, const Value& a, const Value& b)
{
    switch (op) {
    case BinOp::Add:
    case BinOp::Sub:
    case BinOp::Mul:
    case BinOp::Div: return arith(op, a, b);
    case BinOp::IntDiv:
    case BinOp::Mod: {
        if (a.isNull() || b.isNull())
            return Value::null();
        std::int64_t x = integral(a, b, a), y = integral(a, b, b);
        if (y == 0)
            throw EScriptRuntime(QStringLiteral("Division by zero"), "EDivByZero");
        // The smallest integer divided by -1 has no result; the processor traps on it.
        if (y == -1) {
            if (op == BinOp::Mod)
                return Value(std::int64_t(0));
            if (x == std::numeric_limits<std::int64_t>::min())
                throw EScriptRuntime(QStringLiteral("Integer overflow"), "EIntOverflow");
            return Value(-x);
        }
        return Value(op == BinOp::IntDiv ? x / y : x % y);
    }
    case BinOp::And:
    case BinOp::Or:
    case BinOp::Xor:
        if (a.type() == ValueType::Boolean && b.type() == ValueType::Boolean) {
            bool x = a.rawInt() != 0, y = b.rawInt() != 0;
            return Value(op == BinOp::And ? (x && y) : op == BinOp::Or ? (x || y) : (x != y));
        } else {
            std::int64_t x = integral(a, b, a), y = integral(a, b, b);
            return Value(op == BinOp::And ? (x & y) : op == BinOp::Or ? (x | y) : (x ^ y));
        }
    case BinOp::Shl:
    case BinOp::Shr: {
        std::int64_t x = integral(a, b, a), y = integral(a, b, b) & 63;
        return Value(op == BinOp::Shl ? static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << y)
                                      : static_cast<std::int64_t>(static_cast<std::uint64_t>(x) >> y));
    }
    case BinOp::Eq: return Value(valuesEqual(a, b));
    case BinOp::Ne: return Value(!valuesEqual(a, b));
    case BinOp::Lt:
    case BinOp::Gt:
    case BinOp::Le:
    case BinOp::Ge: {
        if (a.isNull() || b.isNull())
            return Value(false);
        int c = compareValues(a, b);
        return Value(op == BinOp::Lt ? c < 0 : op == BinOp::Gt ? c > 0 : op == BinOp::Le ? c <= 0 : c >= 0);
    }
    }
    throw opError(a, b);
}

Value negate(const Value& v)
{
    switch (v.type()) {
    case ValueType::Integer: return Value(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v.rawInt())));
    case ValueType::Double: return Value(-v.rawDouble());
    case ValueType::Currency: return Value(-v.toCurrency());
    case ValueType::Date: return Value(core::DateTime(-v.rawDouble()));
    case ValueType::Null: return v;
    default: return arith(BinOp::Sub, Value(std::int64_t(0)), v);
    }
}

Value logicalNot(const Value& v)
{
    if (v.type() == ValueType::Boolean)
        return Value(v.rawInt() == 0);
    if (v.isNull())
        return v;
    if (v.type() == ValueType::Integer)
        return Value(~v.rawInt());
    return Value(!v.toBool());
}

} // namespace qarn::script::detail
