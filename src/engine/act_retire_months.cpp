// Monthly distribution values of a projection account.
#include "engine/act_retire_months.h"

#include "core/owned_value_list.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::engine {

namespace {
Money roundCents(long double v) { return Cents(v); }

// Decoding remembers the recent days (the accounts keep records for the same month ends).
void monthRecordYearMonth(DateTime aDate, int& aYear, int& aMonth, bool& aLeap)
{
    const auto ymd = core::DecodeDate(aDate);
    aYear = ymd.year, aMonth = ymd.month, aLeap = core::IsLeapYear(ymd.year);
}

} // namespace

TActRetireMonth::TActRetireMonth(TActRetireMonths* aOwner, DateTime aDate, double aAge, Money aBalance, Money aInterest,
                                 double aMonthlyRate)
{
    reset(aOwner, aDate, aAge, aBalance, aInterest, aMonthlyRate);
}

void TActRetireMonth::reset(TActRetireMonths* aOwner, DateTime aDate, double aAge, Money aBalance, Money aInterest, double aMonthlyRate)
{
    owner_ = aOwner;
    date_ = aDate;
    dateInt_ = aDate.dayNumber();
    monthRecordYearMonth(aDate, year_, month_, leapYear_);
    days_ = 0;
    age_ = aAge;
    monthlyRate_ = aMonthlyRate;
    monthlyRateInverse_ = aMonthlyRate > 0 ? 1.0 / aMonthlyRate : 1.0;
    hasMonthlyRate_ = aMonthlyRate != 1.0;
    dist_ = {};
    balance_ = aBalance;
    altBalance_ = Money();
    percentTaxable_ = -1.0;
    fee_ = Money();
    interest_ = aInterest;
    deposit_ = {};
    index_ = -1;
}

void TActRetireMonth::Assign(const TActRetireMonth& aItem)
{
    if (&aItem == this)
        return;
    TActRetireMonths* owner = owner_;
    const int index = index_;
    *this = aItem;
    owner_ = owner;
    index_ = index;
}

Money TActRetireMonth::TotalDist() const
{
    Money s;
    for (int i = 0; i < RetireRequestTypeCount - 1; ++i)
        s += dist_[i];
    return s;
}

Money TActRetireMonth::DistsExcept(TRetireAccountRequestTypes aTypes) const
{
    Money s;
    for (int i = 0; i < RetireRequestTypeCount; ++i)
        if (!aTypes.Contains(static_cast<TRetireAccountRequestType>(i)))
            s += dist_[i];
    return s;
}

void TActRetireMonth::IncDist(TRetireAccountRequestType aRequestType, Money aValue, bool aAdjustBalance, bool aExcludeRequired)
{
    const int k = static_cast<int>(aRequestType);
    if (!aAdjustBalance) {
        dist_[k] += aValue;
        return;
    }
    const Money v = std::min(aValue, balance_);
    dist_[k] += v;
    balance_ -= v;
    if (owner_ && index_ >= 0 && index_ < owner_->Count() - 1)
        owner_->RollForward(index_, aExcludeRequired);
}

void TActRetireMonth::ChangeBalance(Money aChange) { balance_ = std::max(Money(), core::MoneyRoundCurrency(balance_ + aChange)); }

void TActRetireMonth::DepositFunds(int aDepositType, Money aValue)
{
    deposit_.at(aDepositType) += aValue;
    balance_ += aValue;
}

void TActRetireMonth::AssessFee(double aPercent)
{
    if (aPercent > 0) {
        fee_ = roundCents(balance_.toExtended() * aPercent / 100.0L);
        balance_ -= fee_;
    }
}

void TActRetireMonth::AddDists(const std::array<Money, RetireRequestTypeCount>& aValues)
{
    for (int i = 0; i < RetireRequestTypeCount; ++i)
        dist_[i] += aValues[i];
}

void TActRetireMonth::AddDeposits(const std::array<Money, RetireDepositTypeCount>& aValues)
{
    for (int i = 0; i < RetireDepositTypeCount; ++i)
        deposit_[i] += aValues[i];
}

// --- the list ---

TActRetireMonths::TActRetireMonths(TRetireAccount* aAccount, ClearEvent aOnClear) : OnClear(std::move(aOnClear)), account_(aAccount) {}

void TActRetireMonths::Clear()
{
    for (auto& m : items_)
        spare_.push_back(std::move(m));
    items_.clear();
    totalsUpdated_ = false;
    if (OnClear)
        OnClear(*this);
}

