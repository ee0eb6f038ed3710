#include "engine/pension/db_account.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"

#include <QDate>

#include <algorithm>

namespace qarn::engine {

using namespace plans;

TDBAccount::TDBAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TPensionAccount(aActMgr, aPerson), options_(std::make_unique<TDBActBaseOptions>(this)),
      ssil_(std::make_unique<TDBActISSCrediting>(this)),
      deferredRetire_(std::make_unique<TDBActDeferredRetire>(this, [this] { Changed(); })),
      cola_(std::make_unique<TDBCOLAConfig>(this, [this] { Changed(); })), reductionPrompt_(std::make_unique<TDBReduceAccount>(this)),
      cashActs_(std::make_unique<TDBCashAccounts>(aActMgr, this))
{
    cashAct_ = TDBAccount::CreateCashAct();
    // A derived account's own penalty part (CreateEarlyRetire) replaces this one in Initialize:
    // a virtual call from the constructor would not reach it.
    earlyRetire_ = std::make_unique<TDBEarlyRetire>(this);
}

TDBAccount::~TDBAccount() = default;

std::unique_ptr<TDBCashAccount> TDBAccount::CreateCashAct() { return std::make_unique<TDBCashAccount>(actMgr_, person_, this); }

void TDBAccount::Invalidate()
{
    TPensionAccount::Invalidate();
    if (cashAct_)
        cashAct_->Invalidate();
    for (int i = 0; i < cashActs_->Count(); ++i)
        cashActs_->Items(i).Invalidate();
}

void TDBAccount::ensure()
{
    if (Dirty() && !Calculating())
        Calculate();
}

void TDBAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan)
{
    // Customizations belong to the plan they were made for.
    const bool otherPlan = !aPlan || !plan_ || aPlan->PlanID != plan_->PlanID;
    dbPlan_ = dynamic_cast<TDBPlan*>(aPlan.get());
    crediting_ = nullptr;
    if (otherPlan) {
        options_->Clear();
        primaryOption_ = nullptr;
        activeOptionIdx_ = 0;
        ClearRetireAgeCalcs();
        qualifiedHistory_.Clear();
    }
    TPensionAccount::SetPlan(std::move(aPlan));
    if (otherPlan && dbPlan_)
        Initialize();
}

void TDBAccount::Initialize()
{
    TPensionAccount::Initialize();
    if (!earlyRetireOfClass_) {
        earlyRetire_ = CreateEarlyRetire();
        earlyRetireOfClass_ = true;
    }
    options_->Clear();
    primaryOption_ = nullptr;
    if (!dbPlan_)
        return;
    auto onChange = [this] { OptionChanged(); };
    primaryOption_ = static_cast<TDBActPrimaryOption*>(
        options_->Add(std::make_unique<TDBActPrimaryOption>(this, &dbPlan_->PrimaryOption(), onChange)));
    for (int i = 0; i < dbPlan_->Options().Count(); ++i)
        options_->Add(std::make_unique<TDBActOption>(this, dbPlan_->Options().Items(i), onChange));
    options_->NormalSort();
}

TActRetireMonths& TDBAccount::MonthlyValues()
{
    TDBActBaseOption* o = ActiveOption();
    return o ? o->MonthlyValues() : TRetireAccount::MonthlyValues();
}

void TDBAccount::Changed()
{
    TRetireAccount::Changed();
    if (deferredRetire_)
        deferredRetire_->MarkDirty();
}

void TDBAccount::ResetRequests()
{
    TRetireAccount::ResetRequests();
    options_->ResetRequests();
}

QString TDBAccount::AltActName() const { return (dbPlan_ ? dbPlan_->CashAct.Name : QString()) + GetOwnerSuffix(); }

bool TDBAccount::RunningScript() const { return options_->RunningScript() || TPensionAccount::RunningScript(); }

bool TDBAccount::AllowDateYOSMethod() const
{
    if (!dbPlan_ || !person_)
        return false;
    const TDBCrediting* c = dbPlan_->Crediting.GetCreditingMethodForDOEDate(person_->DOE().serial());
    if (!c)
        return false;
    using M = TDBPlanCreditingMethod;
    switch (c->CreditingMethod) {
    case M::dbcmAge:
    case M::dbcmYOSAccum:
    case M::dbcmYOSFlat:
    case M::dbcmISS:
    case M::dbcmAgePlusYOSMultiply:
    case M::dbcmAgeGrid:
    case M::dbcmDOEMult: return dbPlan_->Crediting.ScriptAllowsDateYOSMethod;
    default: return false;
    }
}

