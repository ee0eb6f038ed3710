#include "engine/cash_calc_retire_balance.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/integer_list.h"
#include "core/numbers.h"
#include "core/ss_yearly_constants.h"
#include "engine/person_income_history.h"
#include "engine/pre_retire_values.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using plans::TAccumDate;

void TCashCalcRetireBalance::Assign(const TCashCalcRetireBalance& o)
{
    if (&o == this)
        return;
    FPerson = o.FPerson;
    payPerYear_ = o.payPerYear_, payPerYearInverse_ = o.payPerYearInverse_;
    annualPercentFee_ = o.annualPercentFee_, annualPercentFeeUsed_ = o.annualPercentFeeUsed_;
    FAnnualRMD = o.FAnnualRMD, FEmploymentAge = o.FEmploymentAge, FEndDate = o.FEndDate;
    FAge50Year = o.FAge50Year, FAge60Year = o.FAge60Year, FAge63Year = o.FAge63Year, FRMDYear = o.FRMDYear;
    FDatesGen.Assign(o.FDatesGen);
    FDatesLeap.Assign(o.FDatesLeap);
    FLastData = o.FLastData;
    // Without the dates the copy builds its own on its first calculation.
    FLastData.PayPerYear = -1;
    FDates.clear();
}

void TCashCalcRetireBalance::SetPayPerYear(int aValue)
{
    if (aValue == payPerYear_)
        return;
    payPerYear_ = aValue;
    payPerYearInverse_ = 1.0 / std::max(aValue, 1);
}

void TCashCalcRetireBalance::SetAnnualPercentFee(double aValue)
{
    if (!core::FloatsDiffer(aValue, annualPercentFee_))
        return;
    annualPercentFee_ = aValue;
    annualPercentFeeUsed_ = aValue * 0.01;
}

// --- the dates ---

// Running month and year totals, the wage base of each year and the links to the neighbours.
static void linkDates(std::vector<TAccumDate>& dates, bool aSSWB)
{
    Money ytd, mtd, wageBase;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        TAccumDate& d = dates[i];
        if (i == 0 || d.FirstInYear)
            wageBase = aSSWB ? core::GetSSILForYear(d.Year) : Money();
        if (d.FirstInMonth)
            mtd = Money();
        if (d.FirstInYear)
            ytd = Money();
        mtd += d.Salary;
        ytd += d.Salary;
        d.MTDSalary = mtd;
        d.YTDSalary = ytd;
        d.SSWB = wageBase;
        if (i > 0) {
            d.PrevDate = dates[i - 1].Date;
            d.PrevAge = dates[i - 1].Age;
        }
    }
    for (std::size_t i = 0; i + 1 < dates.size(); ++i) {
        TAccumDate& d = dates[i];
        const TAccumDate& n = dates[i + 1];
        d.NextDate = n.Date;
        d.NextYear = n.Year;
        d.NextMonth = n.Month;
        d.NextQuarter = static_cast<quint16>(n.Quarter);
        d.LastInYear = d.Year < n.Year;
    }
}

static void setDateParts(TAccumDate& d, DateTime aDate)
{
    const auto ymd = core::DecodeDate(aDate);
    d.Date = aDate;
    d.Year = static_cast<quint16>(ymd.year);
    d.Month = static_cast<quint16>(ymd.month);
    d.DayOfMonth = static_cast<quint16>(ymd.day);
    d.IsLeapYear = core::IsLeapYear(ymd.year);
    d.Quarter = (ymd.month + 2) / 3;
}

std::vector<TAccumDate> TCashCalcRetireBalance::AccumDates(TRetirePersonBase& aPerson)
{
    return AccumDates(aPerson, core::Clock::today(), false);
}

