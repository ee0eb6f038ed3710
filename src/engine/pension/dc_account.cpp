#include "engine/pension/dc_account.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/contrib_terms_for_date.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::engine {

using namespace plans;
using RDM = TRetireActDepMethod;

Money TDPreTaxCMaxContribMgr::GetContrib(Money aAnnualLimit, double aPercentOfMax) const
{
    return Cents(TMaxContribMgr::GetContrib(aAnnualLimit, aPercentOfMax).toExtended());
}

// The distribution phase of the pre-tax balance: the balance-bearing account's payout rules on
// the balance the accumulation reached. It is no account of the projection on its own.
class TDCAccount::PayoutPart : public TCashValueAccount {
public:
    PayoutPart(TDCAccount* aOwner, TRetireActMgr* aMgr, TRetirePersonBase* aPerson)
        : TCashValueAccount(aMgr, aPerson, 0, TRetirePayoutMethod::rpmAnnuitize, TSavingsDistStartMethods::sdsmAtRetirement, 0),
          owner_(aOwner)
    {
        if (aPerson)
            aPerson->RemoveAccount(this);
        if (aMgr)
            aMgr->UnregisterAct(this);
    }
    QString ClassName() const override { return QStringLiteral("TDCAccount"); }
    QString ActName(int aIndex) const override { return owner_->ActName(aIndex); }
    QString UniqueName() const override { return owner_->UniqueName(); }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratPension; }
    int RMDMethod() const override { return rarmRMD; }
    Money CurrentBalance() override { return owner_->ActBalance(); }
    void Finish(Money aRetireBalance)
    {
        TCashValueAccount::Calculate();
        SetRetireBalanceValue(aRetireBalance);
        EndCalculate();
    }

private:
    TDCAccount* owner_;
};

TDCAccount::TDCAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TPensionAccount(aActMgr, aPerson), contribChanges_(std::make_unique<TCustomContribConfig>(aPerson, [this] { Changed(); })),
      incInfo_(std::make_unique<TCashContribDepositInc>([this] { Changed(); })), driver_(std::make_unique<TCashCalcRetireBalance>(aPerson)),
      maxMgr_(std::make_unique<TDPreTaxCMaxContribMgr>(this))
{
    roth_ = std::make_unique<TDCRothAccount>(this, aPerson);
    accum_ = std::make_unique<TDCPreTaxAccumulator>(this, &roth_->Accumulator(), &ContribInfo());
    payout_ = std::make_unique<PayoutPart>(this, aActMgr, aPerson);
    payout_->SetAnnualFeeSource([this](DateTime) { return dcPlan_ ? dcPlan_->AnnualPercentFee : 0.0; });
}

TDCAccount::~TDCAccount() = default;

void TDCAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan)
{
    dcPlan_ = dynamic_cast<TDCPlan*>(aPlan.get());
    if (dcPlan_) {
        ContribInfo().Assign(dcPlan_->ContribLimits());
        ContribInfo().SetFundClass(dcPlan_->FundClass());
    }
    TPensionAccount::SetPlan(std::move(aPlan));
}

QString TDCAccount::AltActName() const
{
    if (person_ && person_->HasSpouse())
        return QStringLiteral("%1 (%2)").arg(roth_->Name(), person_->ClientSpouse() == TClientSpouse::csSpouse ? QStringLiteral("Spouse")
                                                                                                               : QStringLiteral("Client"));
    return roth_->Name();
}

bool TDCAccount::IndexContribLimits() const
{
    if (dcPlan_ && PlanID() >= 10000000 && dcPlan_->ContribLimits().CustomLimits)
        return dcPlan_->ContribLimits().IndexContribLimits;
    return TPensionAccount::IndexContribLimits();
}

bool TDCAccount::IndexERContribLimits() const
{
    if (dcPlan_ && PlanID() >= 10000000 && dcPlan_->ContribLimits().CustomLimits)
        return dcPlan_->ContribLimits().IndexContribLimits && dcPlan_->ContribLimits().IndexERContribLimits;
    return TPensionAccount::IndexERContribLimits();
}

