// Stored scenarios as INI text.
#include "socialsecurity/ss_storage_codec.h"

#include "core/errors.h"
#include "core/format.h"
#include "core/invariant_text.h"

namespace qarn::socialsecurity {

using namespace qarn::core;

namespace {
QString Prefix(TClientSpouse cs) { return cs == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"); }

void WritePersonActions(MemIni& ini, const QString& section, const TSSActions& actions, TClientSpouse cs)
{
    ini.WriteInteger(section, Prefix(cs) + QStringLiteral("ActionCount"), actions.Count());
    for (int i = 0; i < actions.Count(); ++i)
        ini.WriteString(section, Prefix(cs) + QStringLiteral("Action") + QString::number(i), EncodeAction(*actions[i]));
}

void ReadPersonActions(const MemIni& ini, const QString& section, TSSPersonScenario& person)
{
    const QString prefix = Prefix(person.CS());
    const int count = ini.ReadInteger(section, prefix + QStringLiteral("ActionCount"), 0);
    for (int i = 0; i < count; ++i)
        person.AddAction(DecodeAction(ini.ReadString(section, prefix + QStringLiteral("Action") + QString::number(i), QString())));
}
} // namespace

QString EncodeAction(const TSSAction& aAction)
{
    return QString::number(static_cast<int>(aAction.ActionType)) + QLatin1Char('|') + DateToStr(aAction.Date()) + QLatin1Char('|') +
           FloatToStrInvariant(aAction.Income);
}

std::unique_ptr<TSSAction> DecodeAction(const QString& aText)
{
    const QStringList parts = aText.split(QLatin1Char('|'));
    bool ok = parts.size() == 3;
    const int type = ok ? parts[0].trimmed().toInt(&ok) : -1;
    if (!ok || type < 0 || type >= SSActionTypeCount)
        throw EConvertError(QStringLiteral("'%1' is not a stored claiming action").arg(aText));
    const DateTime date = DateFromInvariantString(parts[1].trimmed());
    const double income = StrToFloatInvariant(parts[2].trimmed());
    const auto t = static_cast<TSSActionType>(type);
    if (t == TSSActionType::ssaEaringIncomePIAAdj || t == TSSActionType::ssaEarnedIncomePIASpousalAdj)
        return std::make_unique<TSSPIAAdjAction>(t, date, income, 0);
    return std::make_unique<TSSAction>(t, date, income, 0);
}

QString ScenarioSectionName(int aID) { return QStringLiteral("Scenario") + QString::number(aID); }

bool IsScenarioSection(const QString& aSection) { return aSection.left(8).compare(QLatin1String("Scenario"), Qt::CaseInsensitive) == 0; }

void WriteScenario(MemIni& aIni, const TSSScenario& aScenario, bool aIncludeSpouse)
{
    const QString section = ScenarioSectionName(aScenario.ID);
    aIni.WriteInteger(section, QStringLiteral("ScenarioID"), aScenario.ID);
    aIni.WriteString(section, QStringLiteral("ScenarioTagName"), aScenario.TagName);
    WritePersonActions(aIni, section, aScenario.Client().Actions(), TClientSpouse::csClient);
    if (aIncludeSpouse)
        WritePersonActions(aIni, section, aScenario.Spouse().Actions(), TClientSpouse::csSpouse);
}

void ReadScenario(const MemIni& aIni, const QString& aSection, TSSScenario& aScenario, bool aIncludeSpouse)
{
    aScenario.ID = aIni.ReadInteger(aSection, QStringLiteral("ScenarioID"), -1);
    aScenario.TagName = aIni.ReadString(aSection, QStringLiteral("ScenarioTagName"), QString());
    ReadPersonActions(aIni, aSection, aScenario.Client());
    if (aIncludeSpouse)
        ReadPersonActions(aIni, aSection, aScenario.Spouse());
}

void CopySection(const MemIni& aFrom, const QString& aSection, MemIni& aTo)
{
    for (const QString& key : aFrom.ReadSection(aSection))
        aTo.WriteString(aSection, key, aFrom.ReadString(aSection, key, QString()));
}

} // namespace qarn::socialsecurity
