// Benefit formula and claiming-date adjustments.
#include "socialsecurity/ss_pia_calc.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/ss_yearly_constants.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {
constexpr double BendPointGrowth = 1.03420101;

Money RoundDownToMultiple(Money aValue, std::int64_t aUnit)
{
    const std::int64_t raw = aValue.raw();
    const std::int64_t rest = raw % aUnit;
    return Money::fromRaw(raw - rest - (rest < 0 ? aUnit : 0));
}

// The birth date ages are counted from: an age is attained the day before the birthday, so one
// born on the 1st attains each age in the month before.
TDateRec AttainedFrom(TDateRec aDOB) { return aDOB.day == 1 ? aDOB.AddDay(-1) : aDOB; }

// The year of reaching 62, whose bend points and full retirement ages apply.
int EligibilityYearOf(TDateRec aSSDOB) { return aSSDOB.AddMonth(744).year; }

TDateRec AgeAttained(TDateRec aSSDOB, int aMonths) { return aSSDOB.AddYear(aMonths / 12).AddMonth(aMonths % 12); }
} // namespace

void TSSPIATiers::InitForYear(int aYear)
{
    const auto& last = SSYearConsts(SSConstsLastYear);
    BendPoint1 = last.BendPoint1.toDouble();
    BendPoint2 = last.BendPoint2.toDouble();
    if (aYear >= SSConstsFirstYear && aYear <= SSConstsLastYear) {
        const auto& row = SSYearConsts(aYear);
        if (!IsSSMissingValue(row.BendPoint1) && !IsSSMissingValue(row.BendPoint2)) {
            BendPoint1 = row.BendPoint1.toDouble();
            BendPoint2 = row.BendPoint2.toDouble();
        }
    } else if (aYear > SSConstsLastYear) {
        const double growth = std::pow(BendPointGrowth, aYear - SSConstsLastYear);
        BendPoint1 *= growth;
        BendPoint2 *= growth;
    }
}

void TSSPIATiers::CalcFromAIME(double aAIME)
{
    Tier1Value = Money::fromDouble(std::min(BendPoint1, aAIME) * 0.9L);
    Tier2Value = Money::fromDouble(std::min(BendPoint2 - BendPoint1, std::max(0.0, aAIME - BendPoint1)) * 0.32L);
    Tier3Value = Money::fromDouble(std::max(0.0, aAIME - BendPoint2) * 0.15L);
}

void TSSPIATiers::CalcFromPIA(Money aPIA)
{
    if (BendPoint1 == 0)
        InitForYear(SSConstsLastYear);
    const long double p = aPIA.toExtended();
    long double aime = p / 0.9L;
    if (aime > BendPoint1)
        aime = BendPoint1 + (p - 0.9L * BendPoint1) / 0.32L;
    if (aime > BendPoint2)
        aime = BendPoint2 + (p - 0.9L * BendPoint1 - 0.32L * (BendPoint2 - BendPoint1)) / 0.15L;
    CalcFromAIME(Money::fromDouble(aime).toDouble());
}

Money TSSPIATiers::GetWEPPIA(int aWEPYears, Money aPension) const
{
    const int excess = std::max(0, aWEPYears - 20);
    const int factor = std::min(90, 40 + 5 * excess);
    const Money wepPIA = Money::fromDouble(Tier1Value.toExtended() * factor / 90 + Tier2Value.toExtended() + Tier3Value.toExtended());
    const Money fullPIA = GetPIA();
    // The reduction never exceeds half of the non-covered pension.
    if (aPension > Money() && aPension / 2 < fullPIA - wepPIA)
        return fullPIA - aPension / 2;
    return wepPIA;
}

double SSReductionFactor(int k)
{
    if (k <= 36)
        return k / 180.0;
    return 0.20 + (k - 36) / 240.0;
}

double SSSpousalReductionFactor(int k)
{
    if (k <= 36)
        return k / 144.0;
    return 0.25 + (k - 36) / 240.0;
}