int TActRetireMonths::Add(std::unique_ptr<TActRetireMonth> aItem)
{
    totalsUpdated_ = false;
    aItem->owner_ = this;
    aItem->days_ = items_.empty() ? 0 : aItem->dateInt_ - items_.back()->dateInt_;
    aItem->index_ = Count();
    items_.push_back(std::move(aItem));
    return Count() - 1;
}

int TActRetireMonths::AddMonth(double aMonthlyRate, long double aInterest, Money aBalance, double aAge, DateTime aDate)
{
    if (spare_.empty())
        return Add(std::make_unique<TActRetireMonth>(this, aDate, aAge, aBalance, Money::fromDouble(aInterest), aMonthlyRate));
    std::unique_ptr<TActRetireMonth> m = std::move(spare_.back());
    spare_.pop_back();
    m->reset(this, aDate, aAge, aBalance, Money::fromDouble(aInterest), aMonthlyRate);
    return Add(std::move(m));
}

TActRetireMonth& TActRetireMonths::Items(int i) const
{
    if (i < 0 || i >= Count())
        throw core::EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return *items_[i];
}

int TActRetireMonths::IndexOfDate(DateTime aDate) const
{
    if (items_.empty())
        return -1;
    if (items_.back()->date_ == aDate)
        return Count() - 1;
    const int key = aDate.dayNumber();
    // The distribution loop asks for one month after the other: the month after the one found
    // last, or that one again, is tried before the search.
    auto firstOfDate = [this, key](int i) {
        return i >= 0 && i < Count() && items_[i]->dateInt_ == key && (i == 0 || items_[i - 1]->dateInt_ < key);
    };
    for (const int i : {lastFound_ + 1, lastFound_})
        if (firstOfDate(i))
            return lastFound_ = i;
    auto it = std::lower_bound(items_.begin(), items_.end(), key, [](const auto& m, int k) { return m->dateInt_ < k; });
    if (it == items_.end() || (*it)->dateInt_ != key)
        return -1;
    return lastFound_ = static_cast<int>(it - items_.begin());
}

TActRetireMonth* TActRetireMonths::ItemByDate(DateTime aDate) const
{
    const int i = IndexOfDate(aDate);
    return i < 0 ? nullptr : items_[i].get();
}

bool TActRetireMonths::DateInRange(DateTime aDate) const
{
    return !items_.empty() && aDate >= items_.front()->date_ && aDate <= items_.back()->date_;
}

Money TActRetireMonths::BalanceForDate(DateTime aDate) const
{
    // The distribution loop asks for the month it has just added.
    if (!items_.empty() && items_.back()->date_ == aDate && items_.front()->dateInt_ <= items_.back()->dateInt_)
        return items_.back()->balance_;
    if (items_.empty() || aDate.dayNumber() < items_.front()->dateInt_ || aDate.dayNumber() > items_.back()->dateInt_)
        return Money();
    const TActRetireMonth* m = ItemByDate(aDate);
    return m ? m->balance_ : Money();
}

bool TActRetireMonths::yearRange(int aYear, int& aFirst, int& aLast) const
{
    if (items_.empty())
        return false;
    const TActRetireMonth& f = *items_.front();
    if (aYear < f.year_)
        return false;
    aFirst = aYear == f.year_ ? 0 : (aYear - f.year_) * 12 - f.month_ + 1;
    if (aFirst >= Count())
        return false;
    aLast = std::min(aFirst + 12 - items_[aFirst]->month_, Count() - 1);
    return true;
}

Money TActRetireMonths::EOYBalance(int aYear) const
{
    int first, last;
    if (!yearRange(aYear, first, last))
        return items_.empty() ? Money() : items_.front()->balance_;
    return items_[last]->balance_;
}

Money TActRetireMonths::sumForYear(int aYear, Money (TActRetireMonth::*aValue)() const) const
{
    int first, last;
    Money s;
    if (yearRange(aYear, first, last))
        for (int i = first; i <= last; ++i)
            s += (items_[i].get()->*aValue)();
    return s;
}

Money TActRetireMonths::TotalDistsForYear(int aYear) const { return sumForYear(aYear, &TActRetireMonth::TotalDist); }

Money TActRetireMonths::TotalDepForYear(int aYear) const { return sumForYear(aYear, &TActRetireMonth::TotalDeposits); }

