#include "clients/employer/summer_pay.h"

#include "core/numbers.h"

namespace qarn::clients {

void TSummerPay::Assign(const TSummerPay& s)
{
    TNotifyEvent keep = std::move(OnChanged);
    *this = s;
    OnChanged = std::move(keep);
}

void TSummerPay::SetSubtractValue(double v)
{
    if (!core::FloatsDiffer(subtractValue_, v))
        return;
    subtractValue_ = v;
    if (OnChanged)
        OnChanged(this);
}

} // namespace qarn::clients