double SSDelayedCreditRate(int aSSBirthYear)
{
    if (aSSBirthYear > 1942)
        return 2.0 / 300.0;
    if (aSSBirthYear >= 1941)
        return 0.00625;
    if (aSSBirthYear >= 1939)
        return 0.0058333;
    if (aSSBirthYear >= 1937)
        return 0.0054167;
    if (aSSBirthYear >= 1935)
        return 0.005;
    return 0.0045833;
}

int SSFRAMonths(int aAge62Year, int aBaseYear)
{
    if (aAge62Year < aBaseYear + 63)
        return 780;
    if (aAge62Year < aBaseYear + 80)
        return 780 + std::min(12, 2 * (aAge62Year - aBaseYear - 62));
    return 792 + std::min(12, 2 * (aAge62Year - aBaseYear - 79));
}

Money SSPIARoundDown(Money aPIA) { return RoundDownToMultiple(aPIA, Money::Scale / 10); }

Money SSBenefitRoundDown(Money aBenefit) { return RoundDownToMultiple(aBenefit, Money::Scale); }

double SSBenefitRoundDown(double aBenefit)
{
    // Through the currency unit first, so that a product that is a whole dollar in exact
    // arithmetic is not taken a dollar down by a binary fraction just below it.
    return SSBenefitRoundDown(Money::fromDouble(aBenefit)).toDouble();
}

bool SSWEPAndGPOApplyTo(DateTime aMonth) { return aMonth < EncodeDate(2024, 1, 1); }

double SSSurvivorFactor(int aMonthsBeforeFRA, int aSurvivorFRAMonths)
{
    const int span = aSurvivorFRAMonths - 720;
    if (aMonthsBeforeFRA <= 0 || span <= 0)
        return 1.0;
    return 1.0 - 0.285 * std::min(aMonthsBeforeFRA, span) / span;
}

Money SSSurvivorBenefit(Money aDeceasedBenefit, Money aDeceasedPIA, double aAgeFactor)
{
    const long double benefit = aDeceasedBenefit.toExtended(), pia = aDeceasedPIA.toExtended();
    long double survivor = std::max(benefit, pia) * aAgeFactor;
    if (benefit > 0 && benefit < pia)
        survivor = std::min(survivor, std::max(benefit, 0.825L * pia));
    return SSBenefitRoundDown(Money::fromDouble(static_cast<double>(survivor)));
}

DateTime SSSurvivorFirstMonth(DateTime aDOB) { return FirstDayOfMonth(IncMonth(aDOB, 720) - 1); }

double SSSurvivorAgeFactor(DateTime aDOB, DateTime aMonth)
{
    // Asked for every scenario of a grid, on every thread: the survivor full retirement age
    // alone, without a whole calculator (which reads the clock).
    const TDateRec ssdob = AttainedFrom(TDateRec::FromDate(aDOB));
    const int fra = SSFRAMonths(EligibilityYearOf(ssdob), 1939);
    const DateTime fraMonth = FirstDayOfMonth(AgeAttained(ssdob, fra).ToDate());
    return SSSurvivorFactor(GetMonthCount(FirstDayOfMonth(aMonth), fraMonth), fra);
}

Money SSSurvivorBenefitFrom(Money aDeceasedBenefit, Money aDeceasedPIA, DateTime aDOB, DateTime aMonth)
{
    if (FirstDayOfMonth(aMonth) < SSSurvivorFirstMonth(aDOB))
        return Money();
    return SSSurvivorBenefit(aDeceasedBenefit, aDeceasedPIA, SSSurvivorAgeFactor(aDOB, aMonth));
}

