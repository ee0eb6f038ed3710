// Person calculation, earnings test years and the benefit of a claim at a date.
#include "socialsecurity/ss_person.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/ss_yearly_constants.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {
constexpr long double EarningsTestGrowth = 1.033045L;

Money RoundToTens(Money value) { return Money::fromDouble(std::nearbyint(value.toExtended() / 10) * 10); }
} // namespace

TSSPerson::TSSPerson(TClientSpouse aCS) : TSSPersonData(aCS), pension_(this) {}

void TSSPerson::Assign(const TSSPerson& aPerson)
{
    if (&aPerson == this)
        return;
    // The age is copied with the rest, so the date of birth is too (not set again from the clock).
    CopyDOB(aPerson);
    AssignDetails(aPerson);
    currAge_ = aPerson.currAge_;
    age62Date_ = aPerson.age62Date_;
    fraDate_ = aPerson.fraDate_;
    fraFirstDay_ = aPerson.fraFirstDay_;
    survivorFraFirstDay_ = aPerson.survivorFraFirstDay_;
    age70Date_ = aPerson.age70Date_;
    lifeExpectDate_ = aPerson.lifeExpectDate_;
    earliestStartDate_ = aPerson.earliestStartDate_;
    fra_ = aPerson.fra_;
    survivorFra_ = aPerson.survivorFra_;
    fraYear_ = aPerson.fraYear_;
    fraMonth_ = aPerson.fraMonth_;
    lifeExpectYear_ = aPerson.lifeExpectYear_;
    earliestStartYear_ = aPerson.earliestStartYear_;
    fraDescrip_ = aPerson.fraDescrip_;
    ssDayOfMonth_ = aPerson.ssDayOfMonth_;
    ssIncomeAge62_ = aPerson.ssIncomeAge62_;
    ssIncomeAge70_ = aPerson.ssIncomeAge70_;
    pia_ = aPerson.pia_;
    earningsTestActive_ = aPerson.earningsTestActive_;
    earningsTestFirstYear_ = aPerson.earningsTestFirstYear_;
    earningsTestLastYear_ = aPerson.earningsTestLastYear_;
    earningsTestStartYear_ = aPerson.earningsTestStartYear_;
    pension_.Assign(aPerson.pension_);
    RetireAge = aPerson.RetireAge;
    RetireMonth = aPerson.RetireMonth;
    SpouseLifeExpectDate = aPerson.SpouseLifeExpectDate;
    currentYear_ = aPerson.currentYear_;
}

void TSSClient::Assign(const TSSPerson& aPerson)
{
    TSSPerson::Assign(aPerson);
    if (const auto* client = dynamic_cast<const TSSClient*>(&aPerson); client && client != this) {
        HasExSpouseBenes = client->HasExSpouseBenes;
        ExSpousePIA = client->ExSpousePIA;
        HasWidowBenes = client->HasWidowBenes;
        PredeceasedPIA = client->PredeceasedPIA;
    }
}

DateTime TSSPerson::RetireDate() const { return CalculateDateOfRetire(DOB(), RetireAge, RetireMonth); }

int TSSPerson::RetireYear() const { return YearOf(RetireDate()); }

int TSSPerson::CurrentYear() const
{
    if (currentYear_ == 0)
        currentYear_ = YearOf(Clock::today());
    return currentYear_;
}

Money TSSPerson::BenefitAtFRA() const { return SSBenefitRoundDown(pia_); }

bool TSSPerson::HasCalculatedBenefit() const
{
    return BenefitMethod == TSSBenefitMethod::ssbmProjectedValue || BenefitMethod == TSSBenefitMethod::ssbmHistoricalIncome;
}

void TSSPerson::Clear()
{
    currAge_ = 0;
    age62Date_ = fraDate_ = fraFirstDay_ = survivorFraFirstDay_ = age70Date_ = lifeExpectDate_ = earliestStartDate_ = DateTime();
    fra_ = 0;
    earliestStartYear_ = 0;
    years_.Clear();
}