bool TDBAccount::ShowCreditingAndQualifingYOS()
{
    if ((dbPlan_ && !dbPlan_->IsFederalPlan() && addCreditingYOS_ > 0) || addQualifyingYOS_ > 0)
        return true;
    return core::FloatsDiffer(QualifyingYOS(), CreditingYOS());
}

QString TDBAccount::RetireCOLADescrip() const { return dbPlan_ ? dbPlan_->COLA().Descrip() : QString(); }

void TDBAccount::AfterCalculateValue() { RunHook(TCustomPensionCalcTypes::cpcAfterCalculateValue); }

DateTime TDBAccount::ValuationDate() const
{
    if (actMgr_ && actMgr_->CurrentMonthEnd().serial() > 0)
        return actMgr_->CurrentMonthEnd();
    return core::LastDayOfMonth(core::Clock::today());
}

void TDBAccount::ResetNotations()
{
    crediting_ = dbPlan_ && person_ ? dbPlan_->Crediting.GetCreditingMethodForDOEDate(person_->DOE().serial()) : nullptr;
    TPensionAccount::ResetNotations();
    COLAStartDate = DateTime();
    ScriptDelayedStartDate = DateTime(-1.0);
    ssOffsetValue_ = Money();
    SSOffsetAge = 62;
    MinMonthlyValue = Money();
    PensionAdjAge = 0;
    pensionAdjValue_ = Money();
    projectionEndDate_ = actMgr_ ? actMgr_->RetireEndDate() : DateTime();
    earlyRetire_->BeforeCalc();
}

void TDBAccount::Calculate()
{
    if (!dbPlan_ || !person_) {
        TPensionAccount::Calculate();
        EndCalculate();
        return;
    }
    if (options_->Count() == 0)
        Initialize();
    if (dbPlan_->COLA().Method != comCOLArray)
        dbPlan_->COLA().SetCOLAArrayCount(0);
    colaArrayPos_ = 0;
    {
        CalcDepth depth(calcDepth_);
        cashAct_->Invalidate();
        TPensionAccount::Calculate();
        CreditingNote.clear();
        inflationCalc_ = dynamic_cast<scripting::TCustomPensionInflationCalc*>(
            dbPlan_->CustomPensionCalcs().ByType(ToScriptCalc(TCustomPensionCalcTypes::cpcOverrideInflation), true));
        double age = 0, yos = 0;
        GetBenefitStart(benefitStart_, age, yos);
        survivorElectionDate_ = person_->RetireDate() < benefitStart_ ? core::PrevMonthLastDay(benefitStart_) : benefitStart_;
        if (AllowDeferredRetire())
            deferredRetire_->Recalculate();
        calcSurvivorAges();
        reductionPrompt_->Reset();
        try {
            RunHook(TCustomPensionCalcTypes::cpcBeforeCalculateValue);
            calculateFAS();
            CalcCrediting(0);
            calculatePrePenalty();
            earlyRetire_->Calculate(SeparationDate(), benefitStart_);
            primaryOption_->Calculate();
            AfterCalculateValue();
            CalcAltOptions();
        } catch (const core::EQARNError& e) {
            // A plan whose data lacks what the formula needs (a table entry, a method, a
            // script) values the account as zero with a message naming the plan, rather than
            // failing the projection or leaving the previous values standing.
            Errors().Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoNA, dbPlan_->PlanName,
                         QStringLiteral("%1: %2").arg(dbPlan_->PlanName, e.message()));
            prePenaltyValue_ = Money();
            for (int i = 0; i < options_->Count(); ++i)
                options_->Items(i)->ZeroValues();
        }
        const int idx = activeOptionIdx_;
        if (idx < 0 || idx >= options_->Count() || !options_->Items(idx)->Visible)
            activeOptionIdx_ = DefaultOptionIndex();
        ApplyBenefitAdjustments();
        setUpCOLA();
        ssOffsetPending_ = core::CurrencyDiffers(ssOffsetValue_, Money());
        pensionAdjPending_ = core::CurrencyDiffers(pensionAdjValue_, Money());
        lastLivingStatus_ = 0;
        TDBActBaseOption* active = ActiveOption();
        currentMonthlyValue_ = baseMonthlyValue_ = active ? active->MonthlyValue() : Money();
        lastRequestDate_ = DateTime(-1.0);
        distStartDate_ = survivorElectionDate_;
        retireDate_ = person_->RetireDate();
        AfterCalcValues();
        // The plan's balances accumulate inside the account's calculation.
        cashAct_->Calculate();
        for (int i = 0; i < cashActs_->Count(); ++i)
            cashActs_->Items(i).Calculate();
        reducingCash_ = nullptr;
        if (cashReduction_) {
            std::vector<TDBCashAccount*> reducing;
            auto consider = [&](TDBCashAccount& a) {
                if (a.Active() && a.ActHasDist() && a.ReduceBalanceWithDist)
                    reducing.push_back(&a);
            };
            consider(*cashAct_);
            for (int i = 0; i < cashActs_->Count(); ++i)
                consider(cashActs_->Items(i));
            if (reducing.size() > 1)
                throw core::EQARNError(QStringLiteral("Unable to handle more than one cash account that reduces the balance due "
                                                      "to DB plan reduction."));
            if (!reducing.empty())
                reducingCash_ = reducing.front();
        }
    }
    EndCalculate();
    AddNotations();
    preRoll();
}

