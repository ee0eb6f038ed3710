#include "plans/pension_plan.h"

#include "core/er_contrib_wording.h"
#include "plans/plan_script_libraries.h"
#include "plans/vocabulary/vocabulary.h"
#include "platform/script/script_engine.h"

#include <atomic>
#include <typeindex>

namespace qarn::plans {

namespace {
std::atomic<int> gNextCreateID{1};
} // namespace

// What the custom calculation manager asks of its plan.
class TPensionPlan::PlanInfo : public scripting::TCustomCalcPlanInfo {
public:
    explicit PlanInfo(TPensionPlan* aPlan) : plan(aPlan) {}
    QString PlanName() const override { return plan->PlanName; }
    int PlanID() const override { return plan->PlanID; }
    TPensionPlan* plan;
};

TPensionPlan::TPensionPlan()
    : FPlanInfo(std::make_unique<PlanInfo>(this)), FEEContrib(std::make_unique<TEEContrib>()),
      FCustomPensionCalcs(std::make_unique<scripting::TCustomPensionCalcMgr>(FPlanInfo.get())),
      FCustom(std::make_unique<scripting::TCustomPromptDefMgr>()), FVariables(std::make_unique<scripting::TVariantValues>()),
      FCreateID(gNextCreateID++)
{
    // A plan's script engines find the plan model's libraries.
    RegisterPlanScriptLibraries();
    FEEContrib->OnGetCustomCalcTypeActive = [this](TCustomPensionCalcTypes t) { return FCustomPensionCalcs->Active(ToScriptCalc(t)); };
    FCustomPensionCalcs->OnScriptError = [this](scripting::TCustomPensionCalcMgr& sender, const QString& msg, bool& show) {
        HandleScriptError(&sender, msg, show);
    };
    FCustom->StorageSection = QStringLiteral("CustomPensionForm");
}

TPensionPlan::~TPensionPlan() = default;

void TPensionPlan::HandleScriptError(void* aSender, const QString& aErrorMsg, bool& aShowError)
{
    if (OnScriptError)
        OnScriptError(aSender, aErrorMsg, aShowError);
}

void TPensionPlan::Clear()
{
    FEEContrib->Clear();
    FCustomPensionCalcs->Clear();
}

std::unique_ptr<TPensionPlan> TPensionPlan::CreateClone() const
{
    auto clone = newInstance();
    clone->Assign(*this);
    return clone;
}

void TPensionPlan::Assign(const TPensionPlan& o)
{
    if (&o == this)
        return;
    PlanID = o.PlanID;
    PlanCountry = o.PlanCountry;
    PlanCategory = o.PlanCategory;
    StateID = o.StateID;
    FEEContrib->Assign(*o.FEEContrib);
    PlanName = o.PlanName;
    FCustomPensionCalcs->Assign(*o.FCustomPensionCalcs);
    HasRetireActBalance = o.HasRetireActBalance;
    AllowCustomNaming = o.AllowCustomNaming;
    FCustom->Assign(*o.FCustom);
    RedirectedID = o.RedirectedID;
    DOEStarting = o.DOEStarting;
    DOEEnding = o.DOEEnding;
    FPlanShortName = o.PlanShortName();
    FVariables->Assign(*o.FVariables);
    PlanWarning = o.PlanWarning;
    ScriptsYOSEndDate = o.ScriptsYOSEndDate;
    PrimaryGroupID = o.PrimaryGroupID, SecondaryGroupID = o.SecondaryGroupID, TertiaryGroupID = o.TertiaryGroupID;
    GroupName = o.GroupName;
    YOSMethod = o.YOSMethod;
}

void TPensionPlan::ResetCustomPension()
{
    FCustom->Clear();
    FCustomPensionCalcs->Clear();
}

bool TPensionPlan::IsFederalPlan() const
{
    return PlanType() == TPensionPlanType::pptDB && (PlanID == CSRS_ID || PlanID == FERS_ID || PlanID == CSRS_OFFSET_ID);
}

void TPensionPlan::InitializePlan()
{
    scripting::TCustomPensionCalc* calc = FCustomPensionCalcs->ByType(ToScriptCalc(TCustomPensionCalcTypes::cpcInitPensionPlan), true);
    if (!calc)
        return;
    // The plan is visible to its script as "Plan" once its script class is registered.
    script::TatPascalScripter& engine = calc->Engine();
    if (script::TatClass* cls = engine.ClassOfType(std::type_index(typeid(*this))))
        calc->AddObject(STR_SCRIPT_PLAN, engine.ObjectValueOf(dynamic_cast<void*>(this), cls));
    FCustomPensionCalcs->RunCustomCalc(ToScriptCalc(TCustomPensionCalcTypes::cpcInitPensionPlan));
}

// --- defined benefit ---

TDBActScripted::TDBActScripted(TDBPlan* aPlan) : FPlan(aPlan) {}

void TDBActScripted::Initialize()
{
    MonthsEarlyCalcTypes = 0;
    // Without a plan (none given, or freed by the script that made this part) no script counts.
    if (!FPlan) {
        HasRetireActBalance = AssignsMonthsEarly = false;
        return;
    }
    HasRetireActBalance = FPlan->ScriptContains(QStringLiteral("HasRetireActBalance"));
    AssignsMonthsEarly = FPlan->CustomPensionCalcs().CalcTypesContaining(QStringLiteral(".MonthsEarly :="), MonthsEarlyCalcTypes);
}

TDBPlan::TDBPlan()
    : FPrimaryOption(std::make_unique<TDBPlanPrimaryOption>(this)), FOptions(std::make_unique<TDBPlanOptions>(this)),
      FCOLA(std::make_unique<TDBCOLA>(this)), FTerms(std::make_unique<TDBTerms>(this)), FScripted(std::make_unique<TDBActScripted>(this))
{
    FPrimaryOption->OnScriptError = [this](TDBPlanBaseOption& sender, const QString& msg, bool& show) {
        HandleScriptError(&sender, msg, show);
    };
}

// The plan's parts held by value are reported with it.
TDBPlan::~TDBPlan() { script::HostObjectDestroyed(this, sizeof(TDBPlan)); }

bool TDBPlan::HasCustomCalcs() const { return TPensionPlan::HasCustomCalcs() || FOptions->HasCustomCalcs(); }

bool TDBPlan::RequiresDOE() const
{
    if (Crediting.Count() == 0)
        return false;
    return Crediting.CreditingDateMethod == dbdcmRangesOnStartDate ||
           Crediting.Items(0)->CreditingMethod == TDBPlanCreditingMethod::dbcmDOEAccum;
}

void TDBPlan::Clear()
{
    BenePackageAsIncome = false;
    FPrimaryOption->Clear();
    FOptions->Clear();
}

void TDBPlan::Assign(const TPensionPlan& aPlan)
{
    if (&aPlan == this)
        return;
    TPensionPlan::Assign(aPlan);
    const auto* o = dynamic_cast<const TDBPlan*>(&aPlan);
    if (!o)
        return;
    FPrimaryOption->Assign(*o->FPrimaryOption);
    // Options and their tables read the plan's table settings, so those come first.
    SurvivorBenefitTableMethod = o->SurvivorBenefitTableMethod;
    SurvivorBenefitOffsetAgeMethod = o->SurvivorBenefitOffsetAgeMethod;
    MirrorOffsetAges = o->MirrorOffsetAges;
    FOptions->Assign(*o->FOptions);
    DefaultOptions.SetText(o->DefaultOptions.Text());
    BenePackageAsIncome = o->BenePackageAsIncome;
    Crediting.Assign(o->Crediting);
    EarlyRetire.Assign(o->EarlyRetire);
    DeferredRetire.Assign(o->DeferredRetire);
    FCOLA->Assign(*o->FCOLA);
    AddCreditingYOS.Assign(o->AddCreditingYOS);
    AddQualifingYOS.Assign(o->AddQualifingYOS);
    AllowAddFunds = o->AllowAddFunds;
    Printing.Assign(o->Printing);
    ReductionPrompt = o->ReductionPrompt;
    FTerms->Assign(*o->FTerms);
    FScripted->Assign(*o->FScripted);
    CashAct.Assign(o->CashAct);
    SalaryCap.Assign(o->SalaryCap);
}

void TDBPlan::InitializePlan()
{
    TPensionPlan::InitializePlan();
    FScripted->Initialize();
}

void TDBPlan::GetOptionList(core::StringList& aStrs) const
{
    aStrs.Clear();
    aStrs.Add(FPrimaryOption->Name);
    for (int i = 0; i < FOptions->Count(); ++i)
        aStrs.AddObject(FOptions->Items(i)->Name, reinterpret_cast<void*>(static_cast<quintptr>(FOptions->Items(i)->OptionID)));
}

bool TDBPlan::AllowsEditingOptions() const
{
    for (int i = 0; i < FOptions->Count(); ++i)
        if (FOptions->Items(i)->Editable())
            return true;
    return false;
}

bool TDBPlan::RequireDisplaySpousePercent() const
{
    for (int i = 0; i < FOptions->Count(); ++i)
        if (FOptions->Items(i)->EditSpousePercent)
            return true;
    return false;
}

bool TDBPlan::ScriptContains(const QString& aSearchStr, std::uint32_t& aCalcTypes) const
{
    aCalcTypes = 0;
    const bool inCalcs = CustomPensionCalcs().CalcTypesContaining(aSearchStr, aCalcTypes);
    return inCalcs || FPrimaryOption->ScriptContains(aSearchStr) || FOptions->ScriptContains(aSearchStr) ||
           Custom().ScriptContains(aSearchStr);
}

bool TDBPlan::ScriptContains(const QString& aSearchStr) const
{
    std::uint32_t types = 0;
    return ScriptContains(aSearchStr, types);
}

void TDBPlan::NumberOptions()
{
    FPrimaryOption->ListIndex = 0;
    FPrimaryOption->CalcOrder = 0;
    for (int i = 0; i < FOptions->Count(); ++i) {
        FOptions->Items(i)->ListIndex = i + 1;
        FOptions->Items(i)->CalcOrder = i + 1;
    }
}

// --- defined contribution ---

TDCPlan::TDCPlan()
    : FERRothContrib(std::make_unique<TDCERRothMatchingContrib>(this)), FERContrib(std::make_unique<TDCERContrib>(this)),
      FContribLimits(std::make_unique<TAnnualContribInfo>())
{}

TDCPlan::~TDCPlan() { script::HostObjectDestroyed(this, sizeof(TDCPlan)); }

void TDCPlan::SetFundClass(TBaseRetireFundTypeClass aClass)
{
    FFundClass = aClass;
    FContribLimits->SetFundClass(aClass);
    FContribPlanType = aClass ? aClass->FundType() : TDCFundType::dcftNone;
}

bool TDCPlan::HasRothAct() const
{
    return StoredHasRothAct && FFundClass && FFundClass->AllowEEContrib() && FFundClass->SupportsRoth() && EEContrib().AllowElective;
}

bool TDCPlan::RequiresDOE() const { return MaxYOSRequired() > 0 || DOEStarting > 0 || DOEEnding > 0; }

double TDCPlan::MaxYOSRequired() const
{
    double r = std::max(QualifyingYears, FERContrib->MaxYOSRequired());
    if (ScriptedYOSRequired > 0 && CustomPensionCalcs().Active(ToScriptCalc(TCustomPensionCalcTypes::cpcDCOverrideERContrib)))
        r = std::max(r, ScriptedYOSRequired);
    return r;
}

void TDCPlan::Assign(const TPensionPlan& aPlan)
{
    if (&aPlan == this)
        return;
    TPensionPlan::Assign(aPlan);
    const auto* o = dynamic_cast<const TDCPlan*>(&aPlan);
    if (!o)
        return;
    FContribPlanType = o->FContribPlanType;
    FERContrib->Assign(*o->FERContrib);
    FContribLimits->Assign(*o->FContribLimits);
    DCPlanType = o->DCPlanType;
    FERRothContrib->Assign(*o->FERRothContrib);
    StoredHasRothAct = o->StoredHasRothAct;
    SetFundClass(o->FFundClass);
    AnnualPercentFee = o->AnnualPercentFee;
    QualifyingYears = o->QualifyingYears;
    PreTaxAllowsLoans = o->PreTaxAllowsLoans, RothAllowsLoans = o->RothAllowsLoans;
    ScriptedYOSRequired = o->ScriptedYOSRequired, ScriptedAgeRequired = o->ScriptedAgeRequired;
    AllowsPreRetireTx = o->AllowsPreRetireTx;
}

void TDCPlan::InitializePlan()
{
    TPensionPlan::InitializePlan();
    FERContrib->HasCustomCalc = CustomPensionCalcs().Active(ToScriptCalc(TCustomPensionCalcTypes::cpcDCOverrideERContrib));
}

QString TDCPlan::GetERContribDescrip(const QString& aProfitSharingClass, bool aAllowBlankDescip) const
{
    const TDCERContrib& er = *FERContrib;
    core::TERContribParams p;
    p.aPercent = er.Percent;
    p.aDollarContrib = er.DollarContribValue.toDouble();
    p.aMatchPercent = er.MatchPercent;
    p.aMaxMatchPercent = er.MatchMaxPercent;
    p.aMaxMatchDollar = er.MatchMaxDollar;
    p.aConditionalEEMin = er.ConditionalEEMin;
    p.aConditionalERContrib = er.ConditionalERContrib;
    std::vector<core::TERProfitSharingClass> classes;
    const TDCProfitSharing& ps = er.ProfitSharing;
    if (aProfitSharingClass.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
        for (int i = 0; i < ps.EmployeeClasses.Count(); ++i)
            classes.push_back({ps.EmployeeClasses.Items(i)->EmployeeClass, ps.EmployeeClasses.Items(i)->Percent});
        if (ps.Method == TEmployerProfitSharingMethod::epsmEmployeeClass)
            p.aProfitSharingClasses = &classes;
        else if (ps.Method == TEmployerProfitSharingMethod::epsmFlatRate)
            p.aProfitSharing = ps.FlatPercent;
    } else {
        p.aProfitSharing = ps.Method == TEmployerProfitSharingMethod::epsmEmployeeClass
                               ? ps.EmployeeClasses.RateByClass(aProfitSharingClass)
                           : ps.Method == TEmployerProfitSharingMethod::epsmFlatRate ? ps.FlatPercent
                                                                                     : 0;
    }
    p.aProfitSharingMaxDollar = ps.MaxDollar;
    p.aProfitSharingSSOption = static_cast<core::TDCERProfitSharingSSIMethod>(ps.SSIMethod);
    p.aProfitSharingSSCustom = ps.SSICustomPercent;
    p.aDollarContribFreq = static_cast<core::TEmployerDollarContribFreq>(er.DollarContribFreq());
    p.aTierMethod = static_cast<core::TEmployerTierMethod>(er.TierMethod);
    p.aTiers = &er.Tiers();
    p.aHasRoth = HasRothAct();
    p.aRothMatchPercent = FERRothContrib->MatchPercent;
    p.aRothMaxPercent = FERRothContrib->MatchMaxPercent;
    p.aRothMaxDollar = FERRothContrib->MatchMaxDollar;
    p.aAggregateLimit = er.AggregateLimit();
    p.aRothTieredMatching = FERRothContrib->HasTiers();
    p.aRothTiers = &FERRothContrib->Tiers();
    p.aRothMatchesWithPreTax = FERRothContrib->ERMatchesWithPreTaxContrib;
    p.aPlanWaitYears = QualifyingYears;
    p.aERDepositTiming = static_cast<core::TDCERDepositTiming>(er.DepositTiming);
    p.aSSWBActive = er.SSWB.Active;
    p.aSSWBPercentBelow = er.SSWB.PercentBelow;
    p.aSSWBPercentAbove = er.SSWB.PercentAbove;
    static const core::TERContribBook book;
    const QString text = book.GetERContribDescription(p);
    return text.isEmpty() && !aAllowBlankDescip ? book.NoERContrib() : text;
}

// --- lists ---

TPensionPlan* TPensionPlans::Add(std::unique_ptr<TPensionPlan> aPlan)
{
    items_.push_back(std::move(aPlan));
    return items_.back().get();
}

TPensionPlan* TPensionPlans::ByID(int aPlanID) const
{
    for (const auto& p : items_)
        if (p->PlanID == aPlanID)
            return p.get();
    return nullptr;
}

void TPensionPlans::GetPensionPlans(int aStateID, std::vector<TPensionPlan*>& aPlans) const
{
    for (const auto& p : items_)
        if (aStateID == 0 || p->StateID == aStateID)
            aPlans.push_back(p.get());
}

TStateDefaultPensonPlan* TDefaultPensionPlansByState::Add(int aStateID, int aPlanID)
{
    if (TStateDefaultPensonPlan* e = GetByStateID(aStateID)) {
        e->PlanID = aPlanID;
        return e;
    }
    items_.push_back(std::make_unique<TStateDefaultPensonPlan>(TStateDefaultPensonPlan{aStateID, aPlanID}));
    return items_.back().get();
}

TStateDefaultPensonPlan* TDefaultPensionPlansByState::GetByStateID(int aStateID)
{
    for (auto& e : items_)
        if (e->StateID == aStateID)
            return e.get();
    return nullptr;
}

QString TDefaultPensionPlansByState::CommaText() const
{
    QString t;
    for (const auto& e : items_)
        t += QStringLiteral("\r\n%1:%2").arg(e->StateID).arg(e->PlanID);
    return t;
}

QString PlainScriptMessage(const QString& aMessage) { return scripting::ReplaceBoldTags(aMessage); }

} // namespace qarn::plans
