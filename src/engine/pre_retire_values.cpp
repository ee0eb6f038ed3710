// Pre-retirement rows of an accumulating account and their annual summary.
#include "engine/pre_retire_values.h"

#include "core/clock.h"
#include "engine/retire_act_mgr.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cstdlib>

namespace qarn::engine {

void TRetireActTransfers::AddAll(const TRetireActTransfers& aList)
{
    if (&aList == this) {
        const auto copy = items_;
        items_.insert(items_.end(), copy.begin(), copy.end());
        return;
    }
    items_.insert(items_.end(), aList.items_.begin(), aList.items_.end());
}

// --- one row ---

TPreRetireBalance::TPreRetireBalance(DateTime aDate, double aROR, Money aEEContrib, Money aEEInterest, Money aEEBalance, Money aERContrib,
                                     Money aERInterest, Money aERBalance, Money aLoanPayment, Money aInterest, Money aBalance, Money aFee,
                                     Money aRMD)
    : ror_(aROR), eeContrib_(aEEContrib), eeInterest_(aEEInterest), eeBalance_(aEEBalance), erContrib_(aERContrib),
      erInterest_(aERInterest), erBalance_(aERBalance), loanPayment_(aLoanPayment), interest_(aInterest), balance_(aBalance),
      totalContrib_(aLoanPayment + aEEContrib + aERContrib), fee_(aFee), rmd_(aRMD)
{
    SetDate(aDate);
}

TPreRetireBalance::TPreRetireBalance(DateTime aDate, int aYear, int aMonth, double aROR, Money aEEContrib, Money aEEInterest,
                                     Money aEEBalance, Money aERContrib, Money aERInterest, Money aERBalance, Money aLoanPayment,
                                     Money aInterest, Money aBalance, Money aFee, Money aRMD)
    : date_(aDate), year_(aYear), month_(aMonth), ror_(aROR), eeContrib_(aEEContrib), eeInterest_(aEEInterest), eeBalance_(aEEBalance),
      erContrib_(aERContrib), erInterest_(aERInterest), erBalance_(aERBalance), loanPayment_(aLoanPayment), interest_(aInterest),
      balance_(aBalance), totalContrib_(aLoanPayment + aEEContrib + aERContrib), fee_(aFee), rmd_(aRMD)
{}

TPreRetireBalance::TPreRetireBalance(DateTime aDate, Money aBalance) : balance_(aBalance) { SetDate(aDate); }

TPreRetireBalance::TPreRetireBalance(DateTime aDate) { SetDate(aDate); }

void TPreRetireBalance::SetDate(DateTime aDate)
{
    date_ = aDate;
    const auto ymd = core::DecodeDate(aDate);
    year_ = ymd.year;
    month_ = ymd.month;
}

void TPreRetireBalance::AddValues(const TPreRetireBalance& aItem, bool aAddBalances)
{
    ror_ = (ror_ + 1) * (aItem.ror_ + 1) - 1;
    loanPayment_ += aItem.loanPayment_;
    eeInterest_ += aItem.eeInterest_;
    eeContrib_ += aItem.eeContrib_;
    erInterest_ += aItem.erInterest_;
    erContrib_ += aItem.erContrib_;
    totalContrib_ += aItem.totalContrib_;
    interest_ += aItem.interest_;
    fee_ += aItem.fee_;
    rmd_ += aItem.rmd_;
    if (aAddBalances) {
        eeBalance_ += aItem.eeBalance_;
        erBalance_ += aItem.erBalance_;
        balance_ += aItem.balance_;
        furtherBalance_ += aItem.furtherBalance_;
    }
    transfers_.AddAll(aItem.transfers_);
}

void TPreRetireBalance::AssignDateValues(const TPreRetireBalance& aItem)
{
    SetDate(aItem.date_);
    eeBalance_ = aItem.eeBalance_;
    erBalance_ = aItem.erBalance_;
    balance_ = aItem.balance_;
    furtherBalance_ = aItem.furtherBalance_;
}

// --- the row list ---

int TPreRetireBalances::IndexOfDate(DateTime aDate) const
{
    const int key = aDate.dayNumber();
    auto it = std::lower_bound(items_.begin(), items_.end(), key,
                               [](const TPreRetireBalance& r, int k) { return r.Date().dayNumber() < k; });
    return it != items_.end() && it->Date().dayNumber() == key ? static_cast<int>(it - items_.begin()) : -1;
}

int TPreRetireBalances::IndexOfNearestDate(DateTime aDate) const
{
    if (items_.empty())
        return -1;
    const int exact = IndexOfDate(aDate);
    if (exact >= 0)
        return exact;
    const int key = aDate.dayNumber();
    int best = 0;
    int bestDist = std::abs(items_[0].Date().dayNumber() - key);
    for (int i = 1; i < Count(); ++i) {
        const int d = std::abs(items_[i].Date().dayNumber() - key);
        if (d > bestDist)
            break;
        best = i;
        bestDist = d;
    }
    return best;
}

const TPreRetireBalance* TPreRetireBalances::ItemNearestDate(DateTime aDate) const
{
    const int i = IndexOfNearestDate(aDate);
    return i < 0 ? nullptr : &items_[i];
}

Money TPreRetireBalances::BalanceForDate(DateTime aDate) const
{
    if (items_.empty())
        return Money();
    const int exact = IndexOfDate(aDate);
    if (exact >= 0)
        return items_[exact].TotalBalance();
    const int key = aDate.dayNumber();
    auto after = std::upper_bound(items_.begin(), items_.end(), key,
                                  [](int k, const TPreRetireBalance& r) { return k < r.Date().dayNumber(); });
    const TPreRetireBalance* p = after == items_.begin() ? nullptr : &*(after - 1);
    const TPreRetireBalance* q = after == items_.end() ? nullptr : &*after;
    const Money pBal = p ? p->TotalBalance() : Money();
    if (!q || !p)
        return pBal;
    const int days = q->Date().dayNumber() - p->Date().dayNumber();
    if (days <= 0)
        return pBal;
    const long double grown = (q->TotalBalance() - q->TotalContrib() - pBal).toExtended();
    return pBal + Cents(grown * (aDate - p->Date()) / days);
}

Money TPreRetireBalances::EOYBalance(int aYear) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i].Year() == aYear)
            return items_[i].TotalBalance();
    return Money();
}