void TDBAccount::calcSurvivorAges()
{
    survivorClientAge_ = adjustedOptionAge(core::CalculateAge(person_->DOB(), survivorElectionDate_));
    survivorSpouseAge_ = person_->SpousesDOBValid() ? adjustedOptionAge(core::CalculateAge(person_->SpousesDOB(), survivorElectionDate_))
                                                    : 0;
}

double TDBAccount::adjustedOptionAge(double aAge) const
{
    using M = TDBOptionTableInterpolateMethod;
    switch (dbPlan_->Options().InterpolateAgeMethod) {
    case M::dbotimMonthlyAge: return std::trunc(aAge * 12) / 12;
    case M::dbotimQuarterlyAge: return std::trunc(aAge * 4) / 4;
    case M::dbotimSemiAnnualAge: return std::trunc(aAge * 2) / 2;
    case M::dbotimUseFractionalAges: return aAge;
    case M::dbotimRoundAges: return std::trunc(aAge + 0.5);
    default: return std::trunc(aAge);
    }
}

void TDBAccount::AddNotations()
{
    TPensionAccount::AddNotations();
    TDBActBaseOption* active = ActiveOption();
    if (active && active->SpousePercent() <= 0) {
        const auto& primary = dbPlan_->PrimaryOption();
        if (primary.SpouseBenefitLoss == TDBSpouseBenefitLostMethod::dbsblUnassigned)
            Notations().Add(1001, QStringLiteral("Important Information: When electing a retirement option with no survivor "
                                                 "benefit, the survivor may lose benefits if the participant dies first. "
                                                 "Consult the plan document for more information."));
        else if (primary.SpouseBenefitLoss == TDBSpouseBenefitLostMethod::dbsblDescribe)
            Notations().Add(1001, primary.SpouseBenefitLossNotes.Text().trimmed());
    }
    auto monthYear = [](DateTime d) { return d.toQDate().toString(QStringLiteral("MMMM, yyyy")); };
    const QString name = PlanDisplayName(true);
    if (deferredRetire_->Data().Election() == dbdreSeparateBefore && SeparationDate() != person_->RetireDate())
        Notations().Add(1007, QStringLiteral("The participant separates from service from %1 in %2, but the monthly income from "
                                             "does not start until %3.")
                                  .arg(name, monthYear(SeparationDate()), monthYear(survivorElectionDate_ + 1)));
    else if (benefitStart_ > person_->RetireDate() && benefitStart_ < person_->RetireLifeExpectDate())
        Notations().Add(1007, QStringLiteral("The monthly income from %1 begins in %2.").arg(name, monthYear(benefitStart_)));
}

// --- adviser's settings ---

void TDBAccount::SetAddCreditingYOS(double aValue)
{
    if (dbPlan_)
        aValue = dbPlan_->AddCreditingYOS.ApplyAnnualization(aValue);
    if (core::FloatsDiffer(aValue, addCreditingYOS_))
        addCreditingYOS_ = aValue, Changed();
}

void TDBAccount::SetAddQualifyingYOS(double aValue)
{
    if (dbPlan_)
        aValue = dbPlan_->AddQualifingYOS.ApplyAnnualization(aValue);
    if (core::FloatsDiffer(aValue, addQualifyingYOS_))
        addQualifyingYOS_ = aValue, Changed();
}

