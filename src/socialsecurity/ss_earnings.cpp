// Earnings record, wage indexing and AIME.
#include "socialsecurity/ss_earnings.h"

#include "core/clock.h"
#include "core/ss_yearly_constants.h"

#include <algorithm>
#include <cmath>

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {
constexpr int LastWageIndexYear = 2024;
constexpr double WageIndexGrowth = 1.031986;
constexpr int ComputationYears = 35;
} // namespace

Money AvgWageForYear(int aYear)
{
    if (aYear < SSConstsFirstYear)
        return Money();
    if (aYear <= LastWageIndexYear) {
        const Money index = SSYearConsts(aYear).AvgWageIndex;
        return IsSSMissingValue(index) ? Money() : index;
    }
    const long double base = SSYearConsts(LastWageIndexYear).AvgWageIndex.toExtended();
    return Money::fromDouble(std::nearbyint(base * std::pow(static_cast<long double>(WageIndexGrowth), aYear - LastWageIndexYear)));
}

TSSAnnualEarnings::TSSAnnualEarnings(const TSSBasePerson* aPerson) : person_(aPerson) {}

int TSSAnnualEarnings::PrevYear() const
{
    if (prevYear_ == 0)
        prevYear_ = YearOf(Clock::today()) - 1;
    return prevYear_;
}

void TSSAnnualEarnings::Assign(const TSSAnnualEarnings& aIncomes)
{
    if (&aIncomes == this)
        return;
    StartYear = aIncomes.StartYear;
    EndYear = aIncomes.EndYear;
    AdjustRetireYearIncome = aIncomes.AdjustRetireYearIncome;
    SetCOLA(aIncomes.cola_);
    prevYear_ = aIncomes.prevYear_;
    BeginUpdate();
    items_.clear();
    for (const auto& item : aIncomes.items_)
        items_.push_back(std::make_unique<TSSAnnualIncome>(*item));
    EndUpdate();
}

bool TSSAnnualEarnings::HasEarnings() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& i) { return i->SSEarnings > Money(); });
}

void TSSAnnualEarnings::Notify()
{
    if (updating_ == 0)
        SortByYear();
    FindLastIncomeItem();
}

void TSSAnnualEarnings::EndUpdate()
{
    if (updating_ > 0 && --updating_ == 0)
        Notify();
}

void TSSAnnualEarnings::SortByYear()
{
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->Year < b->Year; });
}

void TSSAnnualEarnings::FindLastIncomeItem()
{
    lastIncome_ = nullptr;
    for (const auto& item : items_)
        if (item->SSEarnings >= Money() && (!lastIncome_ || item->Year >= lastIncome_->Year))
            lastIncome_ = item.get();
}

TSSAnnualIncome* TSSAnnualEarnings::Add(int aYear, Money aIncome)
{
    if (TSSAnnualIncome* existing = ByYear(aYear)) {
        existing->SSEarnings = aIncome;
        FindLastIncomeItem();
        return existing;
    }
    auto item = std::make_unique<TSSAnnualIncome>();
    item->Year = aYear;
    item->SSEarnings = aIncome;
    TSSAnnualIncome* result = item.get();
    items_.push_back(std::move(item));
    Notify();
    return result;
}

TSSAnnualIncome* TSSAnnualEarnings::Add()
{
    items_.push_back(std::make_unique<TSSAnnualIncome>());
    TSSAnnualIncome* result = items_.back().get();
    Notify();
    return result;
}

int TSSAnnualEarnings::IndexByYear(int aYear) const
{
    if (updating_ > 0) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->Year == aYear)
                return static_cast<int>(i);
        return -1;
    }
    auto it = std::lower_bound(items_.begin(), items_.end(), aYear, [](const auto& item, int year) { return item->Year < year; });
    if (it == items_.end() || (*it)->Year != aYear)
        return -1;
    return static_cast<int>(it - items_.begin());
}

