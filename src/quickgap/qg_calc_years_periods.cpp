#include "quickgap/qg_calc_years_periods.h"

#include "core/date_helpers.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

namespace {
constexpr int kOpenDay = -1;
constexpr double kFullTime = 100.0;

// A stored bound on or before the zero date is open (an empty end comes back as the zero date).
int storedDay(int aDay) { return aDay <= 0 ? kOpenDay : aDay; }

double roundTo4(double aValue) { return std::round(aValue * 10000.0) / 10000.0; }
} // namespace

void TCalcYearsPeriods::Fill(const engine::TEmploymentHistory& aHistory)
{
    rows_.clear();
    const int n = aHistory.Count();
    for (int i = 0; i < n; ++i) {
        const engine::TEmploymentHistoryItem& t = aHistory.GetTier(i);
        rows_.push_back({storedDay(t.StartDateInt()), i == n - 1 ? endDate_ : storedDay(t.EndDateInt()), t.Percent()});
    }
    if (rows_.empty())
        rows_.push_back({effectiveStart_, endDate_, kFullTime});
    FixBounds();
    followOnMiddleRows();
}

void TCalcYearsPeriods::FixBounds()
{
    if (rows_.empty())
        return;
    if (rows_.front().Start != effectiveStart_)
        rows_.front().Start = effectiveStart_;
    if (rows_.back().End != endDate_)
        rows_.back().End = endDate_;
}

void TCalcYearsPeriods::followOnMiddleRows()
{
    if (rows_.size() < 2)
        return;
    // A running date: each later start and end is kept when it does not go back before it.
    const TCalcYearsRow& first = rows_.front();
    int p = first.End ? *first.End : first.Start ? *first.Start + 1 : effectiveStart_ + 1;
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        TCalcYearsRow& r = rows_[i];
        if (r.Start && *r.Start >= p) {
            p = *r.Start;
        } else {
            r.Start = p;
            ++p;
        }
        if (i + 1 == rows_.size())
            break;
        if (r.End && *r.End >= p)
            p = *r.End;
        else
            r.End = p;
    }
}

void TCalcYearsPeriods::SortByEnd()
{
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const TCalcYearsRow& a, const TCalcYearsRow& b) { return a.End && b.End && *a.End < *b.End; });
}

void TCalcYearsPeriods::InsertRow(int aIndex)
{
    aIndex = std::clamp(aIndex, 0, Count());
    TCalcYearsRow row;
    row.Start = aIndex == 0 ? std::optional<int>(kOpenDay) : rows_[aIndex - 1].Start;
    row.End = aIndex == Count() ? std::optional<int>(kOpenDay) : rows_[aIndex].End;
    row.Percent = kFullTime;
    rows_.insert(rows_.begin() + aIndex, row);
}

void TCalcYearsPeriods::DeleteRow(int aIndex)
{
    if (CanDelete() && aIndex >= 0 && aIndex < Count())
        rows_.erase(rows_.begin() + aIndex);
}

bool TCalcYearsPeriods::Consistent() const
{
    int previousEnd = effectiveStart_ - 1;
    for (const TCalcYearsRow& r : rows_) {
        const int start = r.Start ? *r.Start : effectiveStart_ + 1;
        const int end = r.End ? *r.End : r.Start ? *r.Start + 1 : effectiveStart_ + 1;
        if (start <= previousEnd)
            return false;
        if (end > kOpenDay && start >= end)
            return false;
        previousEnd = end;
    }
    return true;
}

std::optional<double> TCalcYearsPeriods::CreditedYears(int aRow) const
{
    const TCalcYearsRow& r = rows_.at(aRow);
    if (!r.Start || !r.End || !r.Percent)
        return std::nullopt;
    const int start = *r.Start >= 0 ? *r.Start : effectiveStart_;
    // Day 0 is no date (a start outside the editor's range): the row shows none and credits none.
    if (start <= 0)
        return std::nullopt;
    const int end = *r.End >= 0 ? *r.End : endDate_;
    const double years = end > start ? core::CalculateYears(core::DateTime(start), core::DateTime(end)) : 0.0;
    return roundTo4(years * *r.Percent / 100.0);
}

QString TCalcYearsPeriods::YOSText(int aRow) const
{
    const std::optional<double> years = CreditedYears(aRow);
    return years ? QString::number(*years, 'f', 4) : QStringLiteral("N/A");
}

QString TCalcYearsPeriods::FooterText() const
{
    double total = 0.0;
    for (int i = 0; i < Count(); ++i)
        if (const std::optional<double> years = CreditedYears(i))
            total += *years;
    return core::TrimmedValue(roundTo4(total), 4);
}

bool TCalcYearsPeriods::StartMarked(int aRow) const
{
    const TCalcYearsRow& r = rows_.at(aRow);
    if (!r.Start || !r.End)
        return true;
    if (aRow == 0)
        return false;
    const TCalcYearsRow& before = rows_[aRow - 1];
    return *r.Start >= *r.End || !before.End || *r.Start <= *before.End;
}

bool TCalcYearsPeriods::EndMarked(int aRow) const
{
    const TCalcYearsRow& r = rows_.at(aRow);
    if (!r.End || !r.Start)
        return true;
    if (aRow == Count() - 1)
        return false;
    const TCalcYearsRow& after = rows_[aRow + 1];
    return *r.Start >= *r.End || (after.Start && *r.End >= *after.Start);
}

void TCalcYearsPeriods::SaveTo(engine::TEmploymentHistory& aHistory) const
{
    aHistory.Clear();
    for (int i = 0; i < Count(); ++i) {
        const TCalcYearsRow& r = rows_[i];
        const int start = i == 0 || !r.Start ? kOpenDay : *r.Start;
        const int end = i == Count() - 1 || !r.End ? kOpenDay : *r.End;
        const double percent = r.Percent ? *r.Percent : kFullTime;
        if (start != kOpenDay || end != kOpenDay || std::abs(percent - kFullTime) > 0.0001)
            aHistory.AddTier(core::DateTime(start), core::DateTime(end), percent);
    }
}

} // namespace qarn::quickgap
