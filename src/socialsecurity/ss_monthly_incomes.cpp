// Monthly income records and their queries.
#include "socialsecurity/ss_monthly_incomes.h"

#include "core/date_helpers.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

TSSIncomeType::TSSIncomeType(TSSActionType aIncomeType, double aIncome) : IncomeType(aIncomeType), Income(aIncome) {}

void TSSIncomeTypes::Overflow::Create()
{
    if (list_)
        return;
    list_ = new std::vector<TSSIncomeType>();
    overflowLists_.fetch_add(1, std::memory_order_relaxed);
}

void TSSIncomeTypes::Overflow::reset()
{
    if (!list_)
        return;
    delete std::exchange(list_, nullptr);
    overflowLists_.fetch_sub(1, std::memory_order_relaxed);
}

void TSSIncomeTypes::Overflow::CopyFrom(const Overflow& aFrom)
{
    if (!aFrom.list_) {
        reset();
        return;
    }
    Create();
    *list_ = *aFrom.list_;
}

void TSSIncomeTypes::CopyMore(const TSSIncomeTypes& a)
{
    if (&a != this)
        more_.CopyFrom(a.more_);
}

void TSSIncomeTypes::Add(TSSActionType aIncomeType, double aIncome)
{
    const int i = IndexOfIncomeType(aIncomeType);
    if (i >= InlineCount) {
        (*more_)[static_cast<std::size_t>(i - InlineCount)].AddIncome(aIncome);
    } else if (i >= 0) {
        incomes_[static_cast<std::size_t>(i)] += aIncome;
    } else if (count_ >= InlineCount) {
        more_.Create();
        more_->emplace_back(aIncomeType, aIncome);
        ++count_;
    } else {
        incomes_[count_] = aIncome;
        types_[count_] = static_cast<std::uint8_t>(aIncomeType);
        ++count_;
    }
}

int TSSIncomeTypes::IndexOfIncomeType(TSSActionType aIncomeType) const
{
    for (int i = 0; i < count_; ++i)
        if (TypeAt(i) == aIncomeType)
            return i;
    return -1;
}

double TSSIncomeTypes::IncomeByType(TSSActionType aIncomeType) const
{
    const int i = IndexOfIncomeType(aIncomeType);
    return i < 0 ? 0.0 : IncomeAt(i);
}

double TSSIncomeTypes::TotalIncome() const
{
    double sum = 0;
    const int inlineCount = std::min<int>(count_, InlineCount);
    for (int i = 0; i < inlineCount; ++i)
        sum += types_[static_cast<std::size_t>(i)] == static_cast<std::uint8_t>(TSSActionType::ssaEarnedIncomeFRAAdj)
                   ? -incomes_[static_cast<std::size_t>(i)]
                   : incomes_[static_cast<std::size_t>(i)];
    if (more_)
        for (const TSSIncomeType& t : *more_)
            sum += t.IncomeAdder();
    return sum;
}

double TSSIncomeTypes::AddMoreCollectingTypes(double aSum, TSSActionTypeSet& aTypes) const
{
    for (const TSSIncomeType& t : *more_) {
        aTypes.insert(t.IncomeType);
        aSum += t.IncomeAdder();
    }
    return aSum;
}

TSSMonthlyIncome::TSSMonthlyIncome(const TSSBasePerson* aPerson, DateTime aDate) { SetDate(aPerson, aDate); }

TSSMonthlyIncome::TSSMonthlyIncome(const TSSBasePerson* aPerson, DateTime aDate, const YearMonthDay& aYmd)
{
    SetDate(aPerson, aDate, aYmd);
}

void TSSMonthlyIncome::SetDate(const TSSBasePerson* aPerson, DateTime aDate) { SetDate(aPerson, aDate, DecodeDate(aDate)); }

void TSSMonthlyIncome::SetDate(const TSSBasePerson* person_, DateTime aDate, const YearMonthDay& ymd)
{
    dateInt_ = aDate.dayNumber();
    year_ = static_cast<std::uint16_t>(ymd.year);
    month_ = static_cast<std::uint8_t>(ymd.month);
    day_ = static_cast<std::uint8_t>(ymd.day);
    age_ = 0;
    if (person_ && person_->DOB().serial() > 0) {
        if (person_->DOBValid() && person_->DOB() <= aDate) {
            // The 30/360 age from the decoded parts (the month loop creates many of these).
            const int by = person_->BirthYear(), bm = person_->BirthMonth(), bd = person_->BirthDayOfMonth();
            if (bm == ymd.month && bd == ymd.day)
                age_ = ymd.year - by;
            else
                age_ = ((ymd.year - by) * 360 + (ymd.month - bm) * 30 + Day30(ymd.year, ymd.month, ymd.day) - Day30(by, bm, bd)) / 360.0;
        } else {
            age_ = CalculateAge(aDate, person_->DOB());
        }
    }
}

