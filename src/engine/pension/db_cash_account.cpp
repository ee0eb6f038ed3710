#include "engine/pension/db_cash_account.h"

#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using namespace plans;
using F = TCashActScriptFreq;

// --- hook events ---

bool TCashActScriptEvent::Matches(F aFreq, double aValue, const TAccumDate& aDate)
{
    switch (aFreq) {
    case F::casfEveryTime: return true;
    case F::casfPaymentInYear: return static_cast<int>(aValue) == aDate.PaycheckNo;
    case F::casfEveryN: {
        // A value below 1 names no pay date (the running number is divided by its whole part).
        const int n = static_cast<int>(std::trunc(aValue));
        return n >= 1 && aDate.Number % n == 0;
    }
    case F::casfOnce: return static_cast<int>(aValue) == aDate.Number;
    case F::casfOnAge: return aValue > aDate.PrevAge && aValue <= aDate.Age;
    case F::casfOnDate: return aValue > aDate.PrevDate.serial() && aValue <= aDate.Date.serial();
    default: return false;
    }
}

TCashActScriptEvent& TCashActScriptevents::Add(F aFreq, double aValue)
{
    for (auto& e : items_)
        if (e->Freq == aFreq && !core::FloatsDiffer(e->Value, aValue))
            return *e;
    items_.push_back(script::MakeHostOwned<TCashActScriptEvent>(aFreq, aValue));
    return *items_.back();
}

void TCashActScriptevents::Assign(const TCashActScriptevents& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& e : o.items_)
        Add(e->Freq, e->Value);
}

bool TCashActScriptevents::HasEventType(F aFreq) const
{
    return std::any_of(items_.begin(), items_.end(), [aFreq](const auto& e) { return e->Freq == aFreq; });
}

// --- fixed income ---

TDBCashActFixedIncomeChange& TDBCashActFixedIncomeChanges::add(TDBCashActFixedIncomeChangeType aType, double aValue, Money aIncome)
{
    items_.push_back(script::MakeHostOwned<TDBCashActFixedIncomeChange>(aType, aValue, aIncome));
    TDBCashActFixedIncomeChange& added = *items_.back();
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->ChangeValue < b->ChangeValue; });
    return added;
}

void TDBCashActFixedIncomeChanges::Assign(const TDBCashActFixedIncomeChanges& o)
{
    if (&o == this)
        return;
    items_.clear();
    for (const auto& c : o.items_)
        items_.push_back(script::MakeHostOwned<TDBCashActFixedIncomeChange>(c->ChangeType, c->ChangeValue, c->Income));
}

Money TDBCashActFixedIncome::IncomeFor(DateTime aDate, double aAge, double aYearsRetired) const
{
    for (int i = Changes.Count() - 1; i >= 0; --i) {
        const auto& c = Changes.Items(i);
        double reached = 0;
        switch (c.ChangeType) {
        case TDBCashActFixedIncomeChangeType::fictDate: reached = aDate.serial(); break;
        case TDBCashActFixedIncomeChangeType::fictAge: reached = aAge; break;
        case TDBCashActFixedIncomeChangeType::fictYearInRetire: reached = aYearsRetired; break;
        }
        if (reached >= c.ChangeValue)
            return c.Income;
    }
    return Income;
}

// --- base cash account ---

TDBBaseCashAccount::TDBBaseCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aDBAct)
    : TCashValueAccount(aActMgr, aPerson, 0, TRetirePayoutMethod::rpmAsNeeded, TSavingsDistStartMethods::sdsmAtRetirement, 0),
      dbAct_(aDBAct)
{}

void TDBBaseCashAccount::Assign(const TRetireAccount& aSource)
{
    TCashValueAccount::Assign(aSource);
    if (auto* s = dynamic_cast<const TDBBaseCashAccount*>(&aSource))
        useForRetireIncome_ = s->useForRetireIncome_;
}

QString TDBBaseCashAccount::UniqueName() const
{
    const int cs = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? 1 : 0;
    QString s = ClassName() + QLatin1Char('_') + QString::number(cs);
    if (ActID() > 0)
        s += QLatin1Char('_') + QString::number(ActID());
    return s;
}