// --- inputs ---

void TDCAccount::SetAnnualFeeAccumFunc(TRateForAnnualFee aFunc)
{
    annualFeeFunc_ = std::move(aFunc);
    Changed();
}

void TDCAccount::SetActBalance(Money aValue)
{
    if (core::CurrencyDiffers(aValue, actBalance_))
        actBalance_ = aValue, Changed();
}

void TDCAccount::SetAccumROR(double aValue)
{
    if (core::FloatsDiffer(aValue, accumROR_))
        accumROR_ = aValue, Changed();
}

void TDCAccount::SetElectiveDollar(Money aValue)
{
    if (core::CurrencyDiffers(aValue, electiveDollar_))
        electiveDollar_ = aValue, Changed();
}

void TDCAccount::SetContribMethod(RDM aValue)
{
    if (aValue != contribMethod_)
        contribMethod_ = aValue, Changed();
}

double TDCElectiveTerms::Value() const
{
    switch (Method) {
    case RDM::radmPercentOfPay: return Percent;
    case RDM::radmDollar: return Dollar.toDouble();
    default: return 0;
    }
}

QString TDCElectiveTerms::Picture() const
{
    switch (Method) {
    case RDM::radmPercentOfPay: return core::TrimmedPercent(Percent, 4);
    case RDM::radmDollar: return core::TrimmedDollar(Dollar.toDouble());
    case RDM::radmMaximum: return QStringLiteral("Maximum");
    }
    return QStringLiteral("N/A");
}

bool TDCElectiveTerms::HasContrib() const
{
    switch (Method) {
    case RDM::radmPercentOfPay: return Percent > 0;
    case RDM::radmDollar: return Dollar > Money();
    default: return true;
    }
}

Money TDCElectiveTerms::DollarContribCalc(const TRetirePersonBase* aPerson) const
{
    if (Method == RDM::radmDollar)
        return Dollar;
    return aPerson ? Cents(Percent / 100 * aPerson->PayrollIncome().toExtended()) : Money();
}

bool TDCElectiveTerms::HasDepositInc(const TCashContribDepositInc& aIncInfo, const TRetirePersonBase* aPerson,
                                     const TContribChangeEvents& aEvents) const
{
    return aIncInfo.HasDepositIncrease(aPerson ? aPerson->Raises() : 0, Method, Value(), &aEvents);
}

Money TDCAccount::MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA)
{
    const int year = actMgr_ ? actMgr_->CurrentYear() : core::YearOf(core::Clock::today());
    const int birthYear = person_ ? person_->BirthYear() : year;
    ContribInfo().UpdateLimitsForYear(year, birthYear, false, aIncludeCatchup, aIncludeAge60Increase, person_ && year >= person_->RMDYear(),
                                      aCOLA);
    return Money::fromUnits(static_cast<std::int64_t>(std::nearbyint(ContribInfo().EEAnnualLimit.TotalLimit().toExtended())));
}

void TDCAccount::SetAllowRothAct(bool aValue)
{
    if (aValue == allowRothAct_)
        return;
    allowRothAct_ = aValue;
    roth_->Allowed = aValue;
    Changed();
}

void TDCAccount::SetPreTaxPercentOfMax(double aValue)
{
    if (!core::FloatsDiffer(aValue, preTaxPercentOfMax_))
        return;
    preTaxPercentOfMax_ = aValue;
    roth_->Changed();
    Changed();
}