void TDBAccount::SetDivorceReduceMethod(int aValue)
{
    if (aValue != divorceReduceMethod_)
        divorceReduceMethod_ = aValue, Changed();
}

void TDBAccount::SetDivorceReducePercent(double aValue)
{
    if (!core::FloatsDiffer(aValue, divorceReducePercent_))
        return;
    divorceReducePercent_ = aValue;
    divorceFraction_ = std::clamp(aValue * 0.01, 0.0, 1.0);
    Changed();
}

void TDBAccount::SetDivorceReduceDollar(Money aValue)
{
    if (core::CurrencyDiffers(aValue, divorceReduceDollar_))
        divorceReduceDollar_ = aValue, Changed();
}

void TDBAccount::SetDivorcePercentYOS(double aValue)
{
    if (std::abs(aValue - divorcePercentYOS_) > 0.01)
        divorcePercentYOS_ = aValue, Changed();
}

bool TDBAccount::HasDivorceReduction() const
{
    switch (divorceReduceMethod_) {
    case 1: return divorceReducePercent_ > 0;
    case 2: return divorceReduceDollar_ > Money();
    case 3: return divorceReducePercent_ > 0 && divorcePercentYOS_ > 0;
    default: return false;
    }
}

void TDBAccount::SetSSOffsetValue(Money aValue) { ssOffsetValue_ = Cents(aValue.toExtended()); }

void TDBAccount::SetPensionAdjValue(Money aValue) { pensionAdjValue_ = Cents(aValue.toExtended()); }

// --- option selection ---

int TDBAccount::DefaultOptionIndex()
{
    if (dbPlan_ && dbPlan_->DefaultOptions.Count() > 0) {
        for (int i = 0; i < dbPlan_->DefaultOptions.Count(); ++i) {
            const int idx = options_->IndexByFullName(dbPlan_->DefaultOptions[i]);
            if (idx >= 0 && options_->Items(idx)->Visible)
                return idx;
        }
        return 0;
    }
    for (int i = 0; i < options_->Count(); ++i)
        if (options_->Items(i)->Visible)
            return i;
    return 0;
}

TDBActBaseOption* TDBAccount::ActiveOption()
{
    if (options_->Count() == 0)
        return nullptr;
    if (activeOptionIdx_ >= 0 && activeOptionIdx_ < options_->Count() && options_->Items(activeOptionIdx_)->Visible)
        return options_->Items(activeOptionIdx_);
    return options_->Items(0);
}

void TDBAccount::SetActiveOptionIdx(int aValue)
{
    if (aValue < 0 || aValue >= options_->Count() || !options_->Items(aValue)->Visible)
        aValue = DefaultOptionIndex();
    if (aValue == activeOptionIdx_)
        return;
    activeOptionIdx_ = aValue;
    Changed();
    AddNotations();
}

void TDBAccount::SetActiveOption(TDBActBaseOption* aOption) { SetActiveOptionIdx(options_->IndexOf(aOption)); }

int TDBAccount::ActiveOptionID()
{
    TDBActBaseOption* o = ActiveOption();
    return o ? o->OptionID() : -1;
}

void TDBAccount::SetActiveOptionID(int aID) { SetActiveOptionIdx(options_->IndexByID(aID)); }

QString TDBAccount::ActiveOptionName()
{
    TDBActBaseOption* o = ActiveOption();
    return o ? o->Name() : QString();
}

void TDBAccount::SetActiveOptionName(const QString& aName) { SetActiveOptionIdx(options_->GetIndexByName(aName, true)); }

int TDBAccount::ActiveOptionVisibleIdx()
{
    if (activeOptionIdx_ >= 0 && activeOptionIdx_ < options_->Count() && options_->Items(activeOptionIdx_)->Visible)
        return activeOptionIdx_;
    return 0;
}

void TDBAccount::SetActiveOptionVisibleIdx(int aValue)
{
    int idx;
    if (aValue < 0 || aValue >= options_->VisibleCount())
        idx = DefaultOptionIndex();
    else
        idx = options_->HasHiddenOptions() ? options_->GetIdxFromVisibleIdx(aValue) : aValue;
    if (idx != activeOptionIdx_)
        activeOptionIdx_ = idx, Changed();
}