std::vector<TAccumDate> TCashCalcRetireBalance::AccumDates(TRetirePersonBase& aPerson, DateTime aInitialDate, bool aSSWB)
{
    const TPersonPaychecks& checks = aPerson.IncomeHistory().Paychecks();
    const DateTime start = aInitialDate;
    const DateTime end = aPerson.RetireDate();
    std::vector<TAccumDate> dates;
    TAccumDate first;
    setDateParts(first, start);
    first.Number = 1;
    first.FirstInMonth = first.FirstInYear = true;
    first.Age = core::CalculateAge(aPerson.DOB(), start);
    first.YOS = aPerson.YOSThrough(start);
    dates.push_back(first);
    int i = checks.IndexOfNextDate(false, start);
    for (; i >= 0 && i < checks.Count() && checks.Items(i).Date <= end; ++i) {
        const TPersonPaycheck& c = checks.Items(i);
        const TAccumDate& prev = dates.back();
        TAccumDate d;
        d.Number = static_cast<int>(dates.size()) + 1;
        d.Date = c.Date;
        d.Year = c.Year;
        d.Month = c.Month;
        d.DayOfMonth = static_cast<quint16>(core::DayOf(c.Date));
        d.PaycheckNo = c.CheckNo;
        d.Salary = c.Income;
        d.FirstInYear = prev.Year < c.Year;
        d.FirstInMonth = prev.Month != c.Month || d.FirstInYear || dates.size() == 1;
        d.IsLeapYear = c.LeapYear;
        d.Days = c.Date.dayNumber() - prev.Date.dayNumber();
        d.Quarter = (c.Month + 2) / 3;
        d.Age = core::CalculateAge(aPerson.DOB(), c.Date);
        d.YOS = aPerson.YOSThrough(c.Date);
        dates.push_back(d);
    }
    // Retirement between two pay dates closes the list with a record at retirement, without a
    // deposit.
    if (dates.size() > 1 && dates.back().Date < end) {
        const TAccumDate& prev = dates.back();
        TAccumDate d;
        setDateParts(d, end);
        d.Number = static_cast<int>(dates.size()) + 1;
        d.HasDeposit = false;
        d.FirstInYear = prev.Year < d.Year;
        d.FirstInMonth = prev.Month != d.Month || d.FirstInYear;
        d.Days = end.dayNumber() - prev.Date.dayNumber();
        d.Age = core::CalculateAge(aPerson.DOB(), end);
        d.YOS = aPerson.YOSThrough(end);
        dates.push_back(d);
    }
    linkDates(dates, aSSWB);
    if (dates.size() > 1) {
        TAccumDate& last = dates.back();
        last.IsLastDate = true;
        // The last record looks ahead to the next paycheck after it.
        const int next = checks.IndexOfNextDate(false, last.Date);
        if (next >= 0 && next < checks.Count() && checks.Items(next).Date > last.Date) {
            const TPersonPaycheck& c = checks.Items(next);
            last.NextDate = c.Date;
            last.NextYear = c.Year;
            last.NextMonth = c.Month;
            last.NextQuarter = static_cast<quint16>((c.Month + 2) / 3);
        } else {
            last.NextDate = last.Date;
            last.NextYear = last.Year + 1;
            last.NextMonth = 0;
            last.NextQuarter = 0;
        }
        last.LastInYear = last.Year < last.NextYear;
    }
    return dates;
}

