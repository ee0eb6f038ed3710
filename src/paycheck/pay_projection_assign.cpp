#include "paycheck/pay_projection_assign.h"

#include "engine/pension/dc_account.h"
#include "engine/projection/retire_person.h"
#include "paycheck/pay_projection_base.h"

#include <cmath>

namespace qarn::paycheck::payproj {

namespace {

using IT = TPaycheckIllustrationType;
using RDM = plans::TRetireActDepMethod;
using IncMethod = plans::TSavingsActDepIncMethod;

// The parts of a plan account (pre-tax or Roth side) a planned change writes.
struct PayProjAccountSide {
    engine::TCashContribDepositInc& Inc;
    engine::TCustomContribConfig& Changes;
    RDM Method;
};

// One side's contribution as the paycheck gives it: method, value and planned change.
struct PayProjSideValues {
    TEEContribMethod Method;
    double Value;
    const TPayActContribChange& Change;
};

void useChangeEvents(PayProjAccountSide& aSide)
{
    aSide.Changes.SetChangeEventType(plans::ccetYears);
    aSide.Inc.SetMethod(IncMethod::sadimCustomize);
}

// The paycheck's later contribution change for one account, and its yearly increase.
void ApplyContribChange(PayProjAccountSide aSide, const TPayActContribChange& aChange)
{
    engine::TContribChangeEvents& events = aSide.Changes.Events();
    engine::TCashContribDepositInc* inc = &aSide.Inc;
    RDM method = aSide.Method;
    if (aChange.ChangeContrib()) {
        useChangeEvents(aSide);
        engine::TContribChangeEvent& e = events.Count() == 1 && aChange.ChangeContribYears() == 0 ? events.Items(0) : events.Add();
        e.SetContribMethod(aChange.FutureContribMethod());
        e.SetContribValue(aChange.FutureContribValue());
        e.SetYears(aChange.ChangeContribYears());
        method = aChange.FutureContribMethod();
        inc = &e.IncInfo();
        aSide.Changes.UpdateValues();
        events.Sort();
    } else if (events.Count() == 1) {
        method = events.Items(0).ContribMethod();
        inc = &events.Items(0).IncInfo();
    }
    if (method == RDM::radmMaximum) {
        inc->SetMethod(IncMethod::sadimNone);
    } else {
        inc->SetMethod(aChange.IncContribMethod());
        if (aChange.IncContribMethod() != IncMethod::sadimNone) {
            inc->SetIncPercent(aChange.IncPercent());
            inc->SetIncDollar(core::Money::fromDouble(std::round(aChange.IncDollar() * 10000.0) / 10000.0));
            inc->SetIncPercentage(aChange.IncPercentage());
            inc->SetIncLimitMethod(aChange.IncLimitMethod());
            inc->SetIncYears(aChange.IncLimitYears());
            if (method == RDM::radmPercentOfPay)
                inc->SetMaxIncValue(aChange.IncLimitMaxIncPercent());
            else if (method == RDM::radmDollar)
                inc->SetMaxIncValue(aChange.IncLimitMaxIncDollar().toDouble());
            inc->SetHasMaxContrib(aChange.HasMaxContrib());
            if (inc->HasMaxContrib())
                inc->SetMaxContrib(method == RDM::radmPercentOfPay ? aChange.MaxContribPercent() : aChange.MaxContribDollar().toDouble());
        }
    }
    aSide.Changes.DoChanged();
}

void addFirstEvent(engine::TCustomContribConfig& aChanges, RDM aMethod, double aValue)
{
    engine::TContribChangeEvent& e = aChanges.Events().Add();
    e.SetContribMethod(aMethod);
    e.SetContribValue(aValue);
    // A new change starts a year after the latest one; this one is in force from today.
    e.SetYears(0);
    e.SetAlwaysFirst(true);
    aChanges.UpdateValues();
}

struct PayProjPlanAssignment {
    IT Scenario;
    bool AssignToEvents;
    bool HasRoth;
    bool QuickMaxAllowed;
    TPaycheckQuickMaxIncContrb MaxOption;
    PayProjSideValues PreTax, Roth;
    double PreTaxPercentOfMax;
    QString EmployeeClass;
};

// One plan's account and its Roth side.
void AssignPlanAccount(engine::TDCAccount& A, const PayProjPlanAssignment& in)
{
    using O = TPaycheckQuickMaxIncContrb;
    engine::TDCRothAccount* R = in.HasRoth ? &A.RothAct() : nullptr;
    auto reset = [](engine::TCashContribDepositInc& aInc, engine::TCustomContribConfig& aChanges) {
        aInc.SetMethod(IncMethod::sadimNone);
        aChanges.Clear();
    };
    reset(A.IncInfo(), A.CustomContribChanges());
    if (R)
        reset(R->IncInfo(), R->CustomContribChanges());

    if (in.AssignToEvents) {
        PayProjAccountSide pre{A.IncInfo(), A.CustomContribChanges(), A.ContribMethod()};
        useChangeEvents(pre);
        const bool preMax = in.QuickMaxAllowed && !(in.HasRoth && in.MaxOption == O::pqmiccRothOnly);
        addFirstEvent(A.CustomContribChanges(), GetDepMethod(in.Scenario, preMax, in.PreTax.Method), in.PreTax.Value);
        if (R) {
            PayProjAccountSide roth{R->IncInfo(), R->CustomContribChanges(), R->ContribMethod()};
            useChangeEvents(roth);
            const bool rothMax = in.QuickMaxAllowed && in.Scenario == IT::pitMaximum &&
                                 (in.MaxOption == O::pqmiccEvenInc || in.MaxOption == O::pqmiccRothOnly ||
                                  in.MaxOption == O::pqmiccProportional);
            addFirstEvent(R->CustomContribChanges(), GetDepMethod(in.Scenario, rothMax, in.Roth.Method), in.Roth.Value);
        }
    } else {
        // Only a plan Quick Max fills is projected at the maximum.
        A.SetContribMethod(GetDepMethod(in.Scenario, in.QuickMaxAllowed, in.PreTax.Method));
        A.SetContribValue(in.PreTax.Value);
        if (R) {
            const RDM m = GetDepMethod(in.Scenario, in.QuickMaxAllowed, in.Roth.Method);
            R->SetContribMethod(m);
            if (m == RDM::radmPercentOfPay)
                R->SetElectivePercent(in.Roth.Value);
            else if (m == RDM::radmDollar)
                R->SetElectiveDollar(core::Money::fromDouble(in.Roth.Value));
        }
    }

    if (in.Scenario == IT::pitProposed1 || in.Scenario == IT::pitProposed2 || in.Scenario == IT::pitWholeYear ||
        in.Scenario == IT::pitPartialYear) {
        ApplyContribChange({A.IncInfo(), A.CustomContribChanges(), A.ContribMethod()}, in.PreTax.Change);
        if (R)
            ApplyContribChange({R->IncInfo(), R->CustomContribChanges(), R->ContribMethod()}, in.Roth.Change);
    }
    A.SetPreTaxPercentOfMax(in.PreTaxPercentOfMax);
    A.SetProfitSharingClass(in.EmployeeClass);
}

double sideValue(TEEContribMethod aMethod, double aPercent, Money aDollar)
{
    return aMethod == TEEContribMethod::ecmPercent ? aPercent : aDollar.toDouble();
}

} // namespace

engine::TDCAccount* Get457Account(const engine::TRetirePerson& aClient)
{
    return aClient.PlanAccountCount() > 0 ? dynamic_cast<engine::TDCAccount*>(&aClient.PlanAccount(0)) : nullptr;
}

void AssignPaycheckToClient(TPaycheckIllustrationType aScenario, bool aAssignToEvents, TPaycheck& aPaycheck, engine::TRetirePerson& aClient)
{
    const TEmployer* E = aPaycheck.Employer();
    aClient.SetPayrollIncome(aPaycheck.Income());
    aClient.SetAddIncome(Money());
    aClient.AddIncomeChecks().Clear();
    if (E && !E->HiddenFields().HideAddIncome() && E->AddIncomeSubjectToRetContrib() && aPaycheck.AddIncome() > Money()) {
        if (E->CountActiveAddIncome() == E->PayPerYear()) {
            aClient.SetPayrollIncome(aPaycheck.Income() + aPaycheck.AddIncome());
        } else {
            aClient.SetAddIncome(aPaycheck.AddIncome());
            for (int check : E->GetAddIncomeChecks())
                aClient.AddIncomeChecks().Add(check);
        }
    }
    aClient.SetPayPerYear(aPaycheck.ActualPayPerYear());
    if (!E)
        return;

    TPayActsContribChanges& changes = aPaycheck.ContribChanges();
    if (engine::TDCAccount* tsa = aClient.DCAct()) {
        AssignPlanAccount(
            *tsa, {aScenario,
                   aAssignToEvents,
                   GetHasTSARoth(*E),
                   aScenario == IT::pitMaximum,
                   aPaycheck.MaxTSAIncOption(),
                   {aPaycheck.TSAContribMethod(), aPaycheck.TSAContribValue(), changes.GetChanges(TPaycheckRetireAct::praTSAPreTax)},
                   {aPaycheck.RothTSAContribMethod(),
                    sideValue(aPaycheck.RothTSAContribMethod(), aPaycheck.RothTSAPercentCalc(), aPaycheck.RothTSADollarCalc()),
                    changes.GetChanges(TPaycheckRetireAct::praTSARoth)},
                   GetPreTaxPercentOfMax(aPaycheck),
                   aPaycheck.ProfitSharingClassTSA()});
    }
    if (!GetHas457(*E)) {
        aClient.ClearPlanAccounts();
        return;
    }
    // The 457 takes its own Quick Max options, percentages and employee class: the input panel
    // edits them apart from the primary plan's.
    if (engine::TDCAccount* four57 = Get457Account(aClient)) {
        AssignPlanAccount(
            *four57,
            {aScenario,
             aAssignToEvents,
             GetHas457Roth(*E),
             false,
             aPaycheck.Max457IncOption(),
             {aPaycheck.Four57ContribMethod(), aPaycheck.Four57ContribValue(), changes.GetChanges(TPaycheckRetireAct::pra457PreTax)},
             {aPaycheck.Roth457ContribMethod(),
              sideValue(aPaycheck.Roth457ContribMethod(), aPaycheck.Roth457PercentCalc(), aPaycheck.Roth457DollarCalc()),
              changes.GetChanges(TPaycheckRetireAct::pra457Roth)},
             GetPreTaxPercentOfMax457(aPaycheck),
             aPaycheck.ProfitSharingClass457()});
    }
}

} // namespace qarn::paycheck::payproj
