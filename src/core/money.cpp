#include "core/money.h"

#include "core/errors.h"

#include <cfenv>
#include <cmath>

namespace qarn::core {

namespace {

// Round to nearest, ties to even, whatever mode the caller left the FPU in. The mode is nearly
// always the default already; money rounds at almost every step of a projection, so the mode is
// switched only when it differs. On x86 the mode is read from the x87 control word (what
// fegetround reads) and frndint rounds (what rintl runs), without the two library calls.
inline long double roundHalfEven(long double v)
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned short cw;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    if ((cw & 0x0c00) == 0) {
        long double r;
        __asm__("frndint" : "=t"(r) : "0"(v));
        return r;
    }
#else
    if (std::fegetround() == FE_TONEAREST)
        return std::rintl(v);
#endif
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::rintl(v);
    std::fesetround(saved);
    return r;
}

[[noreturn]] __attribute__((noinline, cold)) void throwOutOfRange(long double count)
{
    throw EConvertError(QStringLiteral("%1 is out of the range of an amount").arg(static_cast<double>(count / Money::Scale), 0, 'g', 6));
}

// A count of ten-thousandths out of the 64-bit range (or not a number) has no amount: casting it
// would be undefined, so it is refused. The count is already a whole number, so storing it as an
// integer is exact in any rounding mode (the plain cast would switch the x87 mode to truncation
// and back).
inline std::int64_t toRaw(long double count)
{
    constexpr long double limit = 9223372036854775807.0L; // 2^63 - 1, exact in long double
    if (!(count >= -limit - 1 && count <= limit))
        throwOutOfRange(count);
#if defined(__x86_64__) || defined(__i386__)
    long long r;
    __asm__("fistpll %0" : "=m"(r) : "t"(count) : "st");
    return static_cast<std::int64_t>(r);
#else
    return static_cast<std::int64_t>(count);
#endif
}

} // namespace

Money Money::fromDouble(long double units) { return fromRaw(toRaw(roundHalfEven(units * Scale))); }

Money Money::operator*(long double factor) const { return fromRaw(toRaw(roundHalfEven(static_cast<long double>(raw_) * factor))); }

Money Money::operator/(long double divisor) const { return fromRaw(toRaw(roundHalfEven(static_cast<long double>(raw_) / divisor))); }

QString Money::toInvariantString() const
{
    const bool negative = raw_ < 0;
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-(raw_ + 1)) + 1 : static_cast<std::uint64_t>(raw_);
    QString frac = QString::number(magnitude % Scale).rightJustified(4, QLatin1Char('0'));
    while (frac.size() > 2 && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / Scale) + QLatin1Char('.') + frac;
}

Money Money::fromInvariantString(const QString& text)
{
    const QString t = text.trimmed();
    bool negative = false;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    bool roundUp = false;
    for (; i < t.size() && t[i].isDigit(); ++i) {
        whole = whole * 10 + t[i].digitValue();
        anyDigit = true;
        if (whole > INT64_MAX / Scale / 10)
            throw EConvertError(QStringLiteral("'%1' is not a valid amount").arg(text));
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; i < t.size() && t[i].isDigit(); ++i) {
            anyDigit = true;
            if (fracDigits < 4) {
                frac = frac * 10 + t[i].digitValue();
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundUp = t[i].digitValue() >= 5;
                ++fracDigits;
            }
        }
    }
    if (!anyDigit || i != t.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid amount").arg(text));
    for (int d = std::min(fracDigits, 4); d < 4; ++d)
        frac *= 10;
    std::int64_t raw = whole * Scale + frac + (roundUp ? 1 : 0);
    return fromRaw(negative ? -raw : raw);
}

double MoneyRound(double aValue) { return static_cast<double>(MoneyRoundExt(aValue)); }

long double MoneyRoundExt(long double value) { return roundHalfEven(value * 100.0L) * 0.01L; }

Money MoneyRoundCurrency(Money value) { return Money::fromDouble(MoneyRoundExt(value.toExtended())); }

Money SumCurrencyArray(std::span<const Money> values)
{
    Money sum;
    for (Money v : values)
        sum += v;
    return sum;
}

bool CurrencyDiffers(Money a, Money b) { return std::fabs(a.toExtended() - b.toExtended()) > 0.00999999999L; }

bool CurrencyEqual(Money a, Money b) { return !CurrencyDiffers(a, b); }

} // namespace qarn::core
