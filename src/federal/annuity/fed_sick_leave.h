// The employee's unused sick leave: the hours saved today, the hours earned each two-week pay
// period until retirement, and what they add to the service (a 2,087-hour year; 2,080 for a postal
// employee under CSRS). A change reaches the person's figures first, then the account.
#pragma once

#include <functional>

namespace qarn::federal {

class TFederalAccount;

class TFedSickLeave {
public:
    TFedSickLeave(TFederalAccount* aFedAct, std::function<void()> aOnChange) : fedAct_(aFedAct), onChange_(std::move(aOnChange)) {}
    TFedSickLeave(const TFedSickLeave&) = delete;
    TFedSickLeave& operator=(const TFedSickLeave&) = delete;

    // Inputs; a changed value notifies the account.
    // Hours earned per two-week pay period.
    double HoursPerWeek() const { return hoursPerWeek_; }
    void SetHoursPerWeek(double aValue);
    int CurrentHoursSaved() const { return currentHoursSaved_; }
    void SetCurrentHoursSaved(int aValue);
    bool IsPostalEmployee() const { return postal_; }
    void SetIsPostalEmployee(bool aValue);

    int HoursPerYear() const;
    // Whole two-week periods from today to retirement (none once retired).
    int BiWeeksUntilRetire() const;
    int HoursSavedAtRetire() const;
    int TotalRetireHours() const { return HoursSavedAtRetire() + currentHoursSaved_; }
    double RetireAddYOS() const { return double(TotalRetireHours()) / HoursPerYear(); }
    double CurrentAddYOS() const { return double(currentHoursSaved_) / HoursPerYear(); }

    // The inputs of another account's sick leave, without notifying.
    void Assign(const TFedSickLeave& aSource);

private:
    void changed()
    {
        if (onChange_)
            onChange_();
    }
    TFederalAccount* fedAct_;
    std::function<void()> onChange_;
    double hoursPerWeek_ = 0;
    int currentHoursSaved_ = 0;
    bool postal_ = false;
};

} // namespace qarn::federal
