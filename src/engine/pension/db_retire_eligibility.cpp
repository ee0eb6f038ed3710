#include "engine/pension/db_retire_eligibility.h"

#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using plans::TCustomPensionCalcTypes;

Money EligibilityAge(DateTime aDOB, DateTime aDate)
{
    const double age = core::CalculateAge(aDOB, aDate);
    return Money::fromDouble(std::trunc(age * 365) * (1.0 / 365));
}

// --- cache ---

bool TDBRetireElgibilityCache::Inputs::operator==(const Inputs& o) const
{
    if (PlanID != o.PlanID || DOB != o.DOB || core::FloatsDiffer(AddQualifyingYOS, o.AddQualifyingYOS) || YOSMethod != o.YOSMethod ||
        RetireDate != o.RetireDate || History.size() != o.History.size())
        return false;
    if (YOSMethod == static_cast<int>(plans::TRetireYOSMethod::rymDOE) ? DOE != o.DOE
                                                                       : (YOSDate != o.YOSDate || YOSThroughDate != o.YOSThroughDate))
        return false;
    if (Prompts.size() != o.Prompts.size())
        return false;
    for (std::size_t i = 0; i < Prompts.size(); ++i)
        if (Prompts[i].first.compare(o.Prompts[i].first, Qt::CaseInsensitive) != 0 || Prompts[i].second != o.Prompts[i].second)
            return false;
    if (Election != o.Election || ElectionMethod != o.ElectionMethod)
        return false;
    if (Election == plans::dbdreSeparateBefore &&
        (ElectionMethod == 0 ? SepAge != o.SepAge || SepMonth != o.SepMonth : SepDate != o.SepDate || SepBenefitStart != o.SepBenefitStart))
        return false;
    if (Election == plans::dbdreDelayBenefits &&
        (ElectionMethod == 0 ? DelayAge != o.DelayAge || DelayMonth != o.DelayMonth : DelayDate != o.DelayDate))
        return false;
    for (std::size_t i = 0; i < History.size(); ++i)
        if (History[i].StartDate() != o.History[i].StartDate() || History[i].EndDate() != o.History[i].EndDate() ||
            core::FloatsDiffer(History[i].Percent(), o.History[i].Percent()))
            return false;
    return true;
}

TDBRetireElgibilityCache::Inputs TDBRetireElgibilityCache::inputsOf(TDBAccount& aAccount)
{
    Inputs in;
    in.PlanID = aAccount.PlanID();
    in.AddQualifyingYOS = aAccount.AddQualifyingYOS();
    if (TRetirePersonBase* p = aAccount.Person()) {
        in.DOB = p->DOB(), in.DOE = p->DOE(), in.RetireDate = p->RetireDate();
        in.YOSMethod = static_cast<int>(p->YOSMethod()), in.YOSDate = p->YOSDate(), in.YOSThroughDate = p->YOSThroughDate();
        const TEmploymentHistory& h = p->PlanHistory();
        for (int i = 0; i < h.Count(); ++i)
            in.History.push_back(h.GetTier(i));
    }
    const auto& prompts = aAccount.Custom().Prompts;
    for (int i = 0; i < prompts.Count(); ++i) {
        const auto* d = prompts.Items(i);
        if (d->PromptDef && d->PromptDef->EffectsRetireElgibility)
            in.Prompts.emplace_back(d->Name, d->Value().toString());
    }
    const auto& e = aAccount.DeferredRetire().Data();
    in.Election = e.Election(), in.ElectionMethod = e.Method();
    in.SepAge = e.SeparationStartAge(), in.SepMonth = e.SeparationStartMonth(), in.SepDate = e.SeparationStartDate();
    in.SepBenefitStart = e.SeparationStartBenefitStart();
    in.DelayAge = e.DelayStartAge(), in.DelayMonth = e.DelayStartMonth(), in.DelayDate = e.DelayStartDate();
    return in;
}

void TDBRetireElgibilityCache::Add(TDBAccount& aAccount, const TDBRetireAgeElgibilityOptions& aResult)
{
    entries_.push_back({inputsOf(aAccount), aResult});
}

bool TDBRetireElgibilityCache::Lookup(TDBAccount& aAccount, TDBRetireAgeElgibilityOptions& aResult)
{
    if (!entries_.empty() && entries_.front().inputs.PlanID != aAccount.PlanID()) {
        entries_.clear();
        return false;
    }
    const Inputs now = inputsOf(aAccount);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->inputs == now) {
            aResult = it->result;
            return true;
        }
    if (entries_.size() > 250)
        entries_.clear();
    aResult.Clear();
    return false;
}

// --- early retirement ---

void TDBEarlyRetire::Assign(const TDBEarlyRetire& o)
{
    retireAllowed_ = o.retireAllowed_, isEarly_ = o.isEarly_, penaltyPercent_ = o.penaltyPercent_;
    penaltyValue_ = o.penaltyValue_, monthsEarly_ = o.monthsEarly_;
}