bool TDCAccount::RequiresPreTaxPercentOfMax() const
{
    if (!dcPlan_ || !dcPlan_->HasRothAct())
        return false;
    if (contribMethod_ == RDM::radmMaximum && roth_->ContribMethod() == RDM::radmMaximum)
        return true;
    const TContribChangeEvents& own = contribChanges_->Events();
    const TContribChangeEvents& roth = roth_->CustomContribChanges().Events();
    const bool scheduled = (incInfo_->Method() == TSavingsActDepIncMethod::sadimCustomize && own.Count() > 0) ||
                           (roth_->IncInfo().Method() == TSavingsActDepIncMethod::sadimCustomize && roth.Count() > 0);
    if (!scheduled)
        return false;
    const auto bothMax = [&](DateTime aDate) {
        return ContribMethodForDate(aDate) == RDM::radmMaximum && roth_->ContribMethodForDate(aDate) == RDM::radmMaximum;
    };
    if (bothMax(core::Clock::today()))
        return true;
    for (const TContribChangeEvents* list : {&own, &roth})
        for (int i = 0; i < list->Count(); ++i)
            if (bothMax(list->Items(i).Date()))
                return true;
    return false;
}

TRetireActDepMethod TDCAccount::ContribMethodForDate(DateTime aDate) const
{
    return engine::ContribMethodForDate(aDate, contribMethod_, contribChanges_->Events());
}

bool TDCAccount::UsesMaxContribMethod() const { return engine::UsesMaxContribMethod(contribMethod_, *incInfo_, contribChanges_->Events()); }

void TDCAccount::SetHasLoan(bool aValue)
{
    if (aValue != hasLoan_)
        hasLoan_ = aValue, Changed();
}

void TDCAccount::SetLoanNumPayments(int aValue)
{
    if (aValue != loanNumPayments_)
        loanNumPayments_ = aValue, Changed();
}

void TDCAccount::SetLoanPayment(Money aValue)
{
    if (core::CurrencyDiffers(aValue, loanPayment_))
        loanPayment_ = aValue, Changed();
}

void TDCAccount::SetProfitSharingClass(const QString& aValue)
{
    if (aValue.compare(profitSharingClass_, Qt::CaseInsensitive) != 0)
        profitSharingClass_ = aValue, Changed();
}

TClientSpouse TDCAccount::TxDepositOwner() const { return person_ ? person_->ClientSpouse() : TClientSpouse::csClient; }

int TDCAccount::TxMonthIndexOfDate(DateTime aDate, bool& aFound)
{
    const int i = payout_->MonthlyValues().IndexOfDate(aDate);
    aFound = i >= 0;
    return i;
}

void TDCAccount::TxDepositForDate(DateTime aDate, Money aAmount)
{
    TActRetireMonths& months = payout_->MonthlyValues();
    TActRetireMonth* last = months.Last();
    TActRetireMonth* month = last && last->Date() == aDate ? last : months.ItemByDate(aDate);
    if (!month)
        throw core::EQARNError(QStringLiteral("Month not found to complete transfer deposit for date:") + core::DateToStr(aDate) +
                               QStringLiteral(" [") + QString::number(aDate.dayNumber()) + QStringLiteral("]"));
    month->DepositFunds(0, aAmount);
}

bool TDCAccount::CanHaveEEContrib() const
{
    if (!dcPlan_)
        return false;
    const TEEContrib& ee = dcPlan_->EEContrib();
    return (AllowEEContrib() && ee.AllowElective) || (ee.Mandatory && (ee.PreTaxPercent > 0 || ee.AfterTaxPercent > 0));
}

double TDCAccount::MandatoryContribPercent() const
{
    if (!dcPlan_)
        return 0;
    const TEEContrib& ee = dcPlan_->EEContrib();
    return ee.Mandatory ? ee.PreTaxPercent : 0;
}

Money TDCAccount::RetireActBalance()
{
    if (Dirty() && !Calculating())
        Calculate();
    return retireActBalance_;
}

// --- calculation ---

