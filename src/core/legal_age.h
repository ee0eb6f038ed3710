// Ages as the rules that turn on reaching an age count them. The tax law reaches an age on the
// birthday; Social Security reaches it the day before (20 CFR 404.2(c)(4)). The fraction runs by
// the days of the year of age, so the whole age changes on that day and on no other.
#pragma once

#include "core/date_time.h"

namespace qarn::core {

// The age on aDate, reached on each birthday (born on 29 February: on 1 March in other years); 0
// before birth.
double AgeOnDate(DateTime aDOB, DateTime aDate);
// The age on aDate as Social Security counts it: each age reached the day before the birthday.
double SSAAgeOnDate(DateTime aDOB, DateTime aDate);
// The day age 59 1/2 is reached: six calendar months after the 59th birthday, the month's last
// day when it has no such day (as the regulations count 70 1/2, Treas. Reg. 1.401(a)(9)-2 A-3).
DateTime DateAtAgeFiftyNineAndAHalf(DateTime aDOB);

} // namespace qarn::core