void TDBEarlyRetire::checkSetter() const
{
    if (!dbAct_->IsCalculating())
        throw core::EQARNError(QStringLiteral("Only able to set value via scripting."));
}

bool TDBEarlyRetire::IsEarly()
{
    if (!(dbAct_->Plan() && dbAct_->Plan()->CustomPensionCalcs().Calculating()) && dbAct_->IsCalculating() && !calculated_ &&
        dbAct_->Person())
        Calculate(dbAct_->Person()->RetireDate(), dbAct_->BenefitStartDate());
    return isEarly_;
}

void TDBEarlyRetire::SetIsEarly(bool aValue)
{
    checkSetter();
    isEarly_ = aValue;
}

void TDBEarlyRetire::SetRetireAllowed(bool aValue)
{
    checkSetter();
    retireAllowed_ = aValue;
}

void TDBEarlyRetire::SetMonthsEarly(int aValue)
{
    checkSetter();
    monthsEarly_ = aValue;
}

void TDBEarlyRetire::SetPenaltyPercent(double aValue)
{
    checkSetter();
    penaltyPercent_ = RoundTo(aValue, 4);
    penaltyValue_ = Cents(dbAct_->PrePenaltyValue().toExtended() * penaltyPercent_ / 100);
}

void TDBEarlyRetire::SetPenaltyValue(Money aValue)
{
    checkSetter();
    penaltyValue_ = Cents(aValue.toExtended());
    const Money pre = dbAct_->PrePenaltyValue();
    penaltyPercent_ = pre > Money() ? RoundTo(penaltyValue_.toDouble() / pre.toDouble() * 100, 4) : 0;
}

int TDBEarlyRetire::CalcMonthsEarly(double aAge, double aYOS) const
{
    const auto& rules = dbAct_->DBPlan()->EarlyRetire;
    const auto& reqs = rules.NormalRequirements;
    if (reqs.Count() == 0)
        return 0;
    const double ssfra = dbAct_->Person() ? dbAct_->Person()->SSFRA() : 0;
    auto sumWait = [&](double aSum) {
        const double wait = aSum - (aAge + aYOS);
        return rules.UseAllYearsAgePlusYOSPenalty ? wait : wait / 2;
    };
    double best = 99;
    for (int i = 0; i < reqs.Count(); ++i) {
        const auto& r = reqs.Items(i);
        const double age = r.RequiredAge(ssfra), yos = r.YOS, sum = r.AgePlusYOS;
        double wait;
        if (yos > 0 && (age > 0 || sum > 0)) {
            if (aYOS < yos)
                continue;
            if (sum > 0) {
                if (age > 0 && aAge < age)
                    continue;
                wait = sumWait(sum);
            } else {
                wait = std::max(age - aAge, 0.0);
            }
        } else if (yos > 0) {
            wait = std::max(0.0, yos - aYOS);
        } else if (sum > 0) {
            if (age > 0 && aAge < age)
                continue;
            wait = sumWait(sum);
        } else {
            wait = std::max(age - aAge, 0.0);
        }
        best = std::min(best, wait);
        if (best <= 0)
            break;
    }
    if (best <= 0)
        return 0;
    if (rules.CalcBasis == 1)
        return std::max(static_cast<int>(std::ceil((rules.PenaltyAge - aAge) * 12)), 0);
    return static_cast<int>(std::ceil(best * 12 - 0.002));
}

double TDBEarlyRetire::CalcPenaltyPercent(double aAge, int aMonthsEarly)
{
    const auto& rules = dbAct_->DBPlan()->EarlyRetire;
    if (rules.PenaltyMethod == 0)
        return 0;
    const plans::TDBPlanEarlyRetirePenaltyItems* list = &rules.EarlyPenalty;
    if (rules.PenaltyBaseOnYOS) {
        auto* item = rules.YOSPenalties.ByYOS(dbAct_->CreditingYOS());
        list = item ? &item->EarlyPenalties : nullptr;
    }
    if (!list || list->Count() == 0) {
        retireAllowed_ = false;
        return 0;
    }
    double pct = 0;
    switch (rules.PenaltyMethod) {
    case 3:
    case 6: {
        const int whole = static_cast<int>(std::trunc(aAge));
        double f = aAge - whole;
        if (rules.PenaltyMethod == 6)
            f = std::trunc(f * 4) / 4;
        const double p1 = list->GetPenaltyForAge(whole), p2 = list->GetPenaltyForAge(whole + 1);
        pct = p1 - f * (p1 - p2);
        break;
    }
    case 4: pct = list->GetPenaltyForAge(static_cast<int>(std::trunc(aAge))); break;
    case 5: pct = list->GetPenaltyForAge(static_cast<int>(std::lround(aAge))); break;
    case 1:
    case 2: {
        const int m = rules.TermMethod == 1 ? static_cast<int>(std::ceil(aMonthsEarly / 12.0)) : aMonthsEarly;
        int previous = 0;
        for (int i = 0; i < list->Count(); ++i) {
            const auto& item = list->Items(i);
            if (rules.PenaltyMethod == 1) {
                if (item.EndMonth >= m) {
                    pct = m * item.PenaltyPerMonth;
                    break;
                }
                continue;
            }
            if (m > item.EndMonth) {
                pct += (item.EndMonth - previous) * item.PenaltyPerMonth;
                previous = item.EndMonth;
                continue;
            }
            pct += (m - previous) * item.PenaltyPerMonth;
            break;
        }
        break;
    }
    default: break;
    }
    return std::min(RoundTo(pct, 4), 100.0);
}

