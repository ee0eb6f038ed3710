// Dates as day serials counted from 30 December 1899 (day 0) with the time of day as the
// fraction, and the calendar primitives the rest of the program builds on.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

class QDate;
class QDateTime;

namespace qarn::core {

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(double serial) : serial_(serial) {}

    constexpr double serial() const { return serial_; }
    // The whole-day part (towards zero, as stored integer day numbers are).
    constexpr std::int32_t dayNumber() const { return static_cast<std::int32_t>(serial_); }
    constexpr DateTime datePart() const { return DateTime(static_cast<double>(dayNumber())); }
    constexpr bool isZero() const { return serial_ == 0.0; }

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(double days) const { return DateTime(serial_ + days); }
    constexpr DateTime operator-(double days) const { return DateTime(serial_ - days); }
    constexpr double operator-(DateTime other) const { return serial_ - other.serial_; }
    DateTime& operator+=(double days)
    {
        serial_ += days;
        return *this;
    }
    DateTime& operator-=(double days)
    {
        serial_ -= days;
        return *this;
    }

    QDate toQDate() const;
    QDateTime toQDateTime() const;
    static DateTime fromQDate(const QDate& date);
    static DateTime fromQDateTime(const QDateTime& dateTime);

private:
    double serial_ = 0.0;
};

struct YearMonthDay {
    int year = 1899;
    int month = 12;
    int day = 30;
    auto operator<=>(const YearMonthDay&) const = default;
};

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int DaysInAYear(int year);
DateTime EncodeDate(int year, int month, int day);
// Like EncodeDate but reports an impossible date instead of throwing.
bool TryEncodeDate(int year, int month, int day, DateTime& result);
DateTime EncodeTime(int hour, int minute, int second, int msec = 0);
YearMonthDay DecodeDate(DateTime date);
void DecodeTime(DateTime date, int& hour, int& minute, int& second, int& msec);
int YearOf(DateTime date);
int MonthOf(DateTime date);
int DayOf(DateTime date);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(DateTime date);
// 1 for 1 January.
int DayOfTheYear(DateTime date);
// Moves by whole calendar months; a day past the target month's end becomes its last day.
DateTime IncMonth(DateTime date, int months = 1);
DateTime IncYear(DateTime date, int years = 1);

// Stored form: "yyyy-mm-dd" for whole days, "yyyy-mm-ddThh:nn:ss.zzz" otherwise.
QString DateToInvariantString(DateTime date);
// Reads the stored form and, tolerantly, "m/d/yyyy" and a plain day serial; throws EConvertError.
DateTime DateFromInvariantString(const QString& text);

} // namespace qarn::core