// The year-end true-up: the plan's match tiers as stored when the match is tiered, and the single
// match rate and cap as fractions.
static void setTrueUp(TDCPreTaxAccumulator& aAccum, const TDCERContrib& aER)
{
    aAccum.FERMatchHasTrueUp = aER.MatchHasTrueUp;
    aAccum.FERMatchTrueUpTiers.Clear();
    if (aER.TierMethod == TEmployerTierMethod::etmPercentMatching)
        for (int i = 0; i < aER.Tiers().Count(); ++i)
            aAccum.FERMatchTrueUpTiers.Add(aER.Tiers().Items(i)->Percent(), aER.Tiers().Items(i)->High());
    aAccum.FERMatchTrueUpMaxPercentOfIncome = aER.MatchMaxPercent * 0.01;
    aAccum.FERMatchTrueUpPercentMatch = aER.MatchPercent * 0.01;
}

bool TDCAccount::SkipsPaycheck(const TAccumDate& aDate) const
{
    return dcPlan_ && dcPlan_->EEContrib().SkipPaycheckDepSchedule().IndexOf(aDate.PaycheckNo) >= 0;
}

void TDCAccount::Calculate()
{
    if (!dcPlan_ || !person_) {
        TPensionAccount::Calculate();
        EndCalculate();
        return;
    }
    TActAccumulators list(actMgr_);
    {
        CalcDepth depth(calcDepth_);
        roth_->CalculatedByOwner = true;
        struct Restore {
            TDCRothAccount& roth;
            ~Restore() { roth.CalculatedByOwner = false; }
        } restore{*roth_};
        TPensionAccount::Calculate();
        const int skipped = dcPlan_->EEContrib().SkipPaycheckDepSchedule().Count();
        contribPerYear_ = std::max(person_->PayPerYear() - skipped, 1);
        maxMgr_->SetContribPerYear(contribPerYear_);
        retireDate_ = person_->RetireDate();
        SetRaiseDayIncDate(person_->RaiseDayOfTheYear(), *incInfo_, *contribChanges_);
        roth_->Allowed = allowRothAct_ && dcPlan_->HasRothAct();
        roth_->Init();
        if (roth_->Active()) {
            list.Add(&roth_->Accumulator());
            roth_->Calculate();
        }
        driver_->FPerson = person_;
        driver_->SetPayPerYear(person_->PayPerYear());
        driver_->SetAnnualPercentFee(dcPlan_->AnnualPercentFee);
        if (annualFeeFunc_)
            accum_->FAnnualFeeAccumFunc = annualFeeFunc_;
        else
            accum_->FAnnualFeeAccumFunc = [this](DateTime) { return dcPlan_ ? dcPlan_->AnnualPercentFee : 0.0; };
        accum_->FContribConfig.RolloverCatchupContrib = roth_->Active();
        accum_->FContribConfig.TargetActUniqueName = roth_->UniqueName();
        ContribInfo().SetFundClass(dcPlan_->FundClass());
        accum_->FHasEEContrib = ContribInfo().AllowEEContrib();
        accum_->FHasERContrib = ContribInfo().AllowERContrib();
        accum_->FOnGetEEDesiredContrib = nullptr;
        accum_->FOnGetERContrib = nullptr;
        if (accum_->FHasEEContrib)
            accum_->FOnGetEEDesiredContrib = [this](TBaseActAccumulator&, TDCContribConfig&, const TAccumDate& aDate, Money, Money aOther) {
                return EEDesiredContrib(aDate, aOther);
            };
        if (accum_->FHasERContrib)
            accum_->FOnGetERContrib = [this](TBaseActAccumulator&, const TAccumDate& aDate, Money aEE, Money aOutside, Money aLimit,
                                             Money aBalance) { return ERContrib(aDate, aEE, aOutside, aLimit, aBalance); };
        setTrueUp(*accum_, dcPlan_->ERContrib());
        accum_->FSSWBRequired = dcPlan_->ERContrib().SSWB.Active;
        list.Add(accum_.get());
        RunHook(TCustomPensionCalcTypes::cpcBeforeCalculateValue);
        driver_->Calculate(list);
        if (roth_->Active()) {
            roth_->SetRetireBalanceFromAccumulation(Cents(roth_->Accumulator().TotalAccumBalance().toExtended()));
            roth_->EndCalculate();
        }
        retireActBalance_ = accum_->TotalAccumBalance();
        RunHook(TCustomPensionCalcTypes::cpcAfterCalculateValue);
    }
    static_cast<PayoutPart&>(*payout_).Finish(retireActBalance_);
    distStartDate_ = payout_->DistStartDate();
    EndCalculate();
}

