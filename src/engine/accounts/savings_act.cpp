#include "engine/accounts/savings_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/accounts/inherited_ira_dist.h"
#include "engine/contrib_terms_for_date.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using RDM = TRetireActDepMethod;
using SSM = TRetireActRMDSecureActDistStartMethod;
using SDM = TRetireActRMDSecureActDistMethod;

namespace {

TRetirePersonBase* ownerFor(TRetireActMgr* aMgr, int aClientSpouse)
{
    if (!aMgr)
        return nullptr;
    return aMgr->HasSpouse() && aClientSpouse == 1 ? aMgr->SpousePerson() : aMgr->ClientPerson();
}

// Counts a calculation in progress for the pairing rules.
struct InProgress {
    int& n;
    explicit InProgress(int& c) : n(c) { ++n; }
    ~InProgress() { --n; }
};

} // namespace

TSavingsAct::TSavingsAct(TRetireActMgr* aActMgr, TSavingsDistStartMethods aDistStartMethod, double aDistStartValue,
                         TRetirePayoutMethod aPayoutMethod, double aPayoutROR, double aPreRetireROR, double aDepValue, Money aBalance,
                         int aDepPerYear, TRetireActDepMethod aDepType, int aRMDMethod, const QString& aName, int aClientSpouse, int aActID)
    : TCashValueAccount(aActMgr, ownerFor(aActMgr, aClientSpouse), aPayoutROR, aPayoutMethod, aDistStartMethod, aDistStartValue),
      depositInc_(std::make_unique<TCashContribDepositInc>([this] { Changed(); })), maxContribMgr_(std::make_unique<TMaxContribMgr>()),
      calculator_(std::make_unique<TCashCalcRetireBalance>(nullptr))
{
    // The projection lists other accounts itself; the owner's list holds its plan accounts.
    if (person_)
        person_->RemoveAccount(this);
    secureYears_.SetAllowDuplicates(true);
    PreRetireValues().SetHasEEContrib(false);
    PreRetireValues().SetHasERContrib(false);
    rmdYearInherited_ = core::YearOf(core::Clock::today());
    clientSpouse_ = std::clamp(aClientSpouse, 0, 1);
    SetActID(aActID);
    SetName(aName);
    preRetireROR_ = aPreRetireROR;
    balance_ = aBalance;
    depType_ = aDepType;
    SetDepPerYear(aDepPerYear);
    if (aDepType == RDM::radmPercentOfPay)
        depPercent_ = aDepValue;
    else if (aDepType == RDM::radmDollar)
        depDollar_ = Money::fromDouble(aDepValue);
    rmdMethod_ = aRMDMethod;
    depositInc_->Clear();
}

TSavingsAct::~TSavingsAct() = default;

void TSavingsAct::Assign(const TRetireAccount& aSource)
{
    // The base copies end with the source's AssignTo, which copies the savings fields.
    TCashValueAccount::Assign(aSource);
}

void TSavingsAct::AssignTo(TRetireAccount& aDest) const
{
    auto* d = dynamic_cast<TSavingsAct*>(&aDest);
    if (!d || d == this)
        return;
    d->clientSpouse_ = clientSpouse_;
    d->refreshPerson();
    d->balance_ = balance_;
    d->depType_ = depType_;
    d->SetDepPerYear(depPerYear_);
    d->depPercent_ = depPercent_;
    d->depDollar_ = depDollar_;
    d->preRetireROR_ = preRetireROR_;
    d->maxActBalanceCOLA_ = maxActBalanceCOLA_;
    d->rmdMethod_ = rmdMethod_;
    d->rmdYearInherited_ = rmdYearInherited_;
    d->inheritedAnnualRMDs_ = inheritedAnnualRMDs_;
    d->changeContrib_ = changeContrib_;
    d->depositInc_->Assign(*depositInc_);
    d->cachedUseDefaultROR_ = cachedUseDefaultROR_;
    d->cachedDefaultROR_ = cachedDefaultROR_;
    d->active_ = active_;
    d->secureStart_ = secureStart_;
    d->secureMethod_ = secureMethod_;
    d->secureYears_.Assign(secureYears_);
    d->maxContribMgr_->Assign(*maxContribMgr_);
    d->savingsActType_ = savingsActType_;
    d->associatedRothAct_ = associatedRothAct_;
    d->CustomContribChanges().SetPerson(d->person_);
    d->Changed();
}

