// The benefit formula of a defined-benefit account: final average salary with the plan's limit,
// the crediting percent of the member's crediting method, and the benefit before any penalty.
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/person_income_history.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::engine {

using namespace plans;
using M = TDBPlanCreditingMethod;

static long double roundHalfEven(long double aValue)
{
    return std::nearbyint(aValue); // the default rounding mode: nearest, ties to even
}

// --- properties ---

Money TDBAccount::FAS()
{
    ensure();
    switch (fasMethod_) {
    case TDBFASMethod::fasmSimple: return fasSimple_;
    case TDBFASMethod::fasmManual: return fasManual_;
    case TDBFASMethod::fasmExact: return fasExact_;
    }
    fasMethod_ = TDBFASMethod::fasmExact;
    return fasExact_;
}

void TDBAccount::SetFAS(Money aValue)
{
    if (Calculating()) {
        fasExact_ = fasSimple_ = Cents(aValue.toExtended());
        return;
    }
    fasManual_ = aValue;
    fasMethod_ = TDBFASMethod::fasmManual;
    calcFAS_ = false;
    Changed();
}

Money TDBAccount::FASCalc()
{
    switch (fasMethod_) {
    case TDBFASMethod::fasmSimple: return CalcFASSimple(FASDate(), 0);
    case TDBFASMethod::fasmManual: return fasManual_;
    default: return CalcFASExact(FASDate(), 0);
    }
}

void TDBAccount::SetFASExact(Money aValue)
{
    if (!TPensionAccount::RunningScript())
        throw ERetirePlanException(QStringLiteral("Access to SetFASExact denied. Value can only be set in scripting."));
    fasExact_ = aValue;
}

void TDBAccount::SetFASSimple(Money aValue)
{
    if (!TPensionAccount::RunningScript())
        throw ERetirePlanException(QStringLiteral("Access to SetFASSimple denied. Value can only be set in scripting."));
    fasSimple_ = aValue;
}

void TDBAccount::SetFASManual(Money aValue)
{
    if (core::CurrencyDiffers(aValue, fasManual_))
        fasManual_ = aValue, Changed();
}

void TDBAccount::SetFASMethod(TDBFASMethod aValue)
{
    if (aValue != fasMethod_)
        fasMethod_ = aValue, Changed();
}

void TDBAccount::SetCreditingValue(double aValue)
{
    creditingValue_ = RoundTo(std::max(aValue, 0.0), 4);
    if (!Calculating()) {
        creditingCalculated_ = false;
        Changed();
    }
}

void TDBAccount::StoreCrediting(double aPercent, double aFinalYearRate)
{
    creditingValue_ = RoundTo(std::max(aPercent, 0.0), 4);
    finalYearCrediting_ = aFinalYearRate;
}

void TDBAccount::SetFinalYearCrediting(double aValue)
{
    if (!TPensionAccount::RunningScript())
        throw ERetirePlanException(QStringLiteral("Access to SetFinalYearCrediting denied. Value can only be set in scripting."));
    finalYearCrediting_ = aValue;
}

void TDBAccount::SetAnnualCrediting(double aValue)
{
    if (!Calculating())
        throw core::EQARNError(QStringLiteral("Unable to set AnnualCrediting.  Value not assignable."));
    annualCrediting_ = std::max(aValue, 0.0);
}

void TDBAccount::SetUseAnnualCrediting(bool aValue)
{
    if (!Calculating())
        throw core::EQARNError(QStringLiteral("Unable to set UseAnnualCrediting.  Value not assignable."));
    useAnnualCrediting_ = aValue;
}

void TDBAccount::SetPrePenaltyValue(Money aValue)
{
    prePenaltyValue_ = std::max(aValue, Money());
    if (!Calculating()) {
        prePenaltyCalculated_ = false;
        Changed();
    }
}

void TDBAccount::SetAddFunds(Money aValue)
{
    if (aValue != addFunds_)
        addFunds_ = aValue, Changed();
}

TDBCrediting* TDBAccount::ActiveCreditingMethod()
{
    if (!Calculating()) {
        ensure();
        return crediting_;
    }
    if (!crediting_ && dbPlan_ && person_)
        return dbPlan_->Crediting.GetCreditingMethodForDOEDate(person_->DOE().serial());
    return crediting_;
}

// --- FAS ---

Money TDBAccount::calcFASBy(TDBFASMethod aMethod, DateTime aRetireDate, int aAdjMonths)
{
    if (!person_ || !crediting_)
        return Money();
    DateTime date = aRetireDate.serial() < 0 ? person_->RetireDate() : aRetireDate;
    if (aAdjMonths > 0)
        date = core::StepBackMonthEnds(aAdjMonths, date);
    TPersonIncomeHistory::YearLimitFunc limit;
    if (dbPlan_->SalaryCap.Method != scvmNone) {
        const double cola = person_->PreRetireCOLA();
        const TDBSalaryCap* cap = &dbPlan_->SalaryCap;
        limit = [cap, cola](int aYear) { return cap->GetCapForYear(aYear, cola); };
    }
    return person_->IncomeHistory().FASFromPaychecks(aMethod, crediting_->FASYears(), nullptr, limit, addFunds_, date);
}

void TDBAccount::calculateFAS()
{
    if (!crediting_ || crediting_->FASYears() == 0) {
        fasExact_ = fasSimple_ = Money();
        return;
    }
    if (!RunHook(TCustomPensionCalcTypes::cpcDBCalcFAS)) {
        fasExact_ = CalcFASExact(FASDate(), 0);
        fasSimple_ = CalcFASSimple(FASDate(), 0);
    }
    if (crediting_->FASLimitMethod != TDBFASLimitMethod::faslmNone && crediting_->FASLimitValue > Money()) {
        long double limit = crediting_->FASLimitValue.toExtended();
        double rate = 0;
        if (crediting_->FASLimitMethod == TDBFASLimitMethod::faslmIndexedDollar)
            rate = crediting_->FASLimitCOLA;
        else if (crediting_->FASLimitMethod == TDBFASLimitMethod::faslmInflatedDollar)
            rate = person_->PreRetireCOLA();
        const int years = person_->RetireYear() - crediting_->FASLimitBaseYear;
        if (rate > 0 && years > 0)
            limit = roundHalfEven(limit * std::pow(1 + rate / 100.0L, years));
        if (crediting_->FASLimitRoundFactor > 1)
            limit = roundHalfEven(limit * crediting_->FASLimitRoundFactor) / crediting_->FASLimitRoundFactor;
        else
            limit = roundHalfEven(limit);
        const Money cap = Money::fromDouble(limit);
        fasExact_ = std::min(fasExact_, cap);
        fasSimple_ = std::min(fasSimple_, cap);
    }
    calcFAS_ = true;
    if (fasMethod_ != TDBFASMethod::fasmManual)
        fasManual_ = fasExact_;
    RunHook(TCustomPensionCalcTypes::cpcAfterFAS);
}

// --- crediting ---

static bool usesAddedYOS(M aMethod)
{
    switch (aMethod) {
    case M::dbcmYOSAccum:
    case M::dbcmYOSFlat:
    case M::dbcmDOEAccum:
    case M::dbcmAgePlusYOSAccum:
    case M::dbcmAgePlusYOSMultiply:
    case M::dbcmTierYOSWithBase: return true;
    default: return false;
    }
}

// The per-year percent of the tiers for a value under the prorate method.
static double proratedTierRate(const TDBCrediting& aC, double aValue, bool& aFound)
{
    const auto& tiers = aC.Tiers();
    const double whole = std::trunc(aValue);
    auto rateAt = [&](double v, bool& found) {
        const TBenefitCreditingItem* t = tiers.GetHighTier(v);
        found = t != nullptr;
        return t ? t->Crediting : 0.0;
    };
    using P = TDBCreditingProrateMethod;
    switch (aC.ProrateMethod) {
    case P::dbprmTruncate: return rateAt(whole, aFound);
    case P::dbprmRound: return rateAt(std::round(aValue), aFound);
    case P::dbprmCeiling: return rateAt(std::ceil(aValue), aFound);
    case P::dbprmMonthlyProrate:
    case P::dbprmQuarterlyProrate: {
        const int n = aC.ProrateMethod == P::dbprmMonthlyProrate ? 12 : 4;
        bool lowFound = false, highFound = false;
        const double low = rateAt(whole, lowFound), high = rateAt(std::ceil(aValue), highFound);
        aFound = lowFound || highFound;
        if (lowFound && highFound)
            return low + std::trunc((aValue - whole) * n) * (high - low) / n;
        return lowFound ? low : high;
    }
    }
    throw core::EQARNError(QStringLiteral("undefined prorate method: %1").arg(static_cast<int>(aC.ProrateMethod)));
}

void TDBAccount::CalcCrediting(int aMonthsAdj)
{
    useAnnualCrediting_ = false;
    finalYearCrediting_ = annualCrediting_ = 0;
    if (creditingCalculated_)
        creditingValue_ = 0;
    scripting::TScriptedVariables vars{{QStringLiteral("aMonthsAdj"), core::Variant(aMonthsAdj), false, false}};
    if (RunHook(TCustomPensionCalcTypes::cpcOverrideCrediting, vars) || !creditingCalculated_) {
        creditingValue_ = RoundTo(creditingValue_, 4);
        RunHook(TCustomPensionCalcTypes::cpcAfterCrediting);
        return;
    }
    if (PlanID() == -200 && !crediting_)
        return;
    DateTime date;
    double age = 0, benefitYOS = 0;
    GetBenefitStart(date, age, benefitYOS);
    if (aMonthsAdj > 0) {
        date = core::NextMonthLastDay(date, aMonthsAdj);
        age = core::CalculateAge(person_->DOB(), date);
    }
    if (!crediting_)
        return;
    const TDBCrediting& c = *crediting_;
    double yos = person_->RetireYOS();
    if (addCreditingYOS_ > 0 && usesAddedYOS(c.CreditingMethod) && c.AddCreditingYOSMethod == TDBAddCreditingYOSMethod::dbcaymAddToYOS)
        yos += addCreditingYOS_;
    double pct = 0, addedYOSValue = yos;
    const auto& tiers = c.Tiers();
    switch (c.CreditingMethod) {
    case M::dbcmNone: break;
    case M::dbcmAge: {
        bool found = false;
        const double rate = proratedTierRate(c, age, found);
        finalYearCrediting_ = found ? rate : 0;
        pct = CreditingYOS() * finalYearCrediting_;
        useAnnualCrediting_ = true;
        annualCrediting_ = finalYearCrediting_;
        break;
    }
    case M::dbcmYOSAccum: {
        double previous = 0;
        for (int i = 0; i < tiers.Count(); ++i) {
            const auto& t = tiers.Items(i);
            if (yos > t.Ending) {
                pct += (t.Ending - previous) * t.Crediting;
                previous = t.Ending;
                continue;
            }
            pct += (yos - previous) * t.Crediting;
            finalYearCrediting_ = t.Crediting;
            break;
        }
        break;
    }
    case M::dbcmYOSFlat: {
        using P = TDBCreditingProrateMethod;
        const bool byPeriods = c.ProrateMethod == P::dbprmMonthlyProrate || c.ProrateMethod == P::dbprmQuarterlyProrate;
        const TBenefitCreditingItem* t = nullptr;
        if (byPeriods) {
            t = tiers.GetHighTier(std::trunc(yos));
            if (t) {
                const int n = c.ProrateMethod == P::dbprmMonthlyProrate ? 12 : 4;
                pct = std::trunc(yos * n) * t->Crediting / n;
            }
        } else if (tiers.Count() > 0) {
            const double v = c.ProrateMethod == P::dbprmRound     ? std::round(yos)
                             : c.ProrateMethod == P::dbprmCeiling ? std::ceil(yos)
                                                                  : std::trunc(yos);
            t = tiers.GetHighTier(v);
            if (t)
                pct = yos * t->Crediting;
        }
        finalYearCrediting_ = t ? t->Crediting : 0;
        useAnnualCrediting_ = addCreditingYOS_ == 0;
        annualCrediting_ = finalYearCrediting_;
        break;
    }
    case M::dbcmDOEAccum: {
        const TEmploymentHistory& history = person_->PlanHistory();
        auto addPeriod = [&](DateTime aStart, DateTime aEnd, double aPercent) {
            double tierStart = 0;
            for (int i = 0; i < tiers.Count(); ++i) {
                const auto& t = tiers.Items(i);
                const DateTime from = std::max(aStart, DateTime(i == 0 ? 0.0 : tierStart + 1));
                const DateTime to = std::min(aEnd, DateTime(t.Ending));
                tierStart = t.Ending;
                if (to <= from)
                    continue;
                pct += aPercent * 0.01 * core::CalculateYears(from, to) * t.Crediting;
                finalYearCrediting_ = t.Crediting;
            }
        };
        if (history.Count() > 0) {
            for (int i = 0; i < history.Count(); ++i) {
                const auto& item = history.GetTier(i);
                const DateTime start = item.StartDate().serial() < 0 ? person_->DOE() : item.StartDate();
                const DateTime end = item.EndDate().serial() <= 0 ? date : item.EndDate();
                if (end > start)
                    addPeriod(start, end, item.Percent());
            }
        } else {
            addPeriod(person_->DOE(), date, 100);
        }
        addedYOSValue = date.serial();
        break;
    }
    case M::dbcmISS:
        if (FAS() > Money()) {
            ssil_->Calculate();
            pct = ssil_->TotalValue.toDouble() / FAS().toDouble() * 100;
            maxPercentCreditingUsed_ = c.MaxPercent > 0 && c.MaxPercent < pct;
            if (maxPercentCreditingUsed_)
                pct = c.MaxPercent;
            useAnnualCrediting_ = !maxPercentCreditingUsed_;
        }
        break;
    case M::dbcmAgePlusYOSMultiply:
        for (int i = 0; i < tiers.Count(); ++i)
            if (tiers.Items(i).Ending >= age + yos) {
                pct = yos * tiers.Items(i).Crediting;
                break;
            }
        addedYOSValue = age + yos;
        break;
    case M::dbcmTierYOSWithBase: {
        double previous = 0;
        for (int i = 0; i < tiers.Count(); ++i) {
            const auto& t = tiers.Items(i);
            if (t.Ending >= yos) {
                pct = (yos - previous) * t.Crediting + t.BaseCrediting;
                finalYearCrediting_ = t.Crediting;
                break;
            }
            previous = t.Ending;
        }
        break;
    }
    case M::dbcmDOEMult:
        useAnnualCrediting_ = true;
        if (person_->DOE().serial() >= 0)
            for (int i = 0; i < tiers.Count(); ++i)
                if (tiers.Items(i).Ending >= person_->DOE().serial()) {
                    pct = CreditingYOS() * tiers.Items(i).Crediting;
                    finalYearCrediting_ = annualCrediting_ = tiers.Items(i).Crediting;
                    break;
                }
        break;
    default:
        throw ERetirePlanException(QStringLiteral("Crediting Method Undefined [%1:%2]")
                                       .arg(static_cast<int>(c.CreditingMethod))
                                       .arg(QLatin1String(TDBPlanCreditingMethodTexts[static_cast<int>(c.CreditingMethod)])));
    }
    if (addCreditingYOS_ > 0 && usesAddedYOS(c.CreditingMethod) && c.AddCreditingYOSMethod != TDBAddCreditingYOSMethod::dbcaymAddToYOS)
        pct += addCreditingYOS_ * c.AddCreditingYOSRate(addedYOSValue);
    if (c.CreditingMethod != M::dbcmISS) {
        maxPercentCreditingUsed_ = c.MaxPercent > 0 && c.MaxPercent < pct;
        if (maxPercentCreditingUsed_)
            pct = c.MaxPercent;
    }
    creditingValue_ = RoundTo(pct, 4);
    RunHook(TCustomPensionCalcTypes::cpcAfterCrediting);
}

void TDBAccount::calculatePrePenalty()
{
    if (prePenaltyCalculated_ && crediting_) {
        long double annual = crediting_->CreditingMethod == M::dbcmISS ? ssil_->TotalValue.toExtended()
                                                                       : FAS().toExtended() * creditingValue_ * 0.01L;
        prePenaltyValue_ = Cents(Cents(annual / 12).toExtended() * 12);
    }
    RunHook(TCustomPensionCalcTypes::cpcAfterCalcPrePenalty);
}

} // namespace qarn::engine