Money TDCAccount::EEDesiredContrib(const TAccumDate& aDate, Money aOtherDeposits)
{
    if (SkipsPaycheck(aDate))
        return Money();
    Money total;
    const TEEContrib& ee = dcPlan_->EEContrib();
    if (ee.AllowElective) {
        const TContribTerms t = ContribTermsForDate(aDate.Date, {contribMethod_, ElectivePercent(), electiveDollar_, incInfo_.get(), {}},
                                                    contribChanges_->Events());
        const double share = t.Method == RDM::radmMaximum && roth_->Active() && roth_->ContribMethodForDate(aDate.Date) == RDM::radmMaximum
                                 ? preTaxPercentOfMax_
                                 : 100;
        total = TCalcContributionValue::CalcElectiveContribValue(aDate.Date, t.BaseIncDate, ContribInfo().EEAnnualLimit.TotalLimit(),
                                                                 aDate.Salary, aOtherDeposits, t.Method, t.Percent, t.Dollar, t.IncInfo,
                                                                 share, *maxMgr_);
    }
    if (ee.Mandatory && person_->DOE().serial() > 0)
        total = total + ee.TotalContribution(aDate.YTDSalary, aDate.Salary, person_->DOE().serial(), person_->EmploymentAge(),
                                             aDate.Date.serial(), aDate.Age, aDate.YOS);
    return Cents(total.toExtended());
}

Money TDCAccount::ERContrib(const TAccumDate& aDate, Money aEEContrib, Money aOutsideER, Money aAnnualSalaryLimit, Money aActBalance)
{
    if (!ContribInfo().AllowERContrib())
        return Money();
    Money amount;
    if (HookActive(TCustomPensionCalcTypes::cpcDCOverrideERContrib)) {
        scripting::TScriptedVariables vars{{QStringLiteral("aDate"), core::Variant(aDate.Date.serial()), false, false},
                                           {QStringLiteral("aYOS"), core::Variant(aDate.YOS), false, false},
                                           {QStringLiteral("aAge"), core::Variant(aDate.Age), false, false},
                                           {QStringLiteral("aEEContrib"), core::Variant(aEEContrib.toDouble()), false, false},
                                           {QStringLiteral("aEROutsideContrib"), core::Variant(aOutsideER.toDouble()), false, false},
                                           {QStringLiteral("aPaycheckSalary"), core::Variant(aDate.Salary.toDouble()), false, false},
                                           {QStringLiteral("aYTDSalary"), core::Variant(aDate.YTDSalary.toDouble()), false, false},
                                           {QStringLiteral("aERDeposit"), core::Variant(0.0), true, false}};
        RunHook(TCustomPensionCalcTypes::cpcDCOverrideERContrib, vars);
        amount = Money::fromDouble(vars.back().Value.toDouble());
    } else {
        amount = dcPlan_->ERContrib().PaycheckContribution(aDate, aEEContrib, aOutsideER, aAnnualSalaryLimit);
    }
    return ContribInfo().GetERActualContrib(Cents(amount.toExtended()), aDate.YTDSalary, aActBalance);
}

// --- distribution ---

bool TDCAccount::HasBalance()
{
    TActRetireMonths& m = payout_->MonthlyValues();
    return m.Count() == 0 ? RetireActBalance() > Money() : m.Last()->Balance() > Money();
}

