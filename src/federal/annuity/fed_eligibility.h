// When a federal employee may retire: the minimum retirement age by birth year, the age and
// service combinations of an immediate, special-category and MRA+10 annuity, and the reduction of
// an annuity that starts early.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "federal/annuity/fed_types.h"

#include <QString>

#include <functional>
#include <span>

namespace qarn::federal {

inline constexpr double kNeverAge = 99;

// FERS minimum retirement age of a birth year (55 to 57, in steps of two months), 4 decimals.
double FERSMinimumRetirementAge(int aBirthYear);
// The plan's MRA: FERS by birth year, CSRS and CSRS Offset 55.
double FedMRA(int aPlanID, int aBirthYear);

struct TFedEligRule {
    bool UseMRA = false;
    double MinAge = 0;
    double MinYOS = 0;
};
std::span<const TFedEligRule> RegularRules();
std::span<const TFedEligRule> SpecialRules();
std::span<const TFedEligRule> MRAPlus10Rules();

// The earliest age a rule list allows with aYOS years: per rule that the service meets, the later
// of the rule's age and the age at which the person has those years; 99 means never.
double EarliestAgeOfRules(std::span<const TFedEligRule> aRules, double aYOS, double aMRA, const std::function<double(double)>& aAgeAtYOS);
double ImmediateEligibilityAge(TFedEmployeeType aEmployeeType, TFedRetireType aRetireType, double aYOS, double aMRA,
                               const std::function<double(double)>& aAgeAtYOS);
double DeferredEligibilityAge(double aYOS, double aMRA, const std::function<double(double)>& aAgeAtYOS);

// FERS MRA+10: 5/12 of 1% for each month the annuity starts before 62 (5% a year).
double FERSEarlyReductionPercent(int aMonthsEarly);
// CSRS: 1/6 of 1% for each month the annuitant is under 55 (2% a year).
double CSRSEarlyReductionPercent(int aMonthsUnder55);

struct TFedEligibilityInput {
    int PlanID = FERS_ID;
    TFedEmployeeType EmployeeType = TFedEmployeeType::fetRegular;
    TFedRetireType RetireType = TFedRetireType::frtRegular;
    core::DateTime DOB;
    double QualifyingYOS = 0;               // service through the retirement date
    double YOSAtRetireAge = 0;              // the person's years of service at the retirement age
    std::function<double(double)> AgeAtYOS; // the age at which the person has the years, at most 99
    bool EarlyReductionApplies = false;
    core::DateTime RetireDate;
    core::DateTime BenefitDate;
    core::Money PrePenaltyValue; // annual benefit before the reduction
    QString PlanName;
};

struct TFedEligibilityResult {
    bool RetireAllowed = true;
    bool IsEarly = false;
    int MonthsEarly = 0;
    double PenaltyPercent = 0;
    core::Money PenaltyValue;
    core::DateTime IncomeStartDate{-1.0};
    QString Descrip;
};

// The last day of the month in which the person reaches the age.
core::DateTime FedDateAtAge(core::DateTime aDOB, double aAge);
core::DateTime FedAge62Date(core::DateTime aDOB);
TFedEligibilityResult FedEarlyRetire(const TFedEligibilityInput& aIn);

} // namespace qarn::federal
