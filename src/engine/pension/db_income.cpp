// The distribution phase of a defined-benefit account: the monthly benefit of the active option
// with cost-of-living adjustments, survivor shares, offsets and adjustments, the roll-forward of an
// early benefit start to the retirement date, and income schedules of single options.
#include "core/date_helpers.h"
#include "core/legal_age.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using namespace plans;

bool TDBAccount::colaOverride() const { return cola_->OverrideCOLA(); }

void TDBAccount::setUpCOLA()
{
    firstCOLAAnniversary_ = DateTime();
    colaYearOffset_ = 0;
    retireInflation_ = person_->RetireCOLA() * 0.01;
    colaStarted_ = false;
    const TDBCOLA& plan = dbPlan_->COLA();
    if (plan.Month != dbcmAnniversary) {
        colaMonth_ = plan.Month;
        if (plan.Prorate)
            firstCOLAAnniversary_ = core::IncMonth(person_->RetireDate().datePart(), 12);
        if (colaOverride() && cola_->Frequency() != 0 && person_->RetireMonth() < colaMonth_)
            colaYearOffset_ = -1;
    } else {
        colaMonth_ = person_->RetireMonth();
    }
}

double TDBAccount::prorationFactor(DateTime aDate, int aMonth, double aPercentOfCOLA) const
{
    if (firstCOLAAnniversary_.serial() > 0 && aDate < firstCOLAAnniversary_) {
        int m = aMonth - person_->RetireMonth();
        if (m <= 0)
            m += 12;
        return m / 12.0 * aPercentOfCOLA * 0.01;
    }
    return aPercentOfCOLA * 0.01;
}

