// A person's employment history as periods with a share of full time, answering the service
// questions of pension formulas: years of service, share employed, the date a service or an
// age-plus-service target is reached.
#pragma once

#include "core/date_time.h"

#include <functional>
#include <vector>

namespace qarn::engine {

using core::DateTime;

// The latest date used for an open last period (2199-12-31).
inline constexpr double kLatestServiceDate = 109574.0;

class TEmploymentHistoryItem {
public:
    TEmploymentHistoryItem(DateTime aStartDate, DateTime aEndDate, double aPercent);
    double Percent() const { return percent_; }
    double EffectivePercent() const { return effectivePercent_; }
    DateTime StartDate() const { return startDate_; }
    DateTime EndDate() const { return endDate_; }
    int StartDateInt() const { return startDateInt_; }
    int EndDateInt() const { return endDateInt_; }
    bool Differs(const TEmploymentHistoryItem& aOther) const;

private:
    double percent_;
    DateTime startDate_, endDate_;
    int startDateInt_, endDateInt_;
    double effectivePercent_;
};

class TEmploymentHistory {
public:
    using ChangedEvent = std::function<void(TEmploymentHistory&)>;
    explicit TEmploymentHistory(ChangedEvent aOnChanged = {}) : onChanged_(std::move(aOnChanged)) {}

    void SetOnChanged(ChangedEvent aEvent) { onChanged_ = std::move(aEvent); }
    DateTime StartDate() const { return startDate_; }
    void SetStartDate(DateTime aDate) { startDate_ = aDate; }
    int Count() const { return static_cast<int>(items_.size()); }
    int GetCount() const { return Count(); }
    const TEmploymentHistoryItem& GetTier(int aIndex) const { return items_.at(aIndex); }
    bool HasHistory() const;
    bool GetHasHistory() const { return HasHistory(); }

    // An open bound is -1.
    void AddTier(DateTime aStartDate, DateTime aEndDate, double aPercent);
    void Clear();
    bool Initializing() const { return initializing_ > 0; }
    void SetInitializing(bool aValue);

    void Assign(const TEmploymentHistory& aOther);
    void AssignTiers(const TEmploymentHistory& aOther);
    bool Different(const TEmploymentHistory& aOther) const;

    double YOSThrough(DateTime aEndDate, double aMinPercentToQualifyForFullYear = 100.0) const;
    double YOSBetween(DateTime aStartDate, DateTime aEndDate, double aMinPercentToQualifyForFullYear = 100.0) const;
    double PercentEmployedInPeriod(DateTime aEmploymentStart, DateTime aEmploymentEnd, DateTime aStartDate, DateTime aEndDate) const;
    DateTime DateAtYOS(double aYOS) const;
    DateTime DateForYOS(DateTime aStartDate, double aYOS, double aQualifying) const;
    double YearsForYOS(DateTime aStartDate, double aYOS, double aQualifying) const;
    DateTime DateForAgePlusYOS(DateTime aStartDate, double aYearsRemainingAtStartDate, double aQualifying) const;
    double YearsForAgePlusYOS(DateTime aStartDate, double aYearsRemainingAtStartDate, double aQualifying) const;

private:
    struct Span {
        DateTime start, end;
        double service;
        double share;
    };
    void notify();
    // The periods as the date functions see them, clipped at aClipStart when it is given.
    std::vector<Span> spans(double aQualifying, const DateTime* aClipStart) const;

    DateTime startDate_;
    std::vector<TEmploymentHistoryItem> items_;
    int initializing_ = 0;
    bool changed_ = false;
    ChangedEvent onChanged_;
};

} // namespace qarn::engine
