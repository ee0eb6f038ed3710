// The Roth side account of a defined-contribution account.
#include "core/clock.h"
#include "core/numbers.h"
#include "engine/contrib_terms_for_date.h"
#include "engine/pension/dc_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

namespace qarn::engine {

using namespace plans;
using RDM = TRetireActDepMethod;

TDCRothAccount::TDCRothAccount(TDCAccount* aOwner, TRetirePersonBase* aPerson)
    : TCashValueAccount(aOwner->ActMgr(), aPerson, 0, TRetirePayoutMethod::rpmInterest, TSavingsDistStartMethods::sdsmAtRetirement, 0),
      owner_(aOwner), incInfo_(std::make_unique<TCashContribDepositInc>([this] { Changed(); })), maxMgr_(aOwner)
{
    accum_ = std::make_unique<TDCRothAccumulator>(this, &aOwner->ContribInfo());
    accum_->FHasEEContrib = true;
    accum_->FOnGetEEDesiredContrib = [this](TBaseActAccumulator&, TDCContribConfig&, const TAccumDate& aDate, Money, Money aOther) {
        return eeContrib(aDate, aOther);
    };
}

TDCRothAccount::~TDCRothAccount() = default;

bool TDCRothAccount::Active() const
{
    return TCashValueAccount::Active() && owner_ && owner_->DCPlan() && Allowed && owner_->DCPlan()->HasRothAct();
}

static QString ownerPlanName(const TDCAccount* aOwner) { return aOwner->PlanDisplayName(false); }

QString TDCRothAccount::ActName(int aWithOwner) const
{
    const QString prefix = aWithOwner ? (person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? QStringLiteral("Spouse: ")
                                                                                                       : QStringLiteral("Client: "))
                                      : QString();
    return prefix + ownerPlanName(owner_) + QStringLiteral(", Roth");
}

QString TDCRothAccount::Name() const { return ownerPlanName(owner_) + QStringLiteral(" Roth") + GetOwnerSuffix(); }

QString TDCRothAccount::UniqueName() const
{
    const int cs = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? 1 : 0;
    return ClassName() + QLatin1Char('_') + QString::number(cs);
}

TRetireAccount* TDCRothAccount::ParentAccount() const { return owner_; }

bool TDCRothAccount::IndexContribLimits() const { return owner_->IndexContribLimits(); }

bool TDCRothAccount::IndexERContribLimits() const { return owner_->IndexERContribLimits(); }

int TDCRothAccount::RMDMethod() const { return actMgr_ && actMgr_->Settings().RMDsFrom401kRoth() ? rarmRMD : rarmNone; }

bool TDCRothAccount::ContribFlag() const { return owner_->DCPlan() && owner_->DCPlan()->AllowsPreRetireTx; }

void TDCRothAccount::Changed()
{
    TCashValueAccount::Changed();
    if (owner_ && !CalculatedByOwner)
        owner_->Changed();
}

void TDCRothAccount::SetActBalance(Money aValue)
{
    if (core::CurrencyDiffers(aValue, actBalance_))
        actBalance_ = aValue, Changed();
}

void TDCRothAccount::SetAccumROR(double aValue)
{
    if (core::FloatsDiffer(aValue, accumROR_))
        accumROR_ = aValue, Changed();
}

void TDCRothAccount::SetElectivePercent(double aValue)
{
    if (core::FloatsDiffer(aValue, electivePercent_))
        electivePercent_ = aValue, Changed();
}

void TDCRothAccount::SetElectiveDollar(Money aValue)
{
    if (core::CurrencyDiffers(aValue, electiveDollar_))
        electiveDollar_ = aValue, Changed();
}

void TDCRothAccount::SetContribMethod(RDM aValue)
{
    if (aValue != contribMethod_)
        contribMethod_ = aValue, Changed();
}

Money TDCRothAccount::MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA)
{
    return owner_->MaxEEAnnualContrib(aIncludeCatchup, aIncludeAge60Increase, aCOLA);
}

void TDCRothAccount::SetHasLoan(bool aValue)
{
    if (aValue != hasLoan_)
        hasLoan_ = aValue, Changed();
}

void TDCRothAccount::SetLoanNumPayments(int aValue)
{
    if (aValue != loanNumPayments_)
        loanNumPayments_ = aValue, Changed();
}

void TDCRothAccount::SetLoanPayment(Money aValue)
{
    if (core::CurrencyDiffers(aValue, loanPayment_))
        loanPayment_ = aValue, Changed();
}

