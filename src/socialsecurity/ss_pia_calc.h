// The benefit formula: bend points of the eligibility year with the 90/32/15 percent tiers, the
// reverse formula and the windfall elimination provision (for months before 2024), and the
// per-person calculator of full retirement age, eligibility dates, early reduction and delayed
// credits.
#pragma once

#include "socialsecurity/ss_calc_types.h"

namespace qarn::socialsecurity {

struct TSSPIATiers {
    Money Tier1Value, Tier2Value, Tier3Value;
    double BendPoint1 = 0, BendPoint2 = 0;

    // aYear is the year of reaching 62.
    void InitForYear(int aYear);
    void CalcFromAIME(double aAIME);
    Money GetPIA() const { return Tier1Value + Tier2Value + Tier3Value; }
    void CalcFromPIA(Money aPIA);
    Money GetWEPPIA(int aWEPYears, Money aPension) const;
};

// Reduction for claiming k months before full retirement age (fraction).
double SSReductionFactor(int k);
// Reduction of a spousal benefit claimed k months before full retirement age (fraction).
double SSSpousalReductionFactor(int k);
// Delayed-retirement credit per month (fraction) by the benefit birth year.
double SSDelayedCreditRate(int aSSBirthYear);
// Full retirement age in months for the year of reaching 62; aBaseYear 1937 for retirement,
// 1939 for survivor benefits.
int SSFRAMonths(int aAge62Year, int aBaseYear);
// A primary insurance amount that is not a multiple of $0.10 is rounded to the next lower
// multiple, after the benefit formula and again after each cost-of-living increase
// (42 U.S.C. 415(a)(1)(A) and (i)(2)(A)(ii)).
Money SSPIARoundDown(Money aPIA);
// A monthly benefit that is not a multiple of $1 is rounded to the next lower multiple, after any
// reduction or increase (42 U.S.C. 415(g)).
Money SSBenefitRoundDown(Money aBenefit);
double SSBenefitRoundDown(double aBenefit);
// Whether the windfall elimination provision and the government pension offset reduce a benefit
// for the month of aMonth: the Social Security Fairness Act of 2023 (Public Law 118-273) repealed
// both for benefits payable for months after December 2023.
bool SSWEPAndGPOApplyTo(DateTime aMonth);
// A widow(er)'s benefit as a fraction of the deceased's PIA, claimed aMonthsBeforeFRA months
// before the survivor full retirement age of aSurvivorFRAMonths: 71.5 % at 60, rising evenly to
// 100 % at that age (20 CFR 404.410).
double SSSurvivorFactor(int aMonthsBeforeFRA, int aSurvivorFRAMonths);
// A widow(er)'s benefit on a deceased's record, rounded down to the dollar: the deceased's benefit
// (with any delayed credits), or the PIA where that benefit was claimed early, times aAgeFactor
// (SSSurvivorFactor). Where the deceased claimed early, it is at most the larger of the deceased's
// benefit and 82.5 % of the PIA (42 U.S.C. 402(e)(2)(D); POMS RS 00615.320). A deceased who had
// claimed nothing (aDeceasedBenefit 0) leaves the PIA unlimited.
Money SSSurvivorBenefit(Money aDeceasedBenefit, Money aDeceasedPIA, double aAgeFactor);
// The first month a widow(er) born on aDOB can be paid: the month 60 is attained, the day before the
// 60th birthday (42 U.S.C. 402(e)(1)(B)(i); 20 CFR 404.2(c)(4)). Unlike a benefit of one's own, the
// age need not be held throughout the month.
DateTime SSSurvivorFirstMonth(DateTime aDOB);
// SSSurvivorFactor for a widow(er) born on aDOB first paid for the month of aMonth, counted to the
// month the survivor full retirement age is attained.
double SSSurvivorAgeFactor(DateTime aDOB, DateTime aMonth);
// The widow(er)'s benefit first paid for the month of aMonth: nothing before SSSurvivorFirstMonth,
// else reduced for the age in that month and then limited as SSSurvivorBenefit says. The one rule
// of the claiming engine, the widow(er)'s own scenarios and the projection.
Money SSSurvivorBenefitFrom(Money aDeceasedBenefit, Money aDeceasedPIA, DateTime aDOB, DateTime aMonth);

class TSSPIACalc {
public:
    explicit TSSPIACalc(DateTime aDOB);

    TDateRec DOB() const { return dob_; }
    // The day before the date of birth for a person born on the 1st of a month: an age is attained
    // the day before the birthday, so such a person reaches each age in the month before.
    TDateRec SSDOB() const { return ssdob_; }
    // The year of reaching 62 (attained a day early), whose bend points and full retirement age apply.
    int EligibilityYear() const { return eligibilityYear_; }
    Money SSIncomeFRA() const { return ssIncomeFRA_; }
    void SetSSIncomeFRA(Money value) { ssIncomeFRA_ = value; }
    Money PensionIncome = Money();
    bool SubjectToWEP = false;
    int WEPYears = 0;
    Money AIME() const { return aime_; }
    void SetAIME(Money value);

    int FRA() const { return fra_; }
    int SurvivorFRA() const { return survivorFra_; }
    TDateRec FRADate() const { return fraDate_; }
    TDateRec SurvivorFRADate() const { return survivorFraDate_; }
    TDateRec Age62Date() const { return age62_; }
    TDateRec Age70Date() const { return age70_; }
    TDateRec EarliestStartDate() const { return earliest_; }
    // The first month with a benefit of one's own: the first month the person is 62 throughout
    // (born on the 1st or 2nd, the month of the 62nd birthday; otherwise the month after).
    TDateRec FirstEntitlementMonth() const { return entitlement62_; }
    // The PIA of the claims still to be made (from the earliest start date).
    Money PIACalc() const;
    // The PIA a benefit for the month of aMonth is figured from: reduced by the windfall
    // elimination provision only for months before 2024.
    Money PIAForMonth(DateTime aMonth) const;
    Money SSIncomeAge62() const;
    Money SSIncomeAge70() const;

    Money MonthlyBenefitAtDate(DateTime aDate, int& aMonthsAdj) const;
    Money CalcWEP(int aWEPYears, Money aPensionIncome) const;
    // The monthly benefit payable for the month of aDate on aPIA, in whole dollars; 0 before the
    // first month of entitlement.
    Money BenefitAtDate(Money aPIA, DateTime aDate, int& aMonthsAdj) const;

private:
    TDateRec dob_, ssdob_, fraDate_, survivorFraDate_, age62_, age70_, earliest_, entitlement62_;
    DateTime fraMonthStart_;
    int eligibilityYear_ = 0, fra_ = 0, survivorFra_ = 0;
    Money ssIncomeFRA_, aime_;
};

} // namespace qarn::socialsecurity
