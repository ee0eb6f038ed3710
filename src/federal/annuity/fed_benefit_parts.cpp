#include "federal/annuity/fed_benefit_parts.h"

#include "engine/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qarn::federal {

using core::Money;
using engine::Cents;

Money FERSSupplement(double aSupplementYOS, Money aSS62)
{
    // The service is rounded to the nearest whole year, six months or more up (5 CFR 842.504(a)(1)).
    const double years = std::floor(std::max(aSupplementYOS, 0.0) + 0.5 + 1e-9);
    const double factor = std::min(years * 0.025, 1.0);
    return Cents(factor * aSS62.toExtended());
}

TCSRSOffsetResult CSRSOffset(Money aSSAge62, Money aOffsetSSAge62, double aOffsetYears)
{
    TCSRSOffsetResult r;
    r.Method1 = std::max(aSSAge62 - aOffsetSSAge62, Money());
    const double years = std::nearbyint(aOffsetYears);
    r.Method2 = std::max(Cents(years * aSSAge62.toExtended() / 40), Money());
    r.Offset = std::min(r.Method1, r.Method2);
    return r;
}

Money FERSSurvivorReduction(Money aAnnualAnnuity, bool aFullSurvivor)
{
    return Cents(aAnnualAnnuity.toExtended() * (aFullSurvivor ? 0.10L : 0.05L));
}

Money CSRSSurvivorReduction(Money aAnnualBase)
{
    const Money first = std::min(aAnnualBase, Money::fromUnits(3600));
    const Money rest = aAnnualBase - first;
    return Cents(first.toExtended() * 0.025L + rest.toExtended() * 0.10L);
}

double FERSCOLARate(double r)
{
    if (r >= 3)
        return (r - 1) / 100;
    if (r >= 2)
        return 0.02;
    return r / 100;
}

QString RetireCOLADescrip(bool aIsFERS)
{
    return aIsFERS ? QStringLiteral("If Consumer Price Index for Workers (CPI-W) is less than 2%, the COLA matches CPI-W, "
                                    "otherwise the COLA is 1% less than CPI-W but not less than 2%.")
                   : QStringLiteral("The COLA matches the Consumer Price for Workers (CPI-W) index.");
}

namespace {

// The share of the January COLA (effective 1 December of the year before) earned by the months the
// annuity was on the roll before that date, one twelfth a month (5 U.S.C. 8340(c), 8462(c)); the
// annuity commences the month after the retirement month.
double monthsOnRollShare(const TFedCOLAInput& in, int aYear)
{
    const int commencing = in.RetireYear * 12 + in.RetireMonth + 1;
    const int effective = (aYear - 1) * 12 + 12;
    return std::clamp(effective - commencing, 0, 12) / 12.0;
}

// OPM publishes the prorated increase to a tenth of a percent.
double roundedToTenthPercent(double aRate) { return std::round(aRate * 1000 + 1e-9) / 1000; }

} // namespace

Money FedApplyCOLA(const TFedCOLAInput& in, int aYear, int aMonth, Money aCurrent)
{
    if (aMonth != 1)
        return aCurrent;
    double rate = 0;
    if (in.PlanID == FERS_ID) {
        const bool regular = in.EmployeeType == TFedEmployeeType::fetRegular && in.Age62Year != 0;
        // Regular FERS annuitants get no COLA before 62.
        if (regular && aYear <= in.Age62Year)
            return aCurrent;
        double g = monthsOnRollShare(in, aYear);
        // Retired before 62: the first increase after 62 counts the months from the birthday on.
        const bool startedBefore62 = in.RetireYear * 12 + in.RetireMonth + 1 <= in.Age62Year * 12 + in.BirthMonth;
        if (regular && startedBefore62 && aYear == in.Age62Year + 1)
            g = std::min(g, (12 - in.BirthMonth) / 12.0);
        rate = g * FERSCOLARate(in.RetireCOLA);
    } else {
        rate = monthsOnRollShare(in, aYear) * in.RetireCOLA / 100;
    }
    return Cents(aCurrent.toExtended() * (1 + roundedToTenthPercent(rate)));
}

int FedSickLeaveHoursPerYear(int aPlanID, bool aIsPostalEmployee) { return aIsPostalEmployee && IsCSRSOrOffsetPlan(aPlanID) ? 2080 : 2087; }

namespace {
// Interest on deposits and redeposits, 1985-2025: the yearly variable rate the Treasury sets
// (5 U.S.C. 8334(e)(3)), as OPM and the Treasury announced them; later years take the adviser's rate.
constexpr std::array<double, 41> kDepositRates{13.0,  11.125, 9.0,   8.375, 9.125, 8.75,  8.625, 8.125, 7.125, 6.25,  7.0,
                                               6.875, 6.875,  6.75,  5.75,  5.875, 6.375, 5.5,   5.0,   3.875, 4.375, 4.125,
                                               4.875, 4.75,   3.875, 3.125, 2.75,  2.25,  1.625, 1.625, 2.0,   2.0,   1.875,
                                               2.125, 2.75,   2.25,  1.375, 1.375, 1.375, 3.75,  4.375};
constexpr int kFirstVariableRateYear = 1985;
constexpr std::array<double, 51> kPVFactors{378.1, 372.3, 366.4, 360.4, 354.4, 348.3, 342.2, 336.1, 329.9, 323.6, 317.3, 311.0, 304.5,
                                            298.0, 291.4, 284.7, 277.9, 270.8, 263.8, 256.6, 249.4, 242.2, 234.8, 227.4, 220.0, 212.5,
                                            205.1, 197.6, 190.2, 182.8, 175.4, 168.0, 160.7, 153.4, 146.2, 139.1, 132.1, 125.2, 118.4,
                                            111.8, 105.2, 98.9,  92.7,  86.8,  81.1,  75.6,  70.3,  65.4,  60.7,  56.3,  52.2};
} // namespace

double FedDepositInterestRate(int aYear, double aLaterRate, TFedInterestRule aRule)
{
    if (aYear < 1948)
        return 4.0;
    if (aYear < kFirstVariableRateYear || aRule == TFedInterestRule::Fixed3Percent)
        return 3.0;
    if (aYear < kFirstVariableRateYear + static_cast<int>(kDepositRates.size()))
        return kDepositRates[aYear - kFirstVariableRateYear];
    return aLaterRate;
}

Money FedDepositInterest(Money aInitial, core::DateTime aStart, core::DateTime aEnd, double aLaterRate, TFedInterestRule aRule)
{
    Money amount = aInitial;
    const int first = core::YearOf(aStart), last = core::YearOf(aEnd);
    for (int y = first; y <= last; ++y) {
        const double days = core::DaysInAYear(y);
        double f = 1;
        if (y == first)
            f = (core::EncodeDate(y + 1, 1, 1) - aStart) / days;
        else if (y == last)
            f = (aEnd - core::EncodeDate(y, 1, 1)) / days;
        amount = Cents(amount.toExtended() * (1 + f * FedDepositInterestRate(y, aLaterRate, aRule) / 100));
    }
    return amount - aInitial;
}

double CSRSPresentValueFactor(int aRetireAge)
{
    if (aRetireAge < 40 || aRetireAge > 90)
        return -1;
    return kPVFactors[aRetireAge - 40];
}

} // namespace qarn::federal
