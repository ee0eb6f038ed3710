#include "paycheck/pay_projection_quick_change.h"

#include "core/format.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace qarn::paycheck::payproj {

TQuickChangeContribTrack QuickChangeContribTrack(TEEContribMethod aMethod, Money aMaxPerCheck, Money aIncome)
{
    const double m = std::trunc(aMaxPerCheck.toDouble());
    if (aMethod == TEEContribMethod::ecmDollar)
        return {1, static_cast<int>(std::max(m, 0.0))};
    if (aIncome <= Money())
        return {10, 100};
    const double share = std::min(m * 100.0 / aIncome.toDouble(), 99.0);
    return {10, static_cast<int>(std::max(std::trunc(10.0 * share), 0.0))};
}

TQuickChangeContribTrack QuickChangeContribTrack(TPaycheck& aPaycheck)
{
    const Money maximum = aPaycheck.GetMACDollars(clients::TERRetirePlanType::eptTSA, Money(), true, true, 0);
    return QuickChangeContribTrack(aPaycheck.TSAContribMethod(), maximum, aPaycheck.Income());
}

QString QuickChangeContribCaption(TEEContribMethod aMethod, double aValue)
{
    const QString level = aMethod == TEEContribMethod::ecmPercent ? core::TrimmedPercent(aValue, 4)
                                                                  : core::Format(QStringLiteral("%.0m"), {aValue});
    return QStringLiteral("Contribution Level: %1").arg(level);
}

QString QuickChangeRateCaption(const QString& aTitle, double aRate) { return aTitle + core::TrimmedPercent(aRate, 4); }

} // namespace qarn::paycheck::payproj