void TDBBaseCashAccount::SetUseForRetireIncome(bool aValue)
{
    if (aValue != useForRetireIncome_)
        useForRetireIncome_ = aValue, Changed();
}

void TDBBaseCashAccount::SetRetireBalance(Money aAmount)
{
    SetRetireBalanceValue(Cents(aAmount.toExtended()));
    EndCalculate();
    CalcPayout(RetireBalance());
}

// --- cash account ---

TDBCashAccount::TDBCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aDBAct)
    : TDBBaseCashAccount(aActMgr, aPerson, aDBAct), driver_(std::make_unique<TCashCalcRetireBalance>(aPerson))
{
    SetActID(aPerson && aPerson->ClientSpouse() == TClientSpouse::csSpouse ? 1 : 0);
    accum_ = std::make_unique<TDBCashActAccumulator>(this, &ContribInfo());
}

TDBCashAccount::~TDBCashAccount() = default;

void TDBCashAccount::Assign(const TRetireAccount& aSource)
{
    TDBBaseCashAccount::Assign(aSource);
    auto* s = dynamic_cast<const TDBCashAccount*>(&aSource);
    if (!s || s == this)
        return;
    accum_->Assign(*s->accum_);
    UseDBPlanDef = s->UseDBPlanDef, ActActive = s->ActActive, ActHasAccum = s->ActHasAccum, AllowDist = s->AllowDist;
    InterestCredit = s->InterestCredit, OwnName = s->OwnName, ScriptFreq = s->ScriptFreq, ScriptFreqValue = s->ScriptFreqValue;
    fixedIncome_.Assign(s->fixedIncome_);
    scriptEvents_.Assign(s->scriptEvents_);
    customPayoutROR_ = s->customPayoutROR_, customGrowthFactor_ = s->customGrowthFactor_;
    ReduceBalanceWithDist = s->ReduceBalanceWithDist, NormalPayoutStartDate = s->NormalPayoutStartDate;
    AllowPreRetireWithdrawal = s->AllowPreRetireWithdrawal, AllowRetireWithdrawal = s->AllowRetireWithdrawal;
    OwnFootnote = s->OwnFootnote, ActBalance = s->ActBalance;
    RequiresAge = s->RequiresAge, RequiresYOS = s->RequiresYOS;
}

static const TDBPlan* planOf(const TDBAccount* aDBAct) { return aDBAct ? aDBAct->DBPlan() : nullptr; }

bool TDBCashAccount::Active() const
{
    if (!UseDBPlanDef)
        return ActActive;
    const TDBPlan* plan = planOf(dbAct_);
    return ActActive && plan && plan->HasRetireActBalance;
}

bool TDBCashAccount::ActHasAccumu() const
{
    const TDBPlan* plan = planOf(dbAct_);
    return Active() && (UseDBPlanDef ? plan && plan->CashAct.HasAccum : ActHasAccum);
}

bool TDBCashAccount::ActHasDist() const
{
    const bool fixed = fixedIncome_.IsFixedIncome;
    bool has = Active() && (AllowDist || fixed) && (UseForRetireIncome() || fixed) && TDBBaseCashAccount::ActHasDist();
    if (UseDBPlanDef) {
        const TDBPlan* plan = planOf(dbAct_);
        has = has && plan && plan->CashAct.ShowLumpSumPayoutOptions;
    }
    return has;
}

bool TDBCashAccount::Visible() const
{
    const TDBPlan* plan = planOf(dbAct_);
    return plan && plan->HasRetireActBalance;
}

QString TDBCashAccount::ActName(int aWithOwner) const
{
    QString prefix;
    if (aWithOwner)
        prefix = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? QStringLiteral("Spouse ") : QStringLiteral("Client ");
    const TDBPlan* plan = planOf(dbAct_);
    return prefix + (OwnName.isEmpty() && plan ? plan->CashAct.Name : OwnName);
}