Money TActRetireMonths::AvgDepForYear(int aYear) const
{
    int first, last;
    if (!yearRange(aYear, first, last))
        return Money();
    const Money s = TotalDepForYear(aYear);
    const int n = last - first + 1;
    return n > 1 && s > Money() ? roundCents(s.toExtended() / n) : s;
}

Money TActRetireMonths::YTDWithdrawals(int aYear) const
{
    Money s;
    for (int i = Count() - 1; i > 0 && items_[i]->year_ == aYear; --i)
        s += items_[i]->TotalDist();
    return s;
}

Money TActRetireMonths::GetMaximumWithdrawal(int aIndex) const
{
    if (items_.empty())
        return Money();
    Money d = items_.back()->balance_;
    if (d <= Money() || aIndex >= Count() - 1)
        return d;
    for (int i = Count() - 1; i > aIndex; --i)
        d = roundCents(d.toExtended() * items_[i]->monthlyRateInverse_);
    return d;
}

Money TActRetireMonths::EstMaxDist(int aIndex, TRetireAccountRequestTypes aExceptTypes) const
{
    if (items_.empty() || aIndex < 0 || aIndex >= Count())
        return Money();
    Money d = items_.back()->balance_;
    for (int i = Count() - 1; i >= aIndex; --i) {
        if (i > aIndex)
            d = roundCents(d.toExtended() * items_[i]->monthlyRateInverse_);
        d = std::min(d, items_[i]->balance_);
    }
    if (d > Money()) {
        Money h = items_[aIndex]->balance_ - d;
        for (int i = aIndex + 1; i < Count(); ++i) {
            const TActRetireMonth& m = *items_[i];
            h = roundCents(h.toExtended() * m.monthlyRate_) + m.TotalDeposits() -
                (aExceptTypes.IsEmpty() ? m.TotalDist() : m.DistsExcept(aExceptTypes));
        }
        if (h < Money())
            d += h;
    }
    return d;
}

Money TActRetireMonths::DepositedToAct(TRetireMoneyType aTimePeriodType, DateTime aDate) const
{
    Money s;
    switch (aTimePeriodType) {
    case TRetireMoneyType::rmtMonthly:
        if (const TActRetireMonth* m = ItemByDate(aDate))
            s = m->TotalDeposits();
        break;
    case TRetireMoneyType::rmtAnnualTotal:
    case TRetireMoneyType::rmtMonthlyAverage: {
        const int y = core::YearOf(aDate);
        for (const auto& m : items_)
            if (m->year_ == y)
                s += m->TotalDeposits();
        break;
    }
    case TRetireMoneyType::rmtRetireAverage:
        for (const auto& m : items_)
            s += m->TotalDeposits();
        break;
    }
    return s;
}

void TActRetireMonths::RollForward(int aIndex, bool aExcludeRequired)
{
    const TRetireAccountRequestTypes except = aExcludeRequired ? TRetireAccountRequestTypes{TRetireAccountRequestType::rartRequired}
                                                               : TRetireAccountRequestTypes{};
    Money d = Items(aIndex).balance_;
    for (int i = aIndex + 1; i < Count(); ++i) {
        TActRetireMonth& m = *items_[i];
        if (m.hasMonthlyRate_) {
            m.interest_ = roundCents((m.monthlyRate_ - 1.0L) * d.toExtended());
            d += m.interest_;
        }
        d = d - m.DistsExcept(except) + m.TotalDeposits();
        m.balance_ = d;
    }
}

int TActRetireMonths::indexOrRaise(DateTime aDate) const
{
    const int i = IndexOfDate(aDate);
    Items(i); // raises for a date that is not one of the months
    return i;
}

void TActRetireMonths::ChangeBalance(DateTime aDate, bool aExcludeRequired, Money aValue)
{
    RollForward(indexOrRaise(aDate), aExcludeRequired);
}

void TActRetireMonths::ChangeBalanceByIdx(int aStartIdx, bool aExcludeRequired, Money aValue) { RollForward(aStartIdx, aExcludeRequired); }

void TActRetireMonths::DepositFundsByDate(DateTime aDate, bool aExcludeRequired, int aDepositType, Money aDeposit)
{
    const int i = indexOrRaise(aDate);
    items_[i]->DepositFunds(aDepositType, aDeposit);
    RollForward(i, aExcludeRequired);
}

