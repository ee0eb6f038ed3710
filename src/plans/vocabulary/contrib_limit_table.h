// Year-by-year legal contribution and compensation limits (whole dollars) for 2008 to 2026.
#pragma once

namespace qarn::plans {

struct TContribLimitYear {
    int year;
    int deferral402g; // elective deferral limit
    int annualAdditions415c;
    int catchup414v;      // age 50 and over
    int catchupAge60to63; // 0 before 2025
    int ira219b;
    int iraCatchup;
    int simple408p;
    int simpleCatchup;
    int simpleAge60to63; // 0 before 2025
    int compensation401a17;
    int hce414q; // 0 before 2010 (not kept)
};

inline constexpr int kFirstLimitYear = 2008;
inline constexpr int kLastLimitYear = 2026;

// The row of a year, clamped to the table's range.
const TContribLimitYear& ContribLimitsOfYear(int year);

} // namespace qarn::plans
