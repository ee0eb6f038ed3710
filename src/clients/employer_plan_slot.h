// One of the two retirement-plan slots of an employer file: the plan's fund type, how employees
// defer into it, how the employer contributes, and on which paychecks.
#pragma once

#include "clients/employer_local_taxes.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <QString>

namespace qarn::clients {

class TEmployer;

class TERRetSysContrib {
public:
    TERRetSysContrib(TEmployer* aEmployer, TNotifyEvent aOnChanged);

    void Assign1(const TERRetSysContrib& a);

    plans::TBaseRetireFundTypeClass FundClass() const { return FFundClass; }
    int FundTypeID() const { return FFundClass ? FFundClass->ID() : -1; }
    // Hidden or unknown fund types give the registry's first type.
    void SetFundTypeID(int v);
    QString FundName() const;
    bool SupportsRoth() const;
    bool IsCustomPlan() const { return FFundClass && FFundClass->Custom(); }

    core::TEEContribMethod PreTaxContribMethod() const { return FPreTaxContribMethod; }
    void SetPreTaxContribMethod(core::TEEContribMethod v);
    core::TEEContribMethod RothContribMethod() const { return FRothContribMethod; }
    void SetRothContribMethod(core::TEEContribMethod v);
    int EEMethodID() const { return static_cast<int>(FPreTaxContribMethod); }
    void SetEEMethodID(int v) { SetPreTaxContribMethod(toMethod(v)); }
    int RothContribMethodID() const { return static_cast<int>(FRothContribMethod); }
    void SetRothContribMethodID(int v) { SetRothContribMethod(toMethod(v)); }

    double DollarPerPaycheck() const { return FDollarPerPaycheck; }
    void SetDollarPerPaycheck(double v) { storeExact(FDollarPerPaycheck, v); }
    double Percent() const { return FPercent; }
    void SetPercent(double v) { storeExact(FPercent, v); }
    double MatchingPercent() const { return FMatchingPercent; }
    void SetMatchingPercent(double v) { storeExact(FMatchingPercent, v); }
    double MaxMatchPercent() const { return FMaxMatchPercent; }
    void SetMaxMatchPercent(double v) { storeExact(FMaxMatchPercent, v); }
    double MaxMatchDollar() const { return FMaxMatchDollar; }
    void SetMaxMatchDollar(double v) { storeExact(FMaxMatchDollar, v); }
    const QString& Schedule() const { return FSchedule; }
    // Compared without regard to case.
    void SetSchedule(const QString& v);
    bool ERMatchesRothContrib() const { return FERMatchesRothContrib; }
    void SetERMatchesRothContrib(bool v);

    int CustomPlanID() const { return FCustomPlanID; }
    void SetCustomPlanID(int v);
    // This build keeps no user-defined plans, so the slot never holds one: a custom id falls back
    // to the default fund type with percent deferrals.
    bool HasDCPlan() const { return false; }
    void LoadCustomPlan() {}

    bool GetCheckActive(int aIndex) const;
    int CountActive() const;
    bool CombinedPreTaxRothERMatching() const { return FERMatchesRothContrib; }
    bool HasERContrib() const { return FMatchingPercent > 0 || FPercent > 0; }
    bool HasERRothContrib() const { return false; }
    bool RequiresDOEDOB() const { return false; }
    bool RequiresYOS() const { return false; }
    bool AllowEEElectiveContrib() const { return true; }

    double Contrib(int aDate, int aNextDate, bool aIsLastCheck, core::Money aEEIncome, core::Money aYTDIncome,
                   core::Money aEEContrib, core::Money aEROutsideContrib, core::Money aAnnualSalaryLimit, double aAge,
                   double aYOS, int aPayPerYear) const;
    double RothContrib(double aYOS, double aSalary, double aYTDSalary, double aEEContrib, double aAnnualSalaryLimit) const;
    void MatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                            double& aRothPercent) const;
    QString Description(const QString& aProfitSharingClass, bool aAllowBlankDescrip) const;

private:
    static core::TEEContribMethod toMethod(int v);
    void changed();
    void storeExact(double& field, double v);

    plans::TBaseRetireFundTypeClass FFundClass = nullptr;
    TEmployer* FEmployer;
    TNotifyEvent FOnChanged;
    double FMatchingPercent = 0, FMaxMatchDollar = 0, FPercent = 0, FMaxMatchPercent = 0, FDollarPerPaycheck = 0;
    core::TEEContribMethod FPreTaxContribMethod = core::TEEContribMethod::ecmDollar;
    QString FSchedule;
    core::TEEContribMethod FRothContribMethod = core::TEEContribMethod::ecmDollar;
    int FCustomPlanID = 0;
    bool FERMatchesRothContrib = true;
};

} // namespace qarn::clients