Money TDBAccount::ApplyCOLA(int aYear, int aMonth, DateTime aDate, double aPercentOfCOLA, double aAge, Money aCurrValue, Money aBaseValue)
{
    if (aMonth != colaMonth_)
        return aCurrValue;
    const double factor = prorationFactor(aDate, aMonth, aPercentOfCOLA);
    const long double curr = aCurrValue.toExtended();
    if (colaOverride()) {
        using C = TDBCustomCOLAMethod;
        if (cola_->Method() == C::dbccmNoCOLA)
            return aCurrValue;
        if (cola_->Frequency() != 0) {
            const int every = cola_->Frequency() == 1 ? 2 : 3;
            const int retireYear = person_->RetireYear();
            if (!(retireYear < aYear && (aYear + colaYearOffset_ - retireYear) % every == 0))
                return aCurrValue;
        }
        switch (cola_->Method()) {
        case C::dbccmFixedRateCompound: {
            const double growth = factor < 1 ? factor * (cola_->EffectiveFixedRate() - 1) + 1 : cola_->EffectiveFixedRate();
            return Cents(curr * growth);
        }
        case C::dbccmFixedRateSimple: return aCurrValue + Cents(factor * (cola_->EffectiveFixedRate() - 1) * aBaseValue.toExtended());
        case C::dbccmInflation: {
            double rate = retireInflation_;
            if (cola_->MaxCOLA() > 0)
                rate = std::min(rate, cola_->MaxCOLA() / 100);
            return Cents(curr * (1 + rate * cola_->EffectivePercentOfCOLA() * factor));
        }
        default: return aCurrValue;
        }
    }
    const TDBCOLA& plan = dbPlan_->COLA();
    const double retireAge = person_->RetireAgeDbl();
    // Years in retirement counted from the dates: an age carried on by days fell short of a whole
    // year on the anniversary, and a COLA due after one year came a year late.
    const double yearsRetired = core::CalculateAge(person_->RetireDate(), aDate) + 0.0001;
    const bool requirementMet = plan.Method == comUndefined || colaStarted_ || plan.Requirements.Count() == 0 ||
                                plan.Requirements.QualifiesForCOLA(retireAge, aAge, person_->RetireYOS(), yearsRetired);
    const int colaDates = core::CountDOYBetween(aDate, person_->RetireDate(), colaMonth_, 27);
    long double value = curr;
    if (inflationCalc_ && inflationCalc_->Active) {
        if (!requirementMet)
            return aCurrValue;
        inflationCalc_->Age = aAge;
        inflationCalc_->Years = std::trunc(yearsRetired);
        inflationCalc_->CalendarYear = aYear;
        inflationCalc_->Date = aDate;
        inflationCalc_->InitialValue = aPercentOfCOLA * 0.01 * aBaseValue.toDouble();
        inflationCalc_->PreviousValue = inflationCalc_->Value = aCurrValue.toDouble() * 12;
        inflationCalc_->COLARate = person_->RetireCOLA() * 0.01;
        inflationCalc_->COLAEventCount = colaDates;
        RunHook(TCustomPensionCalcTypes::cpcOverrideInflation);
        return Cents(inflationCalc_->Value / 12.0L);
    }
    auto cappedInflation = [&] {
        double rate = retireInflation_;
        if (plan.MaxPercent() > 0)
            rate = std::min(rate, plan.EffectiveMaxPercent());
        return rate;
    };
    if (plan.Method == comInflationCustom && !colaStarted_ && COLAStartDate.serial() > 0)
        colaStarted_ = aDate >= COLAStartDate && core::CountDOYBetween(COLAStartDate, aDate, colaMonth_, 27) > 0;
    else if (!colaStarted_)
        colaStarted_ = requirementMet;
    if (colaStarted_) {
        switch (plan.Method) {
        case comInflation: {
            double rate = cappedInflation();
            if (factor < 1)
                rate *= factor;
            value = Cents(curr * (1 + rate)).toExtended();
            break;
        }
        case comCompound: value = Cents(curr * plan.EffectiveRate()).toExtended(); break;
        case comFlatRate:
        case comNonCompoundInflation: {
            Money basis = aBaseValue;
            if (plan.MaxMonthlyBenefitForCOLA() > Money())
                basis = std::min(basis, plan.MaxMonthlyBenefitForCOLA());
            const double rate = plan.Method == comFlatRate ? plan.EffectiveRate() - 1 : cappedInflation();
            long double increase = basis.toExtended() * rate;
            if (plan.MaxMonthlyIncrease() > Money())
                increase = std::min(increase, plan.MaxMonthlyIncrease().toExtended());
            value = curr + Cents(increase * factor).toExtended();
            break;
        }
        case comInflationCustom: {
            double rate = retireInflation_;
            if (plan.CILPercent() != 0 && plan.CILPercent() != 100)
                rate *= plan.EffectiveCILPercent();
            rate = std::max(rate, plan.EffectiveMinPercent());
            if (plan.MaxPercent() > 0)
                rate = std::min(rate, plan.EffectiveMaxPercent());
            if (factor < 1)
                rate *= factor;
            Money basis = aCurrValue;
            if (plan.MaxMonthlyBenefitForCOLA() > Money())
                basis = std::min(basis, plan.MaxMonthlyBenefitForCOLA());
            long double increase = basis.toExtended() * rate;
            if (plan.MaxMonthlyIncrease() > Money())
                increase = std::min(increase, plan.MaxMonthlyIncrease().toExtended());
            value = curr + increase;
            break;
        }
        case comCOLArray: {
            const double rate = plan.COLAArrayCount() > 0 ? plan.COLAArrayItem(colaArrayPos_) : 0;
            ++colaArrayPos_;
            if (rate > 0)
                value = Cents(curr * (1 + rate / 100)).toExtended();
            break;
        }
        default: break;
        }
    }
    if (plan.HasMaxCOLAReduction) {
        const double f = actMgr_ ? actMgr_->Settings().EffectiveRetireCOLA() : 1 + person_->RetireCOLA() / 100;
        const long double floor = Cents(aBaseValue.toExtended() * std::pow(f, colaDates) * (1 - plan.MaxCOLAReduction / 100)).toExtended();
        value = std::max(value, floor);
    }
    if (plan.MaxTotalRetireCOLA() > 0)
        value = std::min(value, aBaseValue.toExtended() * plan.EffectiveMaxTotalRetireCOLA());
    return Cents(value);
}

Money TDBAccount::colaThroughDate(Money aValue, DateTime aEndDate)
{
    const bool started = colaStarted_;
    const int arrayPos = colaArrayPos_;
    colaStarted_ = false;
    Money v = aValue;
    for (DateTime m = core::NextMonthLastDay(person_->RetireDate()); m <= aEndDate; m = core::NextMonthLastDay(m))
        v = ApplyCOLA(core::YearOf(m), core::MonthOf(m), m, 100, core::CalculateAge(person_->DOB(), m), v, aValue);
    colaStarted_ = started;
    colaArrayPos_ = arrayPos;
    return v;
}

