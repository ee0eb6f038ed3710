#include "core/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qarn::core {

DecimalDigits DecimalDigits::of(long double value)
{
    DecimalDigits d;
    if (value == 0.0L || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    // buffer: "d.ddddddddddddddddde+XX"; read in place, as every number of a report comes here.
    const char* e = std::strchr(buffer, 'e');
    if (length <= 0 || !e || e < buffer + 2)
        return d;
    char mantissa[32];
    int n = 0;
    for (const char* c = buffer; c < e && n < static_cast<int>(sizeof mantissa); ++c)
        if (*c != '.')
            mantissa[n++] = *c;
    while (n > 0 && mantissa[n - 1] == '0')
        --n;
    d.exponent = std::atoi(e + 1) + 1;
    d.digits = QString::fromLatin1(mantissa, n);
    return d;
}

void DecimalDigits::roundToSignificant(int count)
{
    if (count < 0 || count >= digits.size())
        return;
    const bool up = digits[count] >= QLatin1Char('5');
    digits.truncate(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9')) {
            digits.chop(1);
            --i;
        }
        if (i < 0) {
            digits = QStringLiteral("1");
            ++exponent;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
        }
    }
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
}

void DecimalDigits::roundToDecimals(int decimals)
{
    const int keep = exponent + decimals;
    if (keep < 0) {
        digits.clear();
        exponent = 0;
        return;
    }
    if (keep == 0) {
        const bool up = !digits.isEmpty() && digits[0] >= QLatin1Char('5');
        digits = up ? QStringLiteral("1") : QString();
        exponent = up ? exponent + 1 : 0;
        return;
    }
    roundToSignificant(keep);
    if (digits.isEmpty())
        exponent = 0;
}

QString DecimalDigits::integerPart() const
{
    if (exponent <= 0 || digits.isEmpty())
        return QStringLiteral("0");
    QString out = digits.left(exponent);
    while (out.size() < exponent)
        out += QLatin1Char('0');
    return out;
}

QString DecimalDigits::fractionPart(int decimals) const
{
    QString out;
    for (int i = 0; i < decimals; ++i) {
        const int index = exponent + i;
        out += (index >= 0 && index < digits.size()) ? digits[index] : QLatin1Char('0');
    }
    return out;
}

} // namespace qarn::core
