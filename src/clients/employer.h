// An employer file in memory: the payroll rules that the paychecks of many clients share
// (pays per year, FICA and Medicare, state withholding, additional pay, Section 125, pension
// deduction, two plan slots, summer pay, local taxes, schedules, contact data, hidden groups).
#pragma once

#include "clients/employer_local_taxes.h"
#include "clients/employer_plan_slot.h"
#include "core/integer_list.h"
#include "core/shared_enums.h"

#include <QString>
#include <memory>
#include <vector>

namespace qarn::settings {
class TEmployerSetup;
}

namespace qarn::clients {

enum class TEmployerEditorMode { eemSimple, eemAdvanced };
enum class TERRetirePlanType { eptTSA, ept457 };

// A property whose writer stores the value and fires the change event only on a real change;
// `same` decides what counts as equal.
#define QARN_ER_PROP(Type, Name, same)                 \
public:                                                \
    Type Name() const { return F##Name; }              \
    void Set##Name(Type v)                             \
    {                                                  \
        if (same(F##Name, v))                          \
            return;                                    \
        F##Name = v;                                   \
        DoChanged();                                   \
    }                                                  \
                                                       \
private:                                               \
    Type F##Name{};

template <typename T> bool ErSameExact(const T& a, const T& b) { return a == b; }
bool ErSameFloat(double a, double b);
bool ErSameMoney(double a, double b);

class TSummerPay {
public:
    explicit TSummerPay(TNotifyEvent aOnChanged) : FOnChanged(std::move(aOnChanged)) {}
    void Assign(const TSummerPay& a);
    // Active only stores: it is the visible-field choice, not a payroll value.
    bool Active() const { return FActive; }
    void SetActive(bool v) { FActive = v; }

    QARN_ER_PROP(bool, CalcAfterFICAMedicare, ErSameExact)
    QARN_ER_PROP(bool, CalcAfter125, ErSameExact)
    QARN_ER_PROP(bool, CalcAfterPension, ErSameExact)
    QARN_ER_PROP(bool, WithholdPension, ErSameExact)
    QARN_ER_PROP(bool, CalcAfterFedStateTaxes, ErSameExact)
    QARN_ER_PROP(bool, Withhold125, ErSameExact)
    QARN_ER_PROP(bool, AddIncomeSubToSummerPay, ErSameExact)
    QARN_ER_PROP(int, AfterCheckNo, ErSameExact)
    QARN_ER_PROP(int, NumberOfChecks, ErSameExact)
    QARN_ER_PROP(core::TSummerPaySubtractMethod, Method, ErSameExact)
    QARN_ER_PROP(bool, WithholdTSA, ErSameExact)
    QARN_ER_PROP(bool, CalcAfterTSA, ErSameExact)
    QARN_ER_PROP(bool, CalcAfterLocalTaxes, ErSameExact)
    QARN_ER_PROP(bool, CalcAfterAfterTax, ErSameExact)
    QARN_ER_PROP(bool, Withhold457, ErSameExact)
    QARN_ER_PROP(bool, CalcAfter457, ErSameExact)
    QARN_ER_PROP(double, SubtractValue, ErSameFloat)

private:
    void DoChanged()
    {
        if (FOnChanged)
            FOnChanged(this);
    }
    TNotifyEvent FOnChanged;
    bool FActive = false;
};

struct TERContactInfo {
    QString Name, Notes, State, PhoneExt, Phone, ZipCode, City, Address;
    void Assign(const TERContactInfo& a) { *this = a; }
};

struct TERHiddenField {
    int ID;
    const char* MenuName;
    int DependentID;
    bool Inverse;
    bool SimpleMode;
};

inline constexpr TERHiddenField ERHiddenFieldTable[12] = {
    {1, "&Additional Pay", 0, false, false},          {2, "&Summer Pay", 0, false, false},
    {3, "Section &125", 0, false, true},              {9, "&FICA", 0, false, true},
    {4, "<secondary> &Qualified Plan", 0, false, false}, {5, "&Pension Plan", 0, false, false},
    {6, "State &Taxes", 0, false, true},              {7, "&Local Taxes", 0, false, true},
    {8, "After Tax &Deductions", 0, false, true},     {10, "Primary <primary> &Roth", 0, false, true},
    {11, "<secondary> Q&ualified Roth", 4, false, false}, {12, "Non-Taxable Income", 0, true, false},
};

// The row's DependentID; -1 for an id no row has.
int HiddenFieldDependentID(int aFieldID);

class TERHiddenFields {
public:
    explicit TERHiddenFields(TEmployer* aEmployer) : FEmployer(aEmployer) {}
    void Assign(const TERHiddenFields& a) { FFieldsCfg.Assign(a.FFieldsCfg); }
    core::TIntegerList& FieldsCfg() { return FFieldsCfg; }
    const core::TIntegerList& FieldsCfg() const { return FFieldsCfg; }

    // Raises for an id that no group has.
    static const TERHiddenField& FindField(int aFieldID);
    bool IsFieldHidden(int aFieldID) const;
    void SetFieldHidden(int aFieldID, bool aHide);
    bool GetAllowField(int aFieldID) const;
    QString GetMenuText(const QString& aMenuText) const;

    bool HideAddIncome() const { return IsFieldHidden(1); }
    void SetHideAddIncome(bool v) { SetFieldHidden(1, v); }
    bool HideSummerPay() const { return IsFieldHidden(2); }
    void SetHideSummerPay(bool v) { SetFieldHidden(2, v); }
    bool HideSec125() const { return IsFieldHidden(3); }
    void SetHideSec125(bool v) { SetFieldHidden(3, v); }
    bool Hide457() const { return IsFieldHidden(4); }
    void SetHide457(bool v) { SetFieldHidden(4, v); }
    bool HidePension() const { return IsFieldHidden(5); }
    void SetHidePension(bool v) { SetFieldHidden(5, v); }
    bool HideStateTaxes() const { return IsFieldHidden(6); }
    void SetHideStateTaxes(bool v) { SetFieldHidden(6, v); }
    bool HideLocalTaxes() const { return IsFieldHidden(7); }
    void SetHideLocalTaxes(bool v) { SetFieldHidden(7, v); }
    bool HideAfterTax() const { return IsFieldHidden(8); }
    void SetHideAfterTax(bool v) { SetFieldHidden(8, v); }
    bool HideFICA() const;
    void SetHideFICA(bool v) { SetFieldHidden(9, v); }
    bool HideTSARoth() const;
    void SetHideTSARoth(bool v) { SetFieldHidden(10, v); }
    bool Hide457Roth() const;
    void SetHide457Roth(bool v) { SetFieldHidden(11, v); }
    bool HideNonTaxableIncome() const { return IsFieldHidden(12); }
    void SetHideNonTaxableIncome(bool v) { SetFieldHidden(12, v); }

private:
    core::TIntegerList FFieldsCfg;
    TEmployer* FEmployer;
};

class TEmployer {
public:
    TEmployer();
    TEmployer(const TEmployer&) = delete;
    TEmployer& operator=(const TEmployer&) = delete;
    void Assign(const TEmployer& a);

    TNotifyEvent OnChanged;
    int EmployerID = 0;
    QString EmployerName;
    TEmployerEditorMode EditorMode = TEmployerEditorMode::eemSimple;

    QARN_ER_PROP(int, PayPerYear, ErSameExact)
    QARN_ER_PROP(core::TWithholdingTable, WithholdingTable, ErSameExact)
    QARN_ER_PROP(bool, UseDefaultFICAMedicareRates, ErSameExact)
    QARN_ER_PROP(double, FICARate, ErSameFloat)
    QARN_ER_PROP(double, MedicareRate, ErSameFloat)
    QARN_ER_PROP(int, StateTaxTableID, ErSameExact)
    QARN_ER_PROP(bool, RoundStateTaxes, ErSameExact)
    QARN_ER_PROP(bool, StateCalcAfter125, ErSameExact)
    QARN_ER_PROP(bool, StateCalcAfterTSA, ErSameExact)
    QARN_ER_PROP(bool, StateCalcAfterPension, ErSameExact)
    QARN_ER_PROP(bool, StateCalcAfter457, ErSameExact)
    QARN_ER_PROP(core::TContribMethod, PensionContribMethod, ErSameExact)
    QARN_ER_PROP(int, PensionPlan_ID, ErSameExact)
    QARN_ER_PROP(QString, PensionPlanPrompt, ErSameExact)
    QARN_ER_PROP(double, PensionPlanDollar, ErSameMoney)
    QARN_ER_PROP(double, PensionPlanPercent, ErSameFloat)
    QARN_ER_PROP(bool, PensionCalcPercentAfterSubSec125, ErSameExact)
    QARN_ER_PROP(bool, PensionValueOverride, ErSameExact)
    QARN_ER_PROP(QString, ScheduleAddIncome, ErSameExact)
    QARN_ER_PROP(QString, Schedule125, ErSameExact)
    QARN_ER_PROP(QString, SchedulePension, ErSameExact)
    QARN_ER_PROP(double, RaisePercent, ErSameFloat)
    QARN_ER_PROP(int, RaiseCheckNo, ErSameExact)
    QARN_ER_PROP(bool, AddIncomeSubjectToRetCont, ErSameExact)
    QARN_ER_PROP(bool, AddIncomeSubjectToFICA, ErSameExact)
    QARN_ER_PROP(bool, AddIncomeSubjectToTaxes, ErSameExact)
    QARN_ER_PROP(double, AddIncomeFederalTaxRate, ErSameFloat)
    QARN_ER_PROP(double, AddIncomeStateTaxRate, ErSameFloat)
    QARN_ER_PROP(double, AddIncomeLocalTaxRate, ErSameFloat)

public:
    TSummerPay& SummerPay() { return FSummerPay; }
    const TSummerPay& SummerPay() const { return FSummerPay; }
    TERRetSysContrib& TSA() { return FTSA; }
    const TERRetSysContrib& TSA() const { return FTSA; }
    TERRetSysContrib& Four57() { return FFour57; }
    const TERRetSysContrib& Four57() const { return FFour57; }
    TEmployerLocalTaxes& LocalTaxes() { return FLocalTaxes; }
    const TEmployerLocalTaxes& LocalTaxes() const { return FLocalTaxes; }
    TERContactInfo& Contact() { return FContact; }
    const TERContactInfo& Contact() const { return FContact; }
    TERHiddenFields& HiddenFields() { return FHiddenFields; }
    const TERHiddenFields& HiddenFields() const { return FHiddenFields; }
    settings::TEmployerSetup* ERSetup() const { return FERSetup; }

    double UsedFICARate() const;
    double UsedMedicareRate() const;
    int TaxableCheckCount() const;
    bool GetAddIncomeCheckActive(int index) const;
    bool GetSec125CheckActive(int index) const;
    bool GetPensionCheckActive(int index) const;
    int CountActiveAddIncome() const;
    int CountActiveSec125() const;
    int CountActivePension() const;
    void GetAddIncomeChecks(core::TIntegerList& aChecks) const;
    TERRetSysContrib& GetAct(TERRetirePlanType aActType) { return aActType == TERRetirePlanType::ept457 ? FFour57 : FTSA; }
    QString UsedPensionPrompt() const;
    bool Show457() const { return !FHiddenFields.Hide457(); }
    bool ShowTSARoth() const { return !FHiddenFields.HideTSARoth(); }
    bool Show457Roth() const { return !FHiddenFields.Hide457Roth(); }
    bool Has403b() const;
    bool Has457() const;
    bool RetirePlansArePreTax() const;
    bool UsesCustomPlan() const;
    void LoadCustomPlans();
    bool AllowESOP() const { return false; }

    void DoChanged();

private:
    TSummerPay FSummerPay;
    TERHiddenFields FHiddenFields;
    TERRetSysContrib FTSA;
    TERRetSysContrib FFour57;
    TEmployerLocalTaxes FLocalTaxes;
    TERContactInfo FContact;
    settings::TEmployerSetup* FERSetup = nullptr;
};

#undef QARN_ER_PROP

class TEmployers {
public:
    TEmployer* Add();
    int Count() const { return static_cast<int>(FItems.size()); }
    TEmployer* Items(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    TEmployer* GetByID(int aID) const;
    bool EmployerInList(int aID) const { return GetByID(aID) != nullptr; }

private:
    std::vector<std::unique_ptr<TEmployer>> FItems;
};

struct TEmployerName {
    int EmployerID = 0;
    QString EmployerName;
};

// Always sorted by EmployerID ascending.
class TEmployerNames {
public:
    int Add(std::unique_ptr<TEmployerName> AItem);
    TEmployerName* Add(int aEmployerID, const QString& aEmployerName);
    int Count() const { return static_cast<int>(FItems.size()); }
    TEmployerName* Items(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    TEmployerName* ByID(int aID) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TEmployerName>> FItems;
};

} // namespace qarn::clients