// --- person and dirtiness ---

TRetirePersonBase* TSavingsAct::Person() const { return ownerFor(actMgr_, clientSpouse_); }

void TSavingsAct::refreshPerson() { person_ = Person(); }

bool TSavingsAct::Dirty() const
{
    if (actMgr_) {
        const TRetireCalcSettings& s = actMgr_->Settings();
        if (s.UseDefaultAccumROR != cachedUseDefaultROR_)
            return true;
        if (s.UseDefaultAccumROR && core::FloatsDiffer(s.DefaultAccumROR, cachedDefaultROR_))
            return true;
    }
    return TCashValueAccount::Dirty();
}

double TSavingsAct::GetPreRetireROR() const
{
    if (actMgr_ && actMgr_->Settings().UseDefaultAccumROR)
        return actMgr_->Settings().DefaultAccumROR;
    return preRetireROR_;
}

// --- setters ---

void TSavingsAct::SetClientSpouse(int aValue)
{
    aValue = std::clamp(aValue, 0, 1);
    if (aValue == clientSpouse_ && person_ == Person())
        return;
    clientSpouse_ = aValue;
    refreshPerson();
    CustomContribChanges().SetPerson(person_);
    Changed();
}

void TSavingsAct::SetBalance(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, balance_))
        return;
    balance_ = aValue;
    Changed();
}

void TSavingsAct::SetDepType(TRetireActDepMethod aValue)
{
    if (aValue == depType_)
        return;
    depType_ = aValue;
    Changed();
}

void TSavingsAct::SetDepPerYear(int aValue)
{
    maxContribMgr_->SetContribPerYear(aValue > 0 ? aValue : 12);
    if (aValue == depPerYear_)
        return;
    depPerYear_ = aValue;
    Changed();
}

void TSavingsAct::SetDepPercent(double aValue)
{
    if (!core::FloatsDiffer(aValue, depPercent_))
        return;
    depPercent_ = aValue;
    Changed();
}

void TSavingsAct::SetDepDollar(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, depDollar_))
        return;
    depDollar_ = aValue;
    Changed();
}

void TSavingsAct::SetPreRetireROR(double aValue)
{
    if (std::fabs(RoundTo(aValue, 4) - RoundTo(preRetireROR_, 4)) <= 0.01)
        return;
    preRetireROR_ = aValue;
    Changed();
}

void TSavingsAct::SetRMDMethod(int aValue)
{
    if (aValue == rmdMethod_)
        return;
    rmdMethod_ = aValue;
    Changed();
}

void TSavingsAct::SetRMDYearInherited(int aValue)
{
    if (aValue == rmdYearInherited_)
        return;
    rmdYearInherited_ = aValue;
    Changed();
}

void TSavingsAct::SetMaxActBalanceCOLA(double aValue)
{
    if (!core::FloatsDiffer(aValue, maxActBalanceCOLA_))
        return;
    maxActBalanceCOLA_ = aValue;
    Changed();
}

void TSavingsAct::SetChangeContrib(bool aValue)
{
    if (aValue == changeContrib_)
        return;
    changeContrib_ = aValue;
    Changed();
}

void TSavingsAct::SetActive(bool aValue)
{
    if (aValue == active_)
        return;
    active_ = aValue;
    Changed();
}

void TSavingsAct::SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod aValue)
{
    if (aValue == secureStart_)
        return;
    secureStart_ = aValue;
    Changed();
}

void TSavingsAct::SetInheritedAnnualRMDs(bool aValue)
{
    if (aValue == inheritedAnnualRMDs_)
        return;
    inheritedAnnualRMDs_ = aValue;
    Changed();
}

void TSavingsAct::SetSecureActDistMethod(TRetireActRMDSecureActDistMethod aValue)
{
    if (aValue == secureMethod_)
        return;
    secureMethod_ = aValue;
    Changed();
}

