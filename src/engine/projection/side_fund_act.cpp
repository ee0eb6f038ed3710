#include "engine/projection/side_fund_act.h"

#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

// --- deposit lists ---

TSideFundActDep& TSideFundActDeps::Add(DateTime aDate, TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Money aDeposit)
{
    for (auto& d : items_)
        if (d.Date == aDate && d.Act == aAct && d.RequestType == aRequestType) {
            d.Deposit += aDeposit;
            return d;
        }
    const auto ymd = core::DecodeDate(aDate);
    items_.push_back({aDate, ymd.year, ymd.month, aAct, aDeposit, aRequestType});
    Sorted = false;
    return items_.back();
}

Money TSideFundActDeps::DepositByDate(DateTime aDate) const
{
    Money s;
    for (const auto& d : items_)
        if (d.Date == aDate)
            s += d.Deposit;
    return s;
}

TSideFundCurrYearActDeposit& TSideFundCurrYearActDeposits::Add(DateTime aDate, TRetireAccount* aAct, TRetireAccountRequestType aRequestType,
                                                               Money aDeposit)
{
    for (auto& d : items_)
        if (d.Date == aDate && d.Act == aAct) {
            d.DepositOnDate += aDeposit;
            return d;
        }
    items_.push_back({aDate, aAct, aDeposit, aRequestType});
    std::sort(items_.begin(), items_.end(), [](const TSideFundCurrYearActDeposit& a, const TSideFundCurrYearActDeposit& b) {
        return a.Date.dayNumber() < b.Date.dayNumber();
    });
    for (auto& d : items_)
        if (d.Date == aDate && d.Act == aAct)
            return d;
    return items_.back();
}

Money TSideFundCurrYearActDeposits::TotalDeposits() const
{
    Money s;
    for (const auto& d : items_)
        s += d.DepositOnDate;
    return s;
}

void TSideFundCurrYearActDeposits::ClearLowBalances()
{
    std::erase_if(items_, [](const TSideFundCurrYearActDeposit& d) { return d.DepositOnDate < Money::fromDouble(0.05); });
}

TSideFundActAdjBalance& TSideFundActAdjBalances::Add(TRetireAccount* aAct, Money aBalance)
{
    if (TSideFundActAdjBalance* b = ByAct(aAct)) {
        b->Balance += aBalance;
        return *b;
    }
    items_.push_back({aAct, aBalance});
    return items_.back();
}

TSideFundActAdjBalance* TSideFundActAdjBalances::ByAct(const TRetireAccount* aAct)
{
    for (auto& b : items_)
        if (b.Act == aAct)
            return &b;
    return nullptr;
}

// --- the fund ---

TRetireSideFundAct::TRetireSideFundAct(TRetireActMgr* aActMgr) : TRetireAccount(aActMgr, nullptr) { SetRetireROR(0); }

void TRetireSideFundAct::AssignSideFund(const TRetireSideFundAct* aSource)
{
    if (!aSource || aSource == this)
        return;
    TRetireAccount::Assign(*aSource);
    pending_ = aSource->pending_;
    SetRetireROR(aSource->retireROR_);
}

void TRetireSideFundAct::SetRetireROR(double aValue)
{
    if (!core::FloatsDiffer(aValue, retireROR_))
        return;
    retireROR_ = aValue;
    BuildGrowthTable(aValue);
    Changed();
}

void TRetireSideFundAct::BuildGrowthTable(double aRate)
{
    for (int k = 0; k < 2; ++k) {
        const long double f1 = std::pow(1.0L + aRate / 100.0L, 1.0L / (k == 0 ? 365 : 366));
        growth_[k][0] = 1.0L;
        long double f = 1.0L;
        for (int d = 1; d <= 366; ++d) {
            f *= f1;
            growth_[k][d] = f;
        }
    }
}

long double TRetireSideFundAct::GrowthFactor(int aDays, bool aLeap) const
{
    const int k = aLeap ? 1 : 0;
    if (aDays >= 1 && aDays <= 366)
        return growth_[k][aDays];
    return std::pow(growth_[k][1], static_cast<long double>(aDays));
}

void TRetireSideFundAct::Calculate()
{
    TRetireAccount::Calculate();
    ClearYearDeposits();
    deposits_.Clear();
    MonthlyValues().Clear();
    distStartDate_ = actMgr_ ? actMgr_->FirstRetireDate() : DateTime();
    retireDate_ = distStartDate_;
    pending_ = Money();
    EndCalculate();
    BuildGrowthTable(retireROR_);
}

void TRetireSideFundAct::BeginMonth(TRetireMonthContext& aMonth)
{
    TActRetireMonths& months = MonthlyValues();
    long double g = 1.0L;
    Money interest, balance;
    if (months.Count() > 0) {
        const TActRetireMonth& last = *months.Last();
        if (aMonth.Date > last.Date() && last.Balance() > Money()) {
            g = GrowthFactor(aMonth.Days, aMonth.LeapYear);
            interest = Cents((g - 1.0L) * last.Balance().toExtended());
            balance = last.Balance() + interest;
        }
    }
    months.AddMonth(static_cast<double>(g), interest.toExtended(), balance, aMonth.Age, aMonth.Date);
}

