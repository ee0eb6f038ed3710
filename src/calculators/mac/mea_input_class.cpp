// The inputs of the maximum-allowable-contribution worksheet.
#include "calculators/mac/mea_input_class.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::calculators::mac {

const char* MatureSaverAppliedToName(TMatureSaverAppliedTo aValue)
{
    static const char* const names[] = {"N/A", "403(b)", "457", "Both"};
    return names[static_cast<int>(aValue)];
}

const char* CatchUpElectionName(int aIndex)
{
    static const char* const names[] = {"None", "Year of Separation  414(C)(4)(a)", "Any Year Limitation 415(C)(4)(b)",
                                        "Overall Limitation  415(C)(4)(c)"};
    return names[aIndex];
}

TMEAInputClass::TMEAInputClass() : person_(engine::TClientSpouse::csClient, &lifeTables_)
{
    planTiers_.SetOnChanged([this](engine::TEmploymentHistory&) { Changed(); });
    emplTiers_.SetOnChanged([this](engine::TEmploymentHistory&) { Changed(); });
}

void TMEAInputClass::Changed()
{
    dirty_ = true;
    if (initializing_ == 0 && OnChanged)
        OnChanged(*this);
}

void TMEAInputClass::SetInitializing(bool aValue)
{
    if (aValue) {
        ++initializing_;
        return;
    }
    if (initializing_ == 0)
        return;
    if (--initializing_ == 0 && dirty_)
        Changed();
}

void TMEAInputClass::SetWorkStatus(TWorkStatus aValue)
{
    if (aValue != workStatus_) {
        workStatus_ = aValue;
        if (aValue == TWorkStatus::wsFullTime)
            workFraction_ = 1.0;
        Changed();
    }
}

void TMEAInputClass::SetWorkPercent(double aPercent)
{
    if (core::FloatsDiffer(aPercent, workFraction_ * 100.0)) {
        workFraction_ = aPercent / 100.0;
        Changed();
    }
}

void TMEAInputClass::SetDOB(DateTime aValue)
{
    if (aValue != dob_) {
        dob_ = aValue;
        birthYear_ = core::YearOf(aValue);
        Changed();
    }
}

void TMEAInputClass::SetDOE(DateTime aValue)
{
    const int day = aValue.dayNumber();
    if (day != doe_) {
        doe_ = day;
        emplTiers_.SetStartDate(DateTime(day));
        Changed();
    }
}

void TMEAInputClass::SetDateEnteredRetirePlan(DateTime aValue)
{
    const int day = aValue.dayNumber();
    if (day != dateEnteredRetirePlan_) {
        dateEnteredRetirePlan_ = day;
        planTiers_.SetStartDate(DateTime(day));
        Changed();
    }
}

void TMEAInputClass::SetEmployerContribsExcessFring(bool aValue)
{
    if (aValue != employerContribsExcessFring_) {
        employerContribsExcessFring_ = aValue;
        if (!aValue)
            excessFringeToTSA_ = Money();
        Changed();
    }
}

void TMEAInputClass::SetEndOfYearYOS(double aValue)
{
    endOfYearYOS_ = aValue;
    calcEndOfYearYOS_ = false;
    Changed();
}

void TMEAInputClass::UpdateDerivedValues()
{
    if (meaYear_ < 1990)
        return;
    const DateTime end = core::EncodeDate(meaYear_, 12, 31);
    currAge_ = core::CalculateAge(dob_, end);
    // The retirement date of the client's record: the last day of the retirement month once the age
    // is reached (born in July, 65 and June: June of the year after the 65th birthday).
    retireYear_ = core::YearOf(core::CalculateDateOfRetire(dob_, normalRetireAge_, retireMonth_));
    // Never below 0: once the retirement year has passed there is no year left (RetirementPassed).
    yearsUntilRetire_ = std::max(retireYear_ - core::YearOf(core::Clock::today()), 0);
    if (calcEndOfYearYOS_) {
        // No date of employment: no service to count (it would be counted from 30 December 1899).
        if (doe_ <= 0) {
            endOfYearYOS_ = 0;
        } else if (emplTiers_.Count() > 0) {
            endOfYearYOS_ = emplTiers_.YOSThrough(end);
        } else {
            endOfYearYOS_ = core::CalculateYears(DOE(), end);
            if (workStatus_ == TWorkStatus::wsPartTime)
                endOfYearYOS_ *= workFraction_;
        }
    }
    endOfYearYOS_ = engine::RoundTo(endOfYearYOS_, 4);
    person_.SetDOE(DateEnteredRetirePlan());
    person_.SetRetireAgeInt(normalRetireAge_);
    person_.SetRetireMonth(retireMonth_);
    if (initializing_ == 0)
        dirty_ = false;
}

double TMEAInputClass::CurrAge()
{
    if (dirty_)
        UpdateDerivedValues();
    return currAge_;
}

int TMEAInputClass::RetireYear()
{
    if (dirty_)
        UpdateDerivedValues();
    return retireYear_;
}

int TMEAInputClass::YearsUntilRetire()
{
    if (dirty_)
        UpdateDerivedValues();
    return yearsUntilRetire_;
}

bool TMEAInputClass::RetirementPassed() { return RetireYear() < core::YearOf(core::Clock::today()); }

double TMEAInputClass::EndOfYearYOS()
{
    if (dirty_)
        UpdateDerivedValues();
    return endOfYearYOS_;
}

double TMEAInputClass::EmploymentAge() const { return core::CalculateAge(DOE(), dob_); }

bool TMEAInputClass::Within3YearsOfNormalRetire() const
{
    const int offset = meaYear_ - firstDoubleUpYear();
    return offset >= 0 && offset <= 2;
}

QString TMEAInputClass::Four57DoubleUpYears() const
{
    return QStringLiteral("%1-%2").arg(firstDoubleUpYear()).arg(firstDoubleUpYear() + 2);
}

} // namespace qarn::calculators::mac
