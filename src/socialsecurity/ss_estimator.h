// The projection's quick Social Security estimate for one person: from date of birth, current pay,
// raise pattern, retirement and start rules to the monthly benefit at its start date, with the
// start age and date, full retirement age, early reduction or delayed credits, AIME and PIA.
#pragma once

#include "plans/vocabulary/vocabulary_enums.h"
#include "socialsecurity/ss_person.h"

#include <memory>

namespace qarn::socialsecurity {

using plans::TPreRetireRaiseMethod;

struct TSSPIACalcDetails {
    Money Tier1High, Tier1Value, Tier2High, Tier2Value, Tier3Value;
};

class TSSEstimator;

// Projects the earnings history from one current annual pay and averages it into the AIME.
class TAIMECalculator {
public:
    explicit TAIMECalculator(TSSEstimator* aEstimator);
    void Assign(const TAIMECalculator& a);
    Money CalculateAIME(DateTime aStartDate);
    TSSAnnualEarnings& Earnings() { return person_.Earnings(); }
    int RaiseStartYear() const { return raiseStartYear_; }
    int RaiseOffsetYear() const { return raiseOffsetYear_; }

private:
    void BuildEarnings();
    bool IsRaiseYear(int aYear) const;
    double YearFactor(int aYear, double aRaise, double aMinimum) const;

    TSSPerson person_{TClientSpouse::csClient};
    TSSEstimator* estimator_;
    int raiseStartYear_ = 0, raiseOffsetYear_ = 0;
    DateTime fileDate_;
};

class TSSEstimator {
public:
    TSSEstimator();
    TSSEstimator(const TSSEstimator&) = delete;
    TSSEstimator& operator=(const TSSEstimator&) = delete;
    void Assign(const TSSEstimator& a);

    // Inputs; each setter marks the estimate changed only for a real change.
    Money AnnualIncome() const { return FAnnualIncome; }
    void SetAnnualIncome(Money v);
    DateTime DOB() const { return FDOB; }
    void SetDOB(DateTime v);
    int RetireAgeInt() const { return FRetireAgeInt; }
    void SetRetireAgeInt(int v);
    int RetireMonth() const { return FRetireMonth; }
    void SetRetireMonth(int v);
    // The retirement date the projection uses, where it differs from the age and month typed (a
    // date already past moves to the current month); none (0) keeps to the typed one.
    DateTime RetireDate() const { return FRetireDate; }
    void SetRetireDate(DateTime v);
    TSocialSecurityStartMethod StartMethod() const { return FStartMethod; }
    void SetStartMethod(TSocialSecurityStartMethod v);
    TSocialSecurityValueMethod ValueMethod() const { return FValueMethod; }
    void SetValueMethod(TSocialSecurityValueMethod v);
    double ManualStartAge() const { return FManualStartAge; }
    void SetManualStartAge(double v);
    Money ManualValue() const { return FManualValue; }
    void SetManualValue(Money v);
    double PercentOfCalcValue() const { return FPercentOfCalcValue; }
    void SetPercentOfCalcValue(double v);
    double RetireCOLA() const { return FRetireCOLA; }
    void SetRetireCOLA(double v);
    double PreRetirePercentCOLA() const { return FPreRetirePercentCOLA; }
    double PreRetirePercentCOLAEffective() const { return FPreRetirePercentCOLAEffective; }
    void SetPreRetirePercentCOLA(double v);
    double Raises() const { return FRaises; }
    void SetRaises(double v);
    TPreRetireRaiseMethod RaiseMethod() const { return FRaiseMethod; }
    void SetRaiseMethod(TPreRetireRaiseMethod v);
    DateTime RaiseStartDate() const { return FRaiseStartDate; }
    void SetRaiseStartDate(DateTime v);
    int RaiseDayOfTheYear() const { return FRaiseDayOfTheYear; }
    void SetRaiseDayOfTheYear(int v);
    double AdjustedStartAge() const { return FAdjustedStartAge; }
    void SetAdjustedStartAge(double v);
    double MinimumAnnualRaise() const { return FMinimumAnnualRaise; }
    void SetMinimumAnnualRaise(double v);
    bool UseMinimumRaise() const { return FUseMinimumRaise; }
    void SetUseMinimumRaise(bool v);
    int IncomeYears() const { return FIncomeYears; }
    void SetIncomeYears(int v);
    bool Changed() const { return FChanged; }