void TRetireSideFundAct::DepositExcessIncome(TRetireAccount* aAct, TRetireAccountRequestType aRequestType, Money aDeposit, DateTime aDate)
{
    if (!(aDeposit > Money()))
        return;
    deposits_.Add(aDate, aAct, aRequestType, aDeposit);
    yearDeposits_.Add(aDate, aAct, aRequestType, aDeposit);
    if (MonthlyValues().Count() == 0)
        pending_ += aDeposit;
    else
        MonthlyValues().DepositFundsByDate(aDate, false, 0, aDeposit);
}

Money TRetireSideFundAct::ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double, Money& aBalance,
                                         TRetireUpdatedBalances* aUpdatedBalances)
{
    TActRetireMonths& months = MonthlyValues();
    const int idx = months.IndexOfDate(aDate);
    if (idx < 0) {
        aBalance = Money();
        return Money();
    }
    TActRetireMonth& month = months.Items(idx);
    Money amount = std::min(aRequested, month.Balance());
    if (amount > Money()) {
        amount = std::min(amount, months.EstMaxDist(idx, {}));
        month.IncDist(aRequestType, amount, true, false);
        aBalance = month.Balance();
        Money p = month.Balance();
        for (int i = idx + 1; i < months.Count(); ++i) {
            TActRetireMonth& m = months.Items(i);
            const Money interest = Cents((m.MonthlyRate() - 1.0L) * p.toExtended());
            m.SetInterest(interest);
            const Money b = m.TotalDeposits() + (p + interest) - m.TotalDist();
            m.SetBalance(b);
            if (aUpdatedBalances)
                aUpdatedBalances->Add(m.Date(), b);
            p = b;
        }
    } else {
        aBalance = month.Balance();
    }
    return std::max(amount, Money());
}

Money TRetireSideFundAct::WithdrawYearDeposits(Money& aBalance, Money aNeed, DateTime aDate)
{
    TActRetireMonths& months = MonthlyValues();
    if (months.Count() == 0 || !(months.Last()->Balance() > Money()))
        return Money();
    const Money lastBalance = months.Last()->Balance();
    const Money cent = Money::fromDouble(0.01);
    Money taken;
    const bool leap = core::IsLeapYearOf(aDate);
    for (int i = 0; i < yearDeposits_.Count(); ++i) {
        TSideFundCurrYearActDeposit& dep = yearDeposits_.Items(i);
        if (dep.Date > aDate || !(dep.DepositOnDate > Money()))
            break;
        const bool sameDay = dep.Date.dayNumber() == aDate.dayNumber();
        long double factor = 1.0L;
        Money grown = dep.DepositOnDate;
        if (!sameDay) {
            factor = GrowthFactor(aDate.dayNumber() - dep.Date.dayNumber(), leap);
            grown = Cents(dep.DepositOnDate.toExtended() * factor);
        }
        const Money take = std::min({aNeed - taken, grown, lastBalance});
        if (take >= grown)
            dep.DepositOnDate = Money();
        else if (sameDay)
            dep.DepositOnDate -= take;
        else
            dep.DepositOnDate -= Cents(take.toExtended() / factor);
        taken += take;
        if (aNeed - taken < cent)
            break;
    }
    return ReRequestFunds(TRetireAccountRequestType::rartRestrictedNeed, aDate, taken, 0, aBalance, nullptr);
}

void TRetireSideFundAct::RemoveYearDeposits(TSideFundActAdjBalances& aBalances)
{
    TActRetireMonths& months = MonthlyValues();
    if (months.Count() == 0)
        return;
    TActRetireMonth& last = *months.Last();
    for (int i = 0; i < yearDeposits_.Count(); ++i) {
        TSideFundCurrYearActDeposit& dep = yearDeposits_.Items(i);
        Money amount = std::min(dep.DepositOnDate, last.Balance());
        if (last.Date() > dep.Date && retireROR_ > 0)
            amount = std::min(Cents(GrowthFactor(last.Date().dayNumber() - dep.Date.dayNumber(), last.LeapYear()) * amount.toExtended()),
                              last.Balance());
        last.SetBalance(last.Balance() - amount);
        aBalances.Add(dep.Act, amount);
    }
    if (last.Balance() > Money())
        last.SetBalance(Money());
}

Money TRetireSideFundAct::ExcessDepositsFromAct(const TRetireAccount* aAct, TRetireMoneyType aMoneyType,
                                                TRetireAccountRequestTypes aInclude, TRetireAccountRequestTypes aExclude,
                                                DateTime aDate) const
{
    Money s;
    const int year = core::YearOf(aDate);
    for (int i = 0; i < deposits_.Count(); ++i) {
        const TSideFundActDep& d = deposits_.Items(i);
        if (d.Act != aAct)
            continue;
        if (!((aInclude.IsEmpty() || aInclude.Contains(d.RequestType)) && (aExclude.IsEmpty() || !aExclude.Contains(d.RequestType))))
            continue;
        switch (aMoneyType) {
        case TRetireMoneyType::rmtMonthly:
            if (d.Date == aDate)
                s += d.Deposit;
            break;
        case TRetireMoneyType::rmtAnnualTotal:
        case TRetireMoneyType::rmtMonthlyAverage:
            if (d.Year == year)
                s += d.Deposit;
            break;
        case TRetireMoneyType::rmtRetireAverage: s += d.Deposit; break;
        }
    }
    return s;
}

} // namespace qarn::engine
