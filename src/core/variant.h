// A dynamically typed value as the scripts, datasets and settings exchange them. Null (a
// database NULL) is distinct from Empty (never assigned).
#pragma once

#include "core/date_time.h"
#include "core/money.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace qarn::core {

enum class VariantType { Empty, Null, Boolean, Integer, Double, Currency, Date, String };

class Variant {
public:
    struct NullTag {};
    static constexpr NullTag Null{};

    Variant() = default;
    Variant(NullTag) : value_(NullValue{}) {}
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(std::int64_t v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(Money v) : value_(v) {}
    Variant(DateTime v) : value_(v) {}
    Variant(const QString& v) : value_(v) {}
    Variant(const char* v) : value_(QString::fromUtf8(v)) {}

    VariantType type() const { return static_cast<VariantType>(value_.index()); }
    bool isEmpty() const { return type() == VariantType::Empty; }
    bool isNull() const { return type() == VariantType::Null; }
    bool isNumeric() const;

    // Conversions follow the runtime's rules: Empty converts to 0/""/false; Null raises
    // EConvertError except in toString (empty text); texts are read invariantly.
    bool toBool() const;
    std::int64_t toInt64() const;
    int toInt() const { return static_cast<int>(toInt64()); }
    double toDouble() const;
    Money toMoney() const;
    DateTime toDateTime() const;
    QString toString() const;

    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    struct EmptyValue {
        bool operator==(const EmptyValue&) const = default;
    };
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    std::variant<EmptyValue, NullValue, bool, std::int64_t, double, Money, DateTime, QString> value_;
};

} // namespace qarn::core
