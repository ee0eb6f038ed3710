#include "core/date_time.h"

#include "core/errors.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qarn::core {

namespace {

constexpr std::int64_t kSerialOfUnixEpoch = 25569; // 1 January 1970

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

YearMonthDay civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DaysInAYear(int year) { return IsLeapYear(year) ? 366 : 365; }

bool TryEncodeDate(int year, int month, int day, DateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = DateTime(
        static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kSerialOfUnixEpoch));
    return true;
}

DateTime EncodeDate(int year, int month, int day)
{
    DateTime result;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

DateTime EncodeTime(int hour, int minute, int second, int msec)
{
    return DateTime((((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0);
}

YearMonthDay DecodeDate(DateTime date)
{
    // A projection decodes the same few hundred month ends again and again.
    struct Entry {
        std::int32_t day = std::numeric_limits<std::int32_t>::min();
        YearMonthDay parts;
    };
    static thread_local std::array<Entry, 1024> cache;
    const std::int32_t day = date.dayNumber();
    Entry& e = cache[(static_cast<std::uint32_t>(day) * 2654435761u) >> 22];
    if (e.day != day || day == std::numeric_limits<std::int32_t>::min()) {
        e.parts = civilFromDays(static_cast<std::int64_t>(day) - kSerialOfUnixEpoch);
        e.day = day;
    }
    return e.parts;
}

void DecodeTime(DateTime date, int& hour, int& minute, int& second, int& msec)
{
    double frac = std::fabs(date.serial() - std::trunc(date.serial()));
    auto ms = static_cast<std::int64_t>(std::llround(frac * 86400000.0));
    if (ms >= 86400000)
        ms = 86399999;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int YearOf(DateTime date) { return DecodeDate(date).year; }
int MonthOf(DateTime date) { return DecodeDate(date).month; }
int DayOf(DateTime date) { return DecodeDate(date).day; }

int DayOfWeek(DateTime date)
{
    // Day 0 (30 Dec 1899) was a Saturday.
    const std::int64_t d = date.dayNumber();
    return static_cast<int>(((d % 7) + 7 + 6) % 7) + 1;
}

int DayOfTheYear(DateTime date)
{
    const YearMonthDay ymd = DecodeDate(date);
    return date.dayNumber() - EncodeDate(ymd.year, 1, 1).dayNumber() + 1;
}

DateTime IncMonth(DateTime date, int months)
{
    const YearMonthDay ymd = DecodeDate(date);
    const int total = ymd.year * 12 + (ymd.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = std::min(ymd.day, DaysInAMonth(year, month));
    const double time = date.serial() - std::trunc(date.serial());
    return DateTime(EncodeDate(year, month, day).serial() + time);
}

DateTime IncYear(DateTime date, int years) { return IncMonth(date, years * 12); }

QDate DateTime::toQDate() const
{
    const YearMonthDay ymd = DecodeDate(*this);
    return QDate(ymd.year, ymd.month, ymd.day);
}

QDateTime DateTime::toQDateTime() const
{
    int h, m, s, ms;
    DecodeTime(*this, h, m, s, ms);
    return QDateTime(toQDate(), QTime(h, m, s, ms));
}

DateTime DateTime::fromQDate(const QDate& date) { return EncodeDate(date.year(), date.month(), date.day()); }

DateTime DateTime::fromQDateTime(const QDateTime& dateTime)
{
    const QTime t = dateTime.time();
    return DateTime(fromQDate(dateTime.date()).serial() + EncodeTime(t.hour(), t.minute(), t.second(), t.msec()).serial());
}

QString DateToInvariantString(DateTime date)
{
    const YearMonthDay ymd = DecodeDate(date);
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(ymd.year, 4, 10, QLatin1Char('0'))
                       .arg(ymd.month, 2, 10, QLatin1Char('0'))
                       .arg(ymd.day, 2, 10, QLatin1Char('0'));
    if (date.serial() != std::trunc(date.serial())) {
        int h, m, s, ms;
        DecodeTime(date, h, m, s, ms);
        text += QStringLiteral("T%1:%2:%3.%4")
                    .arg(h, 2, 10, QLatin1Char('0'))
                    .arg(m, 2, 10, QLatin1Char('0'))
                    .arg(s, 2, 10, QLatin1Char('0'))
                    .arg(ms, 3, 10, QLatin1Char('0'));
    }
    return text;
}

DateTime DateFromInvariantString(const QString& text)
{
    const QString t = text.trimmed();
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (iso.isValid())
        return DateTime::fromQDateTime(iso);
    const QDate isoDate = QDate::fromString(t, Qt::ISODate);
    if (isoDate.isValid())
        return DateTime::fromQDate(isoDate);
    const QStringList us = t.split(QLatin1Char('/'));
    if (us.size() == 3) {
        bool okM, okD, okY;
        const int m = us[0].toInt(&okM), d = us[1].toInt(&okD), y = us[2].toInt(&okY);
        DateTime result;
        if (okM && okD && okY && TryEncodeDate(y, m, d, result))
            return result;
    }
    bool ok = false;
    const double serial = t.toDouble(&ok);
    if (ok)
        return DateTime(serial);
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
}

} // namespace qarn::core
