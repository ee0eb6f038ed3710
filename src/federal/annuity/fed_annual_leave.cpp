#include "federal/annuity/fed_annual_leave.h"

#include "core/money.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::federal {

using core::Money;

namespace {
constexpr int kAnnualLeavePaidHoursPerYear = 2080;
}

void TFedAnnualLeave::SetActive(bool aValue)
{
    if (aValue != active_)
        active_ = aValue, dirty_ = true;
}

void TFedAnnualLeave::SetHoursAtRetire(int aValue)
{
    if (aValue != hoursAtRetire_)
        hoursAtRetire_ = aValue, dirty_ = true;
}

void TFedAnnualLeave::SetHourlyMethod(TFedHourlyRateMethod aValue)
{
    if (aValue != method_)
        method_ = aValue, dirty_ = true;
}

void TFedAnnualLeave::SetCurrHourlyRate(Money aValue)
{
    if (core::CurrencyDiffers(aValue, currHourlyRate_))
        currHourlyRate_ = aValue, dirty_ = true;
}

Money TFedAnnualLeave::CurrHourlyRate()
{
    ensure();
    return currHourlyRate_;
}

void TFedAnnualLeave::ensure()
{
    // The automatic rate follows the person's pay, which changes outside this object.
    const bool payMoved = method_ == TFedHourlyRateMethod::fhrmAuto && person_ &&
                          (person_->PayrollIncome() != holdPayIncome_ || person_->PayPerYear() != holdPayPerYear_);
    if (dirty_ || payMoved)
        recalculate();
}

void TFedAnnualLeave::recalculate()
{
    dirty_ = false;
    retireHourlyRate_ = retireAnnualLeave_ = Money();
    if (!person_)
        return;
    holdPayIncome_ = person_->PayrollIncome();
    holdPayPerYear_ = person_->PayPerYear();
    if (method_ == TFedHourlyRateMethod::fhrmAuto)
        currHourlyRate_ = holdPayPerYear_ < 1 ? Money()
                                              : engine::Cents(holdPayIncome_.toExtended() * holdPayPerYear_ / kAnnualLeavePaidHoursPerYear);
    if (!active_)
        return;
    retireHourlyRate_ = person_->RaiseAdjustedAmount(currHourlyRate_, person_->RetireDate());
    retireAnnualLeave_ = engine::Cents(retireHourlyRate_.toExtended() * hoursAtRetire_);
}

void TFedAnnualLeave::Assign(const TFedAnnualLeave& aSource)
{
    active_ = aSource.active_, hoursAtRetire_ = aSource.hoursAtRetire_, method_ = aSource.method_;
    currHourlyRate_ = aSource.currHourlyRate_;
    dirty_ = true;
    holdPayIncome_ = Money::fromUnits(-1), holdPayPerYear_ = -1;
    retireAnnualLeave_ = Money();
}

void TFedATCVision100::SetYears(int aValue)
{
    if (aValue != years_)
        years_ = aValue, changed();
}

void TFedATCVision100::SetMonths(int aValue)
{
    if (aValue != months_)
        months_ = aValue, changed();
}

void TFedATCVision100::SetQualified(bool aValue)
{
    if (aValue != qualified_)
        qualified_ = aValue, changed();
}

double TFedATCVision100::TotalTime() const { return std::max(years_ + months_ / 12.0, 20.0); }

void TFedATCVision100::Assign(const TFedATCVision100& aSource)
{
    years_ = aSource.years_, months_ = aSource.months_, qualified_ = aSource.qualified_;
}

} // namespace qarn::federal