void TSavingsAct::SetSavingsActType(TDCRetireActTaxType aValue)
{
    if (aValue == savingsActType_)
        return;
    savingsActType_ = aValue;
    Changed();
}

void TSavingsAct::SetAssociatedRothAct(const QString& aValue)
{
    if (aValue.compare(associatedRothAct_, Qt::CaseInsensitive) == 0)
        return;
    invalidatePartner();
    associatedRothAct_ = aValue;
    invalidateNamers(associatedRothAct_);
    Changed();
}

// --- deposit display and limits ---

QString TSavingsAct::DepositText() const
{
    switch (depType_) {
    case RDM::radmPercentOfPay: return core::TrimmedPercent(depPercent_, 4);
    case RDM::radmDollar: return core::TrimmedDollar(depDollar_.toDouble());
    case RDM::radmMaximum: return QStringLiteral("Maximum");
    }
    return QStringLiteral("N/A");
}

double TSavingsAct::DepositValue() const
{
    switch (depType_) {
    case RDM::radmPercentOfPay: return depPercent_;
    case RDM::radmDollar: return depDollar_.toDouble();
    default: return 0;
    }
}

bool TSavingsAct::HasDeposit() const
{
    return (depType_ == RDM::radmPercentOfPay && depPercent_ > 0) || (depType_ == RDM::radmDollar && depDollar_ > Money()) ||
           depType_ == RDM::radmMaximum;
}

bool TSavingsAct::HasContribLimits() const
{
    auto& l = const_cast<TSavingsAct*>(this)->ContribInfo();
    return l.EEAnnualLimit.TotalLimit() > Money() || l.ERAnnualLimit > Money() || l.TotalAnnualLimit > Money();
}

Money TSavingsAct::GetCurrentEELimit(bool aIncludeCatchup, bool aIncludeAge60Incease, bool aCOLA)
{
    if (!ContribInfo().HasAnnualLimits())
        return Money();
    TRetirePersonBase* p = Person();
    const int year = actMgr_ ? actMgr_->CurrentYear() : core::YearOf(core::Clock::today());
    const int birthYear = p ? p->BirthYear() : year;
    const bool rmdYear = p && year >= birthYear + GetRMDStartAge(birthYear);
    ContribInfo().UpdateLimitsForYear(year, birthYear, false, aIncludeCatchup, aIncludeAge60Incease, rmdYear,
                                      aCOLA && actMgr_ ? actMgr_->Settings().PreRetireCOLA() : 0);
    return ContribInfo().EEAnnualLimit.TotalLimit();
}

TDCFundType TSavingsAct::FundType() const
{
    auto cls = const_cast<TSavingsAct*>(this)->ContribInfo().FundClass();
    return cls ? cls->FundType() : TDCFundType::dcftNone;
}

bool TSavingsAct::UsesDepMethod(TRetireActDepMethod aMethod) const
{
    return depType_ == aMethod ||
           (depositInc_->Method() == TSavingsActDepIncMethod::sadimCustomize && CustomContribChanges().Events().UsesContribMethod(aMethod));
}

// --- pairing ---

bool TSavingsAct::pairable() const
{
    auto cls = const_cast<TSavingsAct*>(this)->ContribInfo().FundClass();
    return cls && cls->HighIncomeLimitsPreTaxContribToBasic();
}

TSavingsAct* TSavingsAct::RothPartner() const
{
    if (!actMgr_ || !pairable() || savingsActType_ != TDCRetireActTaxType::rattPreTax || associatedRothAct_.isEmpty())
        return nullptr;
    TSavingsAct* found = nullptr;
    for (TRetireAccount* a : actMgr_->Accounts()) {
        auto* s = dynamic_cast<TSavingsAct*>(a);
        if (!s || s == this || s->FundType() != FundType())
            continue;
        if (s->savingsActType_ == TDCRetireActTaxType::rattRoth && s->UniqueName().compare(associatedRothAct_, Qt::CaseInsensitive) == 0)
            found = s;
        else if (s->savingsActType_ == TDCRetireActTaxType::rattPreTax &&
                 s->associatedRothAct_.compare(associatedRothAct_, Qt::CaseInsensitive) == 0)
            return nullptr; // another pre-tax account names the same partner
    }
    return found;
}