    // Results, recalculated on the first read after a change.
    Money MonthlyValue();
    Money PenaltyDollar();
    Money BenefitAtFileDate();
    // The PIA the claim's reduction or delayed credit was applied to, at the level of the start
    // date and scaled as MonthlyValue is: what a survivor's benefit and its limit are measured by.
    Money ClaimedPIA();
    // What a survivor's benefit rests on when the person dies on aDeath before the start: the PIA
    // at the level of the death, with the delayed credits of the months from full retirement age
    // to the month before the death (42 U.S.C. 402(e)(2)(A), (C) and 402(w)).
    Money UnclaimedBenefitAtDeath(DateTime aDeath);
    double PenaltyPercent();
    double StartAge();
    DateTime StartDate();
    // The start the method gives had passed: StartDate is the first of the current month.
    bool StartMoved();
    // The day full retirement age is attained (the day before that birthday); its month is the
    // first without a reduction.
    DateTime SSFullRetireDate();
    int MonthsEarly();
    int MonthsDelayed();
    double SSFullRetireAge() const { return CalcSSFullRetireAge(FDOB); }
    Money AIME() const { return FAIME; }
    Money PIA() const { return FPIA; }
    TAIMECalculator& AIMECalc() { return *FAIMECalc; }

    static void CalcSSFullRetireAgeYOB(int aYOB, int& aAge, int& aMonths);
    static double CalcSSFullRetireAgeYOB(int aYOB);
    static void CalcSSFullRetireAge(DateTime aDOB, int& aAge, int& aMonths);
    static double CalcSSFullRetireAge(DateTime aDOB);
    static double GetAnnuaPostFRAAdjForBirthYear(int aBirthYear);
    static double CalcEarlyReductionPercent(int aMonthsEarly);
    static Money CalcSSIncome(int aAge62Year, double aEffectivePercentOfGrowth, Money aFactoredAvgIncome,
                              TSSPIACalcDetails& aPIACalcDetails);
    static Money CalcSSIncome(int aAge62Year, Money aEffectivePercentOfGrowth, Money aFactoredAvgIncome);
    static void CalcAdjAgeValue(DateTime aDOB, double aCurrAge, Money aCurrIncome, double aNewAge, DateTime& aNewStartDate,
                                Money& aNewIncome);
    static double Avg10YearCOLA();
    static double Avg20YearCOLA();
    static double Avg30YearCOLA();

    void Recalculate();

private:
    friend class TAIMECalculator;
    void EnsureCalculated();
    void MarkChanged() { FChanged = true; }
    void CalcStartDate();
    void CalcMonthlyValue();
    void CalcEarlyReduction(Money& aValue);
    DateTime EffectiveRetireDate() const;
    // The value after the claim's delayed credits, and the amount its early months take off.
    Money WithDelayedCredit(Money aValue, double aCreditRate) const;
    Money EarlyReduction(Money aValue) const;

    int FMonthsEarly = 0;
    DateTime FStartDate;
    double FStartAge = 0;
    bool FStartMoved = false;
    Money FPenaltyDollar;
    double FPenaltyPercent = 0;
    Money FMonthlyValue;
    bool FChanged = false;
    DateTime FDOB;
    int FBirthYear = 0, FBirthDay = 0;
    TSocialSecurityStartMethod FStartMethod = TSocialSecurityStartMethod::sssmNone;
    Money FAnnualIncome;
    int FRetireAgeInt = 0;
    double FManualStartAge = 0;
    int FRetireMonth = 0;
    DateTime FRetireDate;
    Money FManualValue;
    TSocialSecurityValueMethod FValueMethod = TSocialSecurityValueMethod::ssvmCalculate;
    double FPercentOfCalcValue = 100;
    double FRetireCOLA = 0;
    int FIncomeYears = 35;
    double FPreRetirePercentCOLA = 100;
    double FPreRetirePercentCOLAEffective = 1.0;
    double FRaises = 0;
    TPreRetireRaiseMethod FRaiseMethod = TPreRetireRaiseMethod::prrmEveryYear;
    int FRaiseDayOfTheYear = 0;
    DateTime FRaiseStartDate;
    bool FUseMinimumRaise = false;
    double FMinimumAnnualRaise = 0;
    double FAdjustedStartAge = 0;
    double FSSFullRetireAge = 0;
    DateTime FSSFullRetireDate;
    Money FAIME, FPIA;
    std::unique_ptr<TAIMECalculator> FAIMECalc;
    int FMonthsDelayed = 0;
    Money FBenefitAtFileDate;
    Money FClaimedPIA;
};

} // namespace qarn::socialsecurity
