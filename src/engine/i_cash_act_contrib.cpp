// Household totals over the accounts that take contributions.
#include "engine/i_cash_act_contrib.h"

#include "engine/rounding.h"

namespace qarn::engine {

Money TICashActContribs::RetireBalance() const
{
    Money s;
    for (ICashActContrib* a : items_)
        s += a->RetireBalance();
    return s;
}

double TICashActContribs::GetTotalPercent(Money aIncome) const
{
    double total = 0;
    for (ICashActContrib* a : items_) {
        switch (a->DepositMethod()) {
        case TRetireActDepMethod::radmDollar:
            if (aIncome > Money())
                total += RoundTo(a->DepositDollar().toDouble() / aIncome.toDouble() * 100.0, 4);
            break;
        case TRetireActDepMethod::radmPercentOfPay: total += a->DepositPercent(); break;
        default: break;
        }
    }
    return total;
}

} // namespace qarn::engine
