// Time value of money; powers go through exp/ln so fractional period counts work.
#include "core/finance_functions.h"

#include <cmath>

namespace qarn::core {

namespace {
long double GrowthFactor(long double rate, long double periods) { return std::exp(periods * std::log1p(rate)); }
} // namespace

long double FutureValue(long double Rate, long double NPeriods, long double Payment, long double PresentValue, int PaymentTime)
{
    const long double f = GrowthFactor(Rate, NPeriods);
    if (std::fabs(Rate) < 1E-6L)
        return -Payment * NPeriods * (1 + Rate * (NPeriods - 1) / 2) * (1 + PaymentTime * Rate) - PresentValue * f;
    return Payment * (1 - f) * (PaymentTime + 1 / Rate) - PresentValue * f;
}

long double PeriodicPayment(long double Rate, long double NPeriods, long double PresentValue, long double FutureValue, int PaymentTime)
{
    const long double f = GrowthFactor(Rate, NPeriods);
    const long double divisor = (1 + PaymentTime * Rate) * (1 - f);
    if (divisor == 0)
        return 0;
    return Rate * (FutureValue + PresentValue * f) / divisor;
}

long double AnnuityPayment(long double Amount, long double Rate, long double NPeriods)
{
    return Amount * Rate / (1 - GrowthFactor(Rate, -NPeriods));
}

long double PresentValue(long double Rate, long double NPeriods, long double Payment, long double FutureValue, int PaymentTime)
{
    if (std::fabs(Rate) > 1E-6L) {
        const long double f = GrowthFactor(Rate, NPeriods);
        return (Payment * (PaymentTime + 1 / Rate) * (1 - f) - FutureValue) / f;
    }
    return -(FutureValue + NPeriods * Payment * (1 + PaymentTime * Rate)) / (1 + NPeriods * Rate);
}

} // namespace qarn::core
