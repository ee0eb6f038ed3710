// One retirement-plan slot of an employer file (the primary "TSA" slot or the secondary "457"
// slot): the plan's fund type, how employees defer, and the employer's contribution per paycheck.
#pragma once

#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::plans {
class TDCPlan;
}

namespace qarn::clients {

using core::Money;
using core::TEEContribMethod;

class TEmployer;

class TERRetSysContrib {
public:
    using TNotifyEvent = std::function<void(TERRetSysContrib*)>;
    // Where user-defined plans come from: the custom-plan store of the shared database unless a
    // loader is set. The answer is the plan as a DC plan, or none.
    using TCustomPlanLoader = std::function<std::unique_ptr<plans::TDCPlan>(int aPlanID)>;
    static void SetCustomPlanLoader(TCustomPlanLoader aLoader);

    TERRetSysContrib(TEmployer* aEmployer, TNotifyEvent aOnChanged);
    ~TERRetSysContrib();
    TERRetSysContrib(const TERRetSysContrib&) = delete;
    TERRetSysContrib& operator=(const TERRetSysContrib&) = delete;
    // Copies the slot's settings and a copy of its custom plan (not the owner or the event);
    // nothing fires.
    void Assign1(const TERRetSysContrib& aSource);

    TNotifyEvent OnChanged;
    TEmployer* Employer() const { return employer_; }

    plans::TBaseRetireFundTypeClass FundClass() const { return fundClass_; }
    int FundTypeID() const;
    void SetFundTypeID(int aValue);
    QString FundName() const;
    bool SupportsRoth() const;
    bool IsCustomPlan() const { return fundClass_ && fundClass_->Custom(); }
    // A user-defined plan id; a plan the store cannot deliver as a visible DC plan leaves the
    // slot on the default fund type with percent deferrals.
    int CustomPlanID() const { return customPlanID_; }
    void SetCustomPlanID(int aValue);
    void LoadCustomPlan();
    // The user-defined plan, present only while the fund type is the custom type.
    const plans::TDCPlan* DCPlan() const { return dcPlan_.get(); }
    // The fund type the slot's contributions follow: a custom plan's own type, else the slot's.
    plans::TBaseRetireFundTypeClass EffectiveFundClass() const;

    TEEContribMethod PreTaxContribMethod() const { return preTaxMethod_; }
    void SetPreTaxContribMethod(TEEContribMethod v) { set(preTaxMethod_, v); }
    TEEContribMethod RothContribMethod() const { return rothMethod_; }
    void SetRothContribMethod(TEEContribMethod v) { set(rothMethod_, v); }
    int EEMethodID() const { return static_cast<int>(preTaxMethod_); }
    void SetEEMethodID(int v) { SetPreTaxContribMethod(v == 1 ? TEEContribMethod::ecmPercent : TEEContribMethod::ecmDollar); }
    int RothContribMethodID() const { return static_cast<int>(rothMethod_); }
    void SetRothContribMethodID(int v) { SetRothContribMethod(v == 1 ? TEEContribMethod::ecmPercent : TEEContribMethod::ecmDollar); }

    double DollarPerPaycheck() const { return dollarPerPaycheck_; }
    void SetDollarPerPaycheck(double v) { set(dollarPerPaycheck_, v); }
    double Percent() const { return percent_; }
    void SetPercent(double v) { set(percent_, v); }
    double MatchingPercent() const { return matchingPercent_; }
    void SetMatchingPercent(double v) { set(matchingPercent_, v); }
    double MaxMatchPercent() const { return maxMatchPercent_; }
    void SetMaxMatchPercent(double v) { set(maxMatchPercent_, v); }
    double MaxMatchDollar() const { return maxMatchDollar_; }
    void SetMaxMatchDollar(double v) { set(maxMatchDollar_, v); }
    const QString& Schedule() const { return schedule_; }
    void SetSchedule(const QString& v);
    bool ERMatchesRothContrib() const { return erMatchesRoth_; }
    void SetERMatchesRothContrib(bool v) { set(erMatchesRoth_, v); }

    bool GetCheckActive(int aIndex) const;
    bool CheckActive(int aIndex) const { return GetCheckActive(aIndex); }
    int CountActive() const;
    bool CombinedPreTaxRothERMatching() const;
    bool HasERContrib() const;
    bool HasERRothContrib() const;
    bool RequiresDOEDOB() const;
    bool RequiresYOS() const;
    bool AllowEEElectiveContrib() const;

    double Contrib(int aDate, int aNextDate, bool aIsLastCheck, Money aEEIncome, Money aYTDIncome, Money aEEContrib,
                   Money aEROutsideContrib, Money aAnnualSalaryLimit, double aAge, double aYOS, int aPayPerYear) const;
    double RothContrib(double aYOS, double aSalary, double aYTDSalary, double aEEContrib, double aAnnualSalaryLimit) const;
    void MatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                            double& aRothPercent) const;
    // A sentence describing the employer contribution.
    QString Description(const QString& aProfitSharingClass, bool aAllowBlankDescrip) const;

private:
    template <typename T> void set(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        if (OnChanged)
            OnChanged(this);
    }

    TEmployer* employer_;
    plans::TBaseRetireFundTypeClass fundClass_ = nullptr;
    std::unique_ptr<plans::TDCPlan> dcPlan_;
    double matchingPercent_ = 0.0, maxMatchDollar_ = 0.0, percent_ = 0.0, maxMatchPercent_ = 0.0, dollarPerPaycheck_ = 0.0;
    TEEContribMethod preTaxMethod_ = TEEContribMethod::ecmDollar;
    TEEContribMethod rothMethod_ = TEEContribMethod::ecmDollar;
    QString schedule_;
    int customPlanID_ = 0;
    bool erMatchesRoth_ = true;
};

} // namespace qarn::clients
