#include "clients/employer/employer.h"

#include "clients/employer/employer_schedules.h"
#include "core/money.h"
#include "core/numbers.h"
#include "plans/pension_plan.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"

namespace qarn::clients {

TEmployer::TEmployer()
    : summerPay_([this](TSummerPay*) { DoChanged(); }), hidden_(this), tsa_(this, [this](TERRetSysContrib*) { DoChanged(); }),
      four57_(this, [this](TERRetSysContrib*) { DoChanged(); })
{
    settings::TConfig* config = settings::Config();
    settings::TBaseConfig* base = config ? config->GetBaseConfigByClass(settings::TEmployerSetup::ClassInfo()) : nullptr;
    ERSetup = static_cast<settings::TEmployerSetup*>(base);
}

void TEmployer::Assign(const TEmployer& s)
{
    if (&s == this)
        return;
    EmployerID = s.EmployerID;
    EmployerName = s.EmployerName;
    EditorMode = s.EditorMode;
    hidden_.Assign(s.hidden_);
    summerPay_.Assign(s.summerPay_);
    tsa_.Assign1(s.tsa_);
    four57_.Assign1(s.four57_);
    localTaxes_.Assign(s.localTaxes_);
    contact_.Assign(s.contact_);
    payPerYear_ = s.payPerYear_;
    withholdingTable_ = s.withholdingTable_;
    useDefaultRates_ = s.useDefaultRates_;
    ficaRate_ = s.ficaRate_;
    medicareRate_ = s.medicareRate_;
    stateTaxTableID_ = s.stateTaxTableID_;
    roundStateTaxes_ = s.roundStateTaxes_;
    stateAfter125_ = s.stateAfter125_;
    stateAfterTSA_ = s.stateAfterTSA_;
    stateAfterPension_ = s.stateAfterPension_;
    stateAfter457_ = s.stateAfter457_;
    pensionMethod_ = s.pensionMethod_;
    pensionPlanID_ = s.pensionPlanID_;
    pensionPrompt_ = s.pensionPrompt_;
    pensionDollar_ = s.pensionDollar_;
    pensionPercent_ = s.pensionPercent_;
    pensionAfter125_ = s.pensionAfter125_;
    pensionOverride_ = s.pensionOverride_;
    scheduleAddIncome_ = s.scheduleAddIncome_;
    schedule125_ = s.schedule125_;
    schedulePension_ = s.schedulePension_;
    raisePercent_ = s.raisePercent_;
    raiseCheckNo_ = s.raiseCheckNo_;
    addIncomeRet_ = s.addIncomeRet_;
    addIncomeFICA_ = s.addIncomeFICA_;
    addIncomeTaxes_ = s.addIncomeTaxes_;
    addIncomeFedRate_ = s.addIncomeFedRate_;
    addIncomeStateRate_ = s.addIncomeStateRate_;
    addIncomeLocalRate_ = s.addIncomeLocalRate_;
}

bool TEmployer::floatsDiffer(double a, double b) { return core::FloatsDiffer(a, b); }

bool TEmployer::moneyDiffers(double a, double b) { return core::CurrencyDiffers(core::Money::fromDouble(a), core::Money::fromDouble(b)); }

double TEmployer::UsedFICARate() const
{
    if (useDefaultRates_ || EditorMode == TEmployerEditorMode::eemSimple)
        return ERSetup ? ERSetup->UsedFICARate() : settings::TEmployerSetup::kStandardFICARate;
    return ficaRate_;
}

double TEmployer::UsedMedicareRate() const
{
    if (useDefaultRates_ || EditorMode == TEmployerEditorMode::eemSimple)
        return ERSetup ? ERSetup->UsedMedicareRate() : settings::TEmployerSetup::kStandardMedicareRate;
    return medicareRate_;
}

int TEmployer::TaxableCheckCount() const
{
    switch (withholdingTable_) {
    case TWithholdingTable::wtWeekly: return 52;
    case TWithholdingTable::wtBiWeekly: return 26;
    case TWithholdingTable::wtSemiMonthly: return 24;
    case TWithholdingTable::wtQuadWeekly: return 13;
    case TWithholdingTable::wtMonthly: return 12;
    case TWithholdingTable::wtAnnual: return 1;
    case TWithholdingTable::wtCustom: break;
    }
    return payPerYear_;
}

bool TEmployer::GetAddIncomeCheckActive(int i) const { return ScheduleCheckActive(i, scheduleAddIncome_); }
bool TEmployer::GetSec125CheckActive(int i) const { return ScheduleCheckActive(i, schedule125_); }
bool TEmployer::GetPensionCheckActive(int i) const { return ScheduleCheckActive(i, schedulePension_); }
int TEmployer::CountActiveAddIncome() const { return ScheduleActiveCount(payPerYear_, scheduleAddIncome_); }
int TEmployer::CountActiveSec125() const { return ScheduleActiveCount(payPerYear_, schedule125_); }
int TEmployer::CountActivePension() const { return ScheduleActiveCount(payPerYear_, schedulePension_); }

std::vector<int> TEmployer::GetAddIncomeChecks() const
{
    std::vector<int> checks;
    for (int i = 1; i <= payPerYear_; ++i)
        if (GetAddIncomeCheckActive(i))
            checks.push_back(i);
    return checks;
}

QString TEmployer::UsedPensionPrompt() const { return pensionPrompt_.isEmpty() ? QStringLiteral("Pension") : pensionPrompt_; }

namespace {

bool customRothShown(const TERRetSysContrib& aSlot, bool aHidden)
{
    if (aSlot.IsCustomPlan())
        return aSlot.DCPlan() && aSlot.DCPlan()->HasRothAct() && !aHidden;
    return !aHidden;
}

bool slotHasFundType(const TERRetSysContrib& aSlot, std::initializer_list<plans::TDCFundType> aTypes)
{
    const plans::TBaseRetireFundTypeClass fund = aSlot.EffectiveFundClass();
    if (!fund)
        return false;
    for (plans::TDCFundType t : aTypes)
        if (fund->FundType() == t)
            return true;
    return false;
}

} // namespace

bool TEmployer::ShowTSARoth() const { return customRothShown(tsa_, hidden_.HideTSARoth()); }

bool TEmployer::Show457Roth() const { return customRothShown(four57_, hidden_.Hide457Roth()); }

bool TEmployer::Has403b() const
{
    using plans::TDCFundType;
    const auto kinds = {TDCFundType::dcft403b, TDCFundType::dcftTSA, TDCFundType::dcft403b7};
    return slotHasFundType(tsa_, kinds) || (Show457() && slotHasFundType(four57_, kinds));
}

bool TEmployer::Has457() const
{
    const auto kinds = {plans::TDCFundType::dcft457};
    return slotHasFundType(tsa_, kinds) || (Show457() && slotHasFundType(four57_, kinds));
}

bool TEmployer::RetirePlansArePreTax() const
{
    return stateAfterTSA_ && (hidden_.HidePension() || stateAfterPension_) && (hidden_.Hide457() || stateAfter457_);
}

void TEmployer::LoadCustomPlans()
{
    if (tsa_.IsCustomPlan())
        tsa_.LoadCustomPlan();
    if (!hidden_.Hide457() && four57_.IsCustomPlan())
        four57_.LoadCustomPlan();
}

TEmployer* TEmployers::Add()
{
    items_.push_back(std::make_unique<TEmployer>());
    return items_.back().get();
}

TEmployer* TEmployers::GetByID(int aID) const
{
    for (const auto& e : items_)
        if (e->EmployerID == aID)
            return e.get();
    return nullptr;
}

} // namespace qarn::clients