Money TDBAccount::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    aPercentTaxable = 100;
    return requestFunds(aContext);
}

void TDBAccount::AddUnpaidMonth(const TRetireMonthContext& aContext)
{
    if (TDBActBaseOption* option = ActiveOption())
        option->MonthlyValues().AddMonth(0, 0, Money(), aContext.Age, aContext.Date);
    lastRequestDate_ = aContext.Date;
}

Money TDBAccount::requestFunds(TRetireMonthContext& aContext)
{
    ensure();
    TDBActBaseOption* option = ActiveOption();
    if (!option)
        return Money();
    auto* planOption = dynamic_cast<TDBActOption*>(option);
    const int status = aContext.LivingStatus;
    const DateTime date = aContext.Date;
    bool keepStatus = false;
    Money value;
    // 3. The value before COLA for the living status.
    if (status == lastLivingStatus_ || AlwaysConsiderSpouseAlive) {
        value = currentMonthlyValue_;
    } else if (option == primaryOption_) {
        if (status != 2) {
            value = currentMonthlyValue_;
        } else if (primaryOption_->SpouseHasPercent()) {
            const double pct = primaryOption_->SpousePercent();
            value = Cents(pct * currentMonthlyValue_.toExtended() * 0.01);
            baseMonthlyValue_ = Cents(pct * primaryOption_->MonthlyValue().toExtended() * 0.01);
        } else if (option->MonthlyValues().Count() < primaryOption_->GuaranteeCount() - 1) {
            value = currentMonthlyValue_;
            keepStatus = true;
        } else {
            baseMonthlyValue_ = value = Money();
        }
    } else if (status == 1) {
        if (!core::FloatsDiffer(option->ClientPercent(), 100))
            value = currentMonthlyValue_;
        else
            // The member's share of the option's value carried through the COLA granted since
            // retirement (the current value already carries it once).
            value = option->GetClientValueFromBothValue(
                lastRequestDate_.serial() > 0 ? colaThroughDate(option->MonthlyValue(), lastRequestDate_) : option->MonthlyValue());
    } else if (status == 2) {
        const int guarantee = planOption ? planOption->planOption()->GuaranteeCount : 0;
        if (option->MonthlyValues().Count() < guarantee - 1) {
            value = currentMonthlyValue_;
            keepStatus = true;
        } else if (planOption && planOption->planOption()->SpousePercentMethod == TDBSpousePercentMethod::dbspmUmodifiedOption) {
            const Money primary = primaryOption_->MonthlyValue();
            value = option->GetSpouseValueFromBothValue(lastRequestDate_.serial() > 0 ? colaThroughDate(primary, lastRequestDate_)
                                                                                      : primary);
        } else {
            value = option->GetSpouseValueFromBothValue(currentMonthlyValue_);
        }
    } else {
        value = currentMonthlyValue_;
    }
    const Money before = currentMonthlyValue_;
    Money income;
    bool monthAdded = false, notYet = false;
    const double age = aContext.Age;
    if (date == survivorElectionDate_) {
        // 4. The marker month pays nothing.
        if (!preRollRunning_)
            option->MonthlyValues().AddMonth(0, 0, Money(), age, date);
        lastRequestDate_ = date;
        return Money();
    }
    if (!preRollRunning_ && benefitStart_.serial() > 0 && benefitStart_ > date) {
        option->MonthlyValues().AddMonth(0, 0, Money(), age, date);
        notYet = true;
    } else if (lastRequestDate_.serial() > 0) {
        const double pct = status == 1 ? option->ClientPercent() : status == 2 ? option->SpousePercent() : 100;
        value = ApplyCOLA(aContext.Year, aContext.Month, date, pct, age, value, baseMonthlyValue_);
        if (!preRollRunning_) {
            option->MonthlyValues().AddMonth(0, 0, Money(), age, date);
            monthAdded = true;
        }
        if (HookActive(TCustomPensionCalcTypes::cpcAfterRequestFunds)) {
            scripting::TScriptedVariables vars{{QStringLiteral("Date"), core::Variant(date.serial()), false, false},
                                               {QStringLiteral("Requested"), core::Variant(0.0), false, false},
                                               {QStringLiteral("Granted"), core::Variant(value.toDouble()), true, false},
                                               {QStringLiteral("Balance"), core::Variant(0.0), true, false},
                                               {QStringLiteral("Status"), core::Variant(status), false, false},
                                               {QStringLiteral("aCurrAge"), core::Variant(age), false, true},
                                               {QStringLiteral("aSpouseCurrAge"), core::Variant(aContext.OtherAge), false, true}};
            RunHook(TCustomPensionCalcTypes::cpcAfterRequestFunds, vars);
            value = Cents(vars[2].Value.toDouble());
            if (dbPlan_->HasRetireActBalance && vars[3].Value.toDouble() > 0)
                throw core::EQARNError(QStringLiteral("Unable to handle Balance value from pension script: After Request Funds"));
        }
        Money offset;
        if (ssOffsetPending_) {
            if (status == 2 || age >= SSOffsetAge)
                ssOffsetPending_ = false;
            else if (person_->RetireDate() < date)
                offset = ssOffsetValue_;
        }
        if (pensionAdjPending_ && age >= PensionAdjAge) {
            double share = 1;
            if (status == 1)
                share = (planOption ? planOption->ClientPercent() : primaryOption_->ClientPercent()) / 100;
            else if (status == 2)
                share = option->PlanOption()->SpousePercent / 100;
            value = std::max(Money(), Cents(value.toExtended() + pensionAdjValue_.toExtended() * share));
            pensionAdjPending_ = false;
        }
        income = std::max(Money(), value + offset);
        if (MinMonthlyValue > Money() && MinMonthlyValue > income)
            income = MinMonthlyValue;
        if (monthAdded)
            option->MonthlyValues().Last()->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, income);
    } else {
        income = value;
    }
    if (!keepStatus)
        lastLivingStatus_ = status;
    currentMonthlyValue_ = value;
    lastRequestDate_ = date;
    if (notYet) {
        currentMonthlyValue_ = before;
        return Money();
    }
    if (monthAdded) {
        const auto* po = option->PlanOption();
        const bool lastParticipant = date == person_->RetireLifeExpectDate() && po && po->Scripted &&
                                     po->ScriptedCalc(dboscLastParticipantRequest);
        const bool last = date == projectionEndDate_ && po && po->Scripted && po->ScriptedCalc(dboscLastRequest);
        for (int proc : {lastParticipant ? dboscLastParticipantRequest : 0, last ? dboscLastRequest : 0}) {
            if (!proc)
                continue;
            scripting::TScriptedVariables vars{
                {QStringLiteral("aTotalDist"), core::Variant(option->TotalRetireDist().toDouble()), false, false},
                {QStringLiteral("aCurrDist"), core::Variant(income.toDouble()), true, false}};
            option->PlanOption()->ExecScriptMethod(proc, vars);
            const Money back = Money::fromDouble(vars[1].Value.toDouble());
            if (core::CurrencyDiffers(back, income)) {
                income = std::max(back, Money());
                option->MonthlyValues().Last()->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, income);
                currentMonthlyValue_ = income;
            }
        }
        option->IncreaseActTotalDist(income);
    }
    if (income > Money() && reducingCash_)
        reducingCash_->GuaranteedAdj(income);
    return income;
}