TSavingsAct* TSavingsAct::PreTaxPartner() const
{
    if (!actMgr_ || !pairable() || savingsActType_ != TDCRetireActTaxType::rattRoth)
        return nullptr;
    TSavingsAct* found = nullptr;
    for (TRetireAccount* a : actMgr_->Accounts()) {
        auto* s = dynamic_cast<TSavingsAct*>(a);
        if (!s || s == this || s->FundType() != FundType() || s->savingsActType_ != TDCRetireActTaxType::rattPreTax)
            continue;
        if (s->associatedRothAct_.compare(UniqueName(), Qt::CaseInsensitive) == 0) {
            if (found)
                return nullptr;
            found = s;
        }
    }
    return found;
}

void TSavingsAct::invalidateNamers(const QString& aRothName)
{
    // Every account the new name touches may gain or lose its partner.
    if (!actMgr_ || aRothName.isEmpty())
        return;
    for (TRetireAccount* a : actMgr_->Accounts()) {
        auto* s = dynamic_cast<TSavingsAct*>(a);
        if (!s || s == this)
            continue;
        if (s->UniqueName().compare(aRothName, Qt::CaseInsensitive) == 0 ||
            s->associatedRothAct_.compare(aRothName, Qt::CaseInsensitive) == 0)
            s->Invalidate();
    }
}

void TSavingsAct::invalidatePartner()
{
    if (FundType() == TDCFundType::dcftNone)
        return;
    if (TSavingsAct* p = PreTaxPartner())
        p->Invalidate();
    else if (TSavingsAct* r = RothPartner())
        r->Invalidate();
}

// --- inherited IRA ---

namespace {
TInheritedIRAInputs inheritedInputs(const TSavingsAct& aAct, TRetirePersonBase* aOwner)
{
    TInheritedIRAInputs in;
    in.YearInherited = aAct.RMDYearInherited();
    in.StartMethod = aAct.SecureActDistStartMethod();
    in.DistMethod = aAct.SecureActDistMethod();
    in.Weights = &aAct.SecureActDistYears();
    in.AnnualRMDs = aAct.InheritedAnnualRMDs();
    if (aOwner) {
        in.OwnerBirthYear = aOwner->BirthYear();
        in.OwnerRetireDate = aOwner->RetireDate();
        in.OwnerRetireYear = core::YearOf(in.OwnerRetireDate);
        in.OwnerRetireMonth = aOwner->RetireMonth();
    }
    return in;
}
} // namespace

Money TSavingsAct::InheritedRMDForYear(Money aEOYBalance, Money aBalance, int aYear) const
{
    return InheritedYearlyWithdrawal(inheritedInputs(*this, person_), inheritedEvenDist_, aEOYBalance, aBalance, aYear);
}

bool TSavingsAct::TakesInheritedRMDsBeforeRetirement()
{
    if (rmdMethod_ != plans::rarmInheritedRMD)
        return false;
    const int retireYear = person_ ? core::YearOf(person_->RetireDate()) : 0;
    return !(rmdYearInherited_ > 2019 && secureStart_ != SSM::rsasImmediate &&
             retireYear < TRMDCalcClass::InheritedTenYearDeadline(rmdYearInherited_)) ||
           (rmdYearInherited_ > 2019 && inheritedAnnualRMDs_);
}

void TSavingsAct::solveInheritedEvenDist()
{
    const int startYear = actMgr_ ? actMgr_->CurrentYear() : core::YearOf(core::Clock::today());
    const DateTime yesterday = core::Clock::today() - 1.0;
    const Money a = SolveInheritedEvenDist(inheritedInputs(*this, person_), balance_, GetPreRetireROR(), TCashValueAccount::PayoutROR(),
                                           startYear, yesterday);
    inheritedEvenDist_ = secureStart_ == SSM::rsasImmediate ? a : Money();
    inheritedMonthlyDist_ = Cents(a.toExtended() / 12);
}

