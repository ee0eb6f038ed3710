// The projection person's pay: frequency, raises and when they take effect, and the income
// figures the projection reads (so far this year, a calendar year, at and after retirement).
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/person_income_history.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <vector>

namespace qarn::engine {

const core::TDateTimeList& TRetirePersonBase::PaySchedule()
{
    if (!schedule_) {
        schedule_ = std::make_unique<core::TDateTimeList>();
        schedule_->CreateGenericYearSchedule(payPerYear_, false);
    }
    return *schedule_;
}

void TRetirePersonBase::updateNextCheckNo()
{
    const DateTime today = core::Clock::today();
    const int year = core::YearOf(today);
    core::TDateTimeList schedule;
    schedule.CreateGenericYearSchedule(payPerYear_, core::IsLeapYear(year));
    DateTime d = schedule.GetNextDate(core::EncodeDate(year, 1, 1));
    int n = 1;
    while (today > d && n <= 1000) {
        ++n;
        d = schedule.GetNextDate(d);
    }
    nextCheckNo_ = n;
}

void TRetirePersonBase::SetPayPerYear(int aValue)
{
    aValue = std::max(aValue, 1);
    if (aValue == payPerYear_)
        return;
    payPerYear_ = aValue;
    payPerYearInverse_ = 1.0 / aValue;
    raiseDirty_ = true;
    schedule_.reset();
    updateNextCheckNo();
    Invalidate();
}

void TRetirePersonBase::SetPayrollIncome(Money aValue)
{
    if (core::CurrencyDiffers(aValue, payrollIncome_)) {
        payrollIncome_ = aValue;
        Invalidate();
    }
}

void TRetirePersonBase::SetAddIncome(Money aValue)
{
    if (core::CurrencyDiffers(aValue, addIncome_)) {
        addIncome_ = aValue;
        Invalidate();
    }
}

void TRetirePersonBase::SetRaises(double aValue)
{
    if (core::FloatsDiffer(aValue, raises_)) {
        raises_ = aValue;
        raiseFactor_ = 1.0 + aValue / 100.0;
        raiseFactorInverse_ = 1.0 / raiseFactor_;
        Invalidate();
    }
}

void TRetirePersonBase::SetRaiseCheckNo(int aValue)
{
    aValue = std::clamp(aValue, 1, payPerYear_);
    if (aValue != raiseCheckNo_) {
        raiseCheckNo_ = aValue;
        raiseDirty_ = true;
        Invalidate();
    }
}

void TRetirePersonBase::SetRaiseMethod(TPreRetireRaiseMethod aValue)
{
    if (aValue != raiseMethod_) {
        raiseMethod_ = aValue;
        raiseDirty_ = true;
        Invalidate();
    }
}

void TRetirePersonBase::SetRaiseStartDate(DateTime aValue)
{
    if (aValue != raiseStartDate_) {
        raiseStartDate_ = aValue;
        raiseStartYear_ = core::YearOf(aValue);
        Invalidate();
    }
}

// --- raise calendar ---

DateTime TRetirePersonBase::GetRaiseDate(int aYear)
{
    const int year = aYear < 1900 ? 1900 : aYear;
    DateTime d = NextPayDate(core::EncodeDate(year, 1, 1));
    for (int i = 1; i < raiseCheckNo_; ++i)
        d = NextPayDate(d);
    raiseDate_ = d.datePart();
    raiseMonth_ = core::MonthOf(raiseDate_);
    raiseDay_ = core::DayOf(raiseDate_);
    raiseDayOfTheYear_ = core::DayOfTheYear(raiseDate_);
    if (raiseDirty_) {
        hadRaiseThisYear_ = raiseCheckNo_ < nextCheckNo_;
        raiseOffsetYear_ = plans::GetRaiseOffsetYear(raiseMethod_, hadRaiseThisYear_);
        raiseDirty_ = false;
    }
    return raiseDate_;
}

void TRetirePersonBase::raiseCalendar()
{
    if (raiseDirty_)
        GetRaiseDate(0);
}

int TRetirePersonBase::RaiseMonth()
{
    raiseCalendar();
    return raiseMonth_;
}

int TRetirePersonBase::RaiseDay()
{
    raiseCalendar();
    return raiseDay_;
}

int TRetirePersonBase::RaiseDayOfTheYear()
{
    raiseCalendar();
    return raiseDayOfTheYear_;
}

bool TRetirePersonBase::HadRaiseThisYear()
{
    raiseCalendar();
    return hadRaiseThisYear_;
}

int TRetirePersonBase::RaiseOffsetYear()
{
    raiseCalendar();
    return raiseOffsetYear_;
}

bool TRetirePersonBase::AllowRaiseForYear(int aYear)
{
    switch (raiseMethod_) {
    case TPreRetireRaiseMethod::prrmEveryOtherYear: return aYear > currentYear_ && (aYear - RaiseOffsetYear()) % 2 == 0;
    case TPreRetireRaiseMethod::prrmEveryThirdYear: return aYear > currentYear_ && (aYear - RaiseOffsetYear()) % 3 == 0;
    case TPreRetireRaiseMethod::prrmWaitUntilDate:
        if (raiseStartYear_ != aYear)
            return raiseStartYear_ < aYear;
        GetRaiseDate(0);
        return core::DayOfTheYear(raiseStartDate_) <= raiseDayOfTheYear_;
    case TPreRetireRaiseMethod::prrmEveryYear: break;
    }
    return true;
}

bool TRetirePersonBase::AllowRaiseForDate(DateTime aDate)
{
    switch (raiseMethod_) {
    case TPreRetireRaiseMethod::prrmEveryOtherYear: return (core::YearOf(aDate) - RaiseOffsetYear()) % 2 == 0;
    case TPreRetireRaiseMethod::prrmEveryThirdYear: return (core::YearOf(aDate) - RaiseOffsetYear()) % 3 == 0;
    case TPreRetireRaiseMethod::prrmWaitUntilDate: return aDate >= raiseStartDate_;
    case TPreRetireRaiseMethod::prrmEveryYear: break;
    }
    return true;
}

// --- income figures ---

Money TRetirePersonBase::PaycheckIncomeForDate(DateTime aDate) { return incomeHistory_->PaycheckIncomeForDate(aDate); }

Money TRetirePersonBase::RaiseAdjustedAmount(Money aAmount, DateTime aDate)
{
    incomeHistory_->CheckForUpdate();
    return raises_ > 0 ? incomeHistory_->Raises().MoveAmountToDate(aAmount, aDate, core::Clock::today()) : aAmount;
}

double TRetirePersonBase::YTDIncome()
{
    int b = 0, n = 0;
    if (yosMethod_ == TRetireYOSMethod::rymDateYOS || doeYear_ != currentYear_) {
        n = nextCheckNo_ - 1;
        if (n >= raiseCheckNo_ && raises_ > 0) {
            b = raiseCheckNo_ - 1;
            n -= b;
        }
    } else {
        const DateTime today = core::Clock::today();
        const DateTime jan1 = core::EncodeDate(currentYear_, 1, 1);
        std::vector<DateTime> dates;
        for (DateTime d = NextPayDate(jan1 - 1.0); d <= today && dates.size() < 1000; d = NextPayDate(d))
            dates.push_back(d);
        if (!dates.empty() && dates.front().dayNumber() == jan1.dayNumber())
            dates.erase(dates.begin());
        const int count = static_cast<int>(dates.size());
        if (raises_ > 0 && count >= raiseCheckNo_) {
            b = std::min(raiseCheckNo_ - 1, count);
            n = count - b;
        } else {
            n = count;
        }
        for (std::size_t i = 0; i < dates.size() && dates[i] < doe_; ++i) {
            if (b > 0)
                --b;
            else
                --n;
        }
    }
    const Money before = Cents(payrollIncome_.toExtended() / raiseFactor_);
    return b * before.toDouble() + n * payrollIncome_.toDouble();
}

void TRetirePersonBase::calcRetireIncomes()
{
    if (raises_ == 0) {
        retireAnnualIncome_ = payrollIncome_ * static_cast<long double>(payPerYear_);
        retireMonthlyProratedIncome_ = Cents(retireAnnualIncome_.toExtended() / 12.0L);
        return;
    }
    Money b = PaycheckIncomeForDate(retireDate_);
    const Money c = payPerYear_ == 12 ? b : Cents(payPerYear_ * b.toExtended() / 12.0L);
    const double d = static_cast<double>(raiseCheckNo_) / payPerYear_;
    const double e = retireMonth_ / 12.0;
    const double f = d <= e ? e - d : e + 1 - d;
    retireMonthlyProratedIncome_ = Cents((1.0L + raises_ / 100.0L * f) * c.toExtended());
    Money sum;
    int i = payPerYear_ * retireMonth_ / 12;
    int y = retireYear_;
    for (int k = 0; k < payPerYear_; ++k) {
        sum += b;
        if (i == raiseCheckNo_ && AllowRaiseForYear(y))
            b = Cents(b.toExtended() / raiseFactor_);
        if (--i < 1) {
            i = payPerYear_;
            --y;
        }
    }
    retireAnnualIncome_ = sum;
}

Money TRetirePersonBase::RetireAnnualIncome()
{
    ensureIncome();
    return retireAnnualIncome_;
}

Money TRetirePersonBase::RetireMonthlyProratedIncome()
{
    ensureIncome();
    return retireMonthlyProratedIncome_;
}

Money TRetirePersonBase::AnnualIncomeForYear(int aYear)
{
    if (RetireYear() < aYear)
        return Money();
    const DateTime jan1 = core::EncodeDate(aYear, 1, 1);
    Money r = PaycheckIncomeForDate(jan1);
    const int k = raiseCheckNo_ - 1;
    const bool allowed = AllowRaiseForYear(aYear);
    if (aYear == RetireYear()) {
        Money sum;
        int number = 0;
        for (DateTime d = NextPayDate(jan1); d <= retireDate_ && number < 1000; d = NextPayDate(d), ++number) {
            if (number == k && allowed)
                r = Cents(r.toExtended() * raiseFactor_);
            sum += r;
        }
        return sum;
    }
    if (raises_ > 0 && allowed && raiseCheckNo_ >= 1 && raiseCheckNo_ <= payPerYear_)
        return r * static_cast<long double>(k) + Cents((payPerYear_ - k) * r.toExtended() * raiseFactor_);
    return r * static_cast<long double>(payPerYear_);
}

double TRetirePersonBase::CalendarIncomeAfterDate(DateTime aStartDate)
{
    if (RetireDate() < aStartDate)
        return 0;
    const int y = core::YearOf(aStartDate);
    const DateTime end = y == retireYear_ ? retireDate_ : core::EncodeDate(y, 12, 31);
    const DateTime jan1 = core::EncodeDate(y, 1, 1);
    Money amount = PaycheckIncomeForDate(jan1);
    Money sum;
    int number = 1;
    for (DateTime d = NextPayDate(jan1); d <= end && number <= 1000; d = NextPayDate(d), ++number) {
        if (number == raiseCheckNo_)
            amount = Cents(amount.toExtended() * raiseFactor_);
        if (d >= aStartDate)
            sum += amount;
    }
    return sum.toDouble();
}

int TRetirePersonBase::NumPaychecksLastWorkYear()
{
    const DateTime start = std::max(core::EncodeDate(RetireYear() - 1, 12, 31), core::Clock::today());
    int count = 0;
    for (DateTime d = NextPayDate(start); d <= retireDate_ && count < 1000; d = NextPayDate(d))
        ++count;
    return count;
}

int TRetirePersonBase::PaychecksUntilRetire()
{
    const int last = NumPaychecksLastWorkYear();
    if (core::Clock::today() > core::EncodeDate(retireYear_ - 1, 12, 31))
        return last;
    return last + payPerYear_ * (retireYear_ - currentYear_) - nextCheckNo_ + 1;
}

Money TRetirePersonBase::GetRetireMonthlyIncomeForDate(DateTime aDate)
{
    const Money base = RetireMonthlyProratedIncome();
    const int n = std::max(core::CompletedYearsBetween(retireDate_, aDate + 1.0), 0);
    const double cola = actMgr_ ? actMgr_->Settings().EffectiveRetireCOLA() : 1.0;
    // The need model asks for every month in turn; the incomes of the years retired are kept,
    // each one rounded from the year before as ever.
    std::vector<Money>& years = retireIncomeByYear_;
    if (years.empty() || years.front() != base || retireIncomeCOLA_ != cola) {
        years.assign(1, base);
        retireIncomeCOLA_ = cola;
    }
    while (static_cast<int>(years.size()) <= n)
        years.push_back(Cents(years.back().toExtended() * cola));
    return years[static_cast<std::size_t>(n)];
}

} // namespace qarn::engine