TSSMonthlyIncome& TSSMonthlyIncomes::Add(DateTime aDate, TSSActionType aIncomeType, double aIncome)
{
    totalKnown_ = false;
    // The month loop adds its months in date order: a later date is a new last month.
    if (sorted_ && (items_.empty() || items_.back().DateInt() < aDate.dayNumber())) {
        TSSMonthlyIncome& month = items_.emplace_back(person_, aDate, DecodeNext(aDate));
        month.Incomes().Add(aIncomeType, aIncome);
        return month;
    }
    const int i = IndexOfDate(aDate);
    if (i >= 0) {
        TSSMonthlyIncome& month = items_[static_cast<std::size_t>(i)];
        month.Incomes().Add(aIncomeType, aIncome);
        return month;
    }
    TSSMonthlyIncome month(person_, aDate);
    month.Incomes().Add(aIncomeType, aIncome);
    return Add(month);
}

TSSMonthlyIncome& TSSMonthlyIncomes::Add(const TSSPaymentMonth& aMonth, TSSActionType aIncomeType, double aIncome)
{
    if (sorted_ && (items_.empty() || items_.back().DateInt() < aMonth.DateInt)) {
        totalKnown_ = false;
        TSSMonthlyIncome& month = items_.emplace_back(aMonth);
        month.Incomes().Add(aIncomeType, aIncome);
        return month;
    }
    // Another income of the last month.
    if (!items_.empty() && items_.back().DateInt() == aMonth.DateInt) {
        totalKnown_ = false;
        TSSMonthlyIncome& month = items_.back();
        month.Incomes().Add(aIncomeType, aIncome);
        return month;
    }
    return Add(DateTime(static_cast<double>(aMonth.DateInt)), aIncomeType, aIncome);
}

YearMonthDay TSSMonthlyIncomes::DecodeNext(DateTime aDate) const
{
    if (!items_.empty()) {
        const TSSMonthlyIncome& last = items_.back();
        YearMonthDay next{last.Year(), last.Month() + 1, 0};
        if (next.month > 12) {
            next.month = 1;
            ++next.year;
        }
        const int firstOfNext = last.DateInt() - (last.Day() - 1) + DaysInAMonth(last.Year(), last.Month());
        next.day = aDate.dayNumber() - firstOfNext + 1;
        if (next.day >= 1 && next.day <= DaysInAMonth(next.year, next.month))
            return next;
    }
    return DecodeDate(aDate);
}

TSSMonthlyIncome& TSSMonthlyIncomes::Add(const TSSMonthlyIncome& aItem)
{
    totalKnown_ = false;
    if (!items_.empty() && items_.back().DateInt() > aItem.DateInt())
        sorted_ = false;
    items_.push_back(aItem);
    const int day = aItem.DateInt();
    SortIncomesByDate();
    return items_[static_cast<std::size_t>(IndexOfDate(DateTime(day)))];
}

void TSSMonthlyIncomes::Assign(const TSSMonthlyIncomes& aIncomes)
{
    if (&aIncomes == this)
        return;
    BeginUpdate();
    totalKnown_ = false;
    DropMonths();
    items_ = aIncomes.items_;
    sorted_ = aIncomes.sorted_;
    EndUpdate();
}

void TSSMonthlyIncomes::Clear()
{
    DropMonths();
    totalKnown_ = false;
    sorted_ = true;
    incomeTypes_ = TSSActionTypeSet();
}

void TSSMonthlyIncomes::EndUpdate()
{
    if (updating_ > 0 && --updating_ == 0) {
        SortIncomesByDate();
        UpdateTotals();
    }
}

void TSSMonthlyIncomes::SortIncomesByDate()
{
    if (updating_ > 0 || sorted_)
        return;
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.DateInt() < b.DateInt(); });
    totalKnown_ = false;
    sorted_ = true;
}

int TSSMonthlyIncomes::IndexOfDate(DateTime aDate) const
{
    const int day = aDate.dayNumber();
    if (!sorted_) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].DateInt() == day)
                return static_cast<int>(i);
        return -1;
    }
    // Months are usually added in date order: look at the last one first.
    if (!items_.empty() && items_.back().DateInt() == day)
        return Count() - 1;
    auto it = std::lower_bound(items_.begin(), items_.end(), day, [](const auto& m, int d) { return m.DateInt() < d; });
    if (it == items_.end() || it->DateInt() != day)
        return -1;
    return static_cast<int>(it - items_.begin());
}

