// Social Security estimate of the projection and its earnings projection.
#include "socialsecurity/ss_estimator.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/ss_yearly_constants.h"
#include "plans/vocabulary/vocabulary.h"
#include "socialsecurity/ss_data.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;
using plans::TPreRetireRaiseMethod;

namespace {
constexpr double BendPointGrowthRate = 0.03420101;

Money Cents(long double value) { return MoneyRoundCurrency(Money::fromDouble(value)); }
Money WholeDollarsDown(long double value) { return SSBenefitRoundDown(Money::fromDouble(value)); }
double Round4(double value) { return std::nearbyint(value * 10000) / 10000; }
} // namespace

// ---------------------------------------------------------------------------------------------
TAIMECalculator::TAIMECalculator(TSSEstimator* aEstimator) : estimator_(aEstimator) { person_.Earnings().AdjustRetireYearIncome = false; }

void TAIMECalculator::Assign(const TAIMECalculator& a)
{
    if (&a == this)
        return;
    person_.Assign(a.person_);
    raiseStartYear_ = a.raiseStartYear_;
    raiseOffsetYear_ = a.raiseOffsetYear_;
    fileDate_ = a.fileDate_;
}

Money TAIMECalculator::CalculateAIME(DateTime aStartDate)
{
    fileDate_ = aStartDate;
    BuildEarnings();
    return person_.Earnings().CalcAvgIndexedMonthlyEarnings(aStartDate);
}

bool TAIMECalculator::IsRaiseYear(int aYear) const
{
    switch (estimator_->FRaiseMethod) {
    case TPreRetireRaiseMethod::prrmEveryYear: return true;
    case TPreRetireRaiseMethod::prrmEveryOtherYear: return (aYear - raiseOffsetYear_) % 2 == 0;
    case TPreRetireRaiseMethod::prrmEveryThirdYear: return (aYear - raiseOffsetYear_) % 3 == 0;
    // The waiting ends in the start year, so that year's pay is counted as raised.
    case TPreRetireRaiseMethod::prrmWaitUntilDate: return aYear >= raiseStartYear_;
    }
    return true;
}

double TAIMECalculator::YearFactor(int aYear, double aRaise, double aMinimum) const
{
    return IsRaiseYear(aYear) ? std::max(aMinimum, aRaise) : aMinimum;
}

void TAIMECalculator::BuildEarnings()
{
    const TSSEstimator& e = *estimator_;
    person_.SetDOB(e.FDOB);
    person_.RetireAge = e.FRetireAgeInt;
    person_.RetireMonth = e.FRetireMonth;
    TSSAnnualEarnings& earnings = person_.Earnings();
    earnings.Clear();
    const int retireYear = YearOf(person_.RetireDate());
    const double raise = 1 + e.FRaises / 100;
    const double minimum = e.FUseMinimumRaise ? 1 + e.FMinimumAnnualRaise / 100 : 1.0;
    const DateTime today = Clock::today();
    raiseOffsetYear_ = raiseStartYear_ = 0;
    if (e.FRaiseMethod == TPreRetireRaiseMethod::prrmEveryOtherYear || e.FRaiseMethod == TPreRetireRaiseMethod::prrmEveryThirdYear)
        raiseOffsetYear_ = plans::GetRaiseOffsetYear(e.FRaiseMethod, DayOfTheYear(today) >= e.FRaiseDayOfTheYear);
    else if (e.FRaiseMethod == TPreRetireRaiseMethod::prrmWaitUntilDate)
        raiseStartYear_ = YearOf(e.FRaiseStartDate);

    const int endYear = std::min(YearOf(fileDate_), retireYear);
    const int startYear = std::max(endYear - e.FIncomeYears + 1, YearOf(e.FDOB) + 14);
    const int thisYear = YearOf(today);
    Money pay = e.FAnnualIncome;
    for (int y = thisYear + 1; y <= endYear; ++y)
        pay = Cents(pay.toExtended() * YearFactor(y, raise, minimum));
    earnings.BeginUpdate();
    for (int y = endYear; y >= startYear; --y) {
        earnings.Add(y, y == retireYear ? Cents(pay.toExtended() * e.FRetireMonth / 12) : pay);
        pay = Cents(pay.toExtended() / YearFactor(y, raise, minimum));
    }
    earnings.EndUpdate();
    earnings.StartYear = startYear;
    earnings.EndYear = endYear;
}

