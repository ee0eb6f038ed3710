#include "engine/projection/retire_time_periods.h"

#include "core/format.h"
#include "core/numbers.h"
#include "engine/projection/side_fund_act.h"

#include <cmath>
#include <set>
#include <typeinfo>

namespace qarn::engine {

void TRetireValuesTimePeriodPool::Give(TRetireValuesTimePeriods& aList)
{
    for (auto& p : aList.items_)
        if (typeid(*p) == typeid(TRetireValuesTimePeriod))
            items_.push_back(std::move(p));
    aList.Clear();
}

std::unique_ptr<TRetireValuesTimePeriod> TRetireValuesTimePeriodPool::Take(TRetireActMgr* aActMgr)
{
    if (items_.empty())
        return std::make_unique<TRetireValuesTimePeriod>(aActMgr);
    std::unique_ptr<TRetireValuesTimePeriod> p = std::move(items_.back());
    items_.pop_back();
    p->renew(aActMgr);
    return p;
}

TRetireValuesTimePeriods::TRetireValuesTimePeriods(TRetireMoneyType aMoneyType, TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund)
    : TRetireIncomeBaseNeeds(aMoneyType, aActMgr, aSideFund), sideFund_(aSideFund)
{
    updateDailyRates();
}

void TRetireValuesTimePeriods::SetCount(int aValue)
{
    aValue = std::max(aValue, 0);
    Truncate(aValue);
    Reserve(aValue);
    while (Count() < aValue)
        Add(DateTime(), 0, TIncomeTimePeriods::itpFirstRetired);
}

void TRetireValuesTimePeriods::updateDailyRates()
{
    const double x = std::log(1.0 + retireRate_ / 100.0);
    retireRate365_ = std::exp(x / 365.0);
    retireRate366_ = std::exp(x / 366.0);
}

void TRetireValuesTimePeriods::SetRetireRate(double aValue)
{
    if (core::FloatsDiffer(aValue, retireRate_)) {
        retireRate_ = aValue;
        updateDailyRates();
    }
    std::array<std::array<double, 4>, 2> table{};
    for (int d = 28; d <= 31; ++d) {
        table[0][d - 28] = std::pow(retireRate365_, d);
        table[1][d - 28] = std::pow(retireRate366_, d);
    }
    for (auto& p : items_) {
        const int days = p->Days();
        if (days == 0)
            p->MonthlyRate = 0;
        else if (days >= 28 && days <= 31)
            p->MonthlyRate = table[p->LeapYear() ? 1 : 0][days - 28];
        else
            p->MonthlyRate = std::pow(p->LeapYear() ? retireRate366_ : retireRate365_, days);
    }
}

TRetireValuesTimePeriod* TRetireValuesTimePeriods::ByYear(int aYear) const
{
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int y = items_[mid]->Year();
        if (y == aYear)
            return items_[mid].get();
        if (y < aYear)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

int TRetireValuesTimePeriods::GetStartOfYearIdx(int aYear) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Year() == aYear)
            return i;
    return -1;
}

int TRetireValuesTimePeriods::GetYearEndIndex(int aStartIdx, int aYear) const
{
    int i = aStartIdx;
    while (i + 1 < Count() && items_[i + 1]->Year() == aYear)
        ++i;
    return i;
}

void TRetireValuesTimePeriods::GetIndexesForYear(int aYear, int& aStartIdx, int& aEndIdx) const
{
    if (items_.empty()) {
        aStartIdx = 0;
        aEndIdx = -1;
        return;
    }
    const TRetireValuesTimePeriod& first = *items_.front();
    const TRetireValuesTimePeriod& last = *items_.back();
    if (aYear == first.Year()) {
        aStartIdx = 0;
        aEndIdx = std::min(Count() - 1, 12 - first.Month());
    } else if (aYear == last.Year()) {
        aEndIdx = Count() - 1;
        aStartIdx = aEndIdx - last.Month() + 1;
    } else {
        const int i = (aYear - first.Year()) * 12;
        if (i < 0 || i >= Count())
            return;
        aStartIdx = i - items_[i]->Month() + 1;
        aEndIdx = std::min(aStartIdx + 11, Count() - 1);
    }
}

bool TRetireValuesTimePeriods::HasShortfallInRange(int aStartIdx, int aEndIdx) const
{
    for (int i = std::max(aStartIdx, 0); i <= aEndIdx && i < Count(); ++i)
        if (items_[i]->Shortfall() > Money())
            return true;
    return false;
}

int TRetireValuesTimePeriods::FirstShortfallIdx() const
{
    const Money tenCents = Money::fromRaw(1000);
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Shortfall() > tenCents)
            return i;
    return -1;
}

Money TRetireValuesTimePeriods::GetTotalShortfall(bool aIncludeExcess) const
{
    // With the excess included, months of excess income net against the shortfalls.
    Money s;
    for (const auto& p : items_) {
        const Money sf = p->Shortfall();
        s += aIncludeExcess ? sf : std::max(sf, Money());
    }
    return s;
}

Money TRetireValuesTimePeriods::GrossIncome() const
{
    Money s;
    for (const auto& p : items_)
        s += p->GrossIncome();
    return s;
}

