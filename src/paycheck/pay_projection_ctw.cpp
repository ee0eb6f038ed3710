#include "paycheck/pay_projection_ctw.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_base.h"
#include "paycheck/pay_projection_ctw_text.h"
#include "plans/pension_plan.h"

#include <vector>

namespace qarn::paycheck::payproj {

namespace {

using RDM = plans::TRetireActDepMethod;

RDM ctwDepMethod(TEEContribMethod aMethod) { return aMethod == TEEContribMethod::ecmDollar ? RDM::radmDollar : RDM::radmPercentOfPay; }

double ctwRothValue(TEEContribMethod aMethod, double aPercent, Money aDollar)
{
    return aMethod == TEEContribMethod::ecmPercent ? aPercent : aDollar.toDouble();
}

void ctwSetRoth(engine::TDCRothAccount& aRoth, RDM aMethod, double aValue)
{
    aRoth.SetContribMethod(aMethod);
    if (aMethod == RDM::radmPercentOfPay)
        aRoth.SetElectivePercent(aValue);
    else if (aMethod == RDM::radmDollar)
        aRoth.SetElectiveDollar(Money::fromDouble(aValue));
}

// The accounts the run moves, with each change's years as the illustrated paycheck gave them.
struct CTWAccounts {
    engine::TDCAccount* TSA = nullptr;
    engine::TDCAccount* Four57 = nullptr;
    bool TSARoth = false, Has457 = false, Four57Roth = false;
    std::vector<std::pair<engine::TContribChangeEvent*, double>> Events;

