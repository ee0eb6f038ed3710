// A person's employment history and its service functions.
#include "engine/employment_history.h"

#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

namespace {

int wholeDays(DateTime d) { return d.serial() < 0 ? -1 : d.dayNumber(); }

// A period counts in full when the minimum is not above its share, else in proportion.
double prorate(double years, double minimum, double share, double fullShare) { return minimum <= share ? years : years * fullShare; }

} // namespace

TEmploymentHistoryItem::TEmploymentHistoryItem(DateTime aStartDate, DateTime aEndDate, double aPercent)
    : percent_(aPercent), startDate_(aStartDate), endDate_(aEndDate), startDateInt_(wholeDays(aStartDate)),
      endDateInt_(wholeDays(aEndDate)), effectivePercent_(aPercent / 100.0)
{}

bool TEmploymentHistoryItem::Differs(const TEmploymentHistoryItem& aOther) const
{
    return core::FloatsDiffer(percent_, aOther.percent_) || startDateInt_ != aOther.startDateInt_ || endDateInt_ != aOther.endDateInt_;
}

bool TEmploymentHistory::HasHistory() const { return items_.size() > 1 || (items_.size() == 1 && items_[0].Percent() != 100.0); }

void TEmploymentHistory::notify()
{
    if (initializing_ > 0) {
        changed_ = true;
        return;
    }
    changed_ = false;
    if (onChanged_)
        onChanged_(*this);
}

void TEmploymentHistory::AddTier(DateTime aStartDate, DateTime aEndDate, double aPercent)
{
    items_.emplace_back(aStartDate, aEndDate, aPercent);
    notify();
}

void TEmploymentHistory::Clear()
{
    if (items_.empty())
        return;
    items_.clear();
    notify();
}

void TEmploymentHistory::SetInitializing(bool aValue)
{
    if (aValue) {
        ++initializing_;
        return;
    }
    if (initializing_ == 0)
        return;
    if (--initializing_ == 0 && changed_)
        notify();
}

void TEmploymentHistory::Assign(const TEmploymentHistory& aOther)
{
    changed_ = aOther.changed_;
    startDate_ = aOther.startDate_;
    items_ = aOther.items_;
    initializing_ = aOther.initializing_;
}

void TEmploymentHistory::AssignTiers(const TEmploymentHistory& aOther)
{
    Clear();
    items_ = aOther.items_;
}

bool TEmploymentHistory::Different(const TEmploymentHistory& aOther) const
{
    if (startDate_ != aOther.startDate_ || items_.size() != aOther.items_.size())
        return true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Differs(aOther.items_[i]))
            return true;
    return false;
}

double TEmploymentHistory::YOSThrough(DateTime aEndDate, double aMin) const
{
    double years = 0.0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& p = items_[i];
        const DateTime start = i == 0 ? startDate_ : std::max(p.StartDate(), startDate_);
        const DateTime end = p.EndDate().serial() > 0 ? std::min(p.EndDate(), aEndDate) : aEndDate;
        if (!(start < end))
            continue;
        years += prorate(core::CalculateYears(start, end), aMin, p.Percent(), p.EffectivePercent());
    }
    return years;
}

double TEmploymentHistory::YOSBetween(DateTime aStartDate, DateTime aEndDate, double aMin) const
{
    double years = 0.0;
    for (const auto& p : items_) {
        const bool hasEnd = p.EndDate().serial() != -1.0;
        if (p.StartDate() > aEndDate || (hasEnd && p.EndDate() < aStartDate))
            continue;
        const DateTime start = std::max(p.StartDate(), aStartDate);
        const DateTime end = hasEnd ? std::min(aEndDate, p.EndDate()) : aEndDate;
        if (end > start)
            years += prorate(core::CalculateYears(start, end), aMin, p.Percent(), p.EffectivePercent());
    }
    return years;
}

