// Operators of the script language on tagged values: integers stay integers, money stays money
// when mixed only with integers, anything with a floating value becomes floating.
#pragma once

#include "platform/script/script_value.h"

namespace qarn::script::detail {

enum class BinOp { Add, Sub, Mul, Div, IntDiv, Mod, And, Or, Xor, Shl, Shr, Eq, Ne, Lt, Gt, Le, Ge };

Value binaryOpSlow(BinOp op, const Value& a, const Value& b);
Value negate(const Value& v);
Value logicalNot(const Value& v);
bool valuesEqual(const Value& a, const Value& b);
// -1, 0, 1; throws when the values cannot be compared.
int compareValues(const Value& a, const Value& b);

[[gnu::always_inline]] inline Value binaryOp(BinOp op, const Value& a, const Value& b)
{
    if (a.type() == ValueType::Integer && b.type() == ValueType::Integer) {
        std::int64_t x = a.rawInt(), y = b.rawInt();
        switch (op) {
        case BinOp::Add: return Value(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y)));
        case BinOp::Sub: return Value(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y)));
        case BinOp::Mul: return Value(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y)));
        case BinOp::Eq: return Value(x == y);
        case BinOp::Ne: return Value(x != y);
        case BinOp::Lt: return Value(x < y);
        case BinOp::Gt: return Value(x > y);
        case BinOp::Le: return Value(x <= y);
        case BinOp::Ge: return Value(x >= y);
        // 32-bit division where the operands allow it: much cheaper than the 64-bit one.
        case BinOp::IntDiv:
            if (y != 0 && y != -1) {
                if (x == static_cast<std::int32_t>(x) && y == static_cast<std::int32_t>(y))
                    return Value(static_cast<std::int64_t>(static_cast<std::int32_t>(x) / static_cast<std::int32_t>(y)));
                return Value(x / y);
            }
            break;
        case BinOp::Mod:
            if (y != 0 && y != -1) {
                if (x == static_cast<std::int32_t>(x) && y == static_cast<std::int32_t>(y))
                    return Value(static_cast<std::int64_t>(static_cast<std::int32_t>(x) % static_cast<std::int32_t>(y)));
                return Value(x % y);
            }
            break;
        default: break;
        }
    } else if ((a.type() == ValueType::Double || a.type() == ValueType::Integer) &&
               (b.type() == ValueType::Double || b.type() == ValueType::Integer)) {
        // Floating, or an integer with a floating value (the integer is read as floating).
        const double x = a.type() == ValueType::Double ? a.rawDouble() : static_cast<double>(a.rawInt());
        const double y = b.type() == ValueType::Double ? b.rawDouble() : static_cast<double>(b.rawInt());
        switch (op) {
        case BinOp::Add: return Value(x + y);
        case BinOp::Sub: return Value(x - y);
        case BinOp::Mul: return Value(x * y);
        case BinOp::Lt: return Value(x < y);
        case BinOp::Gt: return Value(x > y);
        case BinOp::Le: return Value(x <= y);
        case BinOp::Ge: return Value(x >= y);
        default: break;
        }
    }
    return binaryOpSlow(op, a, b);
}

} // namespace qarn::script::detail
