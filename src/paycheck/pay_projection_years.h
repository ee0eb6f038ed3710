// The pay projection's results year by year, as the grids and reports read them: accumulation
// years with each account's deposits and balances, distribution years, the cost of waiting to
// start the contributions, and the zero-rate-of-return illustration with its inputs. The records
// hold values; only the totals and the cost-of-waiting comparison are computed here.
#pragma once

#include "core/date_time.h"
#include "core/money.h"

#include <memory>
#include <vector>

namespace qarn::paycheck {

using core::DateTime;
using core::Money;

enum class TPayProjScenario { ppsSelected, ppsCurrent };

// An owning list of records, in the order added.
template <class T> class TPayProjList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }
    int Add(std::unique_ptr<T> aItem)
    {
        items_.push_back(std::move(aItem));
        return Count() - 1;
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// ---- Accumulation -----------------------------------------------------------------------

class TPayProjAccumAccountInfo {
public:
    virtual ~TPayProjAccumAccountInfo() = default;
    Money EEDeposit, AccumEEDep, Balance;
    virtual Money TotalDeposits() const { return EEDeposit; }
    void SetValues(Money aEEDep, Money aAccumEEDep, Money aBalance);
};

class TPayProjAccumWithERAccountInfo : public TPayProjAccumAccountInfo {
public:
    Money ERDeposit, AccumERDep;
    Money TotalDeposits() const override { return EEDeposit + ERDeposit; }
    Money AccumTtlDep() const { return AccumEEDep + AccumERDep; }
    void SetValues(Money aEEDep, Money aERDep, Money aAccumEEDep, Money aAccumERDep, Money aBalance);
};

class TPayProjAccumYear {
public:
    TPayProjAccumYear(int aYear, int aAge, DateTime aDate) : Year(aYear), Age(aAge), Date(aDate) {}
    int Year;
    int Age;
    DateTime Date;
    TPayProjAccumWithERAccountInfo TSA;
    TPayProjAccumAccountInfo TSARoth;
    TPayProjAccumWithERAccountInfo Four57;
    TPayProjAccumAccountInfo Four57Roth;
    // The person's other savings accounts, which take no employer deposits.
    TPayProjAccumAccountInfo Other;
    Money TotalDeposit() const;
    Money TotalBalance() const;
};

class TPayProjAccumYears : public TPayProjList<TPayProjAccumYear> {
public:
    using TPayProjList::Add;
    // A year numbered by its position in the list.
    TPayProjAccumYear* Add(int aAge, DateTime aDate);
};

// ---- Distribution -----------------------------------------------------------------------

struct TPayProjDistActInfo {
    Money Dist, Balance;
    void SetValues(Money aDist, Money aBalance)
    {
        Dist = aDist;
        Balance = aBalance;
    }
};

class TPayProjDistYear {
public:
    TPayProjDistYear(int aYear, int aAge, DateTime aDate, Money aPreviousDist)
        : Year(aYear), Age(aAge), Date(aDate), PreviousDist(aPreviousDist)
    {}
    int Year;
    int Age;
    DateTime Date;
    Money PreviousDist;
    TPayProjDistActInfo Other, Four57Roth, TSARoth, Four57, TSA;
    Money TotalDist() const;
    Money TotalBalance() const;
    // The running total of distributions the caller gave at creation.
    Money AccumDist() const { return PreviousDist; }
};

class TPayProjDistYears : public TPayProjList<TPayProjDistYear> {
public:
    TPayProjDistYear* Add(int aYear, int aAge, DateTime aDate, Money aPreviousDist);
};

// ---- Cost to wait -----------------------------------------------------------------------

// One row: the contributions start after YearsToWait years. The changes compare it with the
// row without delay; a positive change is what waiting loses.
class TPayPrjoCTWYear {
public:
    TPayPrjoCTWYear(double aYearsToWait, Money aBalance, Money aAvgPayout)
        : yearsToWait_(aYearsToWait), actBalance_(aBalance), avgPayout_(aAvgPayout)
    {}
    double YearsToWait() const { return yearsToWait_; }
    Money ActBalance() const { return actBalance_; }
    Money AvgPayout() const { return avgPayout_; }
    Money BalanceDollarChange() const { return balanceDollarChange_; }
    Money BalancePercentChange() const { return balancePercentChange_; }
    Money PayoutDollarChange() const { return payoutDollarChange_; }
    double PayoutPercentChange() const { return payoutPercentChange_; }
    void CalcValues(const TPayPrjoCTWYear* aCompareYear);

private:
    double yearsToWait_;
    Money actBalance_, avgPayout_;
    Money balanceDollarChange_, balancePercentChange_, payoutDollarChange_;
    double payoutPercentChange_ = 0;
};

class TPayPrjoCTWYears : public TPayProjList<TPayPrjoCTWYear> {
public:
    // Compared with the first row when there is one.
    TPayPrjoCTWYear* Add(double aYears, Money aBalance, Money aAvgPayout);
};

// ---- Zero rate of return ----------------------------------------------------------------

struct TPayProjZeroPercentAccumYear {
    DateTime Date;
    int Year = 0, Age = 0;
    double ROR = 0;
    Money EEContrib, ERContrib;
    double FeePercent = 0;
    Money FeeDollar, EOYBalance;
};

class TPayProjZeroPercentAccumYears : public TPayProjList<TPayProjZeroPercentAccumYear> {
public:
    TPayProjZeroPercentAccumYear* Add(DateTime aDate, int aYear, int aAge, double aROR, Money aEEContrib, Money aERContrib,
                                      double aFeePercent, Money aFeeDollar, Money aEOYBalance);
};

struct TPayProZeroPercentDistYear {
    DateTime Date;
    int Year = 0, Age = 0;
    double ROR = 0;
    Money Distribution;
    double FeePercent = 0;
    Money FeeDollar, Balance;
};

class TPayProZeroPercentDistYears : public TPayProjList<TPayProZeroPercentDistYear> {
public:
    TPayProZeroPercentDistYear* Add(DateTime aDate, int aYear, int aAge, double aROR, Money aDistribution, double aFeePercent,
                                    Money aFeeDollar, Money aBalance);
};

// The inputs listed beside the zero-rate illustration.
struct TPayProjZeroRORPrompts {
    Money CurrBalance;
    double AccumYears = 0;
    int DepPerYear = 0;
    Money DepValue, DepIncrease;
    double AccumROR = 0, AnnualFeePercent = 0;
    Money RetireBalance;
    double YearsInRetire = 0;
    int DistPerYear = 0;
    Money InitialPaymentValue;
    double DistROR = 0, DistPaymentIncrease = 0, LifeExpectancy = 0;
};

} // namespace qarn::paycheck
