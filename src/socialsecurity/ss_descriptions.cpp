// Scenario wordings.
#include "socialsecurity/ss_descriptions.h"

#include "core/format.h"

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {

const QString LineBreak = QStringLiteral("\r\n");

Money ShownAmount(const TSSAction& a)
{
    if (a.ActionType == TSSActionType::ssaSpousal && a.DisplayIncome > 0)
        return Money::fromDouble(a.DisplayIncome);
    return Money::fromDouble(a.IncomeFV);
}

QString ShortAge(int years, int months)
{
    QString text = QString::number(years) + QLatin1Char('y');
    if (months > 0)
        text = Format("%s %dm", {text, months});
    return text;
}

} // namespace

QString TSSDescriptionCSSeparate::GetAgeDescription(int aYears, int aMonths)
{
    if (aMonths > 0)
        return Format("%s and %d month%s", {QString::number(aYears), aMonths, QString(aMonths >= 2 ? "s" : "")});
    return QString::number(aYears);
}

QString TSSDescriptionCSSeparate::GetActionDescription(const TSSAction& a)
{
    const QString age = GetAgeDescription(a.Years, a.Months) + QStringLiteral(" (") + FormatDateTime(QStringLiteral("mmm yyyy"), a.Date()) +
                        QLatin1Char(')');
    const Money amount = ShownAmount(a);
    QString text;
    switch (a.ActionType) {
    case TSSActionType::ssaFile: text = Format("At %s file a standard application resulting in a benefit of %.0m.", {age, amount}); break;
    case TSSActionType::ssaSpousal: text = Format("At %s file for spousal benefits of %.0m.", {age, amount}); break;
    case TSSActionType::ssaFileSuspend: text = Format("At %s file and immediately suspend benefits.", {age}); break;
    case TSSActionType::ssaRestrictedApplication:
        text = Format("At %s file a restricted application resulting in a spousal benefit of %.0m.", {age, amount});
        break;
    case TSSActionType::ssaSurvivor: text = Format("At %s file for a survivor benefit of %.0m.", {age, amount}); break;
    case TSSActionType::ssaCurrBenefits: text = Format("Receive current monthly benefits of %.0m.", {amount}); break;
    default: break;
    }
    for (const QString& note : a.Notes) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += note;
    }
    return text;
}

QString TSSDescriptionCSSeparate::GetActionsDescription(const TSSActions& aActions, const QString& aActionBreak)
{
    QStringList parts;
    for (int i = 0; i < aActions.Count(); ++i) {
        const QString text = GetActionDescription(*aActions[i]);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(aActionBreak);
}

QString TSSDescriptionCSSeparate::GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                                                 const QString& aSpouseName) const
{
    if (!aSpouse)
        return GetActionsDescription(aClient, LineBreak);
    return aClientName + LineBreak + GetActionsDescription(aClient, LineBreak) + LineBreak + LineBreak + aSpouseName + LineBreak +
           GetActionsDescription(*aSpouse, LineBreak);
}

QString TSSDescriptionCSTogether::GetTogetherActionDescription(const TSSAction& a, const QString& aName)
{
    const QString age = ShortAge(a.Years, a.Months);
    const Money amount = ShownAmount(a);
    QString text;
    switch (a.ActionType) {
    case TSSActionType::ssaFile:
        text = Format("%s files a standard application resulting in a benefit of %.0m at age %s.", {aName, amount, age});
        break;
    case TSSActionType::ssaSpousal: text = Format("%s files for spousal benefits of %.0m at age %s.", {aName, amount, age}); break;
    case TSSActionType::ssaFileSuspend: text = Format("%s file and immediately suspends benefits at age %s.", {aName, age}); break;
    case TSSActionType::ssaRestrictedApplication:
        text = Format("%s files a restricted application resulting in a spousal benefit of %.0m at age %s.", {aName, amount, age});
        break;
    case TSSActionType::ssaSurvivor: text = Format("%s files for a survivor benefit of %.0m at age %s.", {aName, amount, age}); break;
    default: break;
    }
    for (const QString& note : a.Notes)
        text += QLatin1Char(' ') + note;
    return text;
}

QString TSSDescriptionCSTogether::GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                                                 const QString& aSpouseName) const
{
    QString result;
    auto append = [&](const QString& sentence) {
        if (sentence.isEmpty())
            return;
        if (!result.isEmpty())
            result += LineBreak;
        result += sentence;
    };
    int c = 0, s = 0;
    const int spouseCount = aSpouse ? aSpouse->Count() : 0;
    while (c < aClient.Count() || s < spouseCount) {
        const bool takeClient = c < aClient.Count() && (s >= spouseCount || (*aSpouse)[s]->Date() > aClient[c]->Date());
        if (takeClient)
            append(GetTogetherActionDescription(*aClient[c++], aClientName));
        else
            append(GetTogetherActionDescription(*(*aSpouse)[s++], aSpouseName));
    }
    return result;
}

QString TSSDescriptionShort::GetShortActionDescription(const TSSAction& a)
{
    const QString age = ShortAge(a.Years, a.Months);
    switch (a.ActionType) {
    case TSSActionType::ssaFile: return Format("%s file", {age});
    case TSSActionType::ssaSpousal: return Format("%s spousal", {age});
    case TSSActionType::ssaFileSuspend: return Format("%s file & suspend", {age});
    case TSSActionType::ssaRestrictedApplication: return Format("%s restricted", {age});
    case TSSActionType::ssaSurvivor: return Format("%s survivor", {age});
    case TSSActionType::ssaCurrBenefits: return QStringLiteral("Curr benefits");
    default: return QString();
    }
}

QString TSSDescriptionShort::GetActionsDescription(const TSSActions& aActions)
{
    QStringList parts;
    for (int i = 0; i < aActions.Count(); ++i) {
        const QString text = GetShortActionDescription(*aActions[i]);
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

QString TSSDescriptionShort::GetDescription(const TSSActions& aClient, const QString& aClientName, const TSSActions* aSpouse,
                                            const QString& aSpouseName) const
{
    if (!aSpouse)
        return GetActionsDescription(aClient);
    return aClientName + QLatin1Char(' ') + GetActionsDescription(aClient) + QStringLiteral("; ") + aSpouseName + QLatin1Char(' ') +
           GetActionsDescription(*aSpouse);
}

TSSDescriptions::TSSDescriptions()
{
    items_.push_back(std::make_unique<TSSDescriptionCSSeparate>());
    items_.push_back(std::make_unique<TSSDescriptionCSTogether>());
    items_.push_back(std::make_unique<TSSDescriptionShort>());
}

const ISSDescription* TSSDescriptions::ByType(TSSDescriptionType aType) const
{
    for (const auto& d : items_)
        if (d->GetDescriptionType() == aType)
            return d.get();
    return nullptr;
}

const TSSDescriptions& SSDescriptions()
{
    static const TSSDescriptions descriptions;
    return descriptions;
}

QString GetSSDescription(TSSDescriptionType aType, const TSSActions& aClient, const QString& aClientName, const QString& aSpouseName,
                         const TSSActions* aSpouse)
{
    const ISSDescription* d = SSDescriptions().ByType(aType);
    return d ? d->GetDescription(aClient, aClientName, aSpouse, aSpouseName) : QString();
}

} // namespace qarn::socialsecurity
