// The compensation limit and the Roth catch-up income threshold by year, with the growth rules for
// years after the published table, and the per-account salary limit.
#pragma once

#include "core/money.h"

namespace qarn::plans {

// Growth factors of the compensation limit over 10, 20 and 30 years (salary-cap projection).
inline constexpr double COMPENSATION_LIMIT_10_YEAR_FACTOR = 1.034627623972;
inline constexpr double COMPENSATION_LIMIT_20_YEAR_FACTOR = 1.073111430649;
inline constexpr double COMPENSATION_LIMIT_30_YEAR_FACTOR = 1.062120079517;

// The calendar year after today's (set when first asked).
int NextCalendarYear();

class TContribLimits {
public:
    // Average yearly growth in percent of the compensation limit from 2008 to 2026.
    static double AnnualCompensationCOLA() { return 2.5202611042; }
    static int AnnualCompensationYears() { return 18; }
    static int AnnualCompensationLastYear() { return 2026; }
    static core::Money AnnualCompensationLimit(int aYear);
    static core::Money AnnualIncomeLimitCatchupContrib(int aYear);
    // The year whose published threshold AnnualIncomeLimitCatchupContrib gives for aYear.
    static int IncomeLimitCatchupContribYear(int aYear);
    static constexpr int kLastCatchupIncomeLimitYear = 2026;
    // IRC 414(v)(7): whether catch-up contributions of aYear may be pre-tax for an employee whose
    // wages from the employer in the year before were aPriorYearWages: before 2026 (the IRS's
    // transition period, Notice 2023-62), or when those wages do not exceed aYear's threshold.
    static bool CatchupMayBePreTax(int aYear, core::Money aPriorYearWages);
};

class TAnnualSalaryLimit {
public:
    static core::Money GetSalaryLimitForYear(int aYear, double aCOLA);
};

// Trunc(amount x 0.002) x 500, in whole dollars.
core::Money RoundDownTo500(core::Money amount);
core::Money RoundDownToStep(core::Money amount, core::Money step);

} // namespace qarn::plans
