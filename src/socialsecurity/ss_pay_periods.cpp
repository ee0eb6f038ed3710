// Generic yearly pay schedules: month ends for the usual frequencies, evenly spread days otherwise.
#include "socialsecurity/ss_pay_periods.h"

#include <cmath>
#include <vector>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {

struct MonthDay {
    int month;
    int day; // 0: the month's last day
};

std::vector<MonthDay> Schedule(int perYear, bool leap)
{
    auto monthEnds = [](std::initializer_list<int> months) {
        std::vector<MonthDay> r;
        for (int m : months)
            r.push_back({m, 0});
        return r;
    };
    switch (perYear) {
    case 1: return monthEnds({12});
    case 2: return monthEnds({6, 12});
    case 3: return monthEnds({4, 8, 12});
    case 4: return monthEnds({3, 6, 9, 12});
    case 6: return monthEnds({2, 4, 6, 8, 10, 12});
    case 12: return monthEnds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    case 24: {
        std::vector<MonthDay> r;
        for (int m = 1; m <= 12; ++m) {
            r.push_back({m, 15});
            r.push_back({m, 0});
        }
        return r;
    }
    default: break;
    }
    std::vector<MonthDay> r;
    const int modelYear = leap ? 2000 : 1900;
    const double start = EncodeDate(modelYear, 1, 1).serial() - 1;
    const double step = DaysInAYear(modelYear) / static_cast<double>(perYear);
    double f = start;
    for (int i = 0; i < perYear; ++i) {
        f += step;
        const auto ymd = DecodeDate(DateTime(std::nearbyint(f)));
        r.push_back({ymd.month, ymd.day});
    }
    return r;
}

} // namespace

int CountPayDatesBetween(int aPerYear, DateTime aStart, DateTime aEnd)
{
    if (aPerYear <= 0 || aEnd <= aStart)
        return 0;
    const int startYear = YearOf(aStart);
    const int endYear = YearOf(aEnd);
    const bool leap = startYear + 1 == endYear && IsLeapYear(endYear);
    const auto schedule = Schedule(aPerYear, leap);
    int count = 0;
    for (int year = startYear; year <= endYear; ++year) {
        for (const auto& md : schedule) {
            const int last = DaysInAMonth(year, md.month);
            const int day = md.day == 0 || md.day > last ? last : md.day;
            const DateTime d = EncodeDate(year, md.month, day);
            if (d > aStart && d <= aEnd)
                ++count;
        }
    }
    return count;
}

} // namespace qarn::socialsecurity