std::vector<TAccumDate> TCashCalcRetireBalance::GeneratedDates(TRetirePersonBase& p, DateTime aInitialDate, bool aSSWB)
{
    const int perYear = std::max(payPerYear_, 1);
    if (FDatesGen.Count() == 0 || FDatesLeap.Count() == 0 || FDatesGen.GenericYearPerYear() != perYear) {
        FDatesGen.CreateGenericYearSchedule(perYear, false);
        FDatesLeap.CreateGenericYearSchedule(perYear, true);
    }
    const auto scheduleOf = [&](DateTime d) -> const core::TDateTimeList& { return core::IsLeapYearOf(d) ? FDatesLeap : FDatesGen; };
    const DateTime end = p.RetireDate();
    const DateTime yesterday = core::Clock::today() - 1.0;
    DateTime date = aInitialDate;
    const int ownerPerYear = std::max(p.PayPerYear(), 1);
    const int raiseCheck = static_cast<int>(std::ceil(static_cast<double>(payPerYear_) * p.RaiseCheckNo() / ownerPerYear));
    int checkNo = payPerYear_ == 1 ? 0 : scheduleOf(date).DateNoInYear(date);
    const DateTime firstRaiseDate = date == yesterday ? date + 2.0 : date + 1.0;
    Money pay = date == yesterday ? p.PayrollIncome() : p.PaycheckIncomeForDate(date);
    const core::TIntegerList& schedule = p.AddIncomeChecks();
    const bool hasSchedule = p.AddIncome() > Money() && schedule.Count() > 0;
    Money addAmount, checkPay = pay;
    if (p.AddIncome() > Money()) {
        if (!hasSchedule) {
            checkPay = pay + p.AddIncome();
        } else {
            addAmount = p.AddIncome();
            if (date != yesterday && p.PayrollIncome() > Money())
                addAmount = Cents(addAmount.toExtended() * pay.toExtended() / p.PayrollIncome().toExtended());
        }
    }
    std::vector<TAccumDate> dates;
    TAccumDate first;
    setDateParts(first, date);
    first.Number = 1;
    first.FirstInMonth = first.FirstInYear = true;
    first.YOS = p.YOSThrough(date);
    dates.push_back(first);
    const double factor = p.RaiseFactor();
    while (date < end) {
        checkNo = checkNo + 1 > payPerYear_ ? 1 : checkNo + 1;
        const DateTime next = scheduleOf(date).GetNextDate(date);
        if (next.serial() <= date.serial())
            break;
        date = next;
        if (checkNo == raiseCheck && date >= firstRaiseDate && factor > 1 && p.AllowRaiseForDate(date)) {
            if (hasSchedule) {
                pay = Cents(pay.toExtended() * factor);
                addAmount = Cents(addAmount.toExtended() * factor);
            } else {
                checkPay = Cents(checkPay.toExtended() * factor);
            }
        }
        if (hasSchedule)
            checkPay = schedule.IndexOf(checkNo) >= 0 ? pay + addAmount : pay;
        const TAccumDate& prev = dates.back();
        TAccumDate d;
        const bool past = date > end;
        setDateParts(d, past ? end : date);
        d.HasDeposit = !past;
        d.PaycheckNo = past ? 0 : checkNo;
        d.Salary = past ? Money() : checkPay;
        d.Number = static_cast<int>(dates.size()) + 1;
        d.Days = d.Date.dayNumber() - prev.Date.dayNumber();
        d.FirstInYear = prev.Year < d.Year;
        d.FirstInMonth = d.FirstInYear || prev.Month != d.Month;
        d.Age = core::CalculateAge(p.DOB(), d.Date);
        d.YOS = std::round(p.YOSThrough(d.Date) * 10000.0) / 10000.0;
        dates.push_back(d);
        if (past)
            break;
    }
    linkDates(dates, aSSWB);
    if (dates.size() > 1) {
        TAccumDate& last = dates.back();
        const bool nextLeap = core::IsLeapYear(last.Year + 1) && last.Month == 12 && last.DayOfMonth == 31;
        const DateTime next = (nextLeap ? FDatesLeap : scheduleOf(last.Date)).GetNextDate(last.Date);
        last.NextDate = next;
        if (next.serial() > 0) {
            const auto ymd = core::DecodeDate(next);
            last.NextYear = static_cast<quint16>(ymd.year);
            last.NextMonth = static_cast<quint16>(ymd.month);
            last.NextQuarter = static_cast<quint16>((ymd.month + 2) / 3);
        } else {
            last.NextYear = last.Year + 1;
        }
        last.LastInYear = last.Year < last.NextYear;
        last.IsLastDate = true;
    }
    return dates;
}

