#include "engine/contrib_terms_for_date.h"

#include "core/clock.h"
#include "engine/custom_contrib_config.h"

#include <utility>

namespace qarn::engine {

TContribTerms ContribTermsForDate(DateTime aDate, const TContribTerms& aOwnTerms, const TContribChangeEvents& aChanges)
{
    if (aOwnTerms.IncInfo && aOwnTerms.IncInfo->Method() == TSavingsActDepIncMethod::sadimCustomize)
        if (const TContribChangeEvent* e = aChanges.GetEventForDate(aDate))
            return {e->ContribMethod(), e->PercentContrib(), e->DollarContrib(), &e->IncInfo(), e->Date() + 1};
    TContribTerms t = aOwnTerms;
    t.BaseIncDate = core::Clock::today() + 1;
    return t;
}

TRetireActDepMethod ContribMethodForDate(DateTime aDate, TRetireActDepMethod aOwnMethod, const TContribChangeEvents& aChanges)
{
    if (aChanges.Count() == 0)
        return aOwnMethod;
    const TContribChangeEvent* e = aChanges.GetEventForDate(aDate);
    return e ? e->ContribMethod() : aOwnMethod;
}

bool UsesMaxContribMethod(TRetireActDepMethod aOwnMethod, const TCashContribDepositInc& aIncInfo, const TContribChangeEvents& aChanges)
{
    return aOwnMethod == TRetireActDepMethod::radmMaximum ||
           (aIncInfo.Method() == TSavingsActDepIncMethod::sadimCustomize && aChanges.UsesContribMethod(TRetireActDepMethod::radmMaximum));
}

void SetRaiseDayIncDate(int aRaiseDayOfTheYear, TCashContribDepositInc& aIncInfo, TCustomContribConfig& aChanges)
{
    // A date serial of day-of-year + 1 falls in 1900 on that day of the year; only its month and
    // day are read.
    const DateTime date(aRaiseDayOfTheYear + 1);
    std::function<void()> incChange, changesChange;
    std::swap(incChange, aIncInfo.OnChange);
    std::swap(changesChange, aChanges.OnChange);
    aIncInfo.SetIncDate(date);
    aChanges.Events().SetIncDate(date);
    std::swap(incChange, aIncInfo.OnChange);
    std::swap(changesChange, aChanges.OnChange);
}

} // namespace qarn::engine
