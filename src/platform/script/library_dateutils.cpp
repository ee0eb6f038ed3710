// The DateUtils library: calendar arithmetic on date values. IncYear and MonthOf are the
// ScriptedFunctions library's, which every kind of engine has.
#include "core/date_time.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/platform_routines.h"
#include "platform/script/script_binding.h"

#include <cmath>
#include <limits>

namespace qarn::script {

using namespace routines;
using bind::Function;
using core::DateTime;

namespace {

std::int64_t YearOf(DateTime d) { return core::YearOf(d); }
std::int64_t DayOf(DateTime d) { return core::DayOf(d); }
DateTime IncDay(DateTime d, std::int64_t n) { return DateTime(d.serial() + static_cast<double>(n)); }
DateTime IncWeek(DateTime d, std::int64_t n) { return DateTime(d.serial() + 7.0 * static_cast<double>(n)); }
std::int64_t DaysBetween(DateTime a, DateTime b) { return static_cast<std::int64_t>(std::trunc(std::fabs(a.serial() - b.serial()))); }
std::int64_t DaysInAMonth(std::int64_t y, std::int64_t m) { return core::DaysInAMonth(static_cast<int>(y), static_cast<int>(m)); }
std::int64_t DaysInMonth(DateTime d)
{
    auto ymd = core::DecodeDate(d);
    return core::DaysInAMonth(ymd.year, ymd.month);
}
DateTime StartOfTheMonth(DateTime d)
{
    auto ymd = core::DecodeDate(d);
    return core::EncodeDate(ymd.year, ymd.month, 1);
}
DateTime EndOfTheMonth(DateTime d)
{
    auto ymd = core::DecodeDate(d);
    return core::EncodeDate(ymd.year, ymd.month, core::DaysInAMonth(ymd.year, ymd.month));
}
DateTime StartOfTheYear(DateTime d) { return core::EncodeDate(core::YearOf(d), 1, 1); }
DateTime EndOfTheYear(DateTime d) { return core::EncodeDate(core::YearOf(d), 12, 31); }
DateTime DateOf(DateTime d) { return d.datePart(); }
std::int64_t DayOfTheYear(DateTime d) { return core::DayOfTheYear(d); }
std::int64_t CompareDate(DateTime a, DateTime b)
{
    int x = a.dayNumber(), y = b.dayNumber();
    return x < y ? -1 : x > y ? 1 : 0;
}
std::int64_t MonthsBetween(DateTime a, DateTime b)
{
    // Whole months, as the runtime approximates them (average month length).
    return static_cast<std::int64_t>(std::trunc(std::fabs(a.serial() - b.serial()) / 30.4375));
}
std::int64_t YearsBetween(DateTime a, DateTime b)
{
    return static_cast<std::int64_t>(std::trunc(std::fabs(a.serial() - b.serial()) / 365.25));
}
DateTime EncodeDateTime(std::int64_t y, std::int64_t mo, std::int64_t d, std::int64_t h, std::int64_t mi, std::int64_t s, std::int64_t ms)
{
    DateTime day;
    if (y < 1 || y > 9999 || !core::TryEncodeDate(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), day) || h < 0 || h > 23 ||
        mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        throw EScriptRuntime(QStringLiteral("Invalid argument to date encode"), "EConvertError");
    return DateTime(day.serial() +
                    core::EncodeTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(ms)).serial());
}

std::int64_t DaysInAYear(std::int64_t y) { return core::DaysInAYear(static_cast<int>(y)); }

} // namespace

void TatDateUtilsLibrary::Init()
{
    auto& s = Scripter();
    const QString lib = LibraryName();
    Function<&YearOf>(s, lib, QStringLiteral("YearOf"), QStringLiteral("AValue: TDateTime"));
    Function<&DayOf>(s, lib, QStringLiteral("DayOf"), QStringLiteral("AValue: TDateTime"));
    Function<&IncDay>(s, lib, QStringLiteral("IncDay"), QStringLiteral("AValue: TDateTime; ANumberOfDays: integer = 1"));
    Function<&IncWeek>(s, lib, QStringLiteral("IncWeek"), QStringLiteral("AValue: TDateTime; ANumberOfWeeks: integer = 1"));
    Function<&DaysBetween>(s, lib, QStringLiteral("DaysBetween"), QStringLiteral("ANow: TDateTime; AThen: TDateTime"));
    Function<&MonthsBetween>(s, lib, QStringLiteral("MonthsBetween"), QStringLiteral("ANow: TDateTime; AThen: TDateTime"));
    Function<&YearsBetween>(s, lib, QStringLiteral("YearsBetween"), QStringLiteral("ANow: TDateTime; AThen: TDateTime"));
    Function<&DaysInAMonth>(s, lib, QStringLiteral("DaysInAMonth"), QStringLiteral("AYear: word; AMonth: word"));
    Function<&DaysInAYear>(s, lib, QStringLiteral("DaysInAYear"), QStringLiteral("AYear: word"));
    Function<&DaysInMonth>(s, lib, QStringLiteral("DaysInMonth"), QStringLiteral("AValue: TDateTime"));
    Function<&StartOfTheMonth>(s, lib, QStringLiteral("StartOfTheMonth"), QStringLiteral("AValue: TDateTime"));
    Function<&EndOfTheMonth>(s, lib, QStringLiteral("EndOfTheMonth"), QStringLiteral("AValue: TDateTime"));
    Function<&StartOfTheYear>(s, lib, QStringLiteral("StartOfTheYear"), QStringLiteral("AValue: TDateTime"));
    Function<&EndOfTheYear>(s, lib, QStringLiteral("EndOfTheYear"), QStringLiteral("AValue: TDateTime"));
    Function<&DateOf>(s, lib, QStringLiteral("DateOf"), QStringLiteral("AValue: TDateTime"));
    Function<&DayOfTheYear>(s, lib, QStringLiteral("DayOfTheYear"), QStringLiteral("AValue: TDateTime"));
    Function<&CompareDate>(s, lib, QStringLiteral("CompareDate"), QStringLiteral("A: TDateTime; B: TDateTime"));
    Function<&EncodeDateTime>(
        s, lib, QStringLiteral("EncodeDateTime"),
        QStringLiteral("AYear: word; AMonth: word; ADay: word; AHour: word; AMinute: word; ASecond: word; AMilliSecond: word"));
}

} // namespace qarn::script