bool TDBAccount::CustomizedPrimaryOption()
{
    return !creditingCalculated_ || !prePenaltyCalculated_ || fasMethod_ == TDBFASMethod::fasmManual ||
           (primaryOption_ && primaryOption_->Customized());
}

void TDBAccount::GetOptionList(core::StringList& aStrs, bool aOnlyVisible)
{
    aStrs.Clear();
    for (int i = 0; i < options_->Count(); ++i) {
        TDBActBaseOption* o = options_->Items(i);
        if (!aOnlyVisible || o->Visible)
            aStrs.AddObject(o->Name(), reinterpret_cast<void*>(static_cast<qintptr>(o->OptionID())));
    }
}

void TDBAccount::CalcAltOptions()
{
    if (options_->RunningScript())
        return;
    options_->InitVisibility();
    std::vector<TDBActOption*> sorted;
    for (int i = 1; i < options_->Count(); ++i)
        if (auto* o = dynamic_cast<TDBActOption*>(options_->Items(i)); o && o->Visible)
            sorted.push_back(o);
    std::stable_sort(sorted.begin(), sorted.end(), [](TDBActOption* a, TDBActOption* b) {
        const int ca = a->planOption()->CalcOrder, cb = b->planOption()->CalcOrder;
        return ca != cb ? ca < cb : a->OptionID() < b->OptionID();
    });
    for (TDBActOption* o : sorted)
        o->Calculate();
    if (!dbPlan_->CustomPensionCalcs().RunningScript(ToScriptCalc(TCustomPensionCalcTypes::cpcDBAfterCalcOptions)))
        RunHook(TCustomPensionCalcTypes::cpcDBAfterCalcOptions);
    optionTableNotes(sorted);
}