void TDBAccount::preRoll()
{
    if (!dbPlan_ || !person_ || deferredRetire_->Data().Election() != dbdreSeparateBefore)
        return;
    const auto& rules = dbPlan_->DeferredRetire;
    const bool applies = rules.CalcsOccur == dbdrcoSeparationOfService ||
                         (rules.UserSelectsCalcTimeForSeparationBefore && deferredRetire_->Data().SeparationStartBenefitStart() != 0);
    if (!applies || person_->RetireDate() < benefitStart_)
        return;
    preRollRunning_ = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{preRollRunning_};
    TRetireMonthContext context;
    context.Person = person_;
    DateTime previous = core::PrevMonthLastDay(benefitStart_);
    for (DateTime m = benefitStart_; m <= person_->RetireDate(); m = core::NextMonthLastDay(m)) {
        context.Init(m, previous);
        double taxable = 0;
        RequestFunds(context, taxable);
        previous = m;
    }
}

void TDBAccount::GetMonthlyIncome(TDBActBaseOption* aOption, DateTime aClientLifeDate, DateTime aSpouseLifeDate,
                                  TPensionMonthlyValuesList& aMonthlyValues)
{
    aMonthlyValues.Clear();
    const int savedIdx = activeOptionIdx_;
    const TLifeExpectMethod savedMethod = person_->RetireLifeExpectMethod();
    const double savedAgeData = person_->RetireLifeExpectAgeData();
    struct Restore {
        TDBAccount& a;
        int idx;
        TLifeExpectMethod method;
        double ageData;
        ~Restore()
        {
            a.person_->SetRetireLifeExpectMethod(method);
            a.person_->SetRetireLifeExpectAgeData(ageData);
            a.activeOptionIdx_ = idx;
            a.Changed();
        }
    } restore{*this, savedIdx, savedMethod, savedAgeData};
    cashReduction_ = false;
    struct CashReduction {
        bool& flag;
        ~CashReduction() { flag = true; }
    } cashReduction{cashReduction_};
    const int idx = options_->IndexOf(aOption);
    if (idx >= 0)
        activeOptionIdx_ = idx;
    ensure();
    person_->SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    person_->SetRetireLifeExpectAgeData(core::CalculateAge(person_->DOB(), aClientLifeDate));
    for (int still = 0; person_->RetireLifeExpectDate() < aClientLifeDate && still < 21;) {
        const DateTime before = person_->RetireLifeExpectDate();
        person_->IncLifeExpectDate();
        still = person_->RetireLifeExpectDate() == before ? still + 1 : 0;
    }
    for (int still = 0; person_->RetireLifeExpectDate() > aClientLifeDate && still < 21;) {
        const DateTime before = person_->RetireLifeExpectDate();
        person_->DecLifeExpectDate();
        still = person_->RetireLifeExpectDate() == before ? still + 1 : 0;
    }
    Changed();
    ensure();
    TDBActBaseOption* option = ActiveOption();
    const DateTime first = survivorElectionDate_;
    const DateTime end = std::max(aClientLifeDate, aSpouseLifeDate);
    TRetireMonthContext context;
    context.Person = person_;
    DateTime previous;
    for (DateTime m = first; m <= end; m = core::NextMonthLastDay(m)) {
        const int days = previous.serial() > 0 ? static_cast<int>(m - previous) : 0;
        const bool leap = core::IsLeapYearOf(m);
        const double clientAge = core::AgeOnDate(person_->DOB(), m);
        const double spouseAge = person_->SpousesDOBValid() ? core::AgeOnDate(person_->SpousesDOB(), m) : 0;
        int status = 0;
        if (aClientLifeDate >= m && aSpouseLifeDate >= m)
            status = 0;
        else if (aSpouseLifeDate >= m)
            status = 2;
        else
            status = 1;
        context.Init(m, previous.serial() > 0 ? previous : core::PrevMonthLastDay(m));
        context.LivingStatus = static_cast<unsigned char>(status);
        context.Age = clientAge, context.OtherAge = spouseAge;
        double taxable = 0;
        const Money income = RequestFunds(context, taxable);
        aMonthlyValues.Add(m, days, leap, clientAge, spouseAge, income);
        previous = m;
    }
    (void)option;
}

