// Paycheck history of a projection person, its raise dates, yearly totals and FAS.
#include "engine/person_income_history.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/date_time_list.h"
#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/numbers.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/vocabulary/contrib_limits.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

// --- paychecks ---

int TPersonPaychecks::IndexOfPriorDate(bool aInclusive, DateTime aDate) const
{
    auto it = aInclusive
                  ? std::upper_bound(items_.begin(), items_.end(), aDate, [](DateTime d, const TPersonPaycheck& p) { return d < p.Date; })
                  : std::lower_bound(items_.begin(), items_.end(), aDate, [](const TPersonPaycheck& p, DateTime d) { return p.Date < d; });
    return it == items_.begin() ? -1 : static_cast<int>(it - items_.begin()) - 1;
}

int TPersonPaychecks::IndexOfNextDate(bool aInclusive, DateTime aDate) const
{
    auto it = aInclusive
                  ? std::lower_bound(items_.begin(), items_.end(), aDate, [](const TPersonPaycheck& p, DateTime d) { return p.Date < d; })
                  : std::upper_bound(items_.begin(), items_.end(), aDate, [](DateTime d, const TPersonPaycheck& p) { return d < p.Date; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

Money TPersonPaychecks::IncomeForDate(DateTime aDate) const
{
    const int i = IndexOfPriorDate(true, aDate);
    return i < 0 ? Money() : items_[i].Income;
}

DateTime TPersonPaychecks::NextPayDate(bool aInclusive, DateTime aDate) const
{
    const int i = IndexOfNextDate(aInclusive, aDate);
    return i < 0 ? DateTime(-1.0) : items_[i].Date;
}

Money TPersonPaychecks::RangeSum(int aFrom, int aTo) const
{
    Money s;
    for (int i = std::max(aFrom, 0); i <= aTo && i < Count(); ++i)
        s += items_[i].Income;
    return s;
}

QString TPersonPaychecks::AsText(const QString& aSeparator) const
{
    QStringList lines;
    lines << core::Format(QStringLiteral("Date%0:sYear%0:sMonth%0:sDay%0:sDays%0:sCheckNo%0:sIncome"), {aSeparator});
    for (const TPersonPaycheck& p : items_)
        lines << core::Format(QStringLiteral("%1:s%0:s%2:d%0:s%3:d%0:s%4:d%0:s%5:d%0:s%6:d%0:s%7:m"),
                              {aSeparator, core::DateToStr(p.Date), int(p.Year), int(p.Month), int(p.Day), p.Days, p.CheckNo, p.Income});
    return lines.join(QStringLiteral("\r\n"));
}

// --- raises ---

void TPaycheckRaises::Sort()
{
    std::sort(dates_.begin(), dates_.end(), [](DateTime a, DateTime b) { return a.dayNumber() < b.dayNumber(); });
}

void TPaycheckRaises::SetFactorFromPercent(double aRaises)
{
    factor_ = aRaises > 0 ? 1.0 + aRaises / 100.0 : 1.0;
    inverse_ = 1.0 / factor_;
}

void TPaycheckRaises::SetCurrentIndex(DateTime aToday)
{
    currentIndex_ = -1;
    for (int i = 0; i < Count(); ++i)
        if (dates_[i] > aToday) {
            currentIndex_ = i;
            return;
        }
}

Money TPaycheckRaises::MoveAmountToDate(Money aAmount, DateTime aDate, DateTime aToday) const
{
    if (currentIndex_ < 0)
        return aAmount;
    if (aDate < aToday) {
        for (int i = currentIndex_ - 1; i >= 0 && aDate < dates_[i]; --i)
            aAmount = Cents(aAmount.toExtended() * inverse_);
    } else {
        for (int i = currentIndex_; i < Count() && aDate >= dates_[i]; ++i)
            aAmount = Cents(aAmount.toExtended() * factor_);
    }
    return aAmount;
}

// --- annual incomes ---

const TPersonAnnualIncome* TPersonAnnualIncomes::ForYear(int aYear) const
{
    if (items_.empty())
        return nullptr;
    const int i = aYear - items_.front().Year;
    return i >= 0 && i < Count() ? &items_[i] : nullptr;
}

bool TPersonAnnualIncomes::HasYearAtOrAbove50NotBelowLimit() const
{
    return std::any_of(items_.begin(), items_.end(), [](const TPersonAnnualIncome& a) { return a.Age >= 50 && !a.BelowLimit; });
}

// --- FAS cache ---

bool TPersonFASItems::less(const Item& a, const Item& b)
{
    if (a.method != b.method)
        return a.method < b.method;
    if (a.endDay != b.endDay)
        return a.endDay < b.endDay;
    if (a.years != b.years)
        return a.years < b.years;
    return a.starting < b.starting;
}

void TPersonFASItems::Add(plans::TDBFASMethod aMethod, int aYears, Money aResult, Money aStartingAmount, DateTime aEndDate)
{
    const Item item{aMethod, aEndDate.dayNumber(), aYears, aStartingAmount, aResult};
    items_.insert(std::upper_bound(items_.begin(), items_.end(), item, less), item);
}

bool TPersonFASItems::Find(plans::TDBFASMethod aMethod, int aYears, Money aStartingAmount, DateTime aEndDate, Money& aResult) const
{
    const Item key{aMethod, aEndDate.dayNumber(), aYears, aStartingAmount, Money()};
    auto it = std::lower_bound(items_.begin(), items_.end(), key, less);
    if (it != items_.end() && !less(key, *it)) {
        aResult = it->result;
        return true;
    }
    aResult = Money();
    return false;
}

// --- the history ---

void TPersonIncomeHistory::CheckForUpdate()
{
    TRetirePersonBase& p = person_;
    const bool changed = !built_ || dob_ != p.DOB() || doe_ != p.DOE() || core::CurrencyDiffers(payrollIncome_, p.PayrollIncome()) ||
                         core::FloatsDiffer(raisesPct_, p.Raises()) || raiseCheckNo_ != p.RaiseCheckNo() ||
                         raiseMethod_ != p.RaiseMethod() || payPerYear_ != p.PayPerYear() ||
                         (p.RaiseMethod() == TPreRetireRaiseMethod::prrmWaitUntilDate && raiseStartDate_ != p.RaiseStartDate());
    if (changed)
        calcPaychecks();
}

const TPersonPaychecks& TPersonIncomeHistory::Paychecks()
{
    CheckForUpdate();
    return paychecks_;
}

Money TPersonIncomeHistory::PaycheckIncomeForDate(DateTime aDate)
{
    CheckForUpdate();
    return paychecks_.IncomeForDate(aDate);
}

bool TPersonIncomeHistory::raiseTest(const TPersonPaycheck& aCheck, int aOffsetYear) const
{
    switch (raiseMethod_) {
    case TPreRetireRaiseMethod::prrmEveryOtherYear: return aCheck.Year % 2 == aOffsetYear % 2;
    case TPreRetireRaiseMethod::prrmEveryThirdYear: return aCheck.Year % 3 == aOffsetYear % 3;
    case TPreRetireRaiseMethod::prrmWaitUntilDate: return aCheck.Date >= raiseStartDate_;
    case TPreRetireRaiseMethod::prrmEveryYear: break;
    }
    return true;
}

void TPersonIncomeHistory::calcPaychecks()
{
    TRetirePersonBase& p = person_;
    built_ = true;
    ++buildCount_;
    dob_ = p.DOB();
    doe_ = p.DOE();
    payrollIncome_ = p.PayrollIncome();
    raisesPct_ = p.Raises();
    payPerYear_ = p.PayPerYear();
    raiseCheckNo_ = p.RaiseCheckNo();
    raiseStartDate_ = p.RaiseStartDate();
    raiseMethod_ = p.RaiseMethod();

    const int birthYear = core::YearOf(dob_);
    const bool doeInRange = doe_ >= core::EncodeDate(1950, 1, 1) && doe_ <= core::EncodeDate(2099, 12, 31);
    const int firstYear = doeInRange ? std::max(core::YearOf(doe_) - 5, birthYear + 1) : p.CurrentProjectionYear() - 1;
    const int lastYear = birthYear + std::max(90, static_cast<int>(p.CurrentAge()) + 10);

    paychecks_.Clear();
    annual_.Clear();
    fas_.Clear();
    raises_.Clear();
    fas_.PlanID = p.PlanID();
    if (lastYear < firstYear || payPerYear_ < 1)
        return;

    paychecks_.Reserve((lastYear - firstYear + 1) * payPerYear_);
    // One template year per leap kind; later years of that kind are the template shifted.
    std::vector<TPersonPaycheck> templates[2];
    for (int year = firstYear; year <= lastYear; ++year) {
        const int kind = core::IsLeapYear(year) ? 1 : 0;
        std::vector<TPersonPaycheck>& tpl = templates[kind];
        if (tpl.empty()) {
            core::TDateTimeList dates;
            dates.GenerateDateList(payPerYear_, core::EncodeDate(year - 1, 12, 31), core::EncodeDate(year, 12, 31), true);
            for (int i = 1; i < dates.Count(); ++i) {
                const auto* d = dates.Items(i);
                TPersonPaycheck c;
                c.Date = d->Date();
                c.Year = static_cast<quint16>(d->Year());
                c.Month = static_cast<quint16>(d->Month());
                c.Day = static_cast<quint16>(d->Day());
                c.LeapYear = kind == 1;
                c.CheckNo = i;
                tpl.push_back(c);
            }
            for (const TPersonPaycheck& c : tpl)
                paychecks_.Add(c);
        } else {
            const double shift = core::EncodeDate(year, tpl.front().Month, tpl.front().Day) - tpl.front().Date;
            for (TPersonPaycheck c : tpl) {
                c.Date = c.Date + shift;
                c.Year = static_cast<quint16>(year);
                paychecks_.Add(c);
            }
        }
    }

    const int n = paychecks_.Count();
    if (n == 0)
        return;
    paychecks_.Items(0).Age = static_cast<float>(core::CalculateAge(dob_, paychecks_.Items(0).Date));
    for (int i = 1; i < n; ++i) {
        TPersonPaycheck& c = paychecks_.Items(i);
        const TPersonPaycheck& prev = paychecks_.Items(i - 1);
        c.Days = c.Date.dayNumber() - prev.Date.dayNumber();
        c.Age = static_cast<float>(prev.Age + c.Days * (c.LeapYear ? RECIPROCAL_366 : RECIPROCAL_365));
    }

    const DateTime today = core::Clock::today();
    raises_.SetFactorFromPercent(raisesPct_);
    const double factor = raises_.Factor();
    const int offsetYear = p.RaiseOffsetYear();
    const core::TIntegerList& addChecks = p.AddIncomeChecks();
    const bool hasExtra = p.AddIncome() > Money() && addChecks.Count() > 0;
    const int firstFuture = paychecks_.IndexOfNextDate(false, today);
    if (firstFuture >= 0) {
        Money pay = payrollIncome_;
        Money extra = hasExtra ? p.AddIncome() : Money();
        for (int i = firstFuture; i < n; ++i) {
            TPersonPaycheck& c = paychecks_.Items(i);
            if (c.CheckNo == raiseCheckNo_ && raiseTest(c, offsetYear)) {
                pay = Cents(pay.toExtended() * factor);
                extra = Cents(extra.toExtended() * factor);
                c.Raise = factor;
                raises_.Add(c.Date);
            }
            c.Income = pay + (hasExtra && addChecks.ValueExists(c.CheckNo) ? extra : Money());
        }
    }
    Money pay = payrollIncome_;
    for (int i = paychecks_.IndexOfPriorDate(true, today); i >= 0; --i) {
        TPersonPaycheck& c = paychecks_.Items(i);
        c.Income = pay;
        if (c.CheckNo == raiseCheckNo_) {
            c.Raise = factor;
            pay = Cents(pay.toExtended() / factor);
            raises_.Add(c.Date);
        }
    }
    raises_.Sort();
    raises_.SetCurrentIndex(today);

    for (int y = 0; y < n / payPerYear_; ++y) {
        const int lastIdx = (y + 1) * payPerYear_ - 1;
        TPersonAnnualIncome entry;
        entry.Year = paychecks_.Items(lastIdx).Year;
        entry.Age = static_cast<quint16>(entry.Year - birthYear);
        entry.IncomeLimit = plans::TContribLimits::AnnualIncomeLimitCatchupContrib(entry.Year);
        TPersonAnnualIncome& a = annual_.Add(entry);
        for (int i = y * payPerYear_; i <= lastIdx; ++i)
            a.AddIncome(paychecks_.Items(i).Income);
    }

    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled()) {
        const core::DiagnosticCategory keep = log.category();
        log.setCategory({QStringLiteral("Paycheck Income"), keep.colour});
        log.send(QStringLiteral("Income History"), paychecks_.AsText(QStringLiteral("\t")));
        const QString differences = incomeDifferences(today);
        if (!differences.isEmpty())
            log.send(QStringLiteral("Income Differences"), differences);
        log.setCategory(keep);
    }
}

// Paychecks from the next one to retirement whose stored income is not what a lookup by their date
// answers (two paychecks on one day); empty when every lookup agrees.
QString TPersonIncomeHistory::incomeDifferences(DateTime aToday)
{
    const int from = paychecks_.IndexOfNextDate(false, aToday);
    const int to = paychecks_.IndexOfPriorDate(true, person_.RetireDate());
    if (from < 0 || to < from)
        return {};
    QStringList lines;
    for (int i = from; i <= to; ++i) {
        const TPersonPaycheck& p = paychecks_.Items(i);
        const Money current = paychecks_.IncomeForDate(p.Date);
        if (current != p.Income)
            lines << core::Format(QStringLiteral("%s\t%m\t%m"), {core::DateToStr(p.Date), current, p.Income});
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("Date\tCurrent\tNew"));
    return lines.join(QStringLiteral("\r\n"));
}

Money TPersonIncomeHistory::AvgAnnualSalary(DateTime aStartDate, DateTime aEndDate)
{
    CheckForUpdate();
    if (payPerYear_ == 0)
        return Money();
    const int from = paychecks_.IndexOfNextDate(true, aStartDate);
    const int to = paychecks_.IndexOfPriorDate(true, aEndDate);
    if (from < 0 || to < from)
        return Money();
    const int count = to - from + 1;
    return Cents(paychecks_.RangeSum(from, to).toExtended() / (count * person_.PayPerYearInverse()));
}

Money TPersonIncomeHistory::FASFromPaychecks(plans::TDBFASMethod aMethod, int aYears, QStringList* aLog, const YearLimitFunc& aLimit,
                                             Money aStartingAmount, DateTime aEndDate)
{
    CheckForUpdate();
    if (paychecks_.Count() == 0)
        return Money();
    if (person_.PlanID() != fas_.PlanID) {
        fas_.Clear();
        fas_.PlanID = person_.PlanID();
    }
    Money cached;
    if (!aLog && fas_.Find(aMethod, aYears, aStartingAmount, aEndDate, cached))
        return cached;
    if (aLog)
        aLog->append(QStringLiteral("Date\tIncome\tBelow Cap\tAccum"));
    const auto logLine = [&](const TPersonPaycheck& c, Money counted, Money sum) {
        if (aLog)
            aLog->append(core::Format(QStringLiteral("%s\t%m\t%m\t%m"), {core::DateToStr(c.Date), c.Income, counted, sum}));
    };
    Money s = aStartingAmount;
    const int m = paychecks_.IndexOfPriorDate(true, aEndDate);
    switch (aMethod) {
    case plans::TDBFASMethod::fasmSimple: {
        if (m - payPerYear_ * aYears < 0)
            return Money();
        for (int k = 0, i = m; k < aYears; ++k, i -= payPerYear_) {
            const TPersonPaycheck& c = paychecks_.Items(i);
            Money a = c.Income * static_cast<long double>(payPerYear_);
            if (aLimit)
                a = std::min(a, aLimit(c.Year));
            s += a;
            logLine(c, a, s);
        }
        break;
    }
    case plans::TDBFASMethod::fasmExact: {
        const int f = m + 1 - payPerYear_ * aYears;
        if (f < 0 || m < 0)
            return Money();
        Money limit;
        Money yearTotal;
        int year = paychecks_.Items(f).Year;
        if (aLimit) {
            limit = aLimit(year);
            if (paychecks_.Items(f).CheckNo > 1) {
                Money before;
                for (int i = f - 1; i >= 0 && paychecks_.Items(i).Year == year; --i)
                    before += paychecks_.Items(i).Income;
                yearTotal = std::min(before, limit);
            }
        }
        for (int i = f; i <= m; ++i) {
            const TPersonPaycheck& c = paychecks_.Items(i);
            if (c.Year != year) {
                year = c.Year;
                yearTotal = Money();
                if (aLimit)
                    limit = aLimit(year);
            }
            Money counted = c.Income;
            if (aLimit && limit <= yearTotal + c.Income)
                counted = limit - yearTotal;
            yearTotal += counted;
            s += counted;
            logLine(c, counted, s);
        }
        break;
    }
    default: s = Money(); break;
    }
    if (s > Money() && aYears > 1)
        s = Cents(s.toExtended() / aYears);
    fas_.Add(aMethod, aYears, s, aStartingAmount, aEndDate);
    return s;
}

} // namespace qarn::engine
