#include "engine/cash_calc_retire_balance.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/person_income_history.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

namespace qarn::engine {

std::vector<plans::TAccumDate> TCashCalcRetireBalance::AccumDates(TRetirePersonBase& aPerson)
{
    const TPersonPaychecks& checks = aPerson.IncomeHistory().Paychecks();
    const DateTime start = core::Clock::today();
    const DateTime end = aPerson.RetireDate();
    std::vector<plans::TAccumDate> dates;
    plans::TAccumDate first;
    first.Date = start;
    first.Age = core::CalculateAge(aPerson.DOB(), start);
    first.YOS = aPerson.YOSThrough(start);
    dates.push_back(first);
    Money ytd, mtd;
    for (int i = checks.IndexOfNextDate(false, start); i >= 0 && i < checks.Count() && checks.Items(i).Date <= end; ++i) {
        const TPersonPaycheck& c = checks.Items(i);
        const plans::TAccumDate& prev = dates.back();
        plans::TAccumDate d;
        d.Number = static_cast<int>(dates.size());
        d.Date = c.Date;
        d.Year = c.Year;
        d.Month = c.Month;
        d.DayOfMonth = static_cast<quint16>(core::DayOf(c.Date));
        d.PaycheckNo = c.CheckNo;
        d.Salary = c.Income;
        d.FirstInYear = c.CheckNo == 1;
        ytd = d.FirstInYear ? c.Income : ytd + c.Income;
        d.FirstInMonth = prev.Month != c.Month || dates.size() == 1;
        mtd = d.FirstInMonth ? c.Income : mtd + c.Income;
        d.YTDSalary = ytd;
        d.MTDSalary = mtd;
        d.IsLeapYear = c.LeapYear;
        d.Days = c.Date.dayNumber() - prev.Date.dayNumber();
        d.Quarter = (c.Month - 1) / 3 + 1;
        d.PrevDate = prev.Date;
        d.PrevAge = prev.Age;
        d.Age = core::CalculateAge(aPerson.DOB(), c.Date);
        d.YOS = aPerson.YOSThrough(c.Date);
        dates.push_back(d);
    }
    for (std::size_t i = 1; i < dates.size(); ++i) {
        plans::TAccumDate& d = dates[i];
        const bool last = i + 1 == dates.size();
        d.IsLastDate = last;
        d.NextDate = last ? d.Date : dates[i + 1].Date;
        d.NextYear = last ? d.Year + 1 : dates[i + 1].Year;
        d.NextMonth = last ? 0 : dates[i + 1].Month;
        d.NextQuarter = last ? 0 : dates[i + 1].Quarter;
        d.LastInYear = d.NextYear != d.Year;
    }
    return dates;
}

// The balance's interest is credited at the last date and on deposit dates by the accumulator's
// crediting rule (each deposit, the end of a quarter, the end of a year); held until then.
static bool creditsInterest(const TBaseActAccumulator& aAcc, const plans::TAccumDate& d)
{
    if (d.IsLastDate)
        return true;
    if (!d.HasDeposit)
        return false;
    switch (aAcc.FInterestCredit) {
    case TInterestCredit::icEachDeposit:
        return true;
    case TInterestCredit::icQuarterly:
        return d.Quarter != d.NextQuarter;
    case TInterestCredit::icAnnually:
        return d.LastInYear;
    }
    return true;
}

void TCashCalcRetireBalance::Calculate(TActAccumulators& aActs)
{
    if (FPerson && aActs.Count() > 0)
        Calculate(aActs, AccumDates(*FPerson));
}

void TCashCalcRetireBalance::Calculate(TActAccumulators& aActs, const std::vector<plans::TAccumDate>& dates)
{
    if (!FPerson || aActs.Count() == 0)
        return;
    aActs.SortDefault();
    const DateTime first = dates.empty() ? (aActs.FActMgr ? aActs.FActMgr->StartDate() : core::Clock::today())
                                         : dates.front().Date;
    for (TBaseActAccumulator* a : aActs) {
        a->Initialize(first);
        a->AfterActInitialized();
    }
    const int birthYear = FPerson->BirthYear();
    int year = 0;
    for (std::size_t n = 1; n < dates.size(); ++n) {
        const plans::TAccumDate& d = dates[n];
        if (d.Year != year) {
            year = d.Year;
            for (TBaseActAccumulator* a : aActs) {
                a->FContribLimits->UpdateLimitsForYear(year, birthYear, true, year >= birthYear + 50, false, false, 0);
                a->InitForYear(year);
            }
        }
        for (TBaseActAccumulator* a : aActs)
            a->InitForDate(d);
        for (TBaseActAccumulator* a : aActs)
            if (a->FHasLoan)
                a->ProcessDateForLoanPayment(static_cast<int>(n), d.Date);
        if (aActs.Count() > 1)
            aActs.SortForDesiredEEContrib(d);
        Money deposits;
        for (TBaseActAccumulator* a : aActs)
            if (a->FHasEEContrib)
                a->CalcEEDesiredContrib(d, deposits);
        aActs.SortForEEContribLimits();
        for (TBaseActAccumulator* a : aActs)
            a->CalcEEActualContrib(d, aActs);
        aActs.SortForERContribs();
        for (TBaseActAccumulator* a : aActs)
            if (a->FHasERContrib)
                a->ProcessDateForER(d);
        aActs.SortForEndDateProcessing();
        for (TBaseActAccumulator* a : aActs)
            a->EndDateProcessing(d, creditsInterest(*a, d));
    }
    for (TBaseActAccumulator* a : aActs)
        a->Finalize(payPerYear_);
}

} // namespace qarn::engine
