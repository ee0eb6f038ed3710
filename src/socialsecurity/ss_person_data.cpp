// Person inputs and their checks.
#include "socialsecurity/ss_person_data.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "socialsecurity/ss_pay_periods.h"

namespace qarn::socialsecurity {

using namespace qarn::core;

int TSSPreRetireIncome::GetPayPeriodsBetweenDate(DateTime aStart, DateTime aEnd) const
{
    return CountPayDatesBetween(PayPerYear, aStart, aEnd);
}

int TSSPreRetireIncome::GetPayPeriodsThroughDate(DateTime aDate) const
{
    return GetPayPeriodsBetweenDate(EncodeDate(YearOf(aDate) - 1, 12, 31), aDate);
}

TSSError& TSSErrors::Add(TClientSpouse aOwner, const QString& aErrorMsg)
{
    items_.emplace_back(aOwner, aErrorMsg);
    return items_.back();
}

void TSSErrors::GetPersonErrors(TClientSpouse aPerson, TSSErrors& aErrors) const
{
    for (const auto& e : items_)
        if (e.Owner == aPerson)
            aErrors.items_.push_back(e);
}

QString RoleName(TClientSpouse aCS) { return aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"); }

TSSPersonData::TSSPersonData(TClientSpouse aCS) : cs_(aCS), earnings_(this) {}

QString TSSPersonData::GetFirstName() const { return firstName_.isEmpty() ? RoleName(cs_) : firstName_; }

void TSSPersonData::Assign(const TSSPersonData& aPerson)
{
    if (&aPerson == this)
        return;
    TSSBasePerson::Assign(aPerson);
    AssignDetails(aPerson);
}

void TSSPersonData::AssignDetails(const TSSPersonData& aPerson)
{
    cs_ = aPerson.cs_;
    LifeExpectAge = aPerson.LifeExpectAge;
    BenefitMethod = aPerson.BenefitMethod;
    SSIncomeFRA = aPerson.SSIncomeFRA;
    firstName_ = aPerson.GetFirstName();
    SubjectToWEP = aPerson.SubjectToWEP;
    WEPYears = aPerson.WEPYears;
    Income = aPerson.Income;
    CurrentBenefit = aPerson.CurrentBenefit;
    earnings_.Assign(aPerson.earnings_);
}

void TSSPersonData::CheckData(TSSErrors& aErrors) const
{
    const QString role = RoleName(cs_).toLower();
    if (!DOBValid()) {
        QString text = DOB().serial() < 0 ? Format("The %s's DOB is not entered.", {role}) : Format("The %s' DOB is out of range.", {role});
        text += Format(" It must be between %s and %s.", {DateToStr(MinDateOfBirth()), DateToStr(MaxDateOfBirth())});
        aErrors.Add(cs_, text);
    }
    if (LifeExpectAge < 62)
        aErrors.Add(cs_, Format("The %s's life expectancy age must be at least %d.", {role, 62}));
    const bool calculated = BenefitMethod == TSSBenefitMethod::ssbmProjectedValue ||
                            BenefitMethod == TSSBenefitMethod::ssbmHistoricalIncome;
    if (DOBValid() && calculated && CalculateAge(DOB(), Clock::now()) >= 70) {
        aErrors.Add(cs_, Format("The %s is already age 70. Set the Benefit Method to Currently Receiving "
                                "Benefits and enter the amount they are receiving.",
                                {role}));
        return;
    }
    switch (BenefitMethod) {
    case TSSBenefitMethod::ssbmProjectedValue:
        if (SSIncomeFRA <= Money())
            aErrors.Add(cs_, Format("Enter the %s's estimated monthly benefit at full retirement age in \"Estimate Monthly Primary "
                                    "Insurance Amount (PIA) at the Member's FRA\" on the %s's page, or choose another Benefit Method.",
                                    {role, role}));
        break;
    case TSSBenefitMethod::ssbmHistoricalIncome:
        if (!earnings_.HasEarnings())
            aErrors.Add(cs_, Format("Historical earnings not entered for %s", {role}));
        break;
    case TSSBenefitMethod::ssbmMonthlyIncome:
        if (CurrentBenefit <= Money())
            aErrors.Add(cs_, Format("Enter the value for the %s's current benefit.", {role}));
        if (CurrAge() < 62)
            aErrors.Add(cs_, Format("The %s's age must be at least 62 years old to illustrate a current benefit.", {role}));
        break;
    case TSSBenefitMethod::ssbmNone: break;
    }
}

} // namespace qarn::socialsecurity