int TSSMonthlyIncomes::IndexOfYearMonth(int aYear, int aMonth) const
{
    const int key = aYear * 12 + aMonth;
    if (!sorted_) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].Year() * 12 + items_[i].Month() == key)
                return static_cast<int>(i);
        return -1;
    }
    auto it = std::lower_bound(items_.begin(), items_.end(), key, [](const auto& m, int k) { return m.Year() * 12 + m.Month() < k; });
    if (it == items_.end() || it->Year() * 12 + it->Month() != key)
        return -1;
    return static_cast<int>(it - items_.begin());
}

double TSSMonthlyIncomes::IncomeForMonth(int aYear, int aMonth) const
{
    const int i = IndexOfYearMonth(aYear, aMonth);
    return i < 0 ? 0.0 : items_[static_cast<std::size_t>(i)].Income();
}

double TSSMonthlyIncomes::IncomeForYear(int aYear) const
{
    double sum = 0;
    for (const auto& m : items_)
        if (m.Year() == aYear)
            sum += m.Income();
    return sum;
}

double TSSMonthlyIncomes::AvgMonthlyIncome(int aYear) const
{
    double sum = 0;
    int count = 0;
    for (const auto& m : items_)
        if (m.Year() == aYear) {
            sum += m.Income();
            ++count;
        }
    return count == 0 ? 0.0 : sum / count;
}

DateTime TSSMonthlyIncomes::LastDateForYear(int aYear) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->Year() == aYear)
            return it->Date();
    return DateTime();
}

double TSSMonthlyIncomes::TotalIncome() const
{
    if (!totalKnown_) {
        double sum = 0;
        for (const auto& m : items_)
            sum += m.Income();
        total_ = sum;
        totalKnown_ = true;
    }
    return total_;
}

double TSSMonthlyIncomes::TotalIncomeAtDate(DateTime aDate) const
{
    double sum = 0;
    for (const auto& m : items_)
        if (m.Date() <= aDate)
            sum += m.Income();
    return sum;
}

double TSSMonthlyIncomes::IncomeByType(DateTime aDate, TSSActionTypeSet aIncomeTypes) const
{
    const int i = IndexOfDate(aDate);
    if (i < 0)
        return 0;
    const TSSIncomeTypes& types = items_[static_cast<std::size_t>(i)].Incomes();
    double sum = 0;
    for (int t = 0; t < types.Count(); ++t)
        if (aIncomeTypes.contains(types[t].IncomeType))
            sum += types[t].Income;
    return sum;
}

double TSSMonthlyIncomes::EarnedIncomeReduction(DateTime aDate, TClientSpouse aPerson)
{
    using T = TSSActionType;
    const int i = IndexOfDate(aDate);
    if (i < 0)
        return 0;
    const TSSActionTypeSet types = aPerson == TClientSpouse::csClient
                                       ? TSSActionTypeSet{T::ssaFile, T::ssaFileSuspend, T::ssaSurvivor}
                                       : TSSActionTypeSet{T::ssaSpousal, T::ssaRestrictedApplication, T::ssaSpousalReset};
    const double sum = IncomeByType(aDate, types);
    if (sum > 0) {
        items_[static_cast<std::size_t>(i)].Incomes().Add(T::ssaEarnedIncomeFRAAdj, sum);
        totalKnown_ = false;
    }
    return sum;
}

double TSSMonthlyIncomes::TotalTimeValueOfMoneyAtAge(double aAge, double aRate) const
{
    double sum = 0;
    for (const auto& m : items_)
        sum += m.Income() / std::pow(1 + aRate, m.Age() - aAge);
    return sum;
}

void TSSMonthlyIncomes::UpdateTotals()
{
    // The types are gathered in a local set, which stays in a register over the months.
    double sum = 0;
    TSSActionTypeSet types = incomeTypes_;
    for (const auto& m : items_)
        sum += m.Incomes().TotalCollectingTypes(types);
    incomeTypes_ = types;
    total_ = sum;
    totalKnown_ = true;
}

void TSSMonthlyIncomes::ForEach(const std::function<void(const TSSMonthlyIncome&)>& aProc) const
{
    for (const auto& m : items_)
        aProc(m);
}

void TSSMonthlyIncomes::ForEach(const std::function<void(const TSSMonthlyIncome&)>& aProc,
                                const std::function<bool(const TSSMonthlyIncome&)>& aPredicate) const
{
    for (const auto& m : items_)
        if (aPredicate(m))
            aProc(m);
}

} // namespace qarn::socialsecurity