Money TSavingsAct::InheritedRMDDue(int aYear, Money aEOYBalance, Money aBalance) const
{
    return InheritedRequiredWithdrawal(inheritedInputs(*this, person_), aEOYBalance, aBalance, aYear);
}

Money TSavingsAct::CalcInheritedDist(int aYear, int aMonth, Money aBalance, DateTime aDate)
{
    return InheritedMonthlyWithdrawal(inheritedInputs(*this, person_), secureActDistStartDate_, aYear, aMonth, aBalance, aDate,
                                      inheritedMonthlyDist_);
}

// --- calculation ---

TRetireActDepMethod TSavingsAct::DepositMethodForDate(DateTime aDate) const
{
    // Scheduled changes replace the account's own method only while the increase is customised,
    // as they do for the deposit itself.
    if (depositInc_->Method() != TSavingsActDepIncMethod::sadimCustomize)
        return depType_;
    return ContribMethodForDate(aDate, depType_, CustomContribChanges().Events());
}

void TSavingsAct::connectAccumulator(TBaseActAccumulator& aAccum)
{
    auto* accum = dynamic_cast<TSavingsActAccumulator*>(&aAccum);
    if (!accum)
        throw core::EQARNError(QStringLiteral("Unable to handle savings account accumulator in InitAccum, expected ") +
                               QStringLiteral("TSavingsActAccumulator but got ") + core::ClassNameOf(typeid(aAccum)));
    // A sequence of returns attached to the account drives the growth before retirement too.
    accum->SetRateForPeriodFunc(ReturnSource());
    const bool employerLimit = FundType() == TDCFundType::dcftCashBalanceER;
    aAccum.FOnGetEEDesiredContrib = [this, employerLimit](TBaseActAccumulator& aSender, plans::TDCContribConfig&, const TAccumDate& aDate,
                                                          Money, Money aOtherDeposits) {
        const plans::TAnnualContribInfo& l = *aSender.FContribLimits;
        return desiredDeposit(aDate, employerLimit ? l.ERAnnualLimit : l.EEAnnualLimit.TotalLimit(), aOtherDeposits);
    };
}

Money TSavingsAct::desiredDeposit(const plans::TAccumDate& aDate, Money aLimit, Money aOtherDeposits)
{
    const TContribTerms t = ContribTermsForDate(aDate.Date, {depType_, depPercent_, depDollar_, depositInc_.get(), {}},
                                                CustomContribChanges().Events());
    return TCalcContributionValue::CalcElectiveContribValue(aDate.Date, t.BaseIncDate, aLimit, aDate.Salary, aOtherDeposits, t.Method,
                                                            t.Percent, t.Dollar, t.IncInfo, maxContribPercent_, *maxContribMgr_);
}

void TSavingsAct::takeResults(TBaseActAccumulator& aAccum)
{
    if (!dynamic_cast<TSavingsActAccumulator*>(&aAccum))
        throw core::EQARNError(QStringLiteral("Unable to handle savings account accumulator in AfterAccum, expected ") +
                               QStringLiteral("TSavingsActAccumulator but got ") + core::ClassNameOf(typeid(aAccum)));
    SetRetireBalanceValue(aAccum.TotalAccumBalance());
    // Finishing the values works out the retirement year's RMD; an amount the accumulation already
    // knows takes its place.
    EndCalculate();
    if (aAccum.FInitialAnnualRMD > Money())
        SetRMDDue(aAccum.FInitialAnnualRMD);
    refreshPerson();
    CalcDistStartDate();
    CalcGrowthFactors();
}

