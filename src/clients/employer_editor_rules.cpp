#include "clients/employer_editor_rules.h"

namespace qarn::clients {

QString GetNewLocalTaxName(const TEmployerLocalTaxes& aTaxes, bool aAdvanced)
{
    if (!aAdvanced || aTaxes.Count() == 0)
        return QStringLiteral("Local Tax");
    int n = aTaxes.Count() + 1;
    QString name = QStringLiteral("Local Tax #%1").arg(n);
    while (aTaxes.IndexByName(name) >= 0)
        name = QStringLiteral("Local Tax #%1").arg(++n);
    return name;
}

QString MakeLocalTaxNameUnique(const TEmployerLocalTaxes& aTaxes, const QString& aName)
{
    QString name = aName;
    for (int n = 2; aTaxes.IndexByName(name) >= 0; ++n) {
        const QString suffix = QStringLiteral("_%1").arg(n);
        name = aName.left(20 - suffix.size()).trimmed() + suffix;
    }
    return name;
}

QString FitSchedule(const QString& aSchedule, int aCount) { return (aSchedule + QString(52, QLatin1Char('T'))).left(std::max(0, aCount)); }

void RemoveLocalTax(TEmployerLocalTaxes& aTaxes, int aIndex)
{
    if (aIndex < 0 || aIndex >= aTaxes.Count())
        return;
    TEmployerLocalTaxes kept;
    for (int i = 0; i < aTaxes.Count(); ++i)
        if (i != aIndex)
            kept.Add()->Assign(*aTaxes.Items(i));
    aTaxes.Assign(kept);
}

void ApplySummerPayChain(std::vector<bool>& ioChecked, const std::vector<int>& aSteps, int aClicked)
{
    const int step = aSteps.at(static_cast<std::size_t>(aClicked));
    const bool checked = ioChecked.at(static_cast<std::size_t>(aClicked));
    for (std::size_t i = 0; i < ioChecked.size(); ++i) {
        if (checked && aSteps[i] < step)
            ioChecked[i] = true;
        else if (!checked && aSteps[i] > step)
            ioChecked[i] = false;
    }
}

bool ApplyPayCarry(std::vector<bool>& ioChecked, int aCount, TPayCarryAction aAction, int aFocused)
{
    bool changed = false;
    const int count = std::min<int>(aCount, static_cast<int>(ioChecked.size()));
    auto set = [&](int number, bool value) {
        if (ioChecked[static_cast<std::size_t>(number - 1)] != value) {
            ioChecked[static_cast<std::size_t>(number - 1)] = value;
            changed = true;
        }
    };
    switch (aAction) {
    case TPayCarryAction::pcaCarryValue:
        if (aFocused < 1 || aFocused > count)
            return false;
        for (int i = aFocused + 1; i <= count; ++i)
            set(i, ioChecked[static_cast<std::size_t>(aFocused - 1)]);
        break;
    case TPayCarryAction::pcaOdd:
        for (int i = 1; i <= count; ++i)
            set(i, i % 2 == 1);
        break;
    case TPayCarryAction::pcaEven:
        for (int i = 1; i <= count; ++i)
            set(i, i % 2 == 0);
        break;
    case TPayCarryAction::pcaToggle:
        for (int i = 1; i <= count; ++i)
            set(i, !ioChecked[static_cast<std::size_t>(i - 1)]);
        break;
    }
    return changed;
}

} // namespace qarn::clients
