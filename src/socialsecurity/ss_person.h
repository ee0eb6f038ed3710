// A person of the claiming model with the values derived from the inputs: eligibility and FRA
// dates, PIA (entered or from earnings; the windfall elimination provision only before 2024),
// benefits at 62 and 70, earnings-test years and the non-covered pension; and the benefit
// questions of a claim.
#pragma once

#include "socialsecurity/ss_pension_incomes.h"
#include "socialsecurity/ss_person_data.h"
#include "socialsecurity/ss_person_income_years.h"

namespace qarn::socialsecurity {

class TSSPerson : public TSSPersonData {
public:
    explicit TSSPerson(TClientSpouse aCS);
    ~TSSPerson() override = default;

    // Derived values.
    DateTime Age62Date() const { return age62Date_; }
    DateTime FRADate() const { return fraDate_; }
    double FRA() const { return fra_; }
    int FRAYear() const { return fraYear_; }
    int FRAMonth() const { return fraMonth_; }
    DateTime FRAYearMonth() const { return fraFirstDay_; }
    DateTime FRAFirstDayOfMonth() const { return fraFirstDay_; }
    const QString& FRADescrip() const { return fraDescrip_; }
    double SurvivorFRA() const { return survivorFra_; }
    DateTime SurvivorFRAFirstDayOfMonth() const { return survivorFraFirstDay_; }
    DateTime Age70Date() const { return age70Date_; }
    DateTime LifeExpectDate() const { return lifeExpectDate_; }
    int LifeExpectYear() const { return lifeExpectYear_; }
    TSSPaymentDayOfMonth SSDayOfMonth() const { return ssDayOfMonth_; }
    Money SSIncomeAge62() const { return ssIncomeAge62_; }
    Money SSIncomeAge70() const { return ssIncomeAge70_; }
    Money PIA() const { return pia_; }
    // The monthly benefit payable at full retirement age: the PIA in whole dollars.
    Money BenefitAtFRA() const;
    DateTime EarliestStartDate() const { return earliestStartDate_; }
    int EarliestStartYear() const { return earliestStartYear_; }

    TSSPersonIncomeYears& Years() { return years_; }
    const TSSPersonIncomeYears& Years() const { return years_; }
    bool EarningsTestActive() const { return earningsTestActive_; }
    int EarningsTestFirstYear() const { return earningsTestFirstYear_; }
    int EarningsTestLastYear() const { return earningsTestLastYear_; }
    // A month of the first year of benefits after the work ended: its benefit is paid whatever
    // the year's earnings (20 CFR 404.435).
    bool IsFirstYearMonthNotWorked(DateTime aMonth) const;
    TSSPensionIncomes& Pension() { return pension_; }
    const TSSPensionIncomes& Pension() const { return pension_; }

    int RetireAge = 0;
    int RetireMonth = 12;
    DateTime SpouseLifeExpectDate;
    DateTime RetireDate() const override;
    int RetireYear() const;

    virtual void Assign(const TSSPerson& aPerson);
    void Calculate();
    void Clear();
    void CalcIncomeUntilRetire(DateTime aBenefitStartDate);
    Money EarningsTestReductionForYear(int aYear) const;
    Money CalcAdjustedBenefit(Money aPIA, int aMonthsAdj) const;
    Money CalcMonthlyBenefitAtDate(Money aPIA, DateTime aDate, int& aMonthsAdj) const;
    Money CalcFromHistoricalIncome(DateTime aRetireDate, DateTime aIncomeStartDate, int& aMonthsAdj) const;
    Money GetSpousalBenefit(const TSSPerson& aSpouse, bool aSpouseHasFiled) const;
    double GetSpousalBenefitPenalty(DateTime aDate, int& aMonthsEarly) const;
    bool HasCalculatedBenefit() const;

    // The year of today, taken when the person is calculated (or first asked for).
    int CurrentYear() const;

    // Earnings counted by the earnings test.
    Money AnnualIncomeForYear(int aYear) const;
    Money IncomeBetweenDates(DateTime aStart, DateTime aEnd) const;

private:
    DateTime age62Date_, fraDate_, fraFirstDay_, survivorFraFirstDay_, age70Date_, lifeExpectDate_, earliestStartDate_;
    double fra_ = 0, survivorFra_ = 0;
    int fraYear_ = 0, fraMonth_ = 0, lifeExpectYear_ = 0, earliestStartYear_ = 0;
    QString fraDescrip_;
    TSSPaymentDayOfMonth ssDayOfMonth_ = TSSPaymentDayOfMonth::ssdom2ndWed;
    Money ssIncomeAge62_, ssIncomeAge70_, pia_;
    TSSPersonIncomeYears years_;
    bool earningsTestActive_ = false;
    int earningsTestFirstYear_ = 0, earningsTestLastYear_ = 0;
    int earningsTestStartYear_ = 0;
    TSSPensionIncomes pension_;
    mutable int currentYear_ = 0;
};

class TSSClient : public TSSPerson {
public:
    TSSClient() : TSSPerson(TClientSpouse::csClient) {}
    bool HasExSpouseBenes = false;
    Money ExSpousePIA;
    bool HasWidowBenes = false;
    Money PredeceasedPIA;

    void Assign(const TSSPerson& aPerson) override;
    Money GetExSpousalBenefit() const { return core::MoneyRoundCurrency(ExSpousePIA / 2); }
};

} // namespace qarn::socialsecurity
