// Number texts the reports and scripts show: trimmed values, percents and dollars, ordinal
// suffixes, byte sizes, durations and year spans in words.
#pragma once

#include <QString>

#include <cstdint>

namespace qarn::core {

QString TrimTrailingZeros(const QString& text);
// Fixed decimals without grouping, trailing zeros (and a bare point) removed.
QString TrimmedValue(double aValue, int aDecimals = 4);
QString TrimmedPercent(double aValue, int aDecimals = 4);
// The currency text with the first ".00" removed: whole amounts show no cents.
QString TrimmedDollar(double aValue);
bool HasNonNumericChars(const QString& text);
// 1st, 2nd, 3rd, 4th, 11th, 21st, 111th.
QString OrdinalText(int value);
QString FormatByteSize(std::int64_t size);
QString SecondsToTimeText(int seconds);
// "2 Years 3 Months", "1 Year", "5 Months", "".
QString MonthsToYearsText(int months);
// "5y 3m" or "5 Years, 3 Months"; tenths of months on request.
QString GetYearsDescription(double aYears, bool aShortYMFormat = true, bool aShowFracMonths = false, bool aShowZeroYears = true);

} // namespace qarn::core
