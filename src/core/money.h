// Fixed-point money: a signed 64-bit count of ten-thousandths of a unit. Sums and storage stay
// exact; conversions from floating values round to the nearest count, ties to even.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <span>

namespace qarn::core {

class Money {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t raw)
    {
        Money m;
        m.raw_ = raw;
        return m;
    }
    static Money fromDouble(long double units);
    static constexpr Money fromUnits(std::int64_t units) { return fromRaw(units * Scale); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }
    long double toExtended() const { return static_cast<long double>(raw_) / Scale; }
    // Invariant text with four decimals trimmed to at least two ("12.50", "-3.1416").
    QString toInvariantString() const;
    // Reads what toInvariantString writes, plus plain integers and any decimal count; throws
    // EConvertError on anything else.
    static Money fromInvariantString(const QString& text);

    constexpr auto operator<=>(const Money&) const = default;
    constexpr Money operator-() const { return fromRaw(-raw_); }
    constexpr Money operator+(Money o) const { return fromRaw(raw_ + o.raw_); }
    constexpr Money operator-(Money o) const { return fromRaw(raw_ - o.raw_); }
    Money& operator+=(Money o)
    {
        raw_ += o.raw_;
        return *this;
    }
    Money& operator-=(Money o)
    {
        raw_ -= o.raw_;
        return *this;
    }
    // Scaling by a rate rounds once, to the nearest count (ties to even), as the runtime's
    // currency multiplication does.
    Money operator*(long double factor) const;
    Money operator/(long double divisor) const;
    Money& operator*=(long double factor) { return *this = *this * factor; }
    Money& operator/=(long double divisor) { return *this = *this / divisor; }

private:
    std::int64_t raw_ = 0;
};

inline Money operator*(long double factor, Money m) { return m * factor; }

// Rounds to cents: value x 100 to the nearest integer, ties to the even integer, times 0.01.
double MoneyRound(double aValue);
long double MoneyRoundExt(long double value);
Money MoneyRoundCurrency(Money value);
Money SumCurrencyArray(std::span<const Money> values);

bool CurrencyDiffers(Money a, Money b);
bool CurrencyEqual(Money a, Money b);

} // namespace qarn::core