void TSSPerson::Calculate()
{
    years_.Clear();
    currentYear_ = YearOf(Clock::today());
    if (DOBValid()) {
        currAge_ = CalculateAge(Clock::today(), DOB());
        ssDayOfMonth_ = GetPaymentDayOfMonth(BirthDayOfMonth());
        TSSPIACalc calc(DOB());
        age62Date_ = calc.Age62Date().ToDate();
        earliestStartDate_ = calc.EarliestStartDate().ToDate();
        earliestStartYear_ = YearOf(earliestStartDate_);
        fraDate_ = calc.FRADate().ToDate();
        fraYear_ = YearOf(fraDate_);
        fraMonth_ = MonthOf(fraDate_);
        fraFirstDay_ = FirstDayOfMonth(fraDate_);
        fra_ = calc.FRA() / 12.0;
        survivorFra_ = calc.SurvivorFRA() / 12.0;
        survivorFraFirstDay_ = FirstDayOfMonth(calc.SurvivorFRADate().ToDate());
        age70Date_ = calc.Age70Date().ToDate();

        const int years = calc.FRA() / 12;
        const int months = calc.FRA() % 12;
        fraDescrip_ = QString::number(years) + QStringLiteral(" years");
        if (months > 0) {
            fraDescrip_ += QStringLiteral(", ") + QString::number(months) + QStringLiteral(" months");
            if (months == 1)
                fraDescrip_.chop(1);
        }

        lifeExpectDate_ = CalculateDate(DOB(), LifeExpectAge).datePart();
        lifeExpectYear_ = YearOf(lifeExpectDate_);
        calc.SubjectToWEP = SubjectToWEP;
        calc.PensionIncome = pension_.Income();

        switch (BenefitMethod) {
        case TSSBenefitMethod::ssbmProjectedValue:
            calc.SetSSIncomeFRA(SSIncomeFRA);
            calc.WEPYears = WEPYears;
            pia_ = calc.PIACalc();
            break;
        case TSSBenefitMethod::ssbmHistoricalIncome:
            calc.SetAIME(Earnings().CalcAvgIndexedMonthlyEarnings(fraDate_));
            SSIncomeFRA = calc.SSIncomeFRA();
            pia_ = calc.PIACalc();
            break;
        case TSSBenefitMethod::ssbmMonthlyIncome:
        case TSSBenefitMethod::ssbmNone: pia_ = Money(); break;
        }
        if (HasCalculatedBenefit()) {
            calc.SetSSIncomeFRA(pia_);
            ssIncomeAge62_ = calc.SSIncomeAge62();
            ssIncomeAge70_ = calc.SSIncomeAge70();
        }
        CalcIncomeUntilRetire(earliestStartDate_);
        pension_.Calculate();
    } else {
        currAge_ = -1;
        age62Date_ = fraDate_ = fraFirstDay_ = survivorFraFirstDay_ = age70Date_ = lifeExpectDate_ = DateTime(-1);
        fra_ = -1;
        pia_ = ssIncomeAge62_ = ssIncomeAge70_ = Money::fromUnits(-1);
        ssDayOfMonth_ = TSSPaymentDayOfMonth::ssdom2ndWed;
        fraDescrip_.clear();
        fraYear_ = fraMonth_ = lifeExpectYear_ = earliestStartYear_ = 0;
        earliestStartDate_ = DateTime();
        pension_.Clear();
    }
}

Money TSSPerson::AnnualIncomeForYear(int aYear) const
{
    const int currentYear = CurrentYear();
    switch (BenefitMethod) {
    case TSSBenefitMethod::ssbmProjectedValue:
        return Income.AnnualIncome() * std::pow(static_cast<long double>(Income.RaiseFactor()), std::max(0, aYear - currentYear));
    case TSSBenefitMethod::ssbmHistoricalIncome: return const_cast<TSSAnnualEarnings&>(Earnings()).GetAnnualIncomeByYear(aYear);
    default: return Money();
    }
}

Money TSSPerson::IncomeBetweenDates(DateTime aStart, DateTime aEnd) const
{
    const int currentYear = CurrentYear();
    switch (BenefitMethod) {
    case TSSBenefitMethod::ssbmProjectedValue:
        return Income.Income * (Income.GetPayPeriodsBetweenDate(aStart, aEnd) *
                                std::pow(static_cast<long double>(Income.RaiseFactor()), std::max(0, YearOf(aStart) - currentYear)));
    case TSSBenefitMethod::ssbmHistoricalIncome: {
        const Money year = AnnualIncomeForYear(YearOf(aStart));
        const int months = GetMonthCount(aStart, aEnd) + 1;
        return Money::fromDouble(year.toExtended() / 12 * months);
    }
    default: return Money();
    }
}

bool TSSPerson::IsFirstYearMonthNotWorked(DateTime aMonth) const
{
    return YearOf(aMonth) == earningsTestStartYear_ && aMonth > RetireDate();
}

