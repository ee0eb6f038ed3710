// The lump-sum payment for annual leave saved at retirement, at the hourly rate of the pay at
// retirement (2,080 paid hours a year), and the air traffic controller's "Vision 100" service that
// lengthens the years earning the 1.7% rate.
#pragma once

#include "core/money.h"

#include <functional>

namespace qarn::engine {
class TRetirePersonBase;
}

namespace qarn::federal {

enum class TFedHourlyRateMethod { fhrmAuto, fhrmManual };

class TFedAnnualLeave {
public:
    explicit TFedAnnualLeave(engine::TRetirePersonBase* aPerson) : person_(aPerson) {}

    bool Active() const { return active_; }
    void SetActive(bool aValue);
    int HoursAtRetire() const { return hoursAtRetire_; }
    void SetHoursAtRetire(int aValue);
    TFedHourlyRateMethod HourlyMethod() const { return method_; }
    void SetHourlyMethod(TFedHourlyRateMethod aValue);
    // Worked out from the pay in the automatic method; entered in the manual one.
    core::Money CurrHourlyRate();
    void SetCurrHourlyRate(core::Money aValue);

    // 0 while not active.
    core::Money RetireHourlyRate()
    {
        ensure();
        return retireHourlyRate_;
    }
    core::Money RetireAnnualLeave()
    {
        ensure();
        return retireAnnualLeave_;
    }

    void Assign(const TFedAnnualLeave& aSource);

private:
    void ensure();
    void recalculate();
    engine::TRetirePersonBase* person_;
    bool active_ = false, dirty_ = true;
    int hoursAtRetire_ = 0;
    TFedHourlyRateMethod method_ = TFedHourlyRateMethod::fhrmAuto;
    core::Money currHourlyRate_, retireHourlyRate_, retireAnnualLeave_;
    // The pay the automatic rate was last worked out from.
    core::Money holdPayIncome_ = core::Money::fromUnits(-1);
    int holdPayPerYear_ = -1;
};

class TFedATCVision100 {
public:
    explicit TFedATCVision100(std::function<void()> aOnChanged = {}) : onChanged_(std::move(aOnChanged)) {}
    int Years() const { return years_; }
    void SetYears(int aValue);
    int Months() const { return months_; }
    void SetMonths(int aValue);
    bool Qualified() const { return qualified_; }
    void SetQualified(bool aValue);
    // The years at 1.7%: the Vision 100 service, never fewer than the usual 20.
    double TotalTime() const;
    void Assign(const TFedATCVision100& aSource);

private:
    void changed()
    {
        if (onChanged_)
            onChanged_();
    }
    int years_ = 0, months_ = 0;
    bool qualified_ = false;
    std::function<void()> onChanged_;
};

} // namespace qarn::federal
