#include "paycheck/pay_projection_years.h"

#include <cmath>

namespace qarn::paycheck {

void TPayProjAccumAccountInfo::SetValues(Money aEEDep, Money aAccumEEDep, Money aBalance)
{
    EEDeposit = aEEDep;
    AccumEEDep = aAccumEEDep;
    Balance = aBalance;
}

void TPayProjAccumWithERAccountInfo::SetValues(Money aEEDep, Money aERDep, Money aAccumEEDep, Money aAccumERDep, Money aBalance)
{
    TPayProjAccumAccountInfo::SetValues(aEEDep, aAccumEEDep, aBalance);
    ERDeposit = aERDep;
    AccumERDep = aAccumERDep;
}

Money TPayProjAccumYear::TotalDeposit() const
{
    return TSA.TotalDeposits() + TSARoth.TotalDeposits() + Four57.TotalDeposits() + Four57Roth.TotalDeposits() + Other.TotalDeposits();
}

Money TPayProjAccumYear::TotalBalance() const
{
    return TSA.Balance + TSARoth.Balance + Four57.Balance + Four57Roth.Balance + Other.Balance;
}

TPayProjAccumYear* TPayProjAccumYears::Add(int aAge, DateTime aDate)
{
    return Items(TPayProjList::Add(std::make_unique<TPayProjAccumYear>(Count(), aAge, aDate)));
}

Money TPayProjDistYear::TotalDist() const { return Other.Dist + Four57Roth.Dist + TSARoth.Dist + Four57.Dist + TSA.Dist; }

Money TPayProjDistYear::TotalBalance() const { return Other.Balance + Four57Roth.Balance + TSARoth.Balance + Four57.Balance + TSA.Balance; }

TPayProjDistYear* TPayProjDistYears::Add(int aYear, int aAge, DateTime aDate, Money aPreviousDist)
{
    return Items(TPayProjList::Add(std::make_unique<TPayProjDistYear>(aYear, aAge, aDate, aPreviousDist)));
}

void TPayPrjoCTWYear::CalcValues(const TPayPrjoCTWYear* aCompareYear)
{
    if (!aCompareYear)
        return;
    const Money b0 = aCompareYear->actBalance_, p0 = aCompareYear->avgPayout_;
    balanceDollarChange_ = b0 - actBalance_;
    balancePercentChange_ = b0 > Money()
                                ? Money::fromDouble(std::round((1 - actBalance_.toExtended() / b0.toExtended()) * 100 * 10000) / 10000)
                                : Money::fromUnits(-1);
    payoutDollarChange_ = p0 - avgPayout_;
    payoutPercentChange_ = p0 > Money() ? static_cast<double>((1 - avgPayout_.toExtended() / p0.toExtended()) * 100) : -1;
}

TPayPrjoCTWYear* TPayPrjoCTWYears::Add(double aYears, Money aBalance, Money aAvgPayout)
{
    auto row = std::make_unique<TPayPrjoCTWYear>(aYears, aBalance, aAvgPayout);
    if (Count() > 0)
        row->CalcValues(Items(0));
    return Items(TPayProjList::Add(std::move(row)));
}

TPayProjZeroPercentAccumYear* TPayProjZeroPercentAccumYears::Add(DateTime aDate, int aYear, int aAge, double aROR, Money aEEContrib,
                                                                 Money aERContrib, double aFeePercent, Money aFeeDollar, Money aEOYBalance)
{
    return Items(TPayProjList::Add(std::make_unique<TPayProjZeroPercentAccumYear>(
        TPayProjZeroPercentAccumYear{aDate, aYear, aAge, aROR, aEEContrib, aERContrib, aFeePercent, aFeeDollar, aEOYBalance})));
}

TPayProZeroPercentDistYear* TPayProZeroPercentDistYears::Add(DateTime aDate, int aYear, int aAge, double aROR, Money aDistribution,
                                                             double aFeePercent, Money aFeeDollar, Money aBalance)
{
    return Items(TPayProjList::Add(std::make_unique<TPayProZeroPercentDistYear>(
        TPayProZeroPercentDistYear{aDate, aYear, aAge, aROR, aDistribution, aFeePercent, aFeeDollar, aBalance})));
}

} // namespace qarn::paycheck