static QString joinNames(const std::vector<QString>& aNames)
{
    if (aNames.empty())
        return QStringLiteral("<error>");
    QString s = aNames.front();
    for (std::size_t i = 1; i < aNames.size(); ++i)
        s += (i + 1 == aNames.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + aNames[i];
    return s;
}

void TDBAccount::optionTableNotes(const std::vector<TDBActOption*>& aSorted)
{
    static const char* const kTexts[] = {
        "",
        "The client's age (<cage>) is out of range (below)",
        "The client's age (<cage>) is out of range (above)",
        "The spouse's age (<sage>) is out of range (below)",
        "The spouse's age (<sage>) is out of range (above)",
        "The client's age (<cage>) is below and the spouse's age (<sage>) is above",
        "The client's age (<cage>) is above and the spouse's age (<sage>) is below",
        "The client's (<cage>) and spouse's (<sage>) ages out of range (both below)",
        "The client's (<cage>) and spouse's (<sage>) ages out of range (both above)",
    };
    int id = 4000;
    for (int code = 1; code <= 8; ++code) {
        std::vector<QString> names;
        for (TDBActOption* o : aSorted)
            if (o->OptionTableMsg == code)
                names.push_back(o->Name());
        if (names.empty())
            continue;
        QString text = QString::fromLatin1(kTexts[code]);
        text.replace(QStringLiteral("<cage>"), core::TrimmedValue(person_->RetireAgeDbl(), 2));
        text.replace(QStringLiteral("<sage>"), core::TrimmedValue(person_->RetireSpouseAge(), 2));
        Notations().Add(id++, QStringLiteral("%1 the survivor benefit option table for %2. The percent of the primary option's "
                                             "value is extrapolated and and may be inaccurate.")
                                  .arg(text, joinNames(names)));
    }
    std::vector<TDBActOption*> pending;
    for (auto it = aSorted.rbegin(); it != aSorted.rend(); ++it)
        if ((*it)->OptionTableMsg == dbotwmtDataError)
            pending.push_back(*it);
    while (!pending.empty()) {
        const int c = pending.front()->OptionTableClientAge, s = pending.front()->OptionTableSpouseAge;
        std::vector<QString> names;
        std::vector<TDBActOption*> rest;
        for (TDBActOption* o : pending)
            (o->OptionTableClientAge == c && o->OptionTableSpouseAge == s ? (names.push_back(o->Name()), void()) : rest.push_back(o));
        const bool one = names.size() == 1;
        Notations().Add(id++, QStringLiteral("For %1 the survivor benefit value%2 at the client's age of %3 and spouse's age of "
                                             "%4 %5 invalid.")
                                  .arg(joinNames(names), one ? QString() : QStringLiteral("s"))
                                  .arg(c)
                                  .arg(s)
                                  .arg(one ? QStringLiteral("is") : QStringLiteral("are")));
        pending.swap(rest);
    }
}

void TDBAccount::ClearCustomization()
{
    if (!CustomizedPrimaryOption() && !OptionsCustomized())
        return;
    TPensionAccount::ClearCustomization();
    creditingCalculated_ = prePenaltyCalculated_ = true;
    if (fasMethod_ == TDBFASMethod::fasmManual)
        fasMethod_ = TDBFASMethod::fasmExact;
    for (int i = 0; i < options_->Count(); ++i)
        options_->Items(i)->ClearCustomization();
    Changed();
}

void TDBAccount::ClearRetireAgeCalcs()
{
    normalCache_.Clear();
    earlyCache_.Clear();
}

void TDBAccount::AssignTo(TRetireAccount& aDest) const
{
    TPensionAccount::AssignTo(aDest);
    auto* d = dynamic_cast<TDBAccount*>(&aDest);
    if (!d || d == this)
        return;
    d->calcFAS_ = calcFAS_, d->prePenaltyValue_ = prePenaltyValue_;
    d->creditingCalculated_ = creditingCalculated_, d->prePenaltyCalculated_ = prePenaltyCalculated_;
    if (primaryOption_ && d->primaryOption_)
        d->primaryOption_->Assign(*primaryOption_);
    d->maxPercentCreditingUsed_ = maxPercentCreditingUsed_;
    d->fasExact_ = fasExact_, d->fasSimple_ = fasSimple_, d->fasManual_ = fasManual_, d->fasMethod_ = fasMethod_;
    d->lastLivingStatus_ = lastLivingStatus_, d->currentMonthlyValue_ = currentMonthlyValue_;
    d->baseMonthlyValue_ = baseMonthlyValue_, d->colaMonth_ = colaMonth_, d->firstCOLAAnniversary_ = firstCOLAAnniversary_;
    d->colaStarted_ = colaStarted_, d->retireInflation_ = retireInflation_, d->colaYearOffset_ = colaYearOffset_;
    d->activeOptionIdx_ = activeOptionIdx_, d->addFunds_ = addFunds_;
    d->addCreditingYOS_ = addCreditingYOS_, d->addQualifyingYOS_ = addQualifyingYOS_;
    d->ScriptedAddCreditingYOS = ScriptedAddCreditingYOS, d->ScriptedAddQualifyingYOS = ScriptedAddQualifyingYOS;
    d->COLAStartDate = COLAStartDate, d->AlwaysConsiderSpouseAlive = AlwaysConsiderSpouseAlive, d->loading_ = loading_;
    d->ssOffsetValue_ = ssOffsetValue_, d->SSOffsetAge = SSOffsetAge;
    d->annualCrediting_ = annualCrediting_, d->useAnnualCrediting_ = useAnnualCrediting_;
    d->divorceReduceMethod_ = divorceReduceMethod_, d->divorceReducePercent_ = divorceReducePercent_;
    d->divorceFraction_ = divorceFraction_, d->divorceReduceDollar_ = divorceReduceDollar_;
    d->divorcePercentYOS_ = divorcePercentYOS_, d->ScriptDelayedStartDate = ScriptDelayedStartDate;
    d->PensionAdjAge = PensionAdjAge, d->pensionAdjValue_ = pensionAdjValue_, d->MinMonthlyValue = MinMonthlyValue;
    d->CreditingNote = CreditingNote, d->colaArrayPos_ = colaArrayPos_, d->lastRequestDate_ = lastRequestDate_;
    d->creditingValue_ = creditingValue_, d->finalYearCrediting_ = finalYearCrediting_;
    d->ssil_->Assign(*ssil_);
    d->cola_->Assign(*cola_);
    d->reductionPrompt_->Assign(*reductionPrompt_);
    d->deferredRetire_->Assign(*deferredRetire_);
    d->earlyRetire_->Assign(*earlyRetire_);
    d->normalCache_.Assign(normalCache_);
    d->earlyCache_.Assign(earlyCache_);
    d->cashActs_->Assign(*cashActs_);
    d->cashAct_->Assign(*cashAct_);
    d->cashReduction_ = cashReduction_;
    d->crediting_ = nullptr;
}

} // namespace qarn::engine