TSSAnnualIncome* TSSAnnualEarnings::ByYear(int aYear) const
{
    const int i = IndexByYear(aYear);
    return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

void TSSAnnualEarnings::DeleteByYear(int aYear)
{
    const int i = IndexByYear(aYear);
    if (i < 0)
        return;
    items_.erase(items_.begin() + i);
    Notify();
}

void TSSAnnualEarnings::Clear()
{
    items_.clear();
    lastIncome_ = nullptr;
}

Money TSSAnnualEarnings::IncomeByYear(int aYear) const
{
    const TSSAnnualIncome* item = ByYear(aYear);
    return item ? item->SSEarnings : Money::fromUnits(-1);
}

Money TSSAnnualEarnings::GetAnnualIncomeByYear(int aYear)
{
    AddProjectedYears();
    const Money result = IncomeByYear(aYear);
    DeleteProjectedYears();
    return result;
}

Money TSSAnnualEarnings::CalcIncomeByYear(int aYear) const
{
    if (!lastIncome_ || lastIncome_->Year >= aYear || lastIncome_->Year < PrevYear())
        return Money();
    const long double grown = lastIncome_->SSEarnings.toExtended() *
                              std::pow(static_cast<long double>(effectiveCOLA_), aYear - lastIncome_->Year);
    return Money::fromDouble(std::nearbyint(grown));
}

void TSSAnnualEarnings::AddProjectedYears()
{
    const int first = items_.empty() ? StartYear : items_.back()->Year + 1;
    for (int year = first; year <= EndYear; ++year) {
        auto item = std::make_unique<TSSAnnualIncome>();
        item->Year = year;
        item->SSEarnings = CalcIncomeByYear(year);
        item->TempYear = true;
        lastIncome_ = item.get();
        items_.push_back(std::move(item));
    }
}

void TSSAnnualEarnings::DeleteProjectedYears()
{
    const auto before = items_.size();
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const auto& i) { return i->TempYear; }), items_.end());
    if (items_.size() != before)
        FindLastIncomeItem();
}

void TSSAnnualEarnings::IndexEarnings()
{
    // Indexed to the second year before the year of reaching 62 (attained the day before the birthday).
    const int indexingYear = person_ ? person_->SSBirthYear() + 60 : 0;
    const Money indexOfI = AvgWageForYear(indexingYear);
    const DateTime retireDate = person_ ? person_->RetireDate() : DateTime();
    const bool hasRetire = retireDate.serial() > 0;
    const int retireYear = hasRetire ? YearOf(retireDate) : 0;
    const int retireMonth = hasRetire ? MonthOf(retireDate) : 12;
    for (auto& item : items_) {
        item->MaxEarnings = GetSSILForYear(static_cast<std::uint16_t>(std::clamp(item->Year, 0, 65535)));
        Money e = item->SSEarnings;
        if (hasRetire && item->Year == retireYear && AdjustRetireYearIncome)
            e = Money::fromDouble(retireMonth * e.toExtended() / 12);
        else if (hasRetire && item->Year > retireYear)
            e = Money();
        const Money capped = std::min(e, item->MaxEarnings);
        if (item->Year < indexingYear) {
            item->AvgWage = AvgWageForYear(item->Year);
            item->EarningsIndex = item->AvgWage == Money() ? 0.0 : indexOfI.toDouble() / item->AvgWage.toDouble();
            item->IndexedEarnings = MoneyRoundCurrency(Money::fromDouble(item->EarningsIndex * capped.toExtended()));
        } else {
            item->AvgWage = indexOfI;
            item->EarningsIndex = 1;
            item->IndexedEarnings = capped;
        }
    }
}

Money TSSAnnualEarnings::CalcAvgIndexedMonthlyEarnings(DateTime aLastIncomeDate)
{
    struct Restore {
        TSSAnnualEarnings* self;
        ~Restore()
        {
            self->SortByYear();
            self->DeleteProjectedYears();
        }
    } restore{this};

    AddProjectedYears();
    IndexEarnings();
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->IndexedEarnings < b->IndexedEarnings; });
    const int lastYear = YearOf(aLastIncomeDate);
    const DateTime retireDate = person_ ? person_->RetireDate() : DateTime();
    const int retireYear = retireDate.serial() > 0 ? YearOf(retireDate) : 9999;
    long double sum = 0;
    int counted = 0;
    for (auto it = items_.rbegin(); it != items_.rend() && counted < ComputationYears; ++it) {
        const TSSAnnualIncome& item = **it;
        if (item.Year > lastYear || item.Year > retireYear || item.Year < StartYear || item.Year > EndYear)
            continue;
        sum += item.IndexedEarnings.toExtended();
        ++counted;
    }
    return Money::fromUnits(static_cast<std::int64_t>(std::floor(sum / (ComputationYears * 12))));
}

} // namespace qarn::socialsecurity