// ---------------------------------------------------------------------------------------------
TSSEstimator::TSSEstimator() : FAIMECalc(std::make_unique<TAIMECalculator>(this)) {}

void TSSEstimator::Assign(const TSSEstimator& a)
{
    if (&a == this)
        return;
    auto calc = std::move(FAIMECalc);
    // Every field, inputs and results alike; the owned calculator is copied into this one's.
    FMonthsEarly = a.FMonthsEarly;
    FStartDate = a.FStartDate;
    FStartAge = a.FStartAge;
    FStartMoved = a.FStartMoved;
    FPenaltyDollar = a.FPenaltyDollar;
    FPenaltyPercent = a.FPenaltyPercent;
    FMonthlyValue = a.FMonthlyValue;
    FChanged = a.FChanged;
    FDOB = a.FDOB;
    FBirthYear = a.FBirthYear;
    FBirthDay = a.FBirthDay;
    FStartMethod = a.FStartMethod;
    FAnnualIncome = a.FAnnualIncome;
    FRetireAgeInt = a.FRetireAgeInt;
    FManualStartAge = a.FManualStartAge;
    FRetireMonth = a.FRetireMonth;
    FRetireDate = a.FRetireDate;
    FManualValue = a.FManualValue;
    FValueMethod = a.FValueMethod;
    FPercentOfCalcValue = a.FPercentOfCalcValue;
    FRetireCOLA = a.FRetireCOLA;
    FIncomeYears = a.FIncomeYears;
    FPreRetirePercentCOLA = a.FPreRetirePercentCOLA;
    FPreRetirePercentCOLAEffective = a.FPreRetirePercentCOLAEffective;
    FRaises = a.FRaises;
    FRaiseMethod = a.FRaiseMethod;
    FRaiseDayOfTheYear = a.FRaiseDayOfTheYear;
    FRaiseStartDate = a.FRaiseStartDate;
    FUseMinimumRaise = a.FUseMinimumRaise;
    FMinimumAnnualRaise = a.FMinimumAnnualRaise;
    FAdjustedStartAge = a.FAdjustedStartAge;
    FSSFullRetireAge = a.FSSFullRetireAge;
    FSSFullRetireDate = a.FSSFullRetireDate;
    FAIME = a.FAIME;
    FPIA = a.FPIA;
    FMonthsDelayed = a.FMonthsDelayed;
    FBenefitAtFileDate = a.FBenefitAtFileDate;
    FClaimedPIA = a.FClaimedPIA;
    FAIMECalc = std::move(calc);
    FAIMECalc->Assign(*a.FAIMECalc);
}