// The Roth inputs travel with a copy of the account, as the owner's do.
void TDCRothAccount::AssignTo(TRetireAccount& aDest) const
{
    TCashValueAccount::AssignTo(aDest);
    auto* d = dynamic_cast<TDCRothAccount*>(&aDest);
    if (!d || d == this)
        return;
    d->Allowed = Allowed;
    d->actBalance_ = actBalance_, d->accumROR_ = accumROR_;
    d->electivePercent_ = electivePercent_, d->electiveDollar_ = electiveDollar_, d->contribMethod_ = contribMethod_;
    d->maxMgr_.Assign(maxMgr_);
    d->incInfo_->Assign(*incInfo_);
    d->hasLoan_ = hasLoan_, d->loanNumPayments_ = loanNumPayments_, d->loanPayment_ = loanPayment_;
}

double TDCRothAccount::RothPercentOfMax() const
{
    return owner_->ContribMethod() == RDM::radmMaximum ? 100 - owner_->PreTaxPercentOfMax() : 100;
}

TRetireActDepMethod TDCRothAccount::ContribMethodForDate(DateTime aDate) const
{
    return engine::ContribMethodForDate(aDate, contribMethod_, CustomContribChanges().Events());
}

bool TDCRothAccount::ContribHasRoth() const { return owner_ && owner_->ContribHasRoth(); }

double TDCRothAccount::ContribPreTaxShareOfMax() const { return owner_ ? owner_->PreTaxPercentOfMax() : 0; }

bool TDCRothAccount::UsesMaxContribMethod() const
{
    return engine::UsesMaxContribMethod(contribMethod_, *incInfo_, CustomContribChanges().Events());
}

void TDCRothAccount::Init()
{
    if (Active()) {
        accum_->SetROR(accumROR_);
        accum_->FBalance = actBalance_;
    }
}

void TDCRothAccount::Calculate()
{
    if (!CalculatedByOwner) {
        owner_->Calculate();
        return;
    }
    CalcDepth depth(calcDepth_);
    TCashValueAccount::Calculate();
    if (person_)
        SetRaiseDayIncDate(person_->RaiseDayOfTheYear(), *incInfo_, CustomContribChanges());
    const TDCPlan* plan = owner_->DCPlan();
    accum_->FOnGetERContrib = nullptr;
    accum_->FHasERContrib = false;
    // With Roth deferrals matched together with the pre-tax ones the Roth side still runs its
    // employer step: it hands its deferral to the pre-tax side's match.
    if (plan && owner_->ContribInfo().AllowERContrib() &&
        (plan->ERRothContrib().HasERContrib() || (plan->HasRothAct() && plan->ERRothContrib().ERMatchesWithPreTaxContrib))) {
        accum_->FHasERContrib = true;
        accum_->FOnGetERContrib = [this](TBaseActAccumulator&, const TAccumDate& aDate, Money aEE, Money, Money aLimit, Money) {
            return erContrib(aDate, aEE, aLimit);
        };
    }
}

Money TDCRothAccount::eeContrib(const TAccumDate& aDate, Money aOtherDeposits)
{
    if (owner_->SkipsPaycheck(aDate))
        return Money();
    const TContribTerms t = ContribTermsForDate(aDate.Date, {contribMethod_, electivePercent_, electiveDollar_, incInfo_.get(), {}},
                                                CustomContribChanges().Events());
    const double share = t.Method == RDM::radmMaximum && owner_->ContribMethodForDate(aDate.Date) == RDM::radmMaximum
                             ? 100 - owner_->PreTaxPercentOfMax()
                             : 100;
    maxMgr_.SetContribPerYear(owner_->ContributingPaychecksPerYear());
    return Cents(TCalcContributionValue::CalcElectiveContribValue(aDate.Date, t.BaseIncDate,
                                                                  owner_->ContribInfo().EEAnnualLimit.TotalLimit(), aDate.Salary,
                                                                  aOtherDeposits, t.Method, t.Percent, t.Dollar, t.IncInfo, share, maxMgr_)
                     .toExtended());
}

Money TDCRothAccount::erContrib(const TAccumDate& aDate, Money aEEContrib, Money aAnnualSalaryLimit)
{
    const TDCERRothMatchingContrib& roth = owner_->DCPlan()->ERRothContrib();
    if (roth.ERMatchesWithPreTaxContrib)
        return Money();
    return Cents(roth.Contribution(aDate.YOS, aDate.Salary, aDate.YTDSalary, aEEContrib, aAnnualSalaryLimit).toExtended());
}

} // namespace qarn::engine
