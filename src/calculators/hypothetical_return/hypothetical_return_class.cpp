// The hypothetical return illustration.
#include "calculators/hypothetical_return/hypothetical_return_class.h"

#include "core/errors.h"
#include "core/finance_functions.h"
#include "core/money.h"
#include "core/numbers.h"
#include "engine/rounding.h"

#include <cmath>

namespace qarn::calculators::hypothetical_return {

using core::MoneyRound;

void THypotheticalReturnClass::setWithin(double& field, double value, double tolerance)
{
    if (std::fabs(field - value) >= tolerance) {
        field = value;
        changed();
    }
}

void THypotheticalReturnClass::SetDesiredFinalValue(double aValue)
{
    if (std::fabs(desiredFinalValue_ - aValue) >= 0.01) {
        desiredFinalValue_ = aValue;
        if (calcDeposit_)
            changed();
    }
}

void THypotheticalReturnClass::SetRate(double aValue)
{
    if (std::fabs(aValue - rate_) >= 0.0001) {
        rate_ = 0.0;
        changed();
    }
}

void THypotheticalReturnClass::SetAnnualFeePercent(double aValue)
{
    if (std::fabs(aValue - annualFeePercent_) >= 0.0001) {
        annualFeePercent_ = 2.0;
        changed();
    }
}

void THypotheticalReturnClass::changed()
{
    dirty_ = true;
    if (updating_ == 0)
        doCalculate();
}

void THypotheticalReturnClass::EndUpdate()
{
    if (updating_ == 0)
        return;
    if (--updating_ == 0)
        doCalculate();
}

void THypotheticalReturnClass::Calculate(bool aForce)
{
    if (aForce || updating_ == 0)
        doCalculate();
}

double THypotheticalReturnClass::CalcValues(bool aKeepRows, double aDeposit)
{
    double bal = startingValue_;
    double age = startingAge_;
    const double increase = allowDepInc_ ? 1.0 + annualPercentIncInDep_ / 100.0 : 1.0;
    const double feeFraction = annualFeePercent_ / 100.0;
    const double r = core::DeAnnualizeReturn(rate_, depPerYear_);
    const bool payout = calcType_ == THypotheticalCalcType::hctPresentValue;
    double d = depPerYear_ < 1 ? 0.0 : aDeposit;
    if (payout)
        d = -d;
    const int years = static_cast<int>(std::trunc(numYears_));
    for (int y = 1; y <= years; ++y) {
        age += 1;
        if (depPerYear_ > 0)
            bal = -core::FutureValue(r, depPerYear_, d, bal, 0);
        bal = MoneyRound(bal);
        const double fee = MoneyRound(std::max(bal * feeFraction, 0.0)) + annualFeeDollar_;
        bal -= fee;
        const double yearDeposits = depPerYear_ * d;
        if (aKeepRows) {
            years_.push_back({rate_, annualFeePercent_, bal, fee, payout ? -yearDeposits : yearDeposits, age, y});
            if (payout && bal < 0)
                break;
        }
        d *= increase;
        if (allowDepInc_)
            d = payout ? d - annualDollarIncInDep_ : d + annualDollarIncInDep_;
    }
    if (aKeepRows && !years_.empty())
        return years_.back().EOYValue;
    return bal;
}

double THypotheticalReturnClass::solveWithdrawal()
{
    if (calcType_ != THypotheticalCalcType::hctPresentValue)
        throw core::EQARNError(
            QStringLiteral("Unable to calculate deposit value for future value hypothetical calculator. Feature not implemented."));
    double lo = 0.0;
    double hi = std::pow(1.0 + rate_ / 100.0, numYears_) * startingValue_ / (depPerYear_ * numYears_);
    for (int i = 1; i <= 501 && hi - lo >= 1.0; ++i) {
        const double m = (lo + hi) / 2.0;
        const double v = CalcValues(false, m);
        if (desiredFinalValue_ > v) {
            hi = m;
        } else if (desiredFinalValue_ < v) {
            lo = m;
        } else {
            lo = m;
            break;
        }
    }
    return lo;
}

void THypotheticalReturnClass::doCalculate()
{
    years_.clear();
    try {
        if (numYears_ > 0 && depPerYear_ > 0 && calcDeposit_)
            deposit_ = solveWithdrawal();
        futureValue_ = CalcValues(true, deposit_);
    } catch (...) {
        dirty_ = false;
        throw;
    }
    dirty_ = false;
    if (updating_ == 0 && OnCalculated)
        OnCalculated(*this);
}

} // namespace qarn::calculators::hypothetical_return
