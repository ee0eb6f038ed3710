// The month-by-month calculation of a claiming scenario: working copies of both persons, the
// incomes in force each month, cost-of-living growth, spousal excess, survivor replacement,
// earnings-test withholding with its repayment and the recomputation at full retirement age.
#pragma once

#include "socialsecurity/ss_scenario.h"

#include <array>

namespace qarn::socialsecurity {

struct TSSScenarioIncomeType {
    double Income = 0;
    bool SubjectToGPO = false;
    TSSAction* Action = nullptr;
};

class TSSScenarioIncomeTypes {
public:
    void AddIncome(double aIncome, bool aSubjectToGPO, TSSAction* aAction) { items_.push_back({aIncome, aSubjectToGPO, aAction}); }
    double IncomeByType(TSSActionTypeSet aTypes) const;
    bool HasIncomeType(TSSActionType aType) const;
    void ApplyCOLAToIncomes(double aCOLA);
    void Clear() { items_.clear(); }
    void Reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TSSScenarioIncomeType& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    // The own benefit among the entries so far: the recomputed own benefit when present, else the
    // filed and current benefits.
    double OwnIncome() const;

private:
    std::vector<TSSScenarioIncomeType> items_;
};

class TSSCalcPerson {
public:
    TSSCalcPerson(TClientSpouse aCS, const TSSPerson& aInput, TSSPersonScenario& aScenario);
    std::unique_ptr<TSSPerson> Data;
    TSSPersonScenario* Scenario;
    bool Active = false;
    DateTime StartDate, EndDate;
    double EarningsTestReduce = 0;
    double EarningsTestOverwithheld = 0;

    // Working state of the month loop.
    bool TakesPart = false;
    TSSActions InForce;
    bool InForceKnown = false; // InForce and NextActionDate hold until NextActionDate
    DateTime NextActionDate;
    TSSScenarioIncomeTypes IncomeTypes;
    bool IncomesCollected = false; // IncomeTypes holds the incomes of InForce for the year
    // With the own benefit recomputed at FRA in force: the own benefit filed for (grown), which a
    // spousal filing's income holds; -1 otherwise.
    double OwnFiledFor = -1;
    // Months a survivor benefit was withheld under the earnings test, and the first of the month
    // the survivor full retirement age is attained, when its reduction is recomputed for them.
    int SurvivorWithheldMonths = 0;
    DateTime SurvivorFRAMonth;
    DateTime PaymentDate;
    TSSPaymentMonth PaymentMonth; // PaymentDate with its parts and the age on it
    bool HasErrors = false;
    // One month's payments while nothing but the date changes (see CalculateYear): built from
    // IncomeTypes once and copied into each such month.
    TSSIncomeTypes MonthTemplate;
    bool TemplateReady = false;
    bool TemplateBeyondEnd = false;

    // The action's income grown by the cost of living for the year.
    double Grown(const TSSAction& aAction, double aIncome, int aYear, int n, double f);

private:
    struct GrownIncome {
        const TSSAction* action;
        int year;
        double income;
        double grown;
    };
    std::vector<GrownIncome> grownCache_;
};

class TSSScenarioCalculator {
public:
    TSSScenarioCalculator(TSSScenario& aScenario, DateTime aNow) : scenario_(aScenario), now_(aNow) {}
    void Run();

private:
    void CalculateYear(int aYear);
    void CollectIncomes(TSSCalcPerson& p, const TSSCalcPerson* other, int aYear, DateTime aMonth);
    // The survivor benefit of aAction in today's dollars for the month of aMonth.
    double SurvivorIncome(const TSSCalcPerson& p, const TSSCalcPerson* other, const TSSAction& aAction, DateTime aMonth) const;
    void RecomputeOwnAdjustment(TSSCalcPerson& p, TSSAction& aAction);
    void RecomputeSpousalAdjustment(TSSCalcPerson& p, const TSSCalcPerson* other, TSSAction& aAction, double aOwnToday);
    void PayIncomes(TSSCalcPerson& p, DateTime aMonth);
    // The month's payment of each income in force, as PayIncomes pays it.
    double PaymentOf(const TSSCalcPerson& p, const TSSScenarioIncomeType& e, DateTime aMonth) const;
    // True when the month pays what p.MonthTemplate holds (prepared here when needed).
    bool MonthRepeatsTemplate(TSSCalcPerson& p, DateTime aMonth, int aMonthNumber);
    void ApplyEarningsTest(TSSCalcPerson& p, TSSCalcPerson* other, double aOtherReduce, DateTime aMonth, int aMonthNumber);
    TSSCalcPerson* Other(const TSSCalcPerson& p);
    static bool HasAdjustment(const TSSActions& aInForce);

    TSSScenario& scenario_;
    DateTime now_;
    std::vector<std::unique_ptr<TSSCalcPerson>> persons_;
    std::vector<TSSCalcPerson*> parts_;
    int firstYear_ = 0;
    DateTime start_;
};

} // namespace qarn::socialsecurity
