// Date record, base person and payment dates of the Social Security model.
#include "socialsecurity/ss_calc_types.h"

#include "core/clock.h"
#include "core/date_helpers.h"

namespace qarn::socialsecurity {

using namespace qarn::core;

QString SSWEPYearsName(int index)
{
    if (index <= 0)
        return QStringLiteral("20 or less");
    if (index >= SSWEPYearsNameCount - 1)
        return QStringLiteral("30 or more");
    return QString::number(20 + index);
}

QString SSIncomeYearsName(int index)
{
    if (index >= SSIncomeYearsNameCount - 1)
        return QStringLiteral("35 or more");
    return QString::number(10 + (index < 0 ? 0 : index));
}

TDateRec TDateRec::FromDate(DateTime date)
{
    const auto ymd = DecodeDate(date);
    return TDateRec{static_cast<std::uint16_t>(ymd.year), static_cast<std::uint16_t>(ymd.month), static_cast<std::uint16_t>(ymd.day)};
}

TDateRec TDateRec::FromText(const QString& text) { return FromDate(DateFromInvariantString(text)); }

DateTime TDateRec::ToDate() const { return EncodeDate(year, month, day); }

TDateRec TDateRec::AddDay(int days) const { return FromDate(ToDate() + days); }

TDateRec TDateRec::AddMonth(int months) const { return FromDate(core::IncMonth(ToDate(), months)); }

TDateRec TDateRec::AddYear(int years) const { return AddMonth(12 * years); }

DateTime MinDateOfBirth() { return EncodeDate(1920, 1, 1); }

DateTime MaxDateOfBirth() { return EncodeDate(2009, 1, 1); }

int SSBirthYearOf(DateTime aDOB)
{
    const auto ymd = DecodeDate(aDOB);
    return ymd.month == 1 && ymd.day == 1 ? ymd.year - 1 : ymd.year;
}

void TSSBasePerson::SetDOB(DateTime aDOB)
{
    dob_ = aDOB;
    dobValid_ = aDOB >= MinDateOfBirth() && aDOB <= MaxDateOfBirth();
    if (dobValid_) {
        const auto ymd = DecodeDate(aDOB);
        birthYear_ = static_cast<std::uint16_t>(ymd.year);
        birthMonth_ = static_cast<std::uint16_t>(ymd.month);
        birthDay_ = static_cast<std::uint16_t>(ymd.day);
        ssBirthYear_ = static_cast<std::uint16_t>(SSBirthYearOf(aDOB));
        currAge_ = CalculateAge(Clock::today(), aDOB);
    } else {
        birthYear_ = birthMonth_ = birthDay_ = ssBirthYear_ = 0;
        currAge_ = 0;
    }
}

TSSPaymentDayOfMonth GetPaymentDayOfMonth(int aDay)
{
    if (aDay <= 10)
        return TSSPaymentDayOfMonth::ssdom2ndWed;
    if (aDay <= 20)
        return TSSPaymentDayOfMonth::ssdom3rdWed;
    return TSSPaymentDayOfMonth::ssdom4thWed;
}

DateTime GetPaymentDate(TSSPaymentDayOfMonth aWeek, DateTime aFirstOfMonth)
{
    // Days from the first of the month to its second Wednesday, by the first's weekday (Sunday first).
    static constexpr int SecondWednesdayOffset[7] = {10, 9, 8, 7, 13, 12, 11};
    DateTime result = aFirstOfMonth + SecondWednesdayOffset[DayOfWeek(aFirstOfMonth) - 1];
    if (aWeek == TSSPaymentDayOfMonth::ssdom3rdWed)
        result += 7;
    else if (aWeek == TSSPaymentDayOfMonth::ssdom4thWed)
        result += 14;
    return result;
}

} // namespace qarn::socialsecurity
