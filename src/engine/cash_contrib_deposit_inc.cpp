// Automatic increases of a contribution.
#include "engine/cash_contrib_deposit_inc.h"

#include "core/numbers.h"
#include "engine/contrib_change_event.h"

namespace qarn::engine {

void TCashContribDepositInc::changed()
{
    monthDayStale_ = true;
    if (OnChange)
        OnChange();
}

void TCashContribDepositInc::Clear()
{
    method_ = TSavingsActDepIncMethod::sadimNone;
    incDate_ = DateTime();
    incDollar_ = Money();
    incPercent_ = incPercentage_ = maxIncValue_ = maxContrib_ = 0;
    incLimitMethod_ = TSavingsActIncLimiitMethod::saditYears;
    incYears_ = 0;
    hasMaxContrib_ = false;
    EndDate = DateTime();
    monthDayStale_ = true;
}

void TCashContribDepositInc::Assign(const TCashContribDepositInc& aItem)
{
    if (&aItem == this)
        return;
    method_ = aItem.method_;
    incDate_ = aItem.incDate_;
    incDollar_ = aItem.incDollar_;
    incPercent_ = aItem.incPercent_;
    incPercentage_ = aItem.incPercentage_;
    incLimitMethod_ = aItem.incLimitMethod_;
    incYears_ = aItem.incYears_;
    maxIncValue_ = aItem.maxIncValue_;
    hasMaxContrib_ = aItem.hasMaxContrib_;
    maxContrib_ = aItem.maxContrib_;
    EndDate = aItem.EndDate;
    monthDayStale_ = true;
}

bool TCashContribDepositInc::Equals(const TCashContribDepositInc& o) const
{
    return method_ == o.method_ && incDate_ == o.incDate_ && !core::CurrencyDiffers(incDollar_, o.incDollar_) &&
           core::FloatsEqual(incPercent_, o.incPercent_) && core::FloatsEqual(incPercentage_, o.incPercentage_) &&
           incLimitMethod_ == o.incLimitMethod_ && incYears_ == o.incYears_ && core::FloatsEqual(maxIncValue_, o.maxIncValue_) &&
           hasMaxContrib_ == o.hasMaxContrib_ && core::FloatsEqual(maxContrib_, o.maxContrib_) && EndDate == o.EndDate;
}

#define QARN_INC_SETTER(Name, Type, field, differs)                                                                                        \
    void TCashContribDepositInc::Name(Type aValue)                                                                                         \
    {                                                                                                                                      \
        if (differs) {                                                                                                                     \
            field = aValue;                                                                                                                \
            changed();                                                                                                                     \
        }                                                                                                                                  \
    }
QARN_INC_SETTER(SetMethod, TSavingsActDepIncMethod, method_, aValue != method_)
QARN_INC_SETTER(SetIncDate, DateTime, incDate_, aValue != incDate_)
QARN_INC_SETTER(SetIncDollar, Money, incDollar_, core::CurrencyDiffers(aValue, incDollar_))
QARN_INC_SETTER(SetIncPercent, double, incPercent_, core::FloatsDiffer(aValue, incPercent_))
QARN_INC_SETTER(SetIncPercentage, double, incPercentage_, core::FloatsDiffer(aValue, incPercentage_))
QARN_INC_SETTER(SetIncLimitMethod, TSavingsActIncLimiitMethod, incLimitMethod_, aValue != incLimitMethod_)
QARN_INC_SETTER(SetIncYears, int, incYears_, aValue != incYears_)
QARN_INC_SETTER(SetMaxIncValue, double, maxIncValue_, core::FloatsDiffer(aValue, maxIncValue_))
QARN_INC_SETTER(SetHasMaxContrib, bool, hasMaxContrib_, aValue != hasMaxContrib_)
QARN_INC_SETTER(SetMaxContrib, double, maxContrib_, core::FloatsDiffer(aValue, maxContrib_))
#undef QARN_INC_SETTER

int TCashContribDepositInc::IncMonth() const
{
    if (monthDayStale_) {
        incMonth_ = core::MonthOf(incDate_);
        incDay_ = core::DayOf(incDate_);
        monthDayStale_ = false;
    }
    return incMonth_;
}

int TCashContribDepositInc::IncDay() const
{
    IncMonth();
    return incDay_;
}

double TCashContribDepositInc::IncValue(TRetireActDepMethod aContribMethod) const
{
    switch (aContribMethod) {
    case TRetireActDepMethod::radmPercentOfPay: return incPercent_;
    case TRetireActDepMethod::radmDollar: return incDollar_.toDouble();
    default: return 0;
    }
}

bool TCashContribDepositInc::LimitUsable() const
{
    return (incLimitMethod_ == TSavingsActIncLimiitMethod::saditYears && incYears_ > 0) ||
           (incLimitMethod_ == TSavingsActIncLimiitMethod::saditMaxIncrease && maxIncValue_ > 0);
}

bool TCashContribDepositInc::HasDepositIncrease(double aRaises, TRetireActDepMethod aContribMethod, double aContribValue,
                                                const TContribChangeEvents* aEvents) const
{
    if (method_ == TSavingsActDepIncMethod::sadimNone || aContribMethod == TRetireActDepMethod::radmMaximum)
        return false;
    const bool percent = aContribMethod == TRetireActDepMethod::radmPercentOfPay;
    if (percent && aRaises > 0)
        return true;
    switch (method_) {
    case TSavingsActDepIncMethod::sadimIncContribValue: return LimitUsable() && (percent ? incPercent_ > 0 : incDollar_ > Money());
    case TSavingsActDepIncMethod::sadimIncContribPercent: return aContribValue > 0 && incPercentage_ > 0 && LimitUsable();
    case TSavingsActDepIncMethod::sadimCustomize: return aEvents && aEvents->Count() > 0;
    default: return false;
    }
}

} // namespace qarn::engine