void TSSEstimator::SetAnnualIncome(Money v)
{
    if (CurrencyDiffers(v, FAnnualIncome)) {
        FAnnualIncome = v;
        MarkChanged();
    }
}
void TSSEstimator::SetDOB(DateTime v)
{
    if (v == FDOB)
        return;
    FDOB = v;
    const auto ymd = DecodeDate(v);
    FBirthYear = ymd.year;
    FBirthDay = ymd.day;
    MarkChanged();
}
void TSSEstimator::SetRetireAgeInt(int v)
{
    if (v != FRetireAgeInt) {
        FRetireAgeInt = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRetireMonth(int v)
{
    if (v != FRetireMonth) {
        FRetireMonth = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRetireDate(DateTime v)
{
    if (v != FRetireDate) {
        FRetireDate = v;
        MarkChanged();
    }
}
DateTime TSSEstimator::EffectiveRetireDate() const
{
    return FRetireDate.serial() > 0 ? FRetireDate : CalculateDateOfRetire(FDOB, FRetireAgeInt, FRetireMonth);
}
void TSSEstimator::SetStartMethod(TSocialSecurityStartMethod v)
{
    if (v != FStartMethod) {
        FStartMethod = v;
        MarkChanged();
    }
}
void TSSEstimator::SetValueMethod(TSocialSecurityValueMethod v)
{
    if (v != FValueMethod) {
        FValueMethod = v;
        MarkChanged();
    }
}
void TSSEstimator::SetManualStartAge(double v)
{
    if (v != FManualStartAge) {
        FManualStartAge = v;
        MarkChanged();
    }
}
void TSSEstimator::SetManualValue(Money v)
{
    if (CurrencyDiffers(v, FManualValue)) {
        FManualValue = v;
        MarkChanged();
    }
}
void TSSEstimator::SetPercentOfCalcValue(double v)
{
    v = Round4(v);
    if (std::fabs(v - FPercentOfCalcValue) > 0.01) {
        FPercentOfCalcValue = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRetireCOLA(double v)
{
    if (FloatsDiffer(v, FRetireCOLA)) {
        FRetireCOLA = v;
        MarkChanged();
    }
}
void TSSEstimator::SetPreRetirePercentCOLA(double v)
{
    if (FloatsDiffer(v, FPreRetirePercentCOLA)) {
        FPreRetirePercentCOLA = v;
        FPreRetirePercentCOLAEffective = v / 100;
        MarkChanged();
    }
}
void TSSEstimator::SetRaises(double v)
{
    if (FloatsDiffer(v, FRaises)) {
        FRaises = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRaiseMethod(TPreRetireRaiseMethod v)
{
    if (v != FRaiseMethod) {
        FRaiseMethod = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRaiseStartDate(DateTime v)
{
    if (v != FRaiseStartDate) {
        FRaiseStartDate = v;
        MarkChanged();
    }
}
void TSSEstimator::SetRaiseDayOfTheYear(int v)
{
    if (v != FRaiseDayOfTheYear) {
        FRaiseDayOfTheYear = v;
        MarkChanged();
    }
}
void TSSEstimator::SetAdjustedStartAge(double v)
{
    v = Round4(v);
    if (std::fabs(v - FAdjustedStartAge) > 0.01) {
        FAdjustedStartAge = v;
        MarkChanged();
    }
}
void TSSEstimator::SetMinimumAnnualRaise(double v)
{
    if (FloatsDiffer(v, FMinimumAnnualRaise)) {
        FMinimumAnnualRaise = v;
        MarkChanged();
    }
}
void TSSEstimator::SetUseMinimumRaise(bool v)
{
    if (v != FUseMinimumRaise) {
        FUseMinimumRaise = v;
        MarkChanged();
    }
}
void TSSEstimator::SetIncomeYears(int v)
{
    v = std::clamp(v, 10, 35);
    if (v != FIncomeYears) {
        FIncomeYears = v;
        MarkChanged();
    }
}

void TSSEstimator::EnsureCalculated()
{
    if (FChanged)
        Recalculate();
}

Money TSSEstimator::MonthlyValue()
{
    EnsureCalculated();
    return FMonthlyValue;
}
Money TSSEstimator::PenaltyDollar()
{
    EnsureCalculated();
    return FPenaltyDollar;
}
Money TSSEstimator::BenefitAtFileDate()
{
    EnsureCalculated();
    return FBenefitAtFileDate;
}
Money TSSEstimator::ClaimedPIA()
{
    EnsureCalculated();
    return FClaimedPIA;
}
Money TSSEstimator::UnclaimedBenefitAtDeath(DateTime aDeath)
{
    EnsureCalculated();
    if (FStartMethod == TSocialSecurityStartMethod::sssmNone)
        return Money();
    // Valued as a claim in the month of the death: the credits stop the month before it, and a
    // death before full retirement age leaves the PIA unreduced.
    FStartDate = FirstDayOfMonth(aDeath);
    CalcMonthlyValue();
    const Money base = FMonthsEarly > 0 ? FClaimedPIA : FMonthlyValue;
    Recalculate();
    return base;
}

double TSSEstimator::PenaltyPercent()
{
    EnsureCalculated();
    return FPenaltyPercent;
}
double TSSEstimator::StartAge()
{
    EnsureCalculated();
    return FStartAge;
}
DateTime TSSEstimator::StartDate()
{
    EnsureCalculated();
    return FStartDate;
}
bool TSSEstimator::StartMoved()
{
    EnsureCalculated();
    return FStartMoved;
}
DateTime TSSEstimator::SSFullRetireDate()
{
    EnsureCalculated();
    return FSSFullRetireDate;
}
int TSSEstimator::MonthsEarly()
{
    EnsureCalculated();
    return FMonthsEarly;
}
int TSSEstimator::MonthsDelayed()
{
    EnsureCalculated();
    return FMonthsDelayed;
}

void TSSEstimator::CalcSSFullRetireAgeYOB(int aYOB, int& aAge, int& aMonths)
{
    aAge = aYOB <= 1942 ? 65 : (aYOB <= 1959 ? 66 : 67);
    aMonths = 0;
    if (aYOB >= 1938 && aYOB <= 1942)
        aMonths = 2 * (aYOB - 1937);
    else if (aYOB >= 1955 && aYOB <= 1959)
        aMonths = 2 * (aYOB - 1954);
}

double TSSEstimator::CalcSSFullRetireAgeYOB(int aYOB)
{
    int age = 0, months = 0;
    CalcSSFullRetireAgeYOB(aYOB, age, months);
    return age + months / 12.0;
}

void TSSEstimator::CalcSSFullRetireAge(DateTime aDOB, int& aAge, int& aMonths)
{
    CalcSSFullRetireAgeYOB(SSBirthYearOf(aDOB), aAge, aMonths);
}

double TSSEstimator::CalcSSFullRetireAge(DateTime aDOB) { return CalcSSFullRetireAgeYOB(SSBirthYearOf(aDOB)); }

double TSSEstimator::GetAnnuaPostFRAAdjForBirthYear(int aBirthYear)
{
    if (aBirthYear < 1933 || aBirthYear >= 3000)
        return 0;
    if (aBirthYear <= 1934)
        return 0.055 / 12;
    if (aBirthYear <= 1936)
        return 0.06 / 12;
    if (aBirthYear <= 1938)
        return 0.065 / 12;
    if (aBirthYear <= 1940)
        return 0.07 / 12;
    if (aBirthYear <= 1942)
        return 0.075 / 12;
    return 2.0 / 300.0; // 8 % a year; the same double as the claiming engine's rate
}

double TSSEstimator::CalcEarlyReductionPercent(int aMonthsEarly)
{
    const double percent = std::min(aMonthsEarly, 36) * 5.0 / 9.0 + std::max(aMonthsEarly - 36, 0) * 5.0 / 12.0;
    return Round4(percent);
}

Money TSSEstimator::CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Money aFactoredAvgIncome, TSSPIACalcDetails& d)
{
    if (aAge62Year < SSConstsFirstYear)
        return Money();
    const long double g = aEffectivePercentOfGrowth == 1 ? 1.03420101L : 1 + BendPointGrowthRate * aEffectivePercentOfGrowth;
    long double b1, b2;
    if (aAge62Year >= 1979 && aAge62Year <= SSConstsLastYear) {
        b1 = SSYearConsts(aAge62Year).BendPoint1.toExtended();
        b2 = SSYearConsts(aAge62Year).BendPoint2.toExtended();
    } else {
        const int baseYear = aAge62Year > SSConstsLastYear ? SSConstsLastYear : 1979;
        const long double f = std::pow(g, aAge62Year - baseYear);
        b1 = SSYearConsts(baseYear).BendPoint1.toExtended() * f;
        b2 = SSYearConsts(baseYear).BendPoint2.toExtended() * f;
    }
    const Money bp1 = Cents(b1), bp2 = Cents(b2);
    const long double a = aFactoredAvgIncome.toExtended();
    d.Tier1High = bp1;
    d.Tier1Value = Cents(0.9L * std::min(a, bp1.toExtended()));
    d.Tier2High = bp2;
    d.Tier2Value = std::max(Money(), Cents(0.32L * (std::min(a, bp2.toExtended()) - bp1.toExtended())));
    d.Tier3Value = std::max(Money(), Cents(0.15L * (a - bp2.toExtended())));
    return SSPIARoundDown(d.Tier1Value + d.Tier2Value + d.Tier3Value);
}

Money TSSEstimator::CalcSSIncome(int aAge62Year, Money aEffectivePercentOfGrowth, Money aFactoredAvgIncome)
{
    TSSPIACalcDetails details;
    return CalcSSIncome(aAge62Year, aEffectivePercentOfGrowth.toDouble(), aFactoredAvgIncome, details);
}

double TSSEstimator::Avg10YearCOLA() { return SSAvg10YearCOLA(); }
double TSSEstimator::Avg20YearCOLA() { return SSAvg20YearCOLA(); }
double TSSEstimator::Avg30YearCOLA() { return SSAvg30YearCOLA(); }

namespace {
// The day full retirement age is attained. An age is attained the day before the birthday, so
// the month of this day is the first without a reduction: for a birthday on the 1st, the month
// before the birthday's; for a birthday on a month's last day, the birthday's own month.
DateTime FullRetireAttained(DateTime aDOB)
{
    int years = 0, months = 0;
    TSSEstimator::CalcSSFullRetireAge(aDOB, years, months);
    return IncMonth(aDOB, years * 12 + months) - 1;
}
} // namespace

void TSSEstimator::CalcAdjAgeValue(DateTime aDOB, double aCurrAge, Money aCurrIncome, double aNewAge, DateTime& aNewStartDate,
                                   Money& aNewIncome)
{
    if (aCurrAge < 62 || aCurrAge > 70 || aNewAge < 62 || aNewAge > 70) {
        aNewStartDate = DateTime();
        aNewIncome = Money();
        return;
    }
    const DateTime currentStart = CalculateDate(aDOB, aCurrAge) + 1;
    aNewStartDate = CalculateDate(aDOB, aNewAge) + 1;
    if (currentStart.dayNumber() == aNewStartDate.dayNumber()) {
        aNewIncome = aCurrIncome;
        return;
    }
    const DateTime fra = FullRetireAttained(aDOB);
    const double rate = GetAnnuaPostFRAAdjForBirthYear(SSBirthYearOf(aDOB));
    long double income = aCurrIncome.toExtended();
    if (currentStart > fra)
        income = Cents(income / (1 + GetMonthCount(fra, currentStart) * rate)).toExtended();
    else
        income = income / std::max(0.0, 1 - CalcEarlyReductionPercent(GetMonthCount(currentStart, fra)) / 100);
    if (aNewStartDate > fra)
        income *= 1 + GetMonthCount(fra, aNewStartDate) * rate;
    else
        income *= 1 - CalcEarlyReductionPercent(GetMonthCount(aNewStartDate, fra)) / 100;
    aNewIncome = WholeDollarsDown(income);
}

void TSSEstimator::CalcStartDate()
{
    const DateTime retire = EffectiveRetireDate();
    const double retireAge = CalculateAge(FDOB, retire);
    double age = 0;
    FStartMoved = false;
    switch (FStartMethod) {
    case TSocialSecurityStartMethod::sssmRetireAge: {
        // From the first of the month after the retirement, once that is a month of being 62
        // throughout; the date itself, not an age taken back to a date, which can lose a day.
        const DateTime afterRetire = FirstDayOfNextMonth(retire);
        if (afterRetire > TSSPIACalc(FDOB).FirstEntitlementMonth().ToDate()) {
            FStartDate = afterRetire;
            FStartAge = CalculateAge(FDOB, FStartDate);
            return;
        }
        age = 62;
        break;
    }
    case TSocialSecurityStartMethod::sssmNoPenalty: age = std::min(std::max(FSSFullRetireAge, retireAge), 70.0); break;
    case TSocialSecurityStartMethod::sssmManualAge:
    case TSocialSecurityStartMethod::sssmScenario: age = std::min(std::max(FManualStartAge, 62.0), 70.0); break;
    default: throw EQARNError(QStringLiteral("undefined start method for Social Security: %1").arg(static_cast<int>(FStartMethod)));
    }
    const DateTime reached = CalculateDate(FDOB, age);
    if (age < 62 + 1.0 / 12)
        FStartDate = FBirthDay <= 2 ? LastDayOfMonth(reached) : NextMonthLastDay(reached, 1);
    else
        FStartDate = reached + 1;
    // A start age already passed is a claim not yet made: it takes effect no earlier than the month
    // it is filed, this month, reduced for the age then (20 CFR 404.621(a)).
    const DateTime thisMonth = FirstDayOfMonth(Clock::today());
    FStartMoved = FStartDate < thisMonth;
    if (FStartMoved)
        FStartDate = thisMonth;
    FStartAge = CalculateAge(FDOB, FStartDate);
}

Money TSSEstimator::WithDelayedCredit(Money aValue, double aCreditRate) const
{
    if (FMonthsDelayed <= 0)
        return aValue;
    const long double p = aValue.toExtended();
    return Money::fromDouble(p + aCreditRate * p * FMonthsDelayed);
}

Money TSSEstimator::EarlyReduction(Money aValue) const
{
    return FMonthsEarly >= 1 ? Cents(aValue.toExtended() * FPenaltyPercent / 100) : Money();
}

void TSSEstimator::CalcEarlyReduction(Money& aValue)
{
    FMonthsEarly = GetMonthCount(FStartDate, FSSFullRetireDate);
    FPenaltyPercent = FMonthsEarly >= 1 ? CalcEarlyReductionPercent(FMonthsEarly) : 0;
    FPenaltyDollar = EarlyReduction(aValue);
    aValue -= FPenaltyDollar;
}

void TSSEstimator::CalcMonthlyValue()
{
    using V = TSocialSecurityValueMethod;
    FMonthsDelayed = 0;
    if (FValueMethod == V::ssvmSpecificValue) {
        // The entered value is what is paid from the start date; the reduction reported is the
        // part of the implied full-retirement benefit that early claiming takes off.
        Money value = FManualValue;
        CalcEarlyReduction(value);
        if (FPenaltyPercent > 0 && FPenaltyPercent < 100)
            FPenaltyDollar = Cents(FManualValue.toExtended() / (1 - FPenaltyPercent / 100) - FManualValue.toExtended());
        FBenefitAtFileDate = FManualValue;
        FMonthlyValue = MoneyRoundCurrency(FManualValue);
        FClaimedPIA = FPenaltyPercent > 0 && FPenaltyPercent < 100 ? FManualValue + FPenaltyDollar : FManualValue;
        return;
    }
    const int retireYear = YearOf(EffectiveRetireDate());
    const int startYear = YearOf(FStartDate);
    const int thisYear = YearOf(Clock::today());
    const int ssBirthYear = SSBirthYearOf(FDOB);
    const int age62Year = ssBirthYear + 62;
    const long double c = 1 + FRetireCOLA / 100;
    Money value;
    switch (FValueMethod) {
    case V::ssvmCalculate:
        FAIME = FAIMECalc->CalculateAIME(FStartDate);
        FPIA = CalcSSIncome(age62Year, Money::fromDouble(FPreRetirePercentCOLAEffective), FAIME);
        value = FPIA;
        break;
    case V::ssvmFRAValueFuture: value = FManualValue; break;
    case V::ssvmFRAToday:
        value = FManualValue;
        if (startYear > thisYear)
            value = Cents(value.toExtended() * std::pow(c, startYear - thisYear));
        break;
    default: break;
    }
    // The exact monthly credit (two thirds of a percent from 1943), computed as the claiming engine
    // does, so that both give the same benefit for the same claim.
    const double rate = GetAnnuaPostFRAAdjForBirthYear(ssBirthYear);
    if (FStartDate > FSSFullRetireDate && rate > 0) {
        const DateTime age70MonthEnd = LastDayOfMonth(IncYear(FDOB, 70));
        FMonthsDelayed = GetMonthCount(FSSFullRetireDate, std::min(FStartDate, age70MonthEnd));
    }
    FClaimedPIA = value;
    value = WithDelayedCredit(value, rate);
    CalcEarlyReduction(value);
    // The benefit payable is a whole dollar, rounded down after the reduction or credit.
    FBenefitAtFileDate = SSBenefitRoundDown(value);
    if (FValueMethod != V::ssvmCalculate) {
        FMonthlyValue = FBenefitAtFileDate;
        return;
    }
    // Cost-of-living increases reach the PIA from the year of reaching 62, whenever work stopped
    // (and, as the projection pays from the retirement year, up to that year when it is later);
    // each raised PIA is rounded down to the dime before the claim's credit or reduction applies.
    int colaYears = retireYear > age62Year ? retireYear - age62Year : 0;
    const int colaFrom = std::max(retireYear, age62Year);
    if (colaFrom < startYear)
        colaYears += startYear - colaFrom;
    Money pia = FPIA;
    for (int i = 0; i < colaYears; ++i)
        pia = SSPIARoundDown(Money::fromDouble(pia.toExtended() * c));
    Money claimed = WithDelayedCredit(pia, rate);
    claimed -= EarlyReduction(claimed);
    FMonthlyValue = WholeDollarsDown(SSBenefitRoundDown(claimed).toExtended() * FPercentOfCalcValue / 100);
    FClaimedPIA = Cents(pia.toExtended() * FPercentOfCalcValue / 100);
}

void TSSEstimator::Recalculate()
{
    if (FStartMethod == TSocialSecurityStartMethod::sssmNone) {
        FPenaltyDollar = FMonthlyValue = FClaimedPIA = Money();
        FPenaltyPercent = 0;
        FMonthsEarly = FMonthsDelayed = 0;
        return;
    }
    FSSFullRetireAge = CalcSSFullRetireAge(FDOB);
    FSSFullRetireDate = FullRetireAttained(FDOB);
    CalcStartDate();
    CalcMonthlyValue();
    if (FMonthlyValue > Money() && FAdjustedStartAge > 0) {
        DateTime newStart;
        Money newIncome;
        CalcAdjAgeValue(FDOB, FStartAge, FMonthlyValue, FAdjustedStartAge, newStart, newIncome);
        FStartDate = newStart;
        FMonthlyValue = newIncome;
    }
    FChanged = false;
}

} // namespace qarn::socialsecurity
