// One retirement-plan slot of an employer file (the primary "TSA" slot or the secondary "457"
// slot): the plan's fund type, how employees defer, and the employer's contribution per paycheck.
#pragma once

#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <QString>
#include <functional>

namespace qarn::clients {

using core::Money;
using core::TEEContribMethod;

class TEmployer;

class TERRetSysContrib {
public:
    using TNotifyEvent = std::function<void(TERRetSysContrib*)>;
    TERRetSysContrib(TEmployer* aEmployer, TNotifyEvent aOnChanged) : OnChanged(std::move(aOnChanged)), employer_(aEmployer) {}
    // Copies the slot's settings (not the owner or the event); nothing fires.
    void Assign1(const TERRetSysContrib& aSource);

    TNotifyEvent OnChanged;
    TEmployer* Employer() const { return employer_; }

    plans::TBaseRetireFundTypeClass FundClass() const { return fundClass_; }
    int FundTypeID() const;
    void SetFundTypeID(int aValue);
    QString FundName() const;
    bool SupportsRoth() const;
    bool IsCustomPlan() const { return fundClass_ && fundClass_->Custom(); }
    // A user-defined plan id; no custom-plan store is reachable from here, so a custom plan never
    // loads and the slot falls back to the default fund type with percent deferrals.
    int CustomPlanID() const { return customPlanID_; }
    void SetCustomPlanID(int aValue);
    void LoadCustomPlan() {}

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
    bool CombinedPreTaxRothERMatching() const { return erMatchesRoth_; }
    bool HasERContrib() const { return matchingPercent_ > 0 || percent_ > 0; }
    bool HasERRothContrib() const { return false; }
    bool RequiresDOEDOB() const { return false; }
    bool RequiresYOS() const { return false; }
    bool AllowEEElectiveContrib() const { return true; }

    double Contrib(int aDate, int aNextDate, bool aIsLastCheck, Money aEEIncome, Money aYTDIncome, Money aEEContrib,
                   Money aEROutsideContrib, Money aAnnualSalaryLimit, double aAge, double aYOS, int aPayPerYear) const;
    double RothContrib(double aYOS, double aSalary, double aYTDSalary, double aEEContrib, double aAnnualSalaryLimit) const;
    void MatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                            double& aRothPercent) const;

private:
    template <typename T> void set(T& field, T v)
    {
        if (field == v) return;
        field = v;
        if (OnChanged) OnChanged(this);
    }

    TEmployer* employer_;
    plans::TBaseRetireFundTypeClass fundClass_ = nullptr;
    double matchingPercent_ = 0.0, maxMatchDollar_ = 0.0, percent_ = 0.0, maxMatchPercent_ = 0.0, dollarPerPaycheck_ = 0.0;
    TEEContribMethod preTaxMethod_ = TEEContribMethod::ecmDollar;
    TEEContribMethod rothMethod_ = TEEContribMethod::ecmDollar;
    QString schedule_;
    int customPlanID_ = 0;
    bool erMatchesRoth_ = true;
};

} // namespace qarn::clients
