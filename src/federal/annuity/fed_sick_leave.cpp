#include "federal/annuity/fed_sick_leave.h"

#include "core/clock.h"
#include "core/numbers.h"
#include "engine/retire_person_base.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/federal_account.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

void TFedSickLeave::SetHoursPerWeek(double aValue)
{
    if (core::FloatsDiffer(aValue, hoursPerWeek_)) {
        hoursPerWeek_ = aValue;
        changed();
    }
}

void TFedSickLeave::SetCurrentHoursSaved(int aValue)
{
    if (aValue != currentHoursSaved_) {
        currentHoursSaved_ = aValue;
        changed();
    }
}

void TFedSickLeave::SetIsPostalEmployee(bool aValue)
{
    if (aValue != postal_) {
        postal_ = aValue;
        changed();
    }
}

int TFedSickLeave::HoursPerYear() const { return FedSickLeaveHoursPerYear(fedAct_ ? fedAct_->PlanID() : 0, postal_); }

int TFedSickLeave::BiWeeksUntilRetire() const
{
    auto* person = fedAct_ ? fedAct_->Person() : nullptr;
    if (!person)
        return 0;
    return std::max(static_cast<int>(std::trunc((person->RetireDate() - core::Clock::today()) / 14)), 0);
}

int TFedSickLeave::HoursSavedAtRetire() const { return static_cast<int>(std::trunc(BiWeeksUntilRetire() * hoursPerWeek_)); }

void TFedSickLeave::Assign(const TFedSickLeave& aSource)
{
    hoursPerWeek_ = aSource.hoursPerWeek_;
    currentHoursSaved_ = aSource.currentHoursSaved_;
    postal_ = aSource.postal_;
}

} // namespace qarn::federal
