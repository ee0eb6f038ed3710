#include "core/legal_age.h"

#include "core/date_helpers.h"

#include <algorithm>

namespace qarn::core {

namespace {
// The birthday of the year aYear; 29 February falls on 1 March in other years.
DateTime birthdayIn(const YearMonthDay& aBirth, int aYear)
{
    if (aBirth.month == 2 && aBirth.day == 29 && !IsLeapYear(aYear))
        return EncodeDate(aYear, 3, 1);
    return EncodeDate(aYear, aBirth.month, aBirth.day);
}
} // namespace

double AgeOnDate(DateTime aDOB, DateTime aDate)
{
    const DateTime dob = aDOB.datePart(), date = aDate.datePart();
    if (date < dob)
        return 0.0;
    const YearMonthDay birth = DecodeDate(dob);
    const int years = CompletedYearsBetween(dob, date);
    const DateTime last = birthdayIn(birth, birth.year + years), next = birthdayIn(birth, birth.year + years + 1);
    return years + static_cast<double>(date.dayNumber() - last.dayNumber()) / static_cast<double>(next.dayNumber() - last.dayNumber());
}

double SSAAgeOnDate(DateTime aDOB, DateTime aDate) { return AgeOnDate(aDOB, aDate + 1.0); }

DateTime DateAtAgeFiftyNineAndAHalf(DateTime aDOB)
{
    const YearMonthDay birth = DecodeDate(aDOB);
    const int months = birth.month - 1 + 6;
    const int year = birth.year + 59 + months / 12, month = months % 12 + 1;
    return EncodeDate(year, month, std::min(birth.day, DaysInMonthOf(EncodeDate(year, month, 1))));
}

} // namespace qarn::core