void TSavingsAct::Calculate()
{
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QStringLiteral("Enter TSavingsAct.Calculate"));
    if (!Dirty())
        return;
    // 1. this account's accumulator and the run's list
    TActAccumulators list(actMgr_);
    auto accum = std::make_unique<TSavingsActAccumulator>(this, sharedLimits_ ? sharedLimits_ : &ContribInfo());
    InProgress progress(inProgress_);
    // 2. the default-rate settings this run uses, and the owner
    if (actMgr_) {
        cachedUseDefaultROR_ = actMgr_->Settings().UseDefaultAccumROR;
        cachedDefaultROR_ = actMgr_->Settings().DefaultAccumROR;
    }
    refreshPerson();
    // 3.
    TCashValueAccount::Calculate();
    // 4. increases fall on the owner's raise day
    if (person_)
        SetRaiseDayIncDate(person_->RaiseDayOfTheYear(), *depositInc_, CustomContribChanges());
    // 5. inherited-IRA amounts (only an inherited account uses them)
    inheritedEvenDist_ = inheritedMonthlyDist_ = Money();
    secureActDistStartDate_ = DateTime();
    if (rmdYearInherited_ > 2019 && rmdMethod_ == plans::rarmInheritedRMD) {
        if (secureMethod_ == SDM::rsadEven)
            solveInheritedEvenDist();
        if (secureStart_ == SSM::rsasYearAfterRetire && person_)
            secureActDistStartDate_ = core::EncodeDate(core::YearOf(person_->RetireDate()) + 1, 1, 31);
    }
    if (!person_) {
        SetRetireBalanceValue(balance_);
        EndCalculate();
        return;
    }
    // 6. the Roth side of a pair is calculated by its pre-tax side
    if (TSavingsAct* pre = PreTaxPartner()) {
        if (!pre->CalculationInProgress()) {
            pre->dirty_ = true;
            pre->Calculate();
        }
        return;
    }
    // 7. a Roth partner shares this account's limits for the run
    TSavingsAct* roth = RothPartner();
    std::unique_ptr<TSavingsActAccumulator> rothAccum;
    struct GiveLimitsBack {
        TSavingsAct*& roth;
        ~GiveLimitsBack()
        {
            if (roth)
                roth->sharedLimits_ = nullptr;
        }
    } giveBack{roth};
    if (roth) {
        roth->sharedLimits_ = &ContribInfo();
        rothAccum = std::make_unique<TSavingsActAccumulator>(roth, &ContribInfo());
        list.Add(rothAccum.get());
        roth->dirty_ = true;
        roth->Calculate();
        roth->connectAccumulator(*rothAccum);
        roth->PreRetireValues().Clear();
    }
    // 8.
    calculator_->FPerson = person_;
    accum->FContribConfig.RolloverCatchupContrib = roth != nullptr;
    accum->FContribConfig.TargetActUniqueName = roth ? roth->UniqueName() : QString();
    list.Add(accum.get());
    connectAccumulator(*accum);
    // 9. percent-of-pay deposits follow the owner's paychecks, others the account's own schedule
    const bool byPay = depType_ == RDM::radmPercentOfPay || (depositInc_->Method() == TSavingsActDepIncMethod::sadimCustomize &&
                                                             CustomContribChanges().Events().UsesContribMethod(RDM::radmPercentOfPay));
    calculator_->SetPayPerYear(byPay ? person_->PayPerYear() : depPerYear_);
    // 10.
    ContribInfo().MaxActValueCOLA = maxActBalanceCOLA_ * 0.01 + 1;
    // 11.
    calculator_->Calculate(list);
    // 12.
    takeResults(*accum);
    if (roth)
        roth->takeResults(*rothAccum);
}

// --- the list ---

TSavingsActs::TSavingsActs(TRetireActMgr* aActMgr) : TBaseRetireOtherAccounts(aActMgr) {}

TSavingsAct& TSavingsActs::AddAccount(TSavingsDistStartMethods aDistStartMethod, double aDistStartValue, TRetirePayoutMethod aPayoutMethod,
                                      double aPayoutROR, double aPreRetireROR, double aDepValue, Money aBalance, int aDepPerYear,
                                      TRetireActDepMethod aDepType, int aRMDMethod, const QString& aName, int aClientSpouse, int aActID)
{
    auto* act = new TSavingsAct(ActMgr(), aDistStartMethod, aDistStartValue, aPayoutMethod, aPayoutROR, aPreRetireROR, aDepValue, aBalance,
                                aDepPerYear, aDepType, aRMDMethod, aName, aClientSpouse, aActID);
    items_.push_back(act);
    std::stable_sort(items_.begin(), items_.end(), [](TSavingsAct* a, TSavingsAct* b) {
        return static_cast<int>(a->StoredPayoutMethod()) < static_cast<int>(b->StoredPayoutMethod());
    });
    return *act;
}