TAccumLastData TCashCalcRetireBalance::currentInputs(TActAccumulators& aActs, DateTime aInitialDate) const
{
    TRetirePersonBase& p = *FPerson;
    TAccumLastData k;
    k.PayPerYear = payPerYear_;
    k.Date = core::Clock::today().dayNumber();
    k.Owner = FPerson;
    k.PayrollIncome = p.PayrollIncome();
    k.AddIncome = p.AddIncome();
    for (int i = 0; i < p.AddIncomeChecks().Count(); ++i)
        k.AddIncomeSchedule.push_back(p.AddIncomeChecks().Items(i));
    k.Raises = p.Raises();
    k.RaiseCheckNo = p.RaiseCheckNo();
    k.RaiseMethod = p.RaiseMethod();
    k.RaiseStartDate = p.RaiseStartDate();
    k.InitDate = aInitialDate;
    k.EndDate = FEndDate;
    // Ages and years of service are on every date, so their inputs always count.
    k.DOB = p.DOB();
    k.DOE = p.DOE();
    k.YOSMethod = p.YOSMethod();
    k.YOSDate = p.YOSDate();
    k.YOSThroughDate = p.YOSThroughDate();
    k.MaxYOSRequired = aActs.MaxYOSRequired();
    k.RequiresAge = aActs.RequiresAge();
    k.SSWBRequired = aActs.SSWBRequired();
    k.OwnerPayPerYear = p.PayPerYear();
    k.PaycheckCount = p.IncomeHistory().Paychecks().Count();
    k.PlanHistory.Assign(p.PlanHistory());
    return k;
}

void TCashCalcRetireBalance::prepareDates(TActAccumulators& aActs)
{
    TRetirePersonBase& p = *FPerson;
    FEmploymentAge = p.DOE().serial() > 0 ? core::CalculateAge(p.DOB(), p.DOE()) : 0;
    const int birthYear = p.BirthYear();
    FAge50Year = birthYear + 50;
    FAge60Year = birthYear + 60;
    FAge63Year = birthYear + 63;
    FRMDYear = birthYear + GetRMDStartAge(birthYear);
    FEndDate = p.RetireDate();
    // A plan's own start of credits (the cash-balance part) sets the first date; else today.
    const DateTime initial = aActs.Count() > 0 && aActs.Items(0).FInitialDate.serial() > 0 ? aActs.Items(0).FInitialDate
                                                                                           : core::Clock::today();
    const TAccumLastData inputs = currentInputs(aActs, initial);
    // Accounts make new accumulators for every calculation. What an accumulator brings to the dates
    // (their first date, ages, years of service, the wage base) is among the inputs compared here,
    // and the owner's paychecks follow from the owner's inputs compared here, so a new accumulator
    // alone does not rebuild the dates.
    if (!FDates.empty() && inputs == FLastData && !FLastData.PlanHistory.Different(inputs.PlanHistory))
        return;
    const bool fromHistory = p.PayPerYear() == payPerYear_;
    FDates = fromHistory ? AccumDates(p, initial, inputs.SSWBRequired) : GeneratedDates(p, initial, inputs.SSWBRequired);
    ++dateBuilds_;
    for (TBaseActAccumulator* a : aActs)
        a->FDirty = false;
    FLastData = inputs;
}

void TCashCalcRetireBalance::updateLimitsForYear(TActAccumulators& aActs, int aYear) const
{
    const int birthYear = FPerson->BirthYear();
    const double cola = FPerson->ActMgr() ? FPerson->ActMgr()->Settings().PreRetireCOLA() : 0;
    plans::TAnnualContribInfo* done = nullptr;
    for (TBaseActAccumulator* a : aActs) {
        // Accounts sharing one set of limits (the two sides of a plan) update it once.
        if (a->FContribLimits && a->FContribLimits != done) {
            a->FContribLimits->UpdateLimitsForYear(aYear, birthYear, true, aYear >= FAge50Year, aYear >= FAge60Year && aYear <= FAge63Year,
                                                   aYear >= FRMDYear, cola);
            done = a->FContribLimits;
        }
    }
}

