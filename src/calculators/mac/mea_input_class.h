// The inputs of the maximum-allowable-contribution worksheet: dates, income, plan facts, prior and
// planned contributions, with the derived age and service at the end of the calculation year and
// the 457 double-up years.
#pragma once

#include "calculators/mac/mea_retirement_plan.h"
#include "core/money.h"
#include "engine/employment_history.h"
#include "engine/life_expectancy.h"
#include "engine/retire_person_base.h"

#include <QString>

#include <functional>

namespace qarn::calculators::mac {

using core::Money;

enum class TMEACalcType { mct403b, mct457, mctBoth };
enum class TMatureSaverAppliedTo { msatNone, msat403b, msat457, msatBoth };
const char* MatureSaverAppliedToName(TMatureSaverAppliedTo aValue);
// The old 403(b) catch-up elections ("None", "Year of Separation  414(C)(4)(a)", ...).
const char* CatchUpElectionName(int aIndex);
inline constexpr int kCatchUpElectionCount = 4;
enum class TWorkStatus { wsFullTime, wsPartTime };

class TMEAInputClass {
public:
    TMEAInputClass();

#define QARN_MEA_MONEY(Name, field)                                                                                                        \
    Money Name() const { return field; }                                                                                                   \
    void Set##Name(Money aValue)                                                                                                           \
    {                                                                                                                                      \
        if (core::CurrencyDiffers(aValue, field)) {                                                                                        \
            field = aValue;                                                                                                                \
            Changed();                                                                                                                     \
        }                                                                                                                                  \
    }
#define QARN_MEA_EXACT(Type, Name, field)                                                                                                  \
    Type Name() const { return field; }                                                                                                    \
    void Set##Name(Type aValue)                                                                                                            \
    {                                                                                                                                      \
        if (aValue != field) {                                                                                                             \
            field = aValue;                                                                                                                \
            Changed();                                                                                                                     \
        }                                                                                                                                  \
    }

    QARN_MEA_MONEY(Excess402gContrib, excess402gContrib_)
    QARN_MEA_MONEY(EEThisYear403b, eeThisYear403b_)
    QARN_MEA_MONEY(ERThisYear403b, erThisYear403b_)
    QARN_MEA_MONEY(PreTaxDollarsToBuyYOS, preTaxDollarsToBuyYOS_)
    QARN_MEA_MONEY(TtlEEPriorOp403b, ttlEEPriorOp403b_)
    QARN_MEA_MONEY(EEThisYear457, eeThisYear457_)
    QARN_MEA_MONEY(EEThisYearOther, eeThisYearOther_)
    QARN_MEA_MONEY(ERThisYear457, erThisYear457_)
    QARN_MEA_MONEY(BenePkgValue, benePackageValue_)
    QARN_MEA_MONEY(TtlEEPrior401k, ttlEEPrior401k_)
    QARN_MEA_MONEY(ExcessFringeToTSA, excessFringeToTSA_)
    QARN_MEA_MONEY(AnnualGrossComp, annualGrossComp_)
    QARN_MEA_MONEY(EEThisYear401k, eeThisYear401k_)
    QARN_MEA_MONEY(OwnerDCContrib, ownerDCContrib_)
    QARN_MEA_MONEY(Unused457Contribs, unused457Contribs_)
    QARN_MEA_EXACT(int, NormalRetireAge, normalRetireAge_)
    // The month of the year the client retires in (1-12), the client's own: with the normal
    // retirement age it gives the retirement date every window shows.
    QARN_MEA_EXACT(int, RetireMonth, retireMonth_)
    QARN_MEA_EXACT(bool, EmployerNonProfit, employerNonProfit_)
    QARN_MEA_EXACT(int, MEAYear, meaYear_)
    QARN_MEA_EXACT(bool, CalcEndOfYearYOS, calcEndOfYearYOS_)
    QARN_MEA_EXACT(bool, EEDoubleUpParticipation, eeDoubleUpParticipation_)
    QARN_MEA_EXACT(TMatureSaverAppliedTo, MatureSaverAppliedTo, msat_)
    QARN_MEA_EXACT(bool, Allows15YearCatchup, allows15YearCatchup_)
    QARN_MEA_EXACT(TMEACalcType, CalcType, calcType_)
    QARN_MEA_EXACT(bool, IncludeBenefitPackageAsIncome, includeBenefitPackageAsIncome_)
    QARN_MEA_EXACT(bool, Four57HasCatchUp, four57HasCatchUp_)
#undef QARN_MEA_MONEY
#undef QARN_MEA_EXACT