Money TDBAccount::GetLifetimeIncome(TDBActBaseOption* aOption)
{
    const DateTime client = person_->RetireLifeExpectDate();
    const DateTime spouse = person_->Spouse() ? person_->Spouse()->RetireLifeExpectDate() : client;
    TPensionMonthlyValuesList list;
    GetMonthlyIncome(aOption, client, spouse, list);
    return list.TotalIncome();
}

Money TDBAccount::GetClientIncomeThroughDate(TDBActBaseOption* aOption, DateTime aLifeExpectDate)
{
    TPensionMonthlyValuesList list;
    GetMonthlyIncome(aOption, aLifeExpectDate, aLifeExpectDate, list);
    return list.IncomeThroughDate(aLifeExpectDate);
}

bool TDBAccount::HasCOLA() const
{
    if (!dbPlan_)
        return false;
    if (colaOverride()) {
        switch (cola_->Method()) {
        case TDBCustomCOLAMethod::dbccmInflation: return person_ && person_->RetireCOLA() > 0;
        case TDBCustomCOLAMethod::dbccmNoCOLA: return false;
        default: return cola_->FixedRate() > 0;
        }
    }
    if (HookActive(TCustomPensionCalcTypes::cpcOverrideInflation))
        return dbPlan_->COLA().ScriptHasCOLA;
    return dbPlan_->COLA().Method != comUndefined;
}

} // namespace qarn::engine