    std::vector<engine::TCustomContribConfig*> changeLists() const
    {
        std::vector<engine::TCustomContribConfig*> lists;
        if (TSA) {
            lists.push_back(&TSA->CustomContribChanges());
            if (TSARoth)
                lists.push_back(&TSA->RothAct().CustomContribChanges());
        }
        if (Four57) {
            lists.push_back(&Four57->CustomContribChanges());
            if (Four57Roth)
                lists.push_back(&Four57->RothAct().CustomContribChanges());
        }
        return lists;
    }
};

void ctwAddRow(engine::TRetireSavingValues& aValues, double aYears, TPayPrjoCTWYears& aRows)
{
    engine::TRetireAccounts accounts;
    aValues.GetAccounts(accounts, false);
    Money balance, payout;
    auto& averages = aValues.Averages();
    for (int i = 0; i < accounts.Count(); ++i) {
        engine::TRetireAccount* a = accounts.Items(i);
        if (auto* dc = dynamic_cast<engine::TDCAccount*>(a))
            balance += dc->RetireActBalance();
        else if (auto* roth = dynamic_cast<engine::TDCRothAccount*>(a))
            balance += roth->RetireBalance();
        payout += averages.IncomeByAccount(a, {}, {plans::TRetireAccountRequestType::rartTransfer},
                                           plans::TRetireIncomeTaxType::rittAfterTax, true);
    }
    aRows.Add(aYears, balance, payout);
}

void ctwRestore(const TPayProjCTWRun& aRun, const CTWAccounts& aAccounts)
{
    auto reset = [](engine::TDCAccount* aAccount) {
        if (!aAccount)
            return;
        engine::TDCRothAccount& roth = aAccount->RothAct();
        aAccount->IncInfo().SetMethod(plans::TSavingsActDepIncMethod::sadimNone);
        roth.IncInfo().SetMethod(plans::TSavingsActDepIncMethod::sadimNone);
        aAccount->CustomContribChanges().Clear();
        roth.CustomContribChanges().Clear();
        aAccount->Invalidate();
        roth.Invalidate();
    };
    reset(aAccounts.TSA);
    if (aAccounts.Has457)
        reset(aAccounts.Four57);
    AssignPaycheckToClient(aRun.Scenario, false, aRun.Selected, aRun.Person);
    aRun.Values.Invalidate();
    aRun.Values.Calculate();
}

} // namespace

void UpdateCTW(const TPayProjCTWRun& aRun, TPayPrjoCTWYears& aYears)
{
    core::DebugMessage(QStringLiteral("UpdateCTW"), 0, QStringLiteral("Enter"));
    aYears.Clear();
    TPaycheck& P0 = aRun.Current;
    TPaycheck& P = aRun.Selected;
    const TEmployer* E = P0.Employer();
    auto assign = [&aRun](TPayProjScenario aWhich) {
        if (aRun.OnAssignScenario)
            aRun.OnAssignScenario(aWhich);
        else
            AssignPaycheckToClient(aRun.Scenario, false, aRun.Selected, aRun.Person);
    };
    assign(TPayProjScenario::ppsCurrent);
    aRun.Values.Calculate();
    ctwAddRow(aRun.Values, 0, aYears);
    assign(TPayProjScenario::ppsSelected);

    CTWAccounts acts;
    acts.TSA = aRun.Person.DCAct();
    acts.TSARoth = E && GetHasTSARoth(*E);
    acts.Has457 = E && GetHas457(*E);
    acts.Four57Roth = acts.Has457 && GetHas457Roth(*E);
    try {
        AssignPaycheckToClient(aRun.Scenario, true, P, aRun.Person);
        acts.Four57 = acts.Has457 ? Get457Account(aRun.Person) : nullptr;
        // Until the first change the accounts contribute what the current paycheck does.
        if (acts.TSA) {
            acts.TSA->SetContribMethod(P0.AlwaysMaxTSA ? RDM::radmMaximum : ctwDepMethod(P0.TSAContribMethod()));
            acts.TSA->SetContribValue(P0.TSAContribValue());
            if (acts.TSARoth)
                ctwSetRoth(acts.TSA->RothAct(), ctwDepMethod(P0.RothTSAContribMethod()),
                           ctwRothValue(P0.RothTSAContribMethod(), P0.RothTSAPercentCalc(), P0.RothTSADollarCalc()));
        }
        if (acts.Four57) {
            acts.Four57->SetContribMethod(ctwDepMethod(P0.Four57ContribMethod()));
            acts.Four57->SetContribValue(P0.Four57ContribValue());
            if (acts.Four57Roth)
                ctwSetRoth(acts.Four57->RothAct(), ctwDepMethod(P0.Roth457ContribMethod()),
                           ctwRothValue(P0.Roth457ContribMethod(), P0.Roth457PercentCalc(), P0.Roth457DollarCalc()));
        }
        for (engine::TCustomContribConfig* list : acts.changeLists())
            for (int i = 0; i < list->Events().Count(); ++i)
                acts.Events.emplace_back(&list->Events().Items(i), list->Events().Items(i).Years());

        const DateTime today = core::Clock::today();
        for (int i = 1; i <= 10; ++i) {
            if (aRun.Person.RetireDate() < core::IncMonth(today, 6 * i))
                break;
            const double wait = 0.5 * i;
            for (auto& [event, years] : acts.Events)
                event->SetYears(wait + years);
            engine::TRetireAccounts accounts;
            aRun.Values.GetAccounts(accounts, true);
            for (int k = 0; k < accounts.Count(); ++k)
                accounts.Items(k)->Invalidate();
            aRun.Values.Invalidate();
            aRun.Values.Calculate();
            ctwAddRow(aRun.Values, wait, aYears);
        }
    } catch (...) {
        ctwRestore(aRun, acts);
        throw;
    }
    ctwRestore(aRun, acts);
    core::DebugMessage(QStringLiteral("UpdateCTW"), 0, QStringLiteral("Exit"));
}

QString CTWDescriptionFor(TPaycheck& aCurrent, TPaycheck& aSelected, const engine::TRetirePerson& aPerson)
{
    const TEmployer* E = aCurrent.Employer();
    engine::TDCAccount* tsa = aPerson.DCAct();
    engine::TDCAccount* four57 = Get457Account(aPerson);
    auto planName = [](const engine::TDCAccount* aAccount) {
        const plans::TDCPlan* plan = aAccount ? aAccount->DCPlan() : nullptr;
        if (!plan)
            return QString();
        return plan->FundClass() ? plan->FundClass()->FundName() : plan->PlanName;
    };
    QStringList phrases;
    auto phrase = [&phrases](TEEContribMethod aMethod, double aFrom, double aTo, const QString& aPlan, bool aRoth) {
        if (!core::FloatsDiffer(aFrom, aTo))
            return;
        auto text = [aMethod](double v) {
            return aMethod == TEEContribMethod::ecmPercent ? core::TrimmedPercent(v, 4) : core::TrimmedDollar(v);
        };
        phrases << CTWChangePhrase(text(aFrom), text(aTo), aPlan, aRoth);
    };
    auto roth = [](TPaycheck& p, bool a457) {
        return a457 ? ctwRothValue(p.Roth457ContribMethod(), p.Roth457PercentCalc(), p.Roth457DollarCalc())
                    : ctwRothValue(p.RothTSAContribMethod(), p.RothTSAPercentCalc(), p.RothTSADollarCalc());
    };
    phrase(aCurrent.TSAContribMethod(), aCurrent.TSAContribValue(), aSelected.TSAContribValue(), planName(tsa), false);
    if (E && GetHasTSARoth(*E))
        phrase(aCurrent.RothTSAContribMethod(), roth(aCurrent, false), roth(aSelected, false), planName(tsa), true);
    if (E && GetHas457(*E)) {
        phrase(aCurrent.Four57ContribMethod(), aCurrent.Four57ContribValue(), aSelected.Four57ContribValue(), planName(four57), false);
        if (GetHas457Roth(*E))
            phrase(aCurrent.Roth457ContribMethod(), roth(aCurrent, true), roth(aSelected, true), planName(four57), true);
    }
    return CTWDescription(phrases, tsa ? tsa->AccumROR() : 0.0);
}

} // namespace qarn::paycheck::payproj