bool TRetireValuesTimePeriods::HasCustomExpenses() const
{
    for (const auto& p : items_)
        if (p->CustomExpenses().TotalExpense() > Money())
            return true;
    return false;
}

bool TRetireValuesTimePeriods::HasSidefundIncome() const
{
    for (const auto& p : items_)
        if (p->GetSideFundIncome(TRetireIncomeTaxType::rittPreTax) > Money())
            return true;
    return false;
}

bool TRetireValuesTimePeriods::HasSideFundBalance() const
{
    for (const auto& p : items_)
        if (p->SideFundBalance() > Money())
            return true;
    return false;
}

bool TRetireValuesTimePeriods::ActHasIncome(TClientSpouse aCS, TRetireAccountType aType) const
{
    for (const auto& p : items_)
        if (TRetireAccount* a = p->Accounts().GetAccountByType(aCS, aType); a && a->HasIncome())
            return true;
    return false;
}

bool TRetireValuesTimePeriods::ActHasBalance(TClientSpouse aCS, TRetireAccountType aType) const
{
    for (const auto& p : items_)
        if (TRetireAccount* a = p->Accounts().GetAccountByType(aCS, aType); a && a->HasRetireBalance())
            return true;
    return false;
}

QString TRetireValuesTimePeriods::CommaText() const
{
    TRetireAccounts acts;
    for (const auto& p : items_)
        for (const auto& e : p->Accounts())
            acts.AddIfAbsent(e.Account);
    acts.SortByName();
    const QString eol = QStringLiteral("\r\n");
    QString text = QStringLiteral(
        "Date,Days,Client's Age,Client Alive, Client Retired, Spouse's Age, Spouse Alive, Spouse Retire, Income Needed,Monthly ROR");
    for (TRetireAccount* a : acts)
        text += core::Format(QStringLiteral(",%s Income,%s Balance"), {a->Name(), a->Name()});
    text += QStringLiteral(",Total Income,Shortfall,Total Need, Client Need, Spouse Need") + eol;
    using CS = TClientSpouse;
    for (const auto& p : items_) {
        text += core::Format(QStringLiteral("%s,%d,%.2f,%d,%d,%.2f,%d,%d,%.2f,%.10f"),
                             {core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, p->Date()), p->Days(),
                              p->GetAge(CS::csClient), p->GetAlive(CS::csClient) ? 1 : 0,
                              (p->RetireStatus() & RetireStatusBit(CS::csClient)) ? 1 : 0, p->GetAge(CS::csSpouse),
                              p->GetAlive(CS::csSpouse) ? 1 : 0, (p->RetireStatus() & RetireStatusBit(CS::csSpouse)) ? 1 : 0,
                              p->TotalNeed(), p->MonthlyRate});
        for (TRetireAccount* a : acts)
            text += core::Format(QStringLiteral(",%.2f,%.2f"),
                                 {p->IncomeByAccount(a, {}, {}, TRetireIncomeTaxType::rittAfterTax, false), p->BalanceByAccount(a)});
        text += core::Format(QStringLiteral(",%.2f,%.2f,%.2f,%.2f,%.2f"),
                             {p->GetTotalIncome({}, {}, TRetireIncomeTaxType::rittAfterTax), p->Shortfall(), p->TotalNeed(),
                              p->GetNeed(CS::csClient), p->GetNeed(CS::csSpouse)}) +
                eol;
    }
    return text;
}

void TRetireValuesMonthlyMonies::AfterCalculate()
{
    // The share of the income of the last month that was ignored: each month's share would
    // overwrite the one before, so only the last one is worked out.
    PercentIncomeIgnored = 0;
    if (items_.empty())
        return;
    const TRetireValuesTimePeriod& p = *items_.back();
    const Money ignored = p.IgnoredIncome();
    const Money income = p.GetTotalIncome({}, {TRetireAccountRequestType::rartTransfer}, TRetireIncomeTaxType::rittAfterTax);
    PercentIncomeIgnored = ignored > Money() && income > Money() ? ignored.toDouble() / income.toDouble() : 0.0;
}

Money TRetireValuesMonthlyMonies::TotalIgnoredIncome() const
{
    Money s;
    for (const auto& p : items_)
        s += p->IgnoredIncome();
    return s;
}

void TRetireValuesMonthlyMonies::GeStartEndIndexes(int aKind, int aFirstYear, int aLastYear, int& aStartIdx, int& aEndIdx) const
{
    aStartIdx = aEndIdx = -1;
    const int last = Count() - 1;
    if (aKind == 1) {
        aStartIdx = aFirstYear * 12 + 1;
        aEndIdx = std::min(last, aLastYear * 12);
    } else if (aKind == 2 && Count() > 1) {
        const int m = items_[1]->Month();
        aStartIdx = aFirstYear == 0 ? 1 : aFirstYear * 12 - m + 2;
        aEndIdx = std::min(last, aLastYear * 12 + 1 - m);
    }
    if (aStartIdx > last)
        aStartIdx = aEndIdx = -1;
}

} // namespace qarn::engine
