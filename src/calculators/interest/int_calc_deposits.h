// The rows of the interest calculator: one per deposit period, or one per year, each with its
// balances, deposit, rate, interest and tax.
#pragma once

#include "core/money.h"

#include <vector>

namespace qarn::calculators::interest {

using core::Money;

class TIntCalcDeposit {
public:
    TIntCalcDeposit() = default;
    TIntCalcDeposit(int aNumber, bool aAllowDeposit, Money aDeposit, double aROR, double aFracOfPeriod, int aYear);

    int Number() const { return number_; }
    Money StartBalance() const { return startBalance_; }
    double ROR() const { return ror_; }
    void SetROR(double aValue);
    Money Deposit() const { return deposit_; }
    void SetDeposit(Money aValue);
    Money AccumDep() const { return accumDep_; }
    Money Interest() const { return interest_; }
    void SetInterest(Money aValue) { interest_ = aValue; }
    Money Taxes() const { return taxes_; }
    void SetTaxes(Money aValue) { taxes_ = aValue; }
    double FracOfPeriod() const { return fracOfPeriod_; }
    Money EndBalance() const { return endBalance_; }
    int Year() const { return year_; }
    Money AnnualDep() const { return annualDep_; }
    bool AllowDeposit() const { return allowDeposit_; }
    bool DepositChanged() const { return depositChanged_; }
    bool InterestChanged() const { return interestChanged_; }
    // The x position on charts.
    double Period() const { return fracOfPeriod_ != 0 ? fracOfPeriod_ + number_ - 1 : number_; }

    void AddValues(const TIntCalcDeposit& aOther);
    void UpdateCalcFields(Money aStartBalance, Money aInterest, Money aTaxes, Money aEndBalance, Money aAnnualDep, Money aAccumDep);

private:
    friend class TIntCalcDeposits;
    friend class TIntCalcClass;
    int number_ = 0;
    Money startBalance_;
    double ror_ = 0.0;
    Money deposit_;
    Money accumDep_;
    Money interest_;
    Money taxes_;
    double fracOfPeriod_ = 0.0;
    Money endBalance_;
    int year_ = 0;
    Money annualDep_;
    bool allowDeposit_ = false;
    bool depositChanged_ = false;
    bool interestChanged_ = false;
};

class TIntCalcDeposits {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TIntCalcDeposit& operator[](int aIndex) { return items_.at(aIndex); }
    const TIntCalcDeposit& operator[](int aIndex) const { return items_.at(aIndex); }
    bool Changed() const;
    void Clear() { items_.clear(); }
    // The opening row (not allowed, zero) with its end balance.
    TIntCalcDeposit& AddOpening(Money aEndBalance);
    TIntCalcDeposit& AddPeriod(int aYear, bool aAllowDeposit, Money aDeposit, double aROR, double aFracOfPeriod);
    TIntCalcDeposit& AddBlank();
    TIntCalcDeposit& AddCopy(const TIntCalcDeposit& aRow) { return items_.emplace_back(aRow); }
    void Assign(const TIntCalcDeposits& aOther) { items_ = aOther.items_; }

private:
    std::vector<TIntCalcDeposit> items_;
};

} // namespace qarn::calculators::interest
