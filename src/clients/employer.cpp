#include "clients/employer.h"

#include "clients/employer_schedule.h"
#include "core/errors.h"
#include "core/money.h"
#include "core/numbers.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"

#include <algorithm>

namespace qarn::clients {

bool ErSameFloat(double a, double b) { return !core::FloatsDiffer(a, b); }
bool ErSameMoney(double a, double b) { return !core::CurrencyDiffers(core::Money::fromDouble(a), core::Money::fromDouble(b)); }

void TSummerPay::Assign(const TSummerPay& a)
{
    TNotifyEvent keep = std::move(FOnChanged);
    *this = a;
    FOnChanged = std::move(keep);
}

int HiddenFieldDependentID(int aFieldID)
{
    for (const TERHiddenField& f : ERHiddenFieldTable)
        if (f.ID == aFieldID)
            return f.DependentID;
    return -1;
}

const TERHiddenField& TERHiddenFields::FindField(int aFieldID)
{
    for (const TERHiddenField& f : ERHiddenFieldTable)
        if (f.ID == aFieldID)
            return f;
    throw core::EQARNError(QStringLiteral("Unable to locate employer file info form ID: %1").arg(aFieldID));
}

bool TERHiddenFields::IsFieldHidden(int aFieldID) const
{
    const TERHiddenField& f = FindField(aFieldID);
    if (FEmployer->EditorMode == TEmployerEditorMode::eemAdvanced || f.SimpleMode)
        return FFieldsCfg.ValueExists(aFieldID) != f.Inverse;
    return true;
}

void TERHiddenFields::SetFieldHidden(int aFieldID, bool aHide)
{
    if (aHide == IsFieldHidden(aFieldID))
        return;
    if (aHide != FindField(aFieldID).Inverse)
        FFieldsCfg.Insert(FFieldsCfg.Count(), aFieldID);
    else if (const int i = FFieldsCfg.IndexOf(aFieldID); i >= 0)
        FFieldsCfg.Delete(i);
}

bool TERHiddenFields::GetAllowField(int aFieldID) const
{
    if (FEmployer->EditorMode == TEmployerEditorMode::eemAdvanced)
        return true;
    return FindField(aFieldID).SimpleMode;
}

QString TERHiddenFields::GetMenuText(const QString& aMenuText) const
{
    QString text = aMenuText;
    if (const int i = text.indexOf(QLatin1String("<primary>")); i >= 0)
        text.replace(i, 9, FEmployer->TSA().FundName());
    if (const int i = text.indexOf(QLatin1String("<secondary>")); i >= 0)
        text.replace(i, 11, FEmployer->Four57().FundName());
    return text;
}

bool TERHiddenFields::HideFICA() const
{
    return FEmployer->EditorMode == TEmployerEditorMode::eemAdvanced && IsFieldHidden(9);
}

bool TERHiddenFields::HideTSARoth() const { return IsFieldHidden(10) || !FEmployer->TSA().SupportsRoth(); }

bool TERHiddenFields::Hide457Roth() const
{
    return IsFieldHidden(4) || IsFieldHidden(11) || !FEmployer->Four57().SupportsRoth();
}

TEmployer::TEmployer()
    : FSummerPay([this](void*) { DoChanged(); }), FHiddenFields(this), FTSA(this, [this](void*) { DoChanged(); }),
      FFour57(this, [this](void*) { DoChanged(); }), FLocalTaxes([](void*) {})
{
    if (settings::TConfig* config = settings::Config())
        FERSetup = config->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"));
}

void TEmployer::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

void TEmployer::Assign(const TEmployer& a)
{
    EmployerID = a.EmployerID;
    EmployerName = a.EmployerName;
    EditorMode = a.EditorMode;
    FPayPerYear = a.FPayPerYear;
    FWithholdingTable = a.FWithholdingTable;
    FUseDefaultFICAMedicareRates = a.FUseDefaultFICAMedicareRates;
    FFICARate = a.FFICARate;
    FMedicareRate = a.FMedicareRate;
    FStateTaxTableID = a.FStateTaxTableID;
    FRoundStateTaxes = a.FRoundStateTaxes;
    FStateCalcAfter125 = a.FStateCalcAfter125;
    FStateCalcAfterTSA = a.FStateCalcAfterTSA;
    FStateCalcAfterPension = a.FStateCalcAfterPension;
    FStateCalcAfter457 = a.FStateCalcAfter457;
    FPensionContribMethod = a.FPensionContribMethod;
    FPensionPlan_ID = a.FPensionPlan_ID;
    FPensionPlanPrompt = a.FPensionPlanPrompt;
    FPensionPlanDollar = a.FPensionPlanDollar;
    FPensionPlanPercent = a.FPensionPlanPercent;
    FPensionCalcPercentAfterSubSec125 = a.FPensionCalcPercentAfterSubSec125;
    FPensionValueOverride = a.FPensionValueOverride;
    FScheduleAddIncome = a.FScheduleAddIncome;
    FSchedule125 = a.FSchedule125;
    FSchedulePension = a.FSchedulePension;
    FRaisePercent = a.FRaisePercent;
    FRaiseCheckNo = a.FRaiseCheckNo;
    FAddIncomeSubjectToRetCont = a.FAddIncomeSubjectToRetCont;
    FAddIncomeSubjectToFICA = a.FAddIncomeSubjectToFICA;
    FAddIncomeSubjectToTaxes = a.FAddIncomeSubjectToTaxes;
    FAddIncomeFederalTaxRate = a.FAddIncomeFederalTaxRate;
    FAddIncomeStateTaxRate = a.FAddIncomeStateTaxRate;
    FAddIncomeLocalTaxRate = a.FAddIncomeLocalTaxRate;
    FHiddenFields.Assign(a.FHiddenFields);
    FSummerPay.Assign(a.FSummerPay);
    FTSA.Assign1(a.FTSA);
    FFour57.Assign1(a.FFour57);
    FLocalTaxes.Assign(a.FLocalTaxes);
    FContact.Assign(a.FContact);
}

double TEmployer::UsedFICARate() const
{
    if (FUseDefaultFICAMedicareRates || EditorMode == TEmployerEditorMode::eemSimple)
        return FERSetup ? FERSetup->UsedFICARate() : settings::TEmployerSetup::kStandardFICARate;
    return FFICARate;
}

double TEmployer::UsedMedicareRate() const
{
    if (FUseDefaultFICAMedicareRates || EditorMode == TEmployerEditorMode::eemSimple)
        return FERSetup ? FERSetup->UsedMedicareRate() : settings::TEmployerSetup::kStandardMedicareRate;
    return FMedicareRate;
}

int TEmployer::TaxableCheckCount() const
{
    static constexpr int counts[] = {52, 26, 24, 13, 12, 1};
    const int i = static_cast<int>(FWithholdingTable);
    return i >= 0 && i < 6 ? counts[i] : FPayPerYear;
}

bool TEmployer::GetAddIncomeCheckActive(int index) const { return ScheduleCheckActive(index, FScheduleAddIncome); }
bool TEmployer::GetSec125CheckActive(int index) const { return ScheduleCheckActive(index, FSchedule125); }
bool TEmployer::GetPensionCheckActive(int index) const { return ScheduleCheckActive(index, FSchedulePension); }
int TEmployer::CountActiveAddIncome() const { return ScheduleActiveCount(FPayPerYear, FScheduleAddIncome); }
int TEmployer::CountActiveSec125() const { return ScheduleActiveCount(FPayPerYear, FSchedule125); }
int TEmployer::CountActivePension() const { return ScheduleActiveCount(FPayPerYear, FSchedulePension); }

void TEmployer::GetAddIncomeChecks(core::TIntegerList& aChecks) const
{
    aChecks.Clear();
    for (int i = 1; i <= FPayPerYear; ++i)
        if (GetAddIncomeCheckActive(i))
            aChecks.Insert(aChecks.Count(), i);
}

QString TEmployer::UsedPensionPrompt() const
{
    return FPensionPlanPrompt.isEmpty() ? QStringLiteral("Pension") : FPensionPlanPrompt;
}

namespace {

bool slotHasFundType(const TERRetSysContrib& slot, std::initializer_list<plans::TDCFundType> types)
{
    const auto cls = slot.FundClass();
    return cls && std::find(types.begin(), types.end(), cls->FundType()) != types.end();
}

} // namespace

bool TEmployer::Has403b() const
{
    using plans::TDCFundType;
    const auto types = {TDCFundType::dcft403b, TDCFundType::dcftTSA, TDCFundType::dcft403b7};
    return slotHasFundType(FTSA, types) || (Show457() && slotHasFundType(FFour57, types));
}

bool TEmployer::Has457() const
{
    const auto types = {plans::TDCFundType::dcft457};
    return slotHasFundType(FTSA, types) || (Show457() && slotHasFundType(FFour57, types));
}

bool TEmployer::RetirePlansArePreTax() const
{
    return FStateCalcAfterTSA && (FHiddenFields.HidePension() || FStateCalcAfterPension) &&
           (FHiddenFields.Hide457() || FStateCalcAfter457);
}

bool TEmployer::UsesCustomPlan() const
{
    return FTSA.IsCustomPlan() || (!FHiddenFields.Hide457() && FFour57.IsCustomPlan());
}

void TEmployer::LoadCustomPlans()
{
    if (FTSA.IsCustomPlan())
        FTSA.LoadCustomPlan();
    if (!FHiddenFields.Hide457() && FFour57.IsCustomPlan())
        FFour57.LoadCustomPlan();
}

TEmployer* TEmployers::Add()
{
    FItems.push_back(std::make_unique<TEmployer>());
    return FItems.back().get();
}

TEmployer* TEmployers::GetByID(int aID) const
{
    for (const auto& e : FItems)
        if (e->EmployerID == aID)
            return e.get();
    return nullptr;
}

int TEmployerNames::Add(std::unique_ptr<TEmployerName> AItem)
{
    const int index = Count();
    FItems.push_back(std::move(AItem));
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) { return a->EmployerID < b->EmployerID; });
    return index;
}

TEmployerName* TEmployerNames::Add(int aEmployerID, const QString& aEmployerName)
{
    auto item = std::make_unique<TEmployerName>(TEmployerName{aEmployerID, aEmployerName});
    TEmployerName* raw = item.get();
    Add(std::move(item));
    return raw;
}

TEmployerName* TEmployerNames::ByID(int aID) const
{
    for (const auto& n : FItems)
        if (n->EmployerID == aID)
            return n.get();
    return nullptr;
}

} // namespace qarn::clients