QString TDBCashAccount::Name() const
{
    const TDBPlan* plan = planOf(dbAct_);
    return (UseDBPlanDef && plan ? plan->CashAct.Name : OwnName) + GetOwnerSuffix();
}

bool TDBCashAccount::HasRetireBalance()
{
    if (Dirty() && dbAct_ && !dbAct_->IsCalculating())
        dbAct_->ensure();
    return TDBBaseCashAccount::HasRetireBalance();
}

DateTime TDBCashAccount::DistRequestEndDate() const
{
    return fixedIncome_.IsFixedIncome ? fixedIncome_.EndDate : TDBBaseCashAccount::DistRequestEndDate();
}

TRetireAccount* TDBCashAccount::ParentAccount() const { return dbAct_; }

int TDBCashAccount::IncludeCashActBalanceInFootnote() const
{
    const TDBPlan* plan = planOf(dbAct_);
    return UseDBPlanDef && plan ? plan->CashAct.IncludeCashActBalanceInFootnote : OwnFootnote;
}

void TDBCashAccount::SetCustomPayoutROR(double aValue)
{
    if (!core::FloatsDiffer(aValue, customPayoutROR_))
        return;
    customPayoutROR_ = aValue;
    customGrowthFactor_ = std::pow(1 + aValue / 100, 1.0 / 12);
}

bool TDBCashAccount::GetRequiresAge() const
{
    if (RequiresAge || CashActContribMethodUsesAge(accum_->EEContrib().ContribMethod()) ||
        CashActContribMethodUsesAge(accum_->ERContrib().ContribMethod()) || ScriptFreq == TCashActScriptFreq::casfOnAge)
        return true;
    return scriptEvents_.HasEventType(TCashActScriptFreq::casfOnAge);
}

bool TDBCashAccount::GetRequiresYOS() const
{
    return RequiresYOS || CashActContribMethodUsesYOS(accum_->EEContrib().ContribMethod()) ||
           CashActContribMethodUsesYOS(accum_->ERContrib().ContribMethod());
}

bool TDBCashAccount::HookRunsOn(const TAccumDate& aDate) const
{
    if (TCashActScriptEvent::Matches(ScriptFreq, static_cast<double>(ScriptFreqValue), aDate))
        return true;
    for (int i = 0; i < scriptEvents_.Count(); ++i)
        if (scriptEvents_.Items(i).Matches(aDate))
            return true;
    return false;
}

void TDBCashAccount::Calculate()
{
    if (!dbAct_ || !dbAct_->IsCalculating()) {
        if (dbAct_)
            dbAct_->Calculate();
        return;
    }
    if (!Active()) {
        EndCalculate();
        return;
    }
    TDBBaseCashAccount::Calculate();
    {
        CalcDepth depth(calcDepth_);
        if (fixedIncome_.IsFixedIncome)
            distStartDate_ = retireDate_ = fixedIncome_.StartDate;
        if (ActHasAccumu()) {
            driver_->FPerson = person_;
            driver_->SetPayPerYear(accum_->PayPerYearSet() ? accum_->PayPerYear() : (person_ ? person_->PayPerYear() : 26));
            accum_->FBalance = ActBalance;
            TActAccumulators list(actMgr_);
            list.Add(accum_.get());
            // The plan's contribution-adjustment script runs before the pay dates it is set for.
            const bool hooked = dbAct_->PlanHookActive(TCustomPensionCalcTypes::cpcDBCashActAdjContrib) &&
                                (ScriptFreq != TCashActScriptFreq::casfNever || scriptEvents_.Count() > 0);
            if (hooked)
                accum_->SetOnBeforeDate([this](TBaseActAccumulator&, const TAccumDate& aDate) {
                    if (HookRunsOn(aDate))
                        dbAct_->RunCashActHook(*accum_, aDate);
                });
            else
                accum_->SetOnBeforeDate({});
            driver_->Calculate(list);
            RetireEEBalance = accum_->FAccumEEBalance;
            RetireERBalance = accum_->FAccumERBalance;
            SetRetireBalanceValue(Cents(accum_->TotalAccumBalance().toExtended()));
        }
    }
    EndCalculate();
}

