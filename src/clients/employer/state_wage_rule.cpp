#include "clients/employer/state_wage_rule.h"

#include "clients/employer/employer.h"
#include "clients/employer/employer_local_taxes.h"

namespace qarn::clients {

namespace {
TStateWageRuleSource& source()
{
    static TStateWageRuleSource s;
    return s;
}
} // namespace

void SetStateWageRuleSource(TStateWageRuleSource aSource) { source() = std::move(aSource); }

TStateWageRule StateWageRule(int aStateTableID) { return source() ? source()(aStateTableID) : TStateWageRule{}; }

TWageDeductions StateWageDeductions(const TEmployer& aEmployer)
{
    return {aEmployer.StateCalcAfter125(), aEmployer.StateCalcAfterTSA(), aEmployer.StateCalcAfter457(), aEmployer.StateCalcAfterPension()};
}

void SetStateWageDeductions(TEmployer& aEmployer, const TWageDeductions& aDeductions)
{
    aEmployer.SetStateCalcAfter125(aDeductions.Sec125);
    aEmployer.SetStateCalcAfterTSA(aDeductions.TSA);
    aEmployer.SetStateCalcAfter457(aDeductions.Four57);
    aEmployer.SetStateCalcAfterPension(aDeductions.Pension);
}

TWageDeductions LocalWageDeductions(const TEmployerLocalTax& aTax)
{
    return {aTax.After125(), aTax.AfterTSA(), aTax.After457(), aTax.AfterPension()};
}

void SetLocalWageDeductions(TEmployerLocalTax& aTax, const TWageDeductions& aDeductions)
{
    aTax.SetAfter125(aDeductions.Sec125);
    aTax.SetAfterTSA(aDeductions.TSA);
    aTax.SetAfter457(aDeductions.Four57);
    aTax.SetAfterPension(aDeductions.Pension);
}

bool FollowStateDefault(TWageDeductions& ioDeductions, const TWageDeductions& aOldDefault, const TWageDeductions& aNewDefault)
{
    if (!(ioDeductions == aOldDefault) || ioDeductions == aNewDefault)
        return false;
    ioDeductions = aNewDefault;
    return true;
}

void ApplyStateWageRule(TEmployer& aEmployer)
{
    const TStateWageRule rule = StateWageRule(aEmployer.StateTaxTableID());
    SetStateWageDeductions(aEmployer, rule.State);
    TEmployerLocalTaxes& taxes = aEmployer.LocalTaxes();
    for (int i = 0; i < taxes.Count(); ++i)
        SetLocalWageDeductions(*taxes.Items(i), rule.Local);
}

void MoveEmployerToState(TEmployer& aEmployer, int aStateTableID)
{
    const TStateWageRule from = StateWageRule(aEmployer.StateTaxTableID());
    const TStateWageRule to = StateWageRule(aStateTableID);
    aEmployer.SetStateTaxTableID(aStateTableID);
    TWageDeductions state = StateWageDeductions(aEmployer);
    if (FollowStateDefault(state, from.State, to.State))
        SetStateWageDeductions(aEmployer, state);
    TEmployerLocalTaxes& taxes = aEmployer.LocalTaxes();
    for (int i = 0; i < taxes.Count(); ++i) {
        TWageDeductions local = LocalWageDeductions(*taxes.Items(i));
        if (FollowStateDefault(local, from.Local, to.Local))
            SetLocalWageDeductions(*taxes.Items(i), local);
    }
}

} // namespace qarn::clients
