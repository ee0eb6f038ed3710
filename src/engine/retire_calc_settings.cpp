// Run-wide projection settings and their change notification.
#include "engine/retire_calc_settings.h"

#include "core/numbers.h"

namespace qarn::engine {

TRetireCalcSettings::TRetireCalcSettings(NotifyEvent aOnInvalidateCalcs) : OnInvalidateCalcs(std::move(aOnInvalidateCalcs)) {}

void TRetireCalcSettings::Assign(const TRetireCalcSettings& aItem)
{
    if (&aItem == this)
        return;
    NotifyEvent keep = std::move(OnInvalidateCalcs);
    *this = aItem;
    OnInvalidateCalcs = std::move(keep);
    effectiveRetireCOLA_ = 1.0 + retireCOLA_ / 100.0;
}

void TRetireCalcSettings::notify()
{
    if (OnInvalidateCalcs)
        OnInvalidateCalcs(*this);
}

void TRetireCalcSettings::SetPreRetireCOLA(double aValue)
{
    if (core::FloatsDiffer(aValue, preRetireCOLA_)) {
        preRetireCOLA_ = aValue;
        notify();
    }
}

void TRetireCalcSettings::SetRetireCOLA(double aValue)
{
    if (core::FloatsDiffer(aValue, retireCOLA_)) {
        retireCOLA_ = aValue;
        effectiveRetireCOLA_ = 1.0 + aValue / 100.0;
        notify();
    }
}

#define QARN_NOTIFYING_SETTER(Name, Type, field)                                                                                           \
    void TRetireCalcSettings::Name(Type aValue)                                                                                            \
    {                                                                                                                                      \
        if (aValue != field) {                                                                                                             \
            field = aValue;                                                                                                                \
            notify();                                                                                                                      \
        }                                                                                                                                  \
    }
QARN_NOTIFYING_SETTER(SetRMDsFrom401kRoth, bool, rmdsFrom401kRoth_)
QARN_NOTIFYING_SETTER(SetRMDsFromTSPRoth, bool, rmdsFromTSPRoth_)
QARN_NOTIFYING_SETTER(SetIndexContribLimits, bool, indexContribLimits_)
QARN_NOTIFYING_SETTER(SetHandleExcessIncome, TRetireHandleExcessIncome, handleExcessIncome_)
#undef QARN_NOTIFYING_SETTER

} // namespace qarn::engine
