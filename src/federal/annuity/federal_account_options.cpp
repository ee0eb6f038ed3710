// The retirement options of the federal account: the first date leave and benefit can coincide,
// the earliest leave and deferred start, the early (MRA+10 or 25-year) options, and the caches
// that keep them while the inputs stay the same.
#include "core/date_helpers.h"
#include "engine/employment_history.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/fed_eligibility.h"
#include "federal/annuity/federal_account.h"

#include <algorithm>
#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;
using engine::TDBRetireAgeElgibilityOptions;

namespace {
Money optionFigure(double aValue) { return Money::fromDouble(engine::RoundTo(aValue, 4)); }
} // namespace

DateTime TFederalAccount::DateAtServiceYears(double aYears)
{
    auto* person = Person();
    if (!person)
        return DateTime();
    // Sick leave only counts at retirement, never toward reaching a service target.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{IncludeSickLeave, IncludeSickLeave};
    IncludeSickLeave = false;
    return person->DateAtYOS(aYears);
}

DateTime TFederalAccount::Age60Date() const
{
    const auto* person = Person();
    if (!person)
        return DateTime();
    const auto dob = core::DecodeDate(person->DOB());
    return core::LastDayOfMonth(core::EncodeDate(dob.year + 60, dob.month, 1));
}

double TFederalAccount::serviceThrough(DateTime aDate)
{
    // The person's service counted on past the retirement date, as the options ask what the
    // service would be at a later leave date.
    auto* person = Person();
    if (!person)
        return 0;
    const engine::TEmploymentHistory& h = person->PlanHistory();
    auto between = [&](DateTime s, DateTime e) {
        if (s > e)
            return 0.0;
        return h.HasHistory() ? h.YOSBetween(s, e, 100.0) : core::CalculateYears(s, e);
    };
    double y;
    if (person->YOSMethod() == plans::TRetireYOSMethod::rymDateYOS)
        y = person->YOSDate() >= aDate ? person->YOSThroughDate() - between(aDate + 1.0, person->YOSDate())
                                       : between(person->YOSDate() + 1.0, aDate) + person->YOSThroughDate();
    else
        y = between(person->DOE(), aDate);
    return std::max(y, 0.0);
}

bool TFederalAccount::specialOptionRules() const
{
    const auto* person = Person();
    return PlanID() == FERS_ID && (RetireType == TFedRetireType::frtOptionalGovtOffer || IsFFLeoATC(EmployeeType) ||
                                   (EmployeeType == TFedEmployeeType::fetCBPO && person && person->DOE() >= core::EncodeDate(2008, 7, 6)));
}

void TFederalAccount::optionDates(DateTime aDate, double aYOS, double aAge, DateTime& aLeave, DateTime& aBenefit)
{
    const DateTime dob = Person()->DOB();
    aLeave = aBenefit = aDate;
    if (specialOptionRules()) {
        if (aYOS < 25) {
            if (aYOS < 20)
                aLeave = core::LastDayOfMonth(DateAtServiceYears(20));
            if (aAge < 50)
                aBenefit = core::LastDayOfMonth(core::CalculateDate(dob, 50));
        }
    } else if (aYOS >= 30) {
        aBenefit = core::LastDayOfMonth(core::CalculateDate(dob, MRA()));
    } else if (aYOS >= 20) {
        if (aAge < 60)
            aBenefit = Age60Date();
    } else {
        if (aYOS < 5)
            aLeave = core::LastDayOfMonth(DateAtServiceYears(5));
        if (aAge < 62)
            aBenefit = Age62Date();
    }
    aBenefit = std::max(aLeave, aBenefit);
}

TFedRetireElgibilitySet TFederalAccount::eligibilityKey()
{
    auto* person = Person();
    TFedRetireElgibilitySet k;
    k.PlanID = PlanID();
    k.DOB = person->DOB();
    k.SCD = person->DOE();
    k.EEType = EmployeeType;
    k.RetireType = RetireType;
    const engine::TEmploymentHistory& h = person->PlanHistory();
    for (int i = 0; i < h.Count(); ++i)
        k.History.push_back({h.GetTier(i).StartDate(), h.GetTier(i).EndDate(), h.GetTier(i).Percent()});
    k.SickLeaveHoursPerWeek = sickLeave_.HoursPerWeek();
    k.SickLeaveHoursSaved = sickLeave_.CurrentHoursSaved();
    k.DepositYOS = deposit_.DepositYOSYMD();
    k.DepositMade = deposit_.DepositMade();
    k.RedepositYOS = redeposit_.DepositYOSYMD();
    k.RedepositMade = redeposit_.DepositMade();
    k.FERSTransferMethod = FERSTransferMethod;
    k.FERSTransferDate = FERSTransferDate;
    k.IncludeMilitarySvc = IncludeMilitarySvc;
    k.MilitarySvcUnpurchased = MilitarySvcUnpurchased;
    k.MilitarySvcPurchased = MilitarySvcPurchased;
    k.RetireDate = person->RetireDate();
    k.Now = ValuationDate();
    return k;
}