void TActRetireMonths::ClearBalances(DateTime aDate)
{
    for (int i = indexOrRaise(aDate); i < Count(); ++i)
        items_[i]->balance_ = Money();
}

void TActRetireMonths::UpdateTotals()
{
    firstDistDate_ = distEndDate_ = balanceStartDate_ = balanceEndDate_ = DateTime(-1.0);
    totalDist_ = initialBalance_ = Money();
    hasBalance_ = hasDist_ = false;
    if (!items_.empty()) {
        // One pass: each month's total is summed once.
        bool found = false;
        for (const auto& m : items_) {
            const Money dist = m->TotalDist();
            if (dist > Money()) {
                if (!found)
                    firstDistDate_ = m->date_;
                found = true;
                distEndDate_ = m->date_;
            }
            totalDist_ += dist;
        }
        hasDist_ = firstDistDate_.serial() > 0;
        if (!hasDist_) {
            totalDist_ = Money();
            distEndDate_ = DateTime(-1.0);
        }
        initialBalance_ = items_.front()->balance_;
        for (const auto& m : items_)
            if (m->balance_ > Money()) {
                if (!hasBalance_)
                    balanceStartDate_ = m->date_;
                hasBalance_ = true;
                balanceEndDate_ = m->date_;
            }
    }
    totalsUpdated_ = true;
}

DateTime TActRetireMonths::FirstDistDate()
{
    if (!totalsUpdated_)
        UpdateTotals();
    return firstDistDate_;
}

bool TActRetireMonths::HasBalance()
{
    if (!totalsUpdated_)
        UpdateTotals();
    return hasBalance_;
}

bool TActRetireMonths::HasDist()
{
    if (!totalsUpdated_)
        UpdateTotals();
    return hasDist_;
}

Money TActRetireMonths::InitialBalance()
{
    if (!totalsUpdated_)
        UpdateTotals();
    return initialBalance_;
}

void TActRetireMonths::AnnualizeValues(TActRetireMonths& aAnnualValues) const
{
    aAnnualValues.Clear();
    int i = 0;
    while (i < Count()) {
        int last = i;
        while (last + 1 < Count() && items_[last + 1]->year_ == items_[i]->year_)
            ++last;
        const TActRetireMonth& lm = *items_[last];
        auto entry = std::make_unique<TActRetireMonth>(&aAnnualValues, lm.date_, lm.age_, lm.balance_, lm.interest_, lm.monthlyRate_);
        entry->dist_ = lm.dist_;
        entry->deposit_ = lm.deposit_;
        entry->fee_ = lm.fee_;
        entry->percentTaxable_ = lm.percentTaxable_;
        aAnnualValues.Add(std::move(entry));
        TActRetireMonth& e = *aAnnualValues.items_.back();
        for (int k = i; k < last; ++k) {
            const TActRetireMonth& m = *items_[k];
            e.days_ += m.days_;
            e.interest_ += m.interest_;
            e.AddDists(m.dist_);
            e.fee_ += m.fee_;
            e.AddDeposits(m.deposit_);
            e.monthlyRate_ *= m.monthlyRate_;
            e.percentTaxable_ = (e.percentTaxable_ + 1) * (m.percentTaxable_ + 1) - 1;
        }
        e.monthlyRateInverse_ = e.monthlyRate_ > 0 ? 1.0 / e.monthlyRate_ : 1.0;
        e.hasMonthlyRate_ = e.monthlyRate_ != 1.0;
        i = last + 1;
    }
}

void TActRetireMonths::Assign(const TActRetireMonths& aValues)
{
    if (&aValues == this)
        return;
    Clear();
    account_ = aValues.account_;
    for (const auto& m : aValues.items_) {
        auto copy = std::make_unique<TActRetireMonth>(*m);
        copy->owner_ = this;
        items_.push_back(std::move(copy));
    }
    firstDistDate_ = aValues.firstDistDate_;
    distEndDate_ = aValues.distEndDate_;
    balanceStartDate_ = aValues.balanceStartDate_;
    balanceEndDate_ = aValues.balanceEndDate_;
    totalDist_ = aValues.totalDist_;
    initialBalance_ = aValues.initialBalance_;
    totalsUpdated_ = aValues.totalsUpdated_;
    hasBalance_ = aValues.hasBalance_;
    hasDist_ = aValues.hasDist_;
}

} // namespace qarn::engine