void TDBCashAccount::BeginMonth(TRetireMonthContext& aContext)
{
    const TDBPlan* plan = planOf(dbAct_);
    if ((UseDBPlanDef && plan && plan->CashAct.AllowRetireTx) || (!UseDBPlanDef && AllowDist)) {
        TDBBaseCashAccount::BeginMonth(aContext);
        return;
    }
    MonthlyValues().AddMonth(1, 0, Money(), aContext.Age, aContext.Date);
}

Money TDBCashAccount::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    if (!fixedIncome_.IsFixedIncome)
        return TDBBaseCashAccount::RequestFunds(aContext, aPercentTaxable);
    aPercentTaxable = 100;
    const DateTime d = aContext.Date;
    Money amount;
    if ((fixedIncome_.StartDate.serial() <= 0 || d >= fixedIncome_.StartDate) &&
        (fixedIncome_.EndDate.serial() <= 0 || d <= fixedIncome_.EndDate))
        amount = fixedIncome_.IncomeFor(d, aContext.Age, aContext.YearsRetired);
    if (TActRetireMonth* last = MonthlyValues().Last())
        last->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, amount);
    return amount;
}

Money TDBCashAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable,
                                     Money& aBalance, TRetireUpdatedBalances* aUpdatedBalances)
{
    if (aDate < NormalPayoutStartDate) {
        const TActRetireMonth* m = MonthlyValues().ItemByDate(aDate);
        aBalance = m ? m->Balance() : Money();
        return Money();
    }
    return TDBBaseCashAccount::ReRequestFunds(aRequestType, aDate, aRequested, aPercentTaxable, aBalance, aUpdatedBalances);
}

bool TDBCashAccount::AllowReRequest() const { return TDBBaseCashAccount::AllowReRequest() && ActHasDist(); }

void TDBCashAccount::Invalidate()
{
    TDBBaseCashAccount::Invalidate();
    NormalPayoutStartDate = DateTime();
    customPayoutROR_ = 0;
    customGrowthFactor_ = 1;
}

Money TDBCashAccount::RetireBalance() { return Cents(TDBBaseCashAccount::RetireBalance().toExtended()); }

bool TDBCashAccount::MonthGrowth(TRetireMonthContext& aContext, double& aFactor)
{
    if (aContext.Date >= NormalPayoutStartDate) {
        aFactor = 1;
        return true;
    }
    aFactor = customGrowthFactor_;
    return false;
}

void TDBCashAccount::SetRetireBalance(Money aAmount)
{
    const TActRetireMonth* last = MonthlyValues().Last();
    TDBBaseCashAccount::SetRetireBalance(last ? last->Balance() : aAmount);
}

void TDBCashAccount::GuaranteedAdj(Money aAmount)
{
    if (TActRetireMonth* last = MonthlyValues().Last())
        last->IncDist(TRetireAccountRequestType::rartGuaranteedAdj, aAmount, true, false);
}

// --- list ---

TDBCashAccount& TDBCashAccounts::Add(int aID, const QString& aName)
{
    if (TDBCashAccount* a = ByID(aID))
        return *a;
    auto a = std::make_unique<TDBCashAccount>(actMgr_, dbAct_ ? dbAct_->Person() : nullptr, dbAct_);
    a->SetActID(aID);
    a->OwnName = aName;
    a->UseDBPlanDef = false;
    items_.push_back(std::move(a));
    return *items_.back();
}

TDBCashAccount* TDBCashAccounts::ByID(int aID) const
{
    for (const auto& a : items_)
        if (a->ActID() == aID)
            return a.get();
    return nullptr;
}

TDBCashAccount* TDBCashAccounts::ByName(const QString& aName) const
{
    for (const auto& a : items_)
        if (a->OwnName.compare(aName, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

void TDBCashAccounts::Assign(const TDBCashAccounts& o)
{
    for (const auto& s : o.items_)
        if (TDBCashAccount* d = ByID(s->ActID()))
            d->Assign(*s);
}

} // namespace qarn::engine