void TFederalAccount::CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions)
{
    aOptions.Clear();
    auto* person = Person();
    if (!person || !DBPlan() || person->DOE().serial() <= 0)
        return;
    TFedRetireElgibilitySet key = eligibilityKey();
    if (normalOptionsCache_.Lookup(key, aOptions))
        return;
    const DateTime dob = person->DOB();
    const DateTime retire = person->RetireDate();
    const double r = QualifyingYOS();
    const DateTime now = ValuationDate();
    const double aNow = core::CalculateAge(dob, now);
    const double yNow = QualifyingYOSThrough(now);
    auto ageAt = [&](DateTime d) { return optionFigure(core::CalculateAge(dob, d)); };

    DateTime s;
    if (specialOptionRules() || RetireType == TFedRetireType::frtOptionalGovtOffer) {
        const auto b = core::DecodeDate(dob);
        s = std::min(DateAtServiceYears(25), std::max(DateAtServiceYears(20), core::EncodeDate(b.year + 50, b.month, 1)));
    } else {
        s = std::min({std::max(DateAtServiceYears(5), Age62Date()), std::max(DateAtServiceYears(20), Age60Date()),
                      std::max(DateAtServiceYears(30), core::CalculateDate(dob, MRA()))});
    }
    s = std::max(core::LastDayOfMonth(s), now);
    aOptions.SameLeaveAndBenefitDate = s;
    aOptions.SameLeaveAndBenefitAge = optionFigure(std::trunc(s - dob) / 365);
    aOptions.SameLeaveAndBenefitYOS = optionFigure(serviceThrough(s));

    DateTime leave, benefit;
    optionDates(now, yNow, aNow, leave, benefit);
    aOptions.EarliestLeaveDate = leave;
    aOptions.EarliestLeaveAge = ageAt(leave);
    aOptions.EarliestLeaveYOS = optionFigure(serviceThrough(leave));
    aOptions.DeferredStartDate = benefit;
    aOptions.DeferredStartAge = ageAt(benefit);

    optionDates(retire, r, person->RetireAgeDbl(), leave, benefit);
    aOptions.CurrentBenefitDate = benefit;
    aOptions.CurrentBenefitAge = ageAt(benefit);
    aOptions.CurrentBenefitYOS = optionFigure(serviceThrough(leave));

    key.CalcedDates = aOptions;
    normalOptionsCache_.Add(std::move(key));
}

void TFederalAccount::CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions)
{
    aOptions.Clear();
    auto* person = Person();
    if (!person || !DBPlan() || person->DOE().serial() <= 0)
        return;
    TFedRetireElgibilitySet key = eligibilityKey();
    if (earlyOptionsCache_.Lookup(key, aOptions))
        return;
    TDBRetireAgeElgibilityOptions normal;
    CalcNormalRetireOptions(normal);
    const DateTime dob = person->DOB();
    const DateTime now = ValuationDate();
    const double yNow = QualifyingYOSThrough(now);
    auto ageAt = [&](DateTime d) { return optionFigure(core::CalculateAge(dob, d)); };
    const DateTime atMRA = core::CalculateDate(dob, MRA());

    // MRA with 10 years under FERS; 25 years at any age under CSRS.
    DateTime e = IsFERS() ? core::LastDayOfMonth(std::max(DateAtServiceYears(10), atMRA)) : core::LastDayOfMonth(DateAtServiceYears(25));
    e = std::max(e, now);
    if (normal.SameLeaveAndBenefitDate > e) {
        aOptions.SameLeaveAndBenefitDate = e;
        aOptions.SameLeaveAndBenefitAge = ageAt(e);
        aOptions.SameLeaveAndBenefitYOS = optionFigure(serviceThrough(e));
    } else {
        aOptions = normal;
    }
    if (IsFERS()) {
        // Leaving with 10 years and taking the annuity at the MRA.
        const DateTime h = yNow < 10 ? DateAtServiceYears(10) : now;
        const DateTime g = std::max(core::LastDayOfMonth(atMRA), now);
        const bool beforeSame = aOptions.SameLeaveAndBenefitDate.serial() > 0 ? h < aOptions.SameLeaveAndBenefitDate
                                                                              : h < normal.SameLeaveAndBenefitDate;
        if (g > h && beforeSame) {
            aOptions.EarliestLeaveDate = h;
            aOptions.EarliestLeaveAge = ageAt(h);
            aOptions.EarliestLeaveYOS = optionFigure(serviceThrough(h));
            aOptions.DeferredStartDate = g;
            aOptions.DeferredStartAge = ageAt(g);
        }
    }
    key.CalcedDates = aOptions;
    earlyOptionsCache_.Add(std::move(key));
}

double TFederalAccount::NoPenaltyAge()
{
    TDBRetireAgeElgibilityOptions o;
    CalcNormalRetireOptions(o);
    const bool deferred = Person() && Person()->RetireDate() < o.SameLeaveAndBenefitDate;
    return (deferred ? o.DeferredStartAge : o.SameLeaveAndBenefitAge).toDouble();
}

DateTime TFederalAccount::NoPenaltyDate()
{
    TDBRetireAgeElgibilityOptions o;
    CalcNormalRetireOptions(o);
    const bool deferred = Person() && Person()->RetireDate() < o.SameLeaveAndBenefitDate;
    return deferred ? o.DeferredStartDate : o.SameLeaveAndBenefitDate;
}

double TFederalAccount::EarlyRetireAge()
{
    TDBRetireAgeElgibilityOptions o;
    CalcEarlyRetireOptions(o);
    return o.SameLeaveAndBenefitAge.toDouble();
}

DateTime TFederalAccount::EarlyRetireDate()
{
    TDBRetireAgeElgibilityOptions o;
    CalcEarlyRetireOptions(o);
    return o.SameLeaveAndBenefitDate;
}

bool TFederalAccount::EarlyReductionApplies()
{
    if (IsFERS())
        return NoPenaltyAge() >= EarlyRetireAge();
    return RetireType == TFedRetireType::frtOptionalGovtOffer && NoPenaltyAge() < 55;
}

} // namespace qarn::federal
