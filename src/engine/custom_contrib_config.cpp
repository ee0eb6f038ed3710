// The scheduled contribution changes of one account.
#include "engine/custom_contrib_config.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::engine {

TCustomContribConfig::TCustomContribConfig(TRetirePersonBase* aPerson, std::function<void()> aOnChange)
    : OnChange(std::move(aOnChange)), person_(aPerson), events_(this)
{}

void TCustomContribConfig::InitEventValues(TContribChangeEvent& aEvent)
{
    const DateTime today = core::Clock::today().datePart();
    DateTime latest = today;
    for (int i = 0; i < events_.Count(); ++i)
        if (&events_.Items(i) != &aEvent)
            latest = std::max(latest, events_.Items(i).Date());
    const DateTime d = core::IncMonth(latest, 12);
    switch (changeEventType_) {
    case plans::ccetAge: aEvent.age_ = person_ ? RoundTo(core::CalculateAge(person_->DOB(), d), 2) : 40.0; break;
    case plans::ccetCalendarYear: aEvent.calendarYear_ = core::YearOf(d); break;
    case plans::ccetDate: aEvent.date_ = d; break;
    case plans::ccetYears: aEvent.years_ = RoundTo(core::CalculateAge(today, d), 1); break;
    default: break;
    }
    aEvent.percentContrib_ = 0;
    aEvent.dollarContrib_ = Money();
}

void TCustomContribConfig::UpdateEventValues(TContribChangeEvent& aEvent) { aEvent.UpdateValues(changeEventType_, person_); }

void TCustomContribConfig::DoChanged()
{
    if (OnChange)
        OnChange();
}

void TCustomContribConfig::SetChangeEventType(int aValue)
{
    if (aValue != changeEventType_) {
        UpdateValues();
        changeEventType_ = aValue;
    }
}

void TCustomContribConfig::SetPerson(TRetirePersonBase* aPerson)
{
    if (aPerson != person_) {
        person_ = aPerson;
        UpdateValues();
    }
}

void TCustomContribConfig::UpdateValues()
{
    for (int i = 0; i < events_.Count(); ++i)
        UpdateEventValues(events_.Items(i));
}

void TCustomContribConfig::Clear()
{
    events_.Clear();
    changeEventType_ = plans::ccetAge;
}

void TCustomContribConfig::Assign(const TCustomContribConfig& aEventDetails)
{
    if (&aEventDetails == this)
        return;
    changeEventType_ = aEventDetails.changeEventType_;
    events_.Assign(aEventDetails.events_);
}

} // namespace qarn::engine
