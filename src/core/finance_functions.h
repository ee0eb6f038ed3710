// Time value of money in extended precision: future value, periodic payment, annuity payment
// and present value, with payments at the end (0) or the beginning (1) of each period.
#pragma once

namespace qarn::core {

// Money paid out counts negative. Rate is a fraction per period; NPeriods need not be whole.
long double FutureValue(long double Rate, long double NPeriods, long double Payment, long double PresentValue, int PaymentTime);
// Callers pass a non-zero rate; a zero rate has no periodic payment formula and gives 0.
long double PeriodicPayment(long double Rate, long double NPeriods, long double PresentValue, long double FutureValue, int PaymentTime);
long double AnnuityPayment(long double Amount, long double Rate, long double NPeriods);
long double PresentValue(long double Rate, long double NPeriods, long double Payment, long double FutureValue, int PaymentTime);

} // namespace qarn::core