Money TPreRetireBalances::RMDBaseBalance(int aYear) const
{
    const Money b = EOYBalance(aYear - 1);
    if (b == Money() && !items_.empty() && items_.front().Year() == aYear)
        return items_.front().TotalBalance();
    return b;
}

Money TPreRetireBalances::ContribsForYear(int aYear) const
{
    Money s;
    for (const TPreRetireBalance& r : items_)
        if (r.Year() == aYear)
            s += r.LoanPayment() + r.EEContrib() + r.ERContrib();
    return s;
}

Money TPreRetireBalances::EEContribForYear(int aYear) const
{
    Money s;
    for (const TPreRetireBalance& r : items_) {
        if (r.Year() > aYear)
            break;
        if (r.Year() == aYear)
            s += r.EEContrib();
    }
    return s;
}

void TPreRetireBalances::AddAllValues(const TPreRetireBalances& aPreRetireValues)
{
    for (const TPreRetireBalance& r : aPreRetireValues.items_) {
        const int i = IndexOfDate(r.Date());
        if (i >= 0)
            items_[i].AddValues(r, true);
        else
            items_.push_back(r);
    }
}

int TPreRetireBalances::TransferCount() const
{
    int n = 0;
    for (const TPreRetireBalance& r : items_)
        n += r.Transfers().Count();
    return n;
}

// --- the values of one account ---

TPreRetireValues::TPreRetireValues(TRetireActMgr* aActMgr) : actMgr_(aActMgr), itemized_(this), annual_(this) {}

void TPreRetireValues::Clear()
{
    itemized_.Clear();
    annual_.Clear();
}

bool TPreRetireValues::HasLoanPayment() const { return itemized_.Count() > 1 && itemized_.Items(1).LoanPayment() > Money(); }

Money TPreRetireValues::RetireBalance() const { return itemized_.Count() ? itemized_.Last()->TotalBalance() : Money(); }

void TPreRetireValues::UpdateAnnualizedList(int aPayPerYear)
{
    annual_.Clear();
    annual_.Reserve(itemized_.Count() / 12 + 2);
    const int method = actMgr_ ? actMgr_->AccumTrackingMethod : plans::cactmCalendarYear;
    TPreRetireBalance* group = nullptr;
    const TPreRetireBalance* groupLast = nullptr;
    // A new annual row takes the dates and balances of the previous group's last row first.
    const auto addRow = [&](const TPreRetireBalance& row, bool startsGroup) {
        if (startsGroup || !group) {
            if (group)
                group->AssignDateValues(*groupLast);
            group = &annual_.Add(row.Date());
        }
        group->AddValues(row, false);
        groupLast = &row;
    };
    if (method != plans::cactm12Months) {
        const int currentYear = actMgr_ ? actMgr_->CurrentYear() : core::YearOf(core::Clock::today());
        for (int i = 0; i < itemized_.Count(); ++i) {
            const TPreRetireBalance& row = itemized_.Items(i);
            if (row.Year() >= currentYear)
                addRow(row, group && row.Year() != group->Year());
        }
    } else if (itemized_.Count() > 0 && aPayPerYear > 0) {
        // The first row is a period of its own; then one period per aPayPerYear rows.
        for (int i = 0; i < itemized_.Count(); ++i)
            addRow(itemized_.Items(i), i <= 1 || aPayPerYear == 1 || i % aPayPerYear == 1);
    }
    if (group)
        group->AssignDateValues(*itemized_.Last());
    hasRMD_ = hasAnnualBalance_ = false;
    for (int i = 0; i < annual_.Count(); ++i) {
        hasRMD_ = hasRMD_ || annual_.Items(i).RMD() > Money();
        hasAnnualBalance_ = hasAnnualBalance_ || annual_.Items(i).TotalBalance() > Money();
    }
}

} // namespace qarn::engine
