// Eligibility dates a plan's script gives in place of the computed ones: the script sets up to
// four dates each for early and for normal retirement; ages and service follow from them.
#include "core/date_helpers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <array>

namespace qarn::engine {

using namespace plans;

namespace {

// Early ("Penalty") first, then normal: leave, start, same leave and benefit, current benefit.
const std::array<const char*, 8> kSeparationScriptGlobals = {
    "aPenaltyLeaveDate", "aPenaltyStartDate", "aPenaltySameLeaveAndBenefitDate", "aPenaltyCurrentBenefitDate",
    "aNormalLeaveDate",  "aNormalStartDate",  "aNormalSameLeaveAndBenefitDate",  "aNormalCurrentBenefitDate"};

Money separationYears(double aValue) { return Money::fromDouble(RoundTo(aValue, 4)); }

} // namespace

bool TDBAccount::eligibilityByScript(TDBRetireAgeElgibilityOptions& aNormal, TDBRetireAgeElgibilityOptions& aEarly)
{
    constexpr TCustomPensionCalcTypes hook = TCustomPensionCalcTypes::cpcCalcEarliestSeparation;
    // A script that asks for eligibility while it runs gets the computed dates, not itself again.
    if (!PlanHookActive(hook) || dbPlan_->CustomPensionCalcs().RunningScript(ToScriptCalc(hook)))
        return false;
    scripting::TScriptedVariables vars;
    for (const char* name : kSeparationScriptGlobals)
        vars.push_back({QString::fromLatin1(name), core::Variant(core::Variant::Null), true, false});

    const TRetireActNotations saved = Notations();
    const int retireAgeInt = person_->RetireAgeInt();
    const int election = deferredRetire_->Data().Election();
    RunPlanHook(hook, vars);
    if (person_->RetireAgeInt() != retireAgeInt)
        person_->SetRetireAgeInt(retireAgeInt);
    if (deferredRetire_->Data().Election() != election)
        deferredRetire_->Data().SetElection(election);
    Notations().Assign(saved);

    const DateTime dob = person_->DOB();
    auto dateOf = [&](std::size_t aIndex, DateTime& aDate) {
        const core::Variant& v = vars[aIndex].Value;
        if (v.isNull() || v.isEmpty())
            return false;
        aDate = DateTime(v.toDouble());
        return true;
    };
    auto fill = [&](TDBRetireAgeElgibilityOptions& r, std::size_t aFirst) {
        r.Clear();
        DateTime leave, start, same, current;
        if (dateOf(aFirst, leave) && dateOf(aFirst + 1, start)) {
            r.EarliestLeaveDate = leave;
            r.EarliestLeaveAge = separationYears(core::CalculateAge(dob, leave));
            r.EarliestLeaveYOS = separationYears(person_->YOSThrough(leave));
            r.DeferredStartDate = start;
            r.DeferredStartAge = separationYears(core::CalculateAge(dob, start));
        }
        if (dateOf(aFirst + 2, same)) {
            r.SameLeaveAndBenefitDate = same;
            r.SameLeaveAndBenefitAge = separationYears(core::CalculateAge(dob, same));
            r.SameLeaveAndBenefitYOS = separationYears(person_->YOSThrough(same));
        }
        if (dateOf(aFirst + 3, current)) {
            r.CurrentBenefitDate = current;
            r.CurrentBenefitAge = separationYears(core::CalculateAge(dob, current));
            r.CurrentBenefitYOS = separationYears(person_->YOSThrough(current));
        }
    };
    fill(aEarly, 0);
    fill(aNormal, 4);
    normalCache_.Add(*this, aNormal);
    earlyCache_.Add(*this, aEarly);
    return true;
}

} // namespace qarn::engine