void TSSPerson::CalcIncomeUntilRetire(DateTime aBenefitStartDate)
{
    years_.Clear();
    earningsTestActive_ = false;
    earningsTestFirstYear_ = earningsTestLastYear_ = 0;
    earningsTestStartYear_ = YearOf(aBenefitStartDate);
    const DateTime retire = RetireDate();
    const int retireYear = YearOf(retire);
    const int startYear = YearOf(aBenefitStartDate);
    const DateTime beforeFRA = PrevMonthLastDay(fraFirstDay_);
    const int currentYear = CurrentYear();
    const int first = std::max(startYear, currentYear);
    const int last = std::min(fraYear_, retireYear);
    if (MoneyRoundCurrency(AnnualIncomeForYear(first)) <= Money())
        return;
    Money lo = TSSEarningsTest::LoEarningsTest(static_cast<std::uint16_t>(first));
    Money hi = TSSEarningsTest::HiEarningsTest(static_cast<std::uint16_t>(first));
    if (last < first)
        return;
    for (int y = first; y <= last; ++y) {
        Money earnings;
        if (y < last)
            earnings = AnnualIncomeForYear(y);
        else {
            // The last year counts up to the retirement, and in the year of full retirement age only
            // the months before that age's month (42 U.S.C. 403(f)(3)). The months before the
            // benefit starts count too (20 CFR 404.430), but when the work ends before it starts,
            // each benefit month of that first year is one not worked in, which is paid (404.435).
            const DateTime to = y == fraYear_ ? std::min(beforeFRA, retire) : retire;
            earnings = y == startYear && to < aBenefitStartDate ? Money() : IncomeBetweenDates(EncodeDate(y, 1, 1), to);
        }
        const auto& year = years_.Add(y, fraYear_ == y, MoneyRoundCurrency(earnings), RoundToTens(lo), RoundToTens(hi));
        if (year.HasEarningsReduction) {
            earningsTestActive_ = true;
            if (earningsTestFirstYear_ == 0)
                earningsTestFirstYear_ = y;
            earningsTestLastYear_ = y;
        }
        lo = lo * EarningsTestGrowth;
        hi = hi * EarningsTestGrowth;
    }
}

Money TSSPerson::EarningsTestReductionForYear(int aYear) const
{
    if (aYear < earningsTestFirstYear_ || aYear > earningsTestLastYear_)
        return Money();
    return years_.ReductionByYear(aYear);
}

Money TSSPerson::CalcAdjustedBenefit(Money aPIA, int aMonthsAdj) const
{
    if (BenefitMethod == TSSBenefitMethod::ssbmMonthlyIncome)
        return CurrentBenefit;
    const long double p = aPIA.toExtended();
    if (aMonthsAdj == 0)
        return SSBenefitRoundDown(aPIA);
    if (aMonthsAdj < 0)
        return SSBenefitRoundDown(Money::fromDouble(p - SSReductionFactor(-aMonthsAdj) * p));
    return SSBenefitRoundDown(Money::fromDouble(p + SSDelayedCreditRate(SSBirthYear()) * p * aMonthsAdj));
}

Money TSSPerson::CalcMonthlyBenefitAtDate(Money aPIA, DateTime aDate, int& aMonthsAdj) const
{
    TSSPIACalc calc(DOB());
    calc.SetSSIncomeFRA(aPIA);
    return calc.MonthlyBenefitAtDate(aDate, aMonthsAdj);
}

Money TSSPerson::CalcFromHistoricalIncome(DateTime /*aRetireDate*/, DateTime aIncomeStartDate, int& aMonthsAdj) const
{
    TSSPIACalc calc(DOB());
    calc.SetAIME(const_cast<TSSAnnualEarnings&>(Earnings()).CalcAvgIndexedMonthlyEarnings(aIncomeStartDate));
    calc.SubjectToWEP = SubjectToWEP;
    calc.PensionIncome = pension_.Income();
    return calc.MonthlyBenefitAtDate(aIncomeStartDate, aMonthsAdj);
}

Money TSSPerson::GetSpousalBenefit(const TSSPerson& aSpouse, bool aSpouseHasFiled) const
{
    if (BenefitMethod == TSSBenefitMethod::ssbmNone || aSpouse.BenefitMethod == TSSBenefitMethod::ssbmMonthlyIncome)
        return Money();
    const Money half = pia_ / 2;
    if (aSpouseHasFiled)
        return MoneyRoundCurrency(std::max(Money(), half - aSpouse.pia_));
    return MoneyRoundCurrency(half);
}

double TSSPerson::GetSpousalBenefitPenalty(DateTime aDate, int& aMonthsEarly) const
{
    if (fraDate_ > aDate) {
        aMonthsEarly = GetMonthCount(aDate, fraFirstDay_);
        return SSSpousalReductionFactor(aMonthsEarly);
    }
    aMonthsEarly = 0;
    return 0;
}

} // namespace qarn::socialsecurity