double TEmploymentHistory::PercentEmployedInPeriod(DateTime aEmploymentStart, DateTime aEmploymentEnd, DateTime aStartDate,
                                                   DateTime aEndDate) const
{
    const int a = aStartDate.dayNumber();
    const int b = aEndDate.dayNumber();
    const int length = b - a + 1;
    if (length <= 0) // an empty or reversed range employs nobody
        return 0.0;
    double share = 0.0;
    for (const auto& p : items_) {
        const int ps = p.StartDateInt() < 0 ? aEmploymentStart.dayNumber() : p.StartDateInt();
        const int pe = p.EndDateInt() < 0 ? aEmploymentEnd.dayNumber() : p.EndDateInt();
        const int overlap = std::min(pe, b) - std::max(ps, a) + 1;
        if (overlap > 0)
            share += p.EffectivePercent() * overlap / length;
    }
    return share;
}

std::vector<TEmploymentHistory::Span> TEmploymentHistory::spans(double aQualifying, const DateTime* aClipStart) const
{
    std::vector<Span> out;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& p = items_[i];
        DateTime start = i == 0 ? startDate_ : p.StartDate();
        DateTime end = p.EndDate();
        if (end.serial() < 0)
            end = DateTime(kLatestServiceDate);
        if (aClipStart) {
            if (end < *aClipStart)
                continue;
            start = std::max(start, *aClipStart);
        }
        double service = start > end ? 0.0 : core::CalculateYears(start, end);
        service = prorate(service, aQualifying, p.EffectivePercent(), p.EffectivePercent());
        out.push_back({start, end, service, p.EffectivePercent()});
    }
    return out;
}

DateTime TEmploymentHistory::DateAtYOS(double aYOS) const
{
    if (aYOS <= 0)
        return startDate_;
    double sum = 0.0;
    for (const Span& s : spans(1.0, nullptr)) {
        if (s.start > s.end)
            continue;
        if (aYOS < sum + s.service)
            return s.start + std::trunc((s.end - s.start) * (aYOS - sum) / s.service);
        sum += s.service;
    }
    return DateTime(kLatestServiceDate);
}

DateTime TEmploymentHistory::DateForYOS(DateTime aStartDate, double aYOS, double aQualifying) const
{
    if (aYOS <= 0)
        return startDate_;
    double sum = 0.0;
    for (const Span& s : spans(aQualifying, &aStartDate)) {
        if (aYOS <= sum + s.service) {
            if (s.service <= 0)
                return s.start;
            return s.start + std::trunc((s.end - s.start) * (aYOS - sum) / s.service);
        }
        sum += s.service;
    }
    return DateTime(kLatestServiceDate);
}

double TEmploymentHistory::YearsForYOS(DateTime aStartDate, double aYOS, double aQualifying) const
{
    if (aYOS <= 0)
        return 0.0;
    double sum = 0.0;
    for (const Span& s : spans(aQualifying, &aStartDate)) {
        if (aYOS <= sum + s.service) {
            const double lead = s.start > aStartDate ? core::CalculateYears(aStartDate, s.start) : 0.0;
            if (s.service <= 0)
                return lead;
            return core::CalculateYears(s.start, s.end) * (aYOS - sum) / s.service + lead;
        }
        sum += s.service;
    }
    return 99.0;
}

DateTime TEmploymentHistory::DateForAgePlusYOS(DateTime aStartDate, double aYearsRemainingAtStartDate, double aQualifying) const
{
    double sum = 0.0;
    for (const Span& s : spans(aQualifying, &aStartDate)) {
        const double g = core::CalculateAge(aStartDate, s.start);
        const double e = s.start > s.end ? 0.0 : core::CalculateAge(s.start, s.end);
        const double h = s.start > s.end ? 0.0 : core::CalculateYears(s.start, s.end);
        const double l = s.service;
        if (aYearsRemainingAtStartDate < g + e + sum + l && e + l > 0) {
            const double years = (aYearsRemainingAtStartDate - g - sum) / (e + l) * 0.5 * (h + e);
            return core::CalculateDate(s.start, years) + 2.0;
        }
        sum += l;
    }
    return DateTime(kLatestServiceDate);
}

double TEmploymentHistory::YearsForAgePlusYOS(DateTime aStartDate, double aYearsRemainingAtStartDate, double aQualifying) const
{
    return core::CalculateYears(aStartDate, DateForAgePlusYOS(aStartDate, aYearsRemainingAtStartDate, aQualifying));
}

} // namespace qarn::engine
