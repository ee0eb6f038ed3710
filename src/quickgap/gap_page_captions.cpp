#include "quickgap/gap_page_captions.h"

#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"

#include <algorithm>

namespace qarn::quickgap {

QString GetAddSavingsCaption(plans::TAddSavingsFreq aFreq, core::TClientSpouse aCS, int aPayPerYear)
{
    if (aFreq == plans::TAddSavingsFreq::asfPrePaycheck && aPayPerYear != 12)
        return QStringLiteral("Additional Savings per %1's Paycheck")
            .arg(aCS == core::TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    return QStringLiteral("Additional Monthly Savings");
}

QString GetAddSavingsStartCaption(plans::TAddSavingsFreq aFreq, core::TClientSpouse aCS, int aPayPerYear, bool aIncludeCaption, int aMonths)
{
    QString text = aIncludeCaption ? GetAddSavingsCaption(aFreq, aCS, std::max(aPayPerYear, 1)) : QString();
    text += QStringLiteral(" Starting in ");
    if (aMonths % 12 != 0)
        text += QStringLiteral("%1 Month%2").arg(aMonths).arg(aMonths == 1 ? QString() : QStringLiteral("s"));
    else
        text += QStringLiteral("%1 Year%2").arg(aMonths / 12).arg(aMonths / 12 == 1 ? QString() : QStringLiteral("s"));
    return text;
}

QString SSILFirstTierCaption(plans::TDBSSIFirstTierMethod aMethod, const QString& aFASAbbr)
{
    if (aMethod != plans::TDBSSIFirstTierMethod::dbssiftmFAS)
        return QStringLiteral("Below SSIL");
    return QStringLiteral("Full [FAS]").replace(QStringLiteral("[FAS]"), aFASAbbr.isEmpty() ? QStringLiteral("FAS") : aFASAbbr);
}

bool RetireDatesDiffer(engine::TRetireCalcs& aCalcs)
{
    return aCalcs.HasSpouse() && aCalcs.Client().RetireDate() != aCalcs.Spouse().RetireDate();
}

} // namespace qarn::quickgap