    TWorkStatus WorkStatus() const { return workStatus_; }
    void SetWorkStatus(TWorkStatus aValue);
    // Read and written as a percent (75 for 75 %), stored as a fraction.
    double WorkPercent() const { return workFraction_ * 100.0; }
    void SetWorkPercent(double aPercent);
    DateTime DOB() const { return dob_; }
    void SetDOB(DateTime aValue);
    DateTime DOE() const { return DateTime(doe_); }
    void SetDOE(DateTime aValue);
    DateTime DateEnteredRetirePlan() const { return DateTime(dateEnteredRetirePlan_); }
    void SetDateEnteredRetirePlan(DateTime aValue);
    bool EmployerContribsExcessFring() const { return employerContribsExcessFring_; }
    void SetEmployerContribsExcessFring(bool aValue);

    double CurrAge();
    int RetireYear();
    int YearsUntilRetire();
    // The retirement year lies before the current one.
    bool RetirementPassed();
    double EndOfYearYOS();
    // Writing service directly turns its calculation off.
    void SetEndOfYearYOS(double aValue);
    double EmploymentAge() const;
    bool Within3YearsOfNormalRetire() const;
    QString Four57DoubleUpYears() const;

    engine::TRetirePersonBase& Person() { return person_; }
    engine::TEmploymentHistory& EmplTiers() { return emplTiers_; }
    engine::TEmploymentHistory& PlanTiers() { return planTiers_; }
    // The client's retirement plan (not owned; none when the client has no plan).
    const TMEARetirementPlan* RetirementPlan() const { return plan_; }
    void SetRetirementPlan(const TMEARetirementPlan* aPlan)
    {
        plan_ = aPlan;
        Changed();
    }

    bool Initializing() const { return initializing_ > 0; }
    void SetInitializing(bool aValue);
    void Changed();
    bool Dirty() const { return dirty_; }
    std::function<void(TMEAInputClass&)> OnChanged;

private:
    void UpdateDerivedValues();
    int firstDoubleUpYear() const { return birthYear_ + normalRetireAge_ - 3; }

    engine::TLifeExpectancyValues lifeTables_;
    engine::TRetirePersonBase person_;
    int initializing_ = 0;
    int retireYear_ = 0;
    double currAge_ = 0.0;
    bool dirty_ = true;
    Money excess402gContrib_, eeThisYear403b_, erThisYear403b_, preTaxDollarsToBuyYOS_, ttlEEPriorOp403b_, eeThisYear457_, eeThisYearOther_,
        erThisYear457_, benePackageValue_, ttlEEPrior401k_, excessFringeToTSA_, annualGrossComp_, eeThisYear401k_, ownerDCContrib_,
        unused457Contribs_;
    double endOfYearYOS_ = 0.0;
    int normalRetireAge_ = 0;
    int retireMonth_ = 6;
    bool employerNonProfit_ = false;
    TWorkStatus workStatus_ = TWorkStatus::wsFullTime;
    DateTime dob_;
    int meaYear_ = 0;
    double workFraction_ = 1.0;
    int yearsUntilRetire_ = 0;
    bool calcEndOfYearYOS_ = true;
    int doe_ = 0;
    int dateEnteredRetirePlan_ = 0;
    bool employerContribsExcessFring_ = false;
    engine::TEmploymentHistory planTiers_;
    engine::TEmploymentHistory emplTiers_;
    bool eeDoubleUpParticipation_ = false;
    TMatureSaverAppliedTo msat_ = TMatureSaverAppliedTo::msat403b;
    bool allows15YearCatchup_ = false;
    TMEACalcType calcType_ = TMEACalcType::mct403b;
    int birthYear_ = 0;
    bool includeBenefitPackageAsIncome_ = false;
    bool four57HasCatchUp_ = false;
    const TMEARetirementPlan* plan_ = nullptr;
};

} // namespace qarn::calculators::mac