// The balance's interest is credited at the last date and on deposit dates by the accumulator's
// crediting rule (each deposit, the end of a quarter, the end of a year); held until then.
static bool creditsInterest(const TBaseActAccumulator& aAcc, const TAccumDate& d)
{
    if (d.IsLastDate)
        return true;
    if (!d.HasDeposit)
        return false;
    switch (aAcc.FInterestCredit) {
    case TInterestCredit::icEachDeposit: return true;
    case TInterestCredit::icQuarterly: return d.Quarter != d.NextQuarter;
    case TInterestCredit::icAnnually: return d.LastInYear;
    }
    return true;
}

void TCashCalcRetireBalance::Calculate(TActAccumulators& aActs)
{
    if (!FPerson || aActs.Count() == 0)
        return;
    Calculate(aActs, {});
}

void TCashCalcRetireBalance::Calculate(TActAccumulators& aActs, const std::vector<TAccumDate>& aDates)
{
    if (!FPerson || aActs.Count() == 0)
        return;
    const bool own = aDates.empty();
    const DateTime balanceDate = !own ? aDates.front().Date
                                      : (!FDates.empty() ? FDates.front().Date
                                                         : (aActs.FActMgr ? aActs.FActMgr->StartDate() : core::Clock::today()));
    aActs.SortDefault();
    for (TBaseActAccumulator* a : aActs) {
        a->Initialize(balanceDate);
        a->AfterActInitialized();
    }
    if (own) {
        prepareDates(aActs);
        // A first build may start elsewhere than the balance date guessed above.
        if (!FDates.empty() && FDates.front().Date != balanceDate)
            for (TBaseActAccumulator* a : aActs)
                if (a->FAccumValues && a->FAccumValues->Count() > 0) {
                    const TPreRetireBalance r = a->FAccumValues->Items(0);
                    a->FAccumValues->Clear();
                    a->FAccumValues->Emplace(FDates.front().Date, 0.0, Money(), Money(), r.EEBalance(), Money(), Money(), r.ERBalance(),
                                             Money(), Money(), r.Balance(), Money(), Money());
                }
    } else {
        FEndDate = FPerson->RetireDate();
        const int birthYear = FPerson->BirthYear();
        FAge50Year = birthYear + 50, FAge60Year = birthYear + 60, FAge63Year = birthYear + 63;
        FRMDYear = birthYear + GetRMDStartAge(birthYear);
    }
    const std::vector<TAccumDate>& dates = own ? FDates : aDates;
    FAnnualRMD = Money();
    const bool several = aActs.Count() > 1;
    int year = 0;
    for (std::size_t n = 1; n < dates.size(); ++n) {
        const TAccumDate& d = dates[n];
        if (d.Year != year) {
            year = d.Year;
            updateLimitsForYear(aActs, year);
            for (TBaseActAccumulator* a : aActs)
                a->InitForYear(year);
        }
        for (TBaseActAccumulator* a : aActs)
            a->InitForDate(d);
        for (TBaseActAccumulator* a : aActs)
            if (a->FHasLoan)
                a->ProcessDateForLoanPayment(static_cast<int>(n), d.Date);
        if (several)
            aActs.SortForDesiredEEContrib(d);
        Money deposits;
        for (TBaseActAccumulator* a : aActs)
            if (a->FHasEEContrib)
                a->CalcEEDesiredContrib(d, deposits);
        if (several)
            aActs.SortForEEContribLimits();
        // Every member takes its interest and the money moved to it, contributing or not.
        for (TBaseActAccumulator* a : aActs)
            a->CalcEEActualContrib(d, aActs);
        if (several)
            aActs.SortForERContribs();
        for (TBaseActAccumulator* a : aActs)
            a->ProcessDateForER(d);
        if (several)
            aActs.SortForEndDateProcessing();
        for (TBaseActAccumulator* a : aActs)
            a->EndDateProcessing(d, creditsInterest(*a, d));
    }
    for (TBaseActAccumulator* a : aActs)
        a->Finalize(payPerYear_);
}

} // namespace qarn::engine
