// Text formatting for what the program shows: printf-like Format with the runtime's
// conversions (%s %d %u %x %e %f %g %n %m %p, widths, precisions, "%0:s" indexes, "*"), the
// FormatFloat masks (",0.00", "$,0;($,0)", "0%") and FormatDateTime patterns, all under one
// fixed US format setting. Rounding is half away from zero on the 18-digit decimal value.
// Stored values never go through here: see invariant_text.h.
#pragma once

#include "core/date_time.h"
#include "core/money.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace qarn::core {

struct FormatSettings {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    QString currencyString = QStringLiteral("$");
    int currencyDecimals = 2;
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("m/d/yyyy");
    QString longDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    QString shortTimeFormat = QStringLiteral("h:nn AMPM");
    QString longTimeFormat = QStringLiteral("h:nn:ss AMPM");
};

// The program's one display format setting.
const FormatSettings& ProgramFormatSettings();

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : value_(static_cast<long double>(v)) {}
    FormatArg(long double v) : value_(v) {}
    FormatArg(Money v) : value_(v) {}
    FormatArg(const QString& v) : value_(v) {}
    FormatArg(const char* v) : value_(QString::fromUtf8(v)) {}
    FormatArg(QChar v) : value_(QString(v)) {}
    FormatArg(bool) = delete; // the runtime has no boolean conversion

    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isFloat() const { return std::holds_alternative<long double>(value_) || std::holds_alternative<Money>(value_); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    std::int64_t integer() const { return std::get<std::int64_t>(value_); }
    long double floating() const;
    QString text() const;

private:
    std::variant<std::int64_t, long double, Money, QString> value_;
};

// The largest width, precision or argument index a format may give.
inline constexpr int MaxFormatWidth = 4096;

// Throws EConvertError on a malformed format, an argument that does not fit its conversion, or
// a width, precision or index over MaxFormatWidth.
QString Format(const QString& format, std::initializer_list<FormatArg> args);
QString Format(const QString& format, const std::vector<FormatArg>& args);

QString FormatFloat(const QString& mask, long double value);
QString FormatCurr(const QString& mask, Money value);
QString FormatDateTime(const QString& pattern, DateTime value);
QString DateToStr(DateTime value);
QString FloatToStr(long double value);
// ffFixed/ffNumber/ffCurrency with a digit count.
QString FloatToStrFixed(long double value, int decimals);
QString FloatToStrNumber(long double value, int decimals);
QString CurrToStrCurrency(Money value, int decimals = -1);

} // namespace qarn::core
