// Per-paycheck maxima and the elective contribution of a paycheck.
#include "engine/max_contrib_mgr.h"

#include "core/date_helpers.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qarn::engine {

void TMaxContribMgr::SetContribPerYear(int aValue)
{
    contribPerYear_ = aValue;
    inverse_ = aValue < 1 ? 1.0 : 1.0 / aValue;
}

Money TMaxContribMgr::GetContrib(Money aAnnualLimit, double aPercentOfMax) const
{
    if (contribPerYear_ > 0 && aAnnualLimit > Money()) {
        const long double v = aAnnualLimit.toExtended() / contribPerYear_ * aPercentOfMax;
        return Cents(std::trunc(v * 100.0L) / 100.0L);
    }
    return Cents(aAnnualLimit.toExtended());
}

Money TCalcContributionValue::CalcElectiveContribValue(DateTime aDate, DateTime aBaseIncDate, Money aAnnualLimit, Money aSalary,
                                                       Money aOtherDeposits, TRetireActDepMethod aContribMethod, double aElectivePercent,
                                                       Money aElectiveDollar, const TCashContribDepositInc* aIncInfo, double aPercentOfMax,
                                                       const TMaxContribMgr& aMaxContribMgr)
{
    long double v = 0;
    switch (aContribMethod) {
    case TRetireActDepMethod::radmMaximum: {
        const double s = aPercentOfMax / 100.0;
        const Money share = aMaxContribMgr.GetContrib(aAnnualLimit, s);
        return aPercentOfMax < 100 ? share : std::max(Money(), share - aOtherDeposits);
    }
    case TRetireActDepMethod::radmPercentOfPay: v = aElectivePercent; break;
    case TRetireActDepMethod::radmDollar: v = aElectiveDollar.toExtended(); break;
    default: throw core::EQARNError(QStringLiteral("unknown value for aContribMethod: %1").arg(static_cast<int>(aContribMethod)));
    }
    const long double base = v;
    if (aIncInfo &&
        (aIncInfo->Method() == TSavingsActDepIncMethod::sadimIncContribValue ||
         aIncInfo->Method() == TSavingsActDepIncMethod::sadimIncContribPercent) &&
        aIncInfo->LimitUsable()) {
        const bool byYears = aIncInfo->IncLimitMethod() == TSavingsActIncLimiitMethod::saditYears;
        const int times = core::CountDOYBetween(aBaseIncDate, aDate, aIncInfo->IncMonth(), aIncInfo->IncDay());
        const int n = std::min(byYears ? aIncInfo->IncYears() : INT_MAX, times);
        if (n > 0) {
            if (aIncInfo->Method() == TSavingsActDepIncMethod::sadimIncContribValue)
                v += n * aIncInfo->IncValue(aContribMethod);
            else
                v *= std::pow(1.0L + aIncInfo->IncPercentage() / 100.0L, n);
            if (!byYears)
                v = std::min<long double>(v, base + aIncInfo->MaxIncValue());
        }
        if (aIncInfo->HasMaxContrib())
            v = std::min<long double>(v, aIncInfo->MaxContrib());
    }
    if (aContribMethod == TRetireActDepMethod::radmDollar)
        return Cents(v);
    v = RoundTo(static_cast<double>(std::min<long double>(v, 90.0L)), 4);
    return Cents(v / 100.0L * aSalary.toExtended());
}

} // namespace qarn::engine
