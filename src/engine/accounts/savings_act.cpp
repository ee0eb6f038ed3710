#include "engine/accounts/savings_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

namespace qarn::engine {

TSavingsAct::TSavingsAct(TRetireActMgr* aActMgr, TRetirePersonBase* aOwner, int aActID, const QString& aName, TSavingsActKind aKind)
    : TCashValueAccount(aActMgr, aOwner, 0, TRetirePayoutMethod::rpmAsNeeded, TSavingsDistStartMethods::sdsmAtRetirement, 0), kind_(aKind)
{
    SetActID(aActID);
    SetName(aName);
    // The projection lists other accounts itself; the owner's list holds its plan accounts.
    if (aOwner)
        aOwner->RemoveAccount(this);
}

void TSavingsAct::Calculate()
{
    TCashValueAccount::Calculate();
    // Month-end deposits from this month to the owner's retirement, growing monthly.
    Money b = balance_;
    if (person_) {
        const double r = core::DeAnnualizeReturn(accumROR_, 12);
        const DateTime retire = person_->RetireDate();
        for (DateTime d = core::LastDayOfMonth(core::Clock::today()); d <= retire; d = core::NextMonthLastDay(d, 1))
            b = Cents(b.toExtended() * (1.0L + r)) + monthlyDeposit_;
    }
    SetRetireBalanceValue(b);
    EndCalculate();
}

void TSavingsAct::SetBalance(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, balance_))
        return;
    balance_ = aValue;
    Changed();
}

void TSavingsAct::SetMonthlyDeposit(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, monthlyDeposit_))
        return;
    monthlyDeposit_ = aValue;
    Changed();
}

void TSavingsAct::SetAccumROR(double aValue)
{
    if (!core::FloatsDiffer(aValue, accumROR_))
        return;
    accumROR_ = aValue;
    Changed();
}

void TSavingsAct::SetOwner(TRetirePersonBase* aOwner)
{
    if (aOwner == person_)
        return;
    person_ = aOwner;
    Changed();
}

TSavingsAct& TSavingsActs::AddAccount(TRetirePersonBase* aOwner, TSavingsActKind aKind, const QString& aName)
{
    int id = 0;
    for (TSavingsAct* a : items_)
        id = std::max(id, a->ActID() + 1);
    auto* act = new TSavingsAct(ActMgr(), aOwner, id, aName.isEmpty() ? NewAccountName() : aName, aKind);
    items_.push_back(act);
    return *act;
}

void TSavingsActs::MoveSpouseActsToClient()
{
    TRetireActMgr* mgr = ActMgr();
    if (!mgr)
        return;
    for (TSavingsAct* a : items_)
        if (a->Person() && a->Person()->ClientSpouse() == TClientSpouse::csSpouse)
            a->SetOwner(mgr->ClientPerson());
}

} // namespace qarn::engine
