// A claiming scenario: the claiming actions of the client and, with a spouse, of the spouse, and
// the month-by-month calculation of what each is paid over both lifetimes, with its comparison
// measures, category, tag name and wordings.
#pragma once

#include "socialsecurity/ss_actions.h"
#include "socialsecurity/ss_data.h"
#include "socialsecurity/ss_monthly_incomes.h"

#include <memory>
#include <vector>

namespace qarn::socialsecurity {

class TSSPersonScenario {
public:
    TSSPersonScenario(TSocialSecurityData* aData, TClientSpouse aCS);
    TSSPersonScenario(const TSSPersonScenario&) = delete;
    TSSPersonScenario& operator=(const TSSPersonScenario&) = delete;

    TSSMonthlyIncomes& Incomes() { return incomes_; }
    const TSSMonthlyIncomes& Incomes() const { return incomes_; }
    TSSActions& Actions() { return actions_; }
    const TSSActions& Actions() const { return actions_; }
    TSocialSecurityData* Data() const { return data_; }
    TClientSpouse CS() const { return cs_; }
    const TSSPerson& Person() const { return data_->GetPerson(cs_); }
    double TimeValueOfMoney = 0;
    bool HasCalcErrors = false;
    int StartYear = 0;

    DateTime IncomeStartDate() const { return incomes_.StartDate(); }
    double IncomeStartAge() const;
    DateTime IncomeEndDate() const;

    void Assign(const TSSPersonScenario& a);
    void Clear();
    void AddAction(TSSAction* aAction);
    void AddAction(std::unique_ptr<TSSAction> aAction) { AddAction(aAction.release()); }
    // Actions after the life expectancy, in the past (before aNow) or before 62.
    bool HasErrors(DateTime aNow) const;
    bool HasErrors() const;
    // What a widow(er)'s benefit on this person's record rests on once this person has died: the
    // benefit claimed and the PIA. False when the record pays nothing.
    bool SurvivorRecord(Money& aBenefit, Money& aPIA) const;
    // The widow(er)'s benefit on this person's record first paid for the month of aMonth to a
    // survivor born on aSurvivorDOB (SSSurvivorBenefitFrom); 0 when the record pays nothing.
    double SurvivorBenefitOnRecord(DateTime aSurvivorDOB, DateTime aMonth) const;

private:
    TSocialSecurityData* data_;
    TClientSpouse cs_;
    TSSMonthlyIncomes incomes_;
    TSSActions actions_;
};

class TSSScenario {
public:
    // aCurrentYear 0 takes this year from the clock.
    TSSScenario(TSocialSecurityData* aData, DateTime aOrigClientDate, DateTime aOrigSpouseDate, int aCurrentYear = 0);
    virtual ~TSSScenario() = default;
    // From the grid room too, like the actions (see TSSAction).
    static void* operator new(std::size_t aBytes) { return TakeMonthRoom(aBytes); }
    static void operator delete(void* aRoom, std::size_t aBytes) noexcept { GiveBackMonthRoom(aRoom, aBytes); }
    TSSScenario(const TSSScenario&) = delete;
    TSSScenario& operator=(const TSSScenario&) = delete;

    int ID = -1;
    QString TagName;
    TSocialSecurityData* Data() const { return data_; }
    TSSPersonScenario& Client() { return client_; }
    const TSSPersonScenario& Client() const { return client_; }
    TSSPersonScenario& Spouse() { return spouse_; }
    const TSSPersonScenario& Spouse() const { return spouse_; }
    TSSPersonScenario& GetPerson(TClientSpouse aCS) { return aCS == TClientSpouse::csSpouse ? spouse_ : client_; }
    const TSSPersonScenario& GetPerson(TClientSpouse aCS) const { return aCS == TClientSpouse::csSpouse ? spouse_ : client_; }
    DateTime OrigClientDate1() const { return origClientDate_; }
    DateTime OrigSpouseDate1() const { return origSpouseDate_; }
    std::vector<int> QuickSelectIds;
    bool Dirty() const { return dirty_; }
    int CurrentYear() const { return currentYear_; }
    double TimeValueRate() const { return timeValueRate_; }
    void SetTimeValueRate(double aRate);

    void Assign(const TSSScenario& aScenario);
    void Calculate();
    // As of aNow (the moment "now" and "today" come from): a grid takes the clock once for all
    // its scenarios, since reading it takes a process-wide lock.
    void Calculate(DateTime aNow);
    void Invalidate() { dirty_ = true; }
    void Clear();
    bool HasSpouse() const { return data_->IncludeSpouse; }
    bool HasErrors() const;
    bool HasErrors(DateTime aNow) const;
    bool HasCalcErrors() const;

    double IncomeForMonth(int aYear, int aMonth) const;
    double IncomeForYear(int aYear) const;
    double AvgMonthlyIncome(int aYear) const;
    DateTime LastDateOfYear(int aYear) const;
    double LifetimeIncome() const;
    double TimeValueOfMoney();
    QString GetDescription(TSSDescriptionType aType) const;
    DateTime IncomeStartDate() const;
    DateTime IncomeEndDate() const;
    DateTime StartDate() const;
    DateTime StartMonthYear() const;
    int StartYear() const;
    DateTime EndDate() const;
    int EndYear() const;
    QString Category() const;
    QString WrappedTagName() const;

private:
    TSocialSecurityData* data_;
    // Held in place: a grid makes thousands of scenarios, and every allocation is one more to
    // make and let go of.
    TSSPersonScenario client_, spouse_;
    DateTime origClientDate_, origSpouseDate_;
    bool dirty_ = true;
    int currentYear_;
    double timeValueRate_ = 0;
    bool presentValueDirty_ = true;
    double timeValueOfMoney_ = 0;
};

// Cost-of-living growth over n years: v when n < 1, else v x f^n rounded to cents.
double ApplyCOLA(int n, double f, double v);
// A monthly benefit after n years of cost-of-living increases: as ApplyCOLA when there is no
// increase, else v x f^n rounded down to the whole dollar, as every benefit payable is.
double ApplyCOLAToBenefit(int n, double f, double v);

} // namespace qarn::socialsecurity
