// An employer file in memory: the payroll rules that the paychecks of many clients share (pay
// frequency, FICA and Medicare rates, state table, additional pay, Section 125, pension,
// schedules, summer pay, two plan slots, local taxes, hidden field groups, contact data).
#pragma once

#include "clients/employer/employer_local_taxes.h"
#include "clients/employer/er_hidden_fields.h"
#include "clients/employer/er_retsys_contrib.h"
#include "clients/employer/summer_pay.h"
#include "core/shared_enums.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::settings {
class TEmployerSetup;
}

namespace qarn::clients {

using core::TContribMethod;
using core::TWithholdingTable;

enum class TEmployerEditorMode { eemSimple, eemAdvanced };
enum class TERRetirePlanType { eptTSA, ept457 };

struct TERContactInfo {
    QString Name, Notes, State, PhoneExt, Phone, ZipCode, City, Address;
    void Assign(const TERContactInfo& s) { *this = s; }
};

class TEmployer {
public:
    using TNotifyEvent = std::function<void(TEmployer*)>;
    TEmployer();
    TEmployer(const TEmployer&) = delete;
    TEmployer& operator=(const TEmployer&) = delete;
    // Copies every field and part; events are not copied and none fires.
    void Assign(const TEmployer& aEmployer);

    TNotifyEvent OnChanged;
    int EmployerID = 0;
    QString EmployerName;
    TEmployerEditorMode EditorMode = TEmployerEditorMode::eemSimple;
    // The "Employer" settings; none when the registry has not been set up (standard rates then).
    settings::TEmployerSetup* ERSetup = nullptr;

    TERHiddenFields& HiddenFields() { return hidden_; }
    const TERHiddenFields& HiddenFields() const { return hidden_; }
    TSummerPay& SummerPay() { return summerPay_; }
    const TSummerPay& SummerPay() const { return summerPay_; }
    TERRetSysContrib& TSA() { return tsa_; }
    const TERRetSysContrib& TSA() const { return tsa_; }
    TERRetSysContrib& Four57() { return four57_; }
    const TERRetSysContrib& Four57() const { return four57_; }
    TERRetSysContrib& GetAct(TERRetirePlanType t) { return t == TERRetirePlanType::ept457 ? four57_ : tsa_; }
    const TERRetSysContrib& GetAct(TERRetirePlanType t) const { return t == TERRetirePlanType::ept457 ? four57_ : tsa_; }
    TEmployerLocalTaxes& LocalTaxes() { return localTaxes_; }
    const TEmployerLocalTaxes& LocalTaxes() const { return localTaxes_; }
    TERContactInfo& Contact() { return contact_; }
    const TERContactInfo& Contact() const { return contact_; }

#define QARN_ER_PROP(Type, Name, field, cmp)                                                                                               \
    Type Name() const { return field; }                                                                                                    \
    void Set##Name(Type v)                                                                                                                 \
    {                                                                                                                                      \
        if (!(cmp))                                                                                                                        \
            return;                                                                                                                        \
        field = v;                                                                                                                         \
        DoChanged();                                                                                                                       \
    }
#define QARN_EXACT(field) (field != v)
#define QARN_FLOAT(field) (floatsDiffer(field, v))
    QARN_ER_PROP(int, PayPerYear, payPerYear_, QARN_EXACT(payPerYear_))
    QARN_ER_PROP(TWithholdingTable, WithholdingTable, withholdingTable_, QARN_EXACT(withholdingTable_))
    QARN_ER_PROP(bool, UseDefaultFICAMedicareRates, useDefaultRates_, QARN_EXACT(useDefaultRates_))
    QARN_ER_PROP(double, FICARate, ficaRate_, QARN_FLOAT(ficaRate_))
    QARN_ER_PROP(double, MedicareRate, medicareRate_, QARN_FLOAT(medicareRate_))
    QARN_ER_PROP(int, StateTaxTableID, stateTaxTableID_, QARN_EXACT(stateTaxTableID_))
    QARN_ER_PROP(bool, RoundStateTaxes, roundStateTaxes_, QARN_EXACT(roundStateTaxes_))
    QARN_ER_PROP(bool, StateCalcAfter125, stateAfter125_, QARN_EXACT(stateAfter125_))
    QARN_ER_PROP(bool, StateCalcAfterTSA, stateAfterTSA_, QARN_EXACT(stateAfterTSA_))
    QARN_ER_PROP(bool, StateCalcAfterPension, stateAfterPension_, QARN_EXACT(stateAfterPension_))
    QARN_ER_PROP(bool, StateCalcAfter457, stateAfter457_, QARN_EXACT(stateAfter457_))
    QARN_ER_PROP(TContribMethod, PensionContribMethod, pensionMethod_, QARN_EXACT(pensionMethod_))
    QARN_ER_PROP(int, PensionPlan_ID, pensionPlanID_, QARN_EXACT(pensionPlanID_))
    QARN_ER_PROP(QString, PensionPlanPrompt, pensionPrompt_, QARN_EXACT(pensionPrompt_))
    QARN_ER_PROP(double, PensionPlanDollar, pensionDollar_, moneyDiffers(pensionDollar_, v))
    QARN_ER_PROP(double, PensionPlanPercent, pensionPercent_, QARN_FLOAT(pensionPercent_))
    QARN_ER_PROP(bool, PensionCalcPercentAfterSubSec125, pensionAfter125_, QARN_EXACT(pensionAfter125_))
    QARN_ER_PROP(bool, PensionValueOverride, pensionOverride_, QARN_EXACT(pensionOverride_))
    QARN_ER_PROP(QString, ScheduleAddIncome, scheduleAddIncome_, QARN_EXACT(scheduleAddIncome_))
    QARN_ER_PROP(QString, Schedule125, schedule125_, QARN_EXACT(schedule125_))
    QARN_ER_PROP(QString, SchedulePension, schedulePension_, QARN_EXACT(schedulePension_))
    QARN_ER_PROP(double, RaisePercent, raisePercent_, QARN_FLOAT(raisePercent_))
    QARN_ER_PROP(int, RaiseCheckNo, raiseCheckNo_, QARN_EXACT(raiseCheckNo_))
    QARN_ER_PROP(bool, AddIncomeSubjectToRetCont, addIncomeRet_, QARN_EXACT(addIncomeRet_))
    QARN_ER_PROP(bool, AddIncomeSubjectToFICA, addIncomeFICA_, QARN_EXACT(addIncomeFICA_))
    QARN_ER_PROP(bool, AddIncomeSubjectToTaxes, addIncomeTaxes_, QARN_EXACT(addIncomeTaxes_))
    QARN_ER_PROP(double, AddIncomeFederalTaxRate, addIncomeFedRate_, QARN_FLOAT(addIncomeFedRate_))
    QARN_ER_PROP(double, AddIncomeStateTaxRate, addIncomeStateRate_, QARN_FLOAT(addIncomeStateRate_))
    QARN_ER_PROP(double, AddIncomeLocalTaxRate, addIncomeLocalRate_, QARN_FLOAT(addIncomeLocalRate_))
#undef QARN_FLOAT
#undef QARN_EXACT
#undef QARN_ER_PROP
    bool AddIncomeSubjectToRetContrib() const { return addIncomeRet_; }