TSSPIACalc::TSSPIACalc(DateTime aDOB)
{
    dob_ = TDateRec::FromDate(aDOB);
    ssdob_ = AttainedFrom(dob_);
    // The earliest claim keeps to the birthday (the day rule below); every other age is the
    // month it is attained in.
    age62_ = dob_.AddMonth(744);
    age70_ = ssdob_.AddMonth(840);
    eligibilityYear_ = EligibilityYearOf(ssdob_);
    fra_ = SSFRAMonths(eligibilityYear_, 1937);
    survivorFra_ = SSFRAMonths(eligibilityYear_, 1939);
    fraDate_ = AgeAttained(ssdob_, fra_);
    survivorFraDate_ = AgeAttained(ssdob_, survivorFra_);
    fraMonthStart_ = FirstDayOfMonth(fraDate_.ToDate());
    const DateTime age62 = age62_.ToDate();
    DateTime earliest = dob_.day <= 2 ? FirstDayOfMonth(age62) : FirstDayOfNextMonth(age62);
    entitlement62_ = TDateRec::FromDate(earliest);
    const DateTime today = Clock::today();
    if (today > earliest)
        earliest = FirstDayOfNextMonth(today);
    earliest_ = TDateRec::FromDate(earliest);
}

void TSSPIACalc::SetAIME(Money value)
{
    aime_ = value;
    TSSPIATiers tiers;
    tiers.InitForYear(eligibilityYear_);
    tiers.CalcFromAIME(value.toDouble());
    ssIncomeFRA_ = SSPIARoundDown(tiers.GetPIA());
    // Cost-of-living increases reach the PIA from December of the year of reaching 62, claimed
    // or not; those already granted make it the PIA of today, in whose dollars the claims are
    // figured. Each raised PIA is rounded down to the dime.
    const int thisYear = YearOf(Clock::today());
    for (int year = std::max(eligibilityYear_, SSConstsFirstYear); year < thisYear && year <= SSConstsLastYear; ++year) {
        const double cola = SSYearConsts(year).COLA;
        if (IsSSMissingValue(cola))
            break;
        ssIncomeFRA_ = SSPIARoundDown(Money::fromDouble(ssIncomeFRA_.toExtended() * (1 + cola / 100)));
    }
}

Money TSSPIACalc::CalcWEP(int aWEPYears, Money aPensionIncome) const
{
    TSSPIATiers tiers;
    tiers.InitForYear(eligibilityYear_);
    tiers.CalcFromPIA(ssIncomeFRA_);
    return SSPIARoundDown(tiers.GetWEPPIA(aWEPYears, aPensionIncome));
}

Money TSSPIACalc::PIACalc() const { return PIAForMonth(earliest_.ToDate()); }

Money TSSPIACalc::PIAForMonth(DateTime aMonth) const
{
    return SubjectToWEP && SSWEPAndGPOApplyTo(aMonth) ? CalcWEP(WEPYears, PensionIncome) : ssIncomeFRA_;
}

Money TSSPIACalc::BenefitAtDate(Money aPIA, DateTime aDate, int& aMonthsAdj) const
{
    int m = GetMonthCount(fraMonthStart_, aDate);
    m = std::min(m, 840 - fra_);
    aMonthsAdj = m;
    if (FirstDayOfMonth(aDate) < entitlement62_.ToDate())
        return Money();
    const long double p = aPIA.toExtended();
    if (m == 0)
        return SSBenefitRoundDown(aPIA);
    if (m < 0)
        return SSBenefitRoundDown(Money::fromDouble(p - SSReductionFactor(-m) * p));
    return SSBenefitRoundDown(Money::fromDouble(p + SSDelayedCreditRate(ssdob_.year) * p * m));
}

Money TSSPIACalc::MonthlyBenefitAtDate(DateTime aDate, int& aMonthsAdj) const
{
    return BenefitAtDate(PIAForMonth(aDate), aDate, aMonthsAdj);
}

Money TSSPIACalc::SSIncomeAge62() const
{
    int m = 0;
    return BenefitAtDate(ssIncomeFRA_, entitlement62_.ToDate(), m);
}

Money TSSPIACalc::SSIncomeAge70() const
{
    int m = 0;
    return BenefitAtDate(ssIncomeFRA_, age70_.ToDate(), m);
}

} // namespace qarn::socialsecurity