double TDBEarlyRetire::YoungestBenefitAge(double aYOS) const
{
    const auto& rules = dbAct_->DBPlan()->EarlyRetire;
    const double ssfra = dbAct_->Person() ? dbAct_->Person()->SSFRA() : 0;
    double best = 99;
    for (int i = 0; i < rules.NormalRequirements.Count(); ++i) {
        const auto& r = rules.NormalRequirements.Items(i);
        if (aYOS >= r.YOS)
            best = std::min(best, std::max({r.RequiredAge(ssfra), r.AgePlusYOS - aYOS, 0.0}));
    }
    if (rules.Allowed)
        for (int i = 0; i < rules.EarlyRequirements.Count(); ++i) {
            const auto& r = rules.EarlyRequirements.Items(i);
            if (aYOS >= r.YOS)
                best = std::min(best, std::max({r.Age, r.AgePlusYOS - aYOS, 0.0}));
        }
    return best;
}

void TDBEarlyRetire::Calculate(DateTime aRetireDate, DateTime aBenefitStart)
{
    retireAllowed_ = true, penaltyValue_ = Money(), penaltyPercent_ = 0, monthsEarly_ = 0, isEarly_ = false;
    TRetirePersonBase* person = dbAct_->Person();
    plans::TDBPlan* plan = dbAct_->DBPlan();
    if (!person || !plan)
        return;
    const double age = core::CalculateAge(person->DOB(), aBenefitStart);
    const double yos = dbAct_->QualifyingYOSThrough(aRetireDate);
    TDBRetireAgeElgibilityOptions normal, early;
    dbAct_->CalcNormalRetireOptions(normal);
    dbAct_->Notations().Remove(1000);
    const bool scriptsRunning = plan->CustomPensionCalcs().Calculating();
    monthsEarly_ = CalcMonthsEarly(age, yos);
    if (!scriptsRunning)
        dbAct_->RunPlanHook(TCustomPensionCalcTypes::cpcAfterCalcYearsEarly);
    isEarly_ = monthsEarly_ > 0;
    if (isEarly_) {
        if (plan->EarlyRetire.Allowed) {
            dbAct_->CalcEarlyRetireOptions(early);
            if (dbAct_->DeferredRetire().Data().Election() == plans::dbdreNone && person->RetireDate() == aBenefitStart)
                retireAllowed_ = aRetireDate >= early.SameLeaveAndBenefitDate;
            else
                retireAllowed_ = aRetireDate >= early.EarliestLeaveDate && aBenefitStart >= early.DeferredStartDate;
        } else {
            retireAllowed_ = false;
        }
        if (retireAllowed_) {
            const bool hook = dbAct_->PlanHookActive(TCustomPensionCalcTypes::cpcCalculatePenalty) &&
                              !plan->CustomPensionCalcs().RunningScript(plans::ToScriptCalc(TCustomPensionCalcTypes::cpcCalculatePenalty));
            if (!hook) {
                penaltyPercent_ = CalcPenaltyPercent(age);
                penaltyValue_ = Cents(dbAct_->PrePenaltyValue().toExtended() * penaltyPercent_ / 100);
            } else {
                dbAct_->RunPlanHook(TCustomPensionCalcTypes::cpcCalculatePenalty);
            }
        }
    } else {
        retireAllowed_ = true;
    }
    if (plan->EarlyRetire.HasYearsWithinNormalAge())
        dbAct_->CalcEarlyRetireOptions(early);
    calculated_ = true;
    if (scriptsRunning)
        return;
    dbAct_->RunPlanHook(TCustomPensionCalcTypes::cpcAfterCalculatePenalty);
    if (!retireAllowed_)
        dbAct_->Notations().Add(1000, QStringLiteral("Warning: Retirement is earlier than retirement plan permits. Unable to "
                                                     "calculate values."));
    else if (isEarly_ && plan->EarlyRetire.ShowPenaltyWarning && penaltyValue_ == Money() && dbAct_->PrePenaltyValue() > Money())
        dbAct_->Notations().Add(1000, QStringLiteral("Warning: Retirement is early (based on client's retirement age and YOS) "
                                                     "but a penalty could not be calculated."));
}

} // namespace qarn::engine
