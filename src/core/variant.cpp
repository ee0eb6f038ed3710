#include "core/variant.h"

#include "core/errors.h"
#include "core/invariant_text.h"

#include <cmath>

namespace qarn::core {

namespace {
[[noreturn]] void nullConversion() { throw EConvertError(QStringLiteral("Could not convert variant of type (Null)")); }
} // namespace

bool Variant::isNumeric() const
{
    switch (type()) {
    case VariantType::Integer:
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::Date:
    case VariantType::Boolean: return true;
    default: return false;
    }
}

bool Variant::toBool() const
{
    switch (type()) {
    case VariantType::Empty: return false;
    case VariantType::Null: nullConversion();
    case VariantType::Boolean: return std::get<bool>(value_);
    case VariantType::String: {
        const QString s = std::get<QString>(value_).trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        return toDouble() != 0.0;
    }
    default: return toDouble() != 0.0;
    }
}

std::int64_t Variant::toInt64() const
{
    switch (type()) {
    case VariantType::Empty: return 0;
    case VariantType::Null: nullConversion();
    case VariantType::Boolean: return std::get<bool>(value_) ? -1 : 0;
    case VariantType::Integer: return std::get<std::int64_t>(value_);
    default: return static_cast<std::int64_t>(std::nearbyint(toDouble()));
    }
}

double Variant::toDouble() const
{
    switch (type()) {
    case VariantType::Empty: return 0.0;
    case VariantType::Null: nullConversion();
    case VariantType::Boolean: return std::get<bool>(value_) ? -1.0 : 0.0;
    case VariantType::Integer: return static_cast<double>(std::get<std::int64_t>(value_));
    case VariantType::Double: return std::get<double>(value_);
    case VariantType::Currency: return std::get<Money>(value_).toDouble();
    case VariantType::Date: return std::get<DateTime>(value_).serial();
    case VariantType::String: return StrToFloatInvariant(std::get<QString>(value_));
    }
    return 0.0;
}

Money Variant::toMoney() const
{
    switch (type()) {
    case VariantType::Currency: return std::get<Money>(value_);
    case VariantType::Integer: return Money::fromUnits(std::get<std::int64_t>(value_));
    case VariantType::String: return Money::fromInvariantString(std::get<QString>(value_));
    default: return Money::fromDouble(toDouble());
    }
}

DateTime Variant::toDateTime() const
{
    if (type() == VariantType::String)
        return DateFromInvariantString(std::get<QString>(value_));
    return DateTime(toDouble());
}

QString Variant::toString() const
{
    switch (type()) {
    case VariantType::Empty:
    case VariantType::Null: return QString();
    case VariantType::Boolean: return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
    case VariantType::Integer: return QString::number(std::get<std::int64_t>(value_));
    case VariantType::Double: return FloatToStrInvariant(std::get<double>(value_));
    case VariantType::Currency: return std::get<Money>(value_).toInvariantString();
    case VariantType::Date: return DateToInvariantString(std::get<DateTime>(value_));
    case VariantType::String: return std::get<QString>(value_);
    }
    return QString();
}

bool Variant::operator==(const Variant& other) const
{
    if (type() == other.type())
        return value_ == other.value_;
    if (isNull() || other.isNull())
        return false;
    if (isNumeric() && other.isNumeric())
        return toDouble() == other.toDouble();
    return toString() == other.toString();
}

} // namespace qarn::core