    double UsedFICARate() const;
    double UsedMedicareRate() const;
    int TaxableCheckCount() const;
    bool GetAddIncomeCheckActive(int aIndex) const;
    bool GetSec125CheckActive(int aIndex) const;
    bool GetPensionCheckActive(int aIndex) const;
    int CountActiveAddIncome() const;
    int CountActiveSec125() const;
    int CountActivePension() const;
    std::vector<int> GetAddIncomeChecks() const;
    QString UsedPensionPrompt() const;
    bool Show457() const { return !hidden_.Hide457(); }
    // A custom plan shows its Roth fields only when the plan itself has a Roth account.
    bool ShowTSARoth() const;
    bool Show457Roth() const;
    // Whether a shown slot is a 403(b)-kind plan (403(b), TSA, 403(b)(7)) or a 457(b) plan; a
    // custom slot answers by its plan's own fund type.
    bool Has403b() const;
    bool Has457() const;
    bool GetShowTSARoth() const { return ShowTSARoth(); }
    bool GetShow457Roth() const { return Show457Roth(); }
    bool RetirePlansArePreTax() const;
    bool UsesCustomPlan() const { return tsa_.IsCustomPlan() || (!hidden_.Hide457() && four57_.IsCustomPlan()); }
    bool GetUsesCustomPlan() const { return UsesCustomPlan(); }
    void LoadCustomPlans();
    bool AllowESOP() const { return false; }

    void DoChanged()
    {
        if (OnChanged)
            OnChanged(this);
    }

private:
    static bool floatsDiffer(double a, double b);
    static bool moneyDiffers(double a, double b);

    TSummerPay summerPay_;
    TERHiddenFields hidden_;
    TERRetSysContrib tsa_;
    TERRetSysContrib four57_;
    TEmployerLocalTaxes localTaxes_;
    TERContactInfo contact_;

    int payPerYear_ = 0;
    TWithholdingTable withholdingTable_ = TWithholdingTable::wtWeekly;
    bool useDefaultRates_ = false;
    double ficaRate_ = 0.0, medicareRate_ = 0.0;
    int stateTaxTableID_ = 0;
    bool roundStateTaxes_ = false;
    bool stateAfter125_ = false, stateAfterTSA_ = false, stateAfterPension_ = false, stateAfter457_ = false;
    TContribMethod pensionMethod_ = TContribMethod::cmPercent;
    int pensionPlanID_ = 0;
    QString pensionPrompt_;
    double pensionDollar_ = 0.0, pensionPercent_ = 0.0;
    bool pensionAfter125_ = false, pensionOverride_ = false;
    QString scheduleAddIncome_, schedule125_, schedulePension_;
    double raisePercent_ = 0.0;
    int raiseCheckNo_ = 0;
    bool addIncomeRet_ = false, addIncomeFICA_ = false, addIncomeTaxes_ = false;
    double addIncomeFedRate_ = 0.0, addIncomeStateRate_ = 0.0, addIncomeLocalRate_ = 0.0;
};

class TEmployers {
public:
    TEmployer* Add();
    TEmployer* GetByID(int aID) const;
    bool EmployerInList(int aID) const { return GetByID(aID) != nullptr; }
    int Count() const { return static_cast<int>(items_.size()); }
    TEmployer* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TEmployer>> items_;
};

} // namespace qarn::clients