TSavingsAct& TSavingsActs::AddAct(int aActID)
{
    auto& d = settings::Config()->Get<settings::TDefaultSetup>();
    const auto method = d.GapPayoutMethod(plans::TRetirePayoutMethodSet{TRetirePayoutMethod::rpmTSPAnnuity});
    TSavingsAct& act = AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, method, d.RetireRate, d.PreRetireRate, 0, Money(), 12,
                                  RDM::radmDollar, 0, NewAccountName(), 0, aActID);
    // The transfer and time-horizon values a new SavingsInfo row starts with (its written defaults).
    act.SetTaxTransferStartAge(70);
    act.SetTaxTransferYears(5);
    act.SetPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(40));
    return act;
}

void TSavingsActs::Assign(const TSavingsActs& aSource)
{
    if (&aSource == this)
        return;
    footerType_ = aSource.footerType_;
    Clear();
    for (TSavingsAct* s : aSource) {
        TSavingsAct& d = AddAccount(s->DistStartMethod(), s->DistStartValue(), s->StoredPayoutMethod(), s->PayoutROR(), s->PreRetireROR(),
                                    0, Money(), 12, RDM::radmDollar, 0, s->Name(), s->ClientSpouse(), s->ActID());
        d.Assign(*s);
    }
}

void TSavingsActs::CalculateAll()
{
    for (TSavingsAct* a : items_)
        a->Calculate();
}

void TSavingsActs::MoveSpouseActsToClient()
{
    for (TSavingsAct* a : items_)
        if (a->ClientSpouse() == 1)
            a->SetClientSpouse(0);
}

QString TSavingsActs::FooterText() const
{
    Money balance, retire;
    for (TSavingsAct* a : items_) {
        balance += a->Balance();
        retire += a->TCashValueAccount::RetireBalance();
    }
    return core::Format(QStringLiteral("Current Total Balance:\t%.0m\rTotal Est. Retire Balance:\t%.0m"), {balance, retire});
}

bool TSavingsActs::HasInheritedIRA() const
{
    return std::any_of(items_.begin(), items_.end(), [](TSavingsAct* a) { return a->RMDMethod() == plans::rarmInheritedRMD; });
}

bool TSavingsActs::MonthsOutOfStep() const
{
    TRetireActMgr* mgr = ActMgr();
    if (!mgr)
        return false;
    const DateTime end = mgr->RetireEndDate();
    auto expected = [&](TRetirePersonBase* p) {
        return p ? static_cast<int>(std::ceil(12 * core::CalculateAge(p->RetireDate(), end))) : 0;
    };
    for (TSavingsAct* a : items_) {
        if (!a->Active())
            continue;
        TRetirePersonBase* owner = mgr->HasSpouse() ? a->Person() : mgr->ClientPerson();
        if (!owner)
            continue;
        const int want = mgr->HasSpouse() ? expected(owner) : owner->MonthsRetired();
        if (std::abs(a->MonthlyValues().Count() - want) > 1)
            return true;
    }
    return false;
}

void TSavingsActs::SetFooterTypeFromOption(int aOption)
{
    if (aOption >= 1 && aOption <= 3)
        footerType_ = aOption - 1;
}

void TSavingsActs::LoadFooterType()
{
    settings::TConfig* c = settings::Config();
    const int v = c ? c->INIFile().ReadInteger(QStringLiteral("TSavingsActs"), QStringLiteral("FooterType"), 0) : 0;
    footerType_ = v >= 0 && v <= 2 ? v : 0;
}

void TSavingsActs::SaveFooterType() const
{
    if (settings::TConfig* c = settings::Config())
        c->INIFile().WriteInteger(QStringLiteral("TSavingsActs"), QStringLiteral("FooterType"), footerType_);
}

} // namespace qarn::engine