bool TDCAccount::HasRetireBalance() { return RetireActBalance() > Money() || payout_->MonthlyValues().HasBalance(); }

bool TDCAccount::HasRMDMoney() const { return payout_->HasRMDMoney(); }

TActRetireMonths& TDCAccount::MonthlyValues() { return payout_->MonthlyValues(); }

Money TDCAccount::GetEOYRMDDist(DateTime aDate)
{
    if (Dirty() && !Calculating())
        Calculate();
    return payout_->GetEOYRMDDist(aDate);
}

void TDCAccount::BeginMonth(TRetireMonthContext& aContext)
{
    if (Dirty() && !Calculating())
        Calculate();
    payout_->BeginMonth(aContext);
}

Money TDCAccount::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    Money granted = payout_->RequestFunds(aContext, aPercentTaxable);
    TActRetireMonth* month = payout_->MonthlyValues().Last();
    if (!month || !HookActive(TCustomPensionCalcTypes::cpcAfterRequestFunds))
        return granted;
    scripting::TScriptedVariables vars{{QStringLiteral("Date"), core::Variant(aContext.Date.serial()), false, false},
                                       {QStringLiteral("Requested"), core::Variant(0.0), false, false},
                                       {QStringLiteral("Granted"), core::Variant(granted.toDouble()), true, false},
                                       {QStringLiteral("Balance"), core::Variant(month->Balance().toDouble()), true, false},
                                       {QStringLiteral("Status"), core::Variant(static_cast<int>(aContext.LivingStatus)), false, false},
                                       {QStringLiteral("YearsRetired"), core::Variant(aContext.YearsRetired), false, false},
                                       {QStringLiteral("aCurrAge"), core::Variant(aContext.Age), false, true}};
    RunHook(TCustomPensionCalcTypes::cpcAfterRequestFunds, vars);
    granted = Cents(vars[2].Value.toDouble());
    month->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, granted);
    month->SetBalance(Cents(vars[3].Value.toDouble()));
    return granted;
}

Money TDCAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable,
                                 Money& aBalance, TRetireUpdatedBalances* aUpdatedBalances)
{
    return payout_->ReRequestFunds(aRequestType, aDate, aRequested, aPercentTaxable, aBalance, aUpdatedBalances);
}

bool TDCAccount::AllowReRequest() const { return payout_->PayoutMethod() != TRetirePayoutMethod::rpmAnnuitize; }

// The months of the distribution live in the payout part: a new run starts them afresh, or
// every run would append its months to the last run's.
void TDCAccount::ResetRequests()
{
    TPensionAccount::ResetRequests();
    payout_->MonthlyValues().Clear();
}

void TDCAccount::Invalidate()
{
    TPensionAccount::Invalidate();
    payout_->MonthlyValues().Clear();
    roth_->Invalidate();
}

void TDCAccount::AssignTo(TRetireAccount& aDest) const
{
    TPensionAccount::AssignTo(aDest);
    auto* d = dynamic_cast<TDCAccount*>(&aDest);
    if (!d || d == this)
        return;
    d->actBalance_ = actBalance_, d->accumROR_ = accumROR_, d->electiveDollar_ = electiveDollar_;
    d->contribMethod_ = contribMethod_, d->allowRothAct_ = allowRothAct_, d->preTaxPercentOfMax_ = preTaxPercentOfMax_;
    d->retireActBalance_ = retireActBalance_;
    d->hasLoan_ = hasLoan_, d->loanNumPayments_ = loanNumPayments_, d->loanPayment_ = loanPayment_;
    d->profitSharingClass_ = profitSharingClass_;
    d->contribChanges_->Assign(*contribChanges_);
    d->incInfo_->Assign(*incInfo_);
    d->roth_->Assign(*roth_);
    d->payout_->Assign(*payout_);
    d->driver_->Assign(*driver_);
    d->maxMgr_->Assign(*maxMgr_);
}

} // namespace qarn::engine
