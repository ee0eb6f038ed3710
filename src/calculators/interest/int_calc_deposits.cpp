// The rows of the interest calculator.
#include "calculators/interest/int_calc_deposits.h"

#include "core/numbers.h"
#include "engine/rounding.h"

#include <algorithm>

namespace qarn::calculators::interest {

TIntCalcDeposit::TIntCalcDeposit(int aNumber, bool aAllowDeposit, Money aDeposit, double aROR, double aFracOfPeriod, int aYear)
    : number_(aNumber), ror_(aROR), deposit_(aDeposit), fracOfPeriod_(aFracOfPeriod), year_(aYear), allowDeposit_(aAllowDeposit)
{}

void TIntCalcDeposit::SetROR(double aValue)
{
    if (core::FloatsDiffer(aValue, ror_))
        interestChanged_ = true;
    ror_ = aValue;
}

void TIntCalcDeposit::SetDeposit(Money aValue)
{
    if (core::CurrencyDiffers(aValue, deposit_))
        depositChanged_ = true;
    deposit_ = aValue;
}

void TIntCalcDeposit::AddValues(const TIntCalcDeposit& aOther)
{
    interest_ += aOther.interest_;
    taxes_ += aOther.taxes_;
}

void TIntCalcDeposit::UpdateCalcFields(Money aStartBalance, Money aInterest, Money aTaxes, Money aEndBalance, Money aAnnualDep,
                                       Money aAccumDep)
{
    startBalance_ = aStartBalance;
    interest_ = aInterest;
    taxes_ = aTaxes;
    endBalance_ = aEndBalance;
    annualDep_ = aAnnualDep;
    accumDep_ = aAccumDep;
}

bool TIntCalcDeposits::Changed() const
{
    return std::any_of(items_.begin(), items_.end(), [](const TIntCalcDeposit& d) { return d.DepositChanged() || d.InterestChanged(); });
}

TIntCalcDeposit& TIntCalcDeposits::AddOpening(Money aEndBalance)
{
    TIntCalcDeposit& row = items_.emplace_back(Count(), false, Money(), 0.0, 0.0, 0);
    row.endBalance_ = aEndBalance;
    return row;
}

TIntCalcDeposit& TIntCalcDeposits::AddPeriod(int aYear, bool aAllowDeposit, Money aDeposit, double aROR, double aFracOfPeriod)
{
    return items_.emplace_back(Count(), aAllowDeposit, aDeposit, aROR, aFracOfPeriod, aYear);
}

TIntCalcDeposit& TIntCalcDeposits::AddBlank() { return items_.emplace_back(Count(), true, Money(), 0.0, 0.0, 0); }

} // namespace qarn::calculators::interest
