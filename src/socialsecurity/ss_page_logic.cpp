#include "socialsecurity/ss_page_logic.h"

#include "core/date_helpers.h"

namespace qarn::socialsecurity {

TSSEarningsYears FixEarningsYears(TSSEarningsYears aYears, int aMin, int aMax)
{
    if (aYears.Start < aMin || aYears.Start > aMax + 1)
        aYears.Start = aMin;
    if (aYears.End < aMin + 1 || aYears.End > aMax)
        aYears.End = aMax;
    return aYears;
}

TSSEarningsYears EarningsMinMaxYear(int aBirthYear) { return {aBirthYear + 16, aBirthYear + 70}; }

QString EarningsSectionName(TClientSpouse aCS)
{
    return (aCS == TClientSpouse::csSpouse ? QStringLiteral("Spouse") : QStringLiteral("Client")) + QStringLiteral("_EEEarnings");
}

void LoadEarningsSection(const core::MemIni& aIni, TClientSpouse aCS, TSSAnnualEarnings& aEarnings)
{
    const QString section = EarningsSectionName(aCS);
    if (!aIni.SectionExists(section))
        return;
    for (const QString& key : aIni.ReadSection(section)) {
        bool ok = false;
        const int year = key.trimmed().toInt(&ok);
        if (!ok || year < 1900 || year > 2199)
            continue;
        const double amount = aIni.ReadFloat(section, key, -1);
        if (amount >= 0)
            aEarnings.Add(year, core::Money::fromDouble(amount));
    }
}

void SaveEarningsSection(core::MemIni& aIni, TClientSpouse aCS, const TSSAnnualEarnings& aEarnings)
{
    const QString section = EarningsSectionName(aCS);
    aIni.EraseSection(section);
    for (int i = 0; i < aEarnings.Count(); ++i) {
        const TSSAnnualIncome& y = aEarnings[i];
        if (!y.TempYear && y.SSEarnings >= core::Money())
            aIni.WriteFloat(section, QString::number(y.Year), y.SSEarnings.toDouble());
    }
}

TSSErrorText PersonErrorText(const TSSErrors& aErrors, TClientSpouse aCS)
{
    TSSErrors mine;
    aErrors.GetPersonErrors(aCS, mine);
    TSSErrorText out;
    if (mine.Count() == 1) {
        out.Header = QStringLiteral("Error:");
        out.Text = mine[0].ErrorMsg;
    } else if (mine.Count() > 1) {
        out.Header = QStringLiteral("Errors:");
        QStringList lines;
        for (int i = 0; i < mine.Count(); ++i)
            lines << QStringLiteral("%1) %2").arg(i + 1).arg(mine[i].ErrorMsg);
        out.Text = lines.join(QLatin1Char('\n'));
    }
    return out;
}

TSSPersonPageParts PersonPageParts(TSSBenefitMethod aMethod, bool aWEP, bool aGPO, double aPensionIncrease)
{
    const int m = Ord(aMethod);
    TSSPersonPageParts p;
    p.CalculatedPIALine = m == 1;
    p.PIAEditor = !p.CalculatedPIALine;
    p.CalculatedBenefits = m < 2;
    p.CurrentBenefit = m == 2;
    p.Earnings = m == 1;
    p.PayInputs = m == 0;
    p.WEPCheck = p.CalculatedBenefits;
    p.WEPYears = aWEP && m == 0;
    p.Pension = aGPO || (aWEP && p.CalculatedBenefits);
    p.PensionCompound = p.Pension && aPensionIncrease > 0;
    return p;
}

QString PickLimitWarning() { return QStringLiteral("Only %1 scenarios can be selected for comparison.").arg(SSMaxCompareScenarios); }

bool AssignSaveIDs(std::vector<TSSPickRecord>& aRecords, const std::function<int()>& aNextSaveID)
{
    bool changed = false;
    for (TSSPickRecord& r : aRecords) {
        if (!r.Scenario)
            continue;
        if (r.Compare) {
            if (r.ShownID < 0) {
                r.Scenario->ID = aNextSaveID();
                r.ShownID = r.Scenario->ID;
                changed = true;
            }
            continue;
        }
        if (r.Scenario->ID != -1) {
            r.Scenario->ID = -1;
            if (r.Scenario->TagName.contains(QLatin1String("Scenario")))
                r.Scenario->TagName.clear();
            changed = true;
        }
        r.ShownID = -1;
    }
    return changed;
}

std::vector<int> InstantSelectPicks(const std::vector<int>& aTypesInOrder, const TSSQuickSelectManager& aManager, int aAlreadyPicked)
{
    std::vector<int> picks;
    int count = aAlreadyPicked;
    for (int type : aTypesInOrder) {
        if (count >= SSMaxCompareScenarios)
            break;
        const TSSQuickSelectBase* q = aManager.GetQuickSelectByType(static_cast<TSSQuickSelectType>(type));
        if (!q || q->Tag < 0 || std::find(picks.begin(), picks.end(), q->Tag) != picks.end())
            continue;
        picks.push_back(q->Tag);
        ++count;
    }
    return picks;
}

bool InstantSelectEnabled(const TSSQuickSelectBase& aSelect, TSSCompareIncomeMethod aAnalysis, bool aIncludeSpouse)
{
    switch (aSelect.SelectType()) {
    case TSSQuickSelectType::qstHighestReal:
    case TSSQuickSelectType::qstLowestReal: return aAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney;
    case TSSQuickSelectType::qstHighestInvestment:
    case TSSQuickSelectType::qstLowestInvestment: return aAnalysis == TSSCompareIncomeMethod::sscaLumpSumInvestment;
    default:
        if (aSelect.RequiresSpouse() && !aIncludeSpouse)
            return false;
        return !(aIncludeSpouse && !aSelect.AllowsSpouse());
    }
}

QString QuickSelectMenuCaption(TSSQuickSelectType aType)
{
    using Q = TSSQuickSelectType;
    switch (aType) {
    case Q::qstEarliest: return QStringLiteral("Earliest Start");
    case Q::qstEarlyClientLateSpouse: return QStringLiteral("Earliest Client Start, Latest Spouse Start");
    case Q::qstLateClientEarlySpouse: return QStringLiteral("Latest Client Start, Earliest Spouse Start");
    case Q::qstLatest: return QStringLiteral("Latest Start");
    case Q::qstHighest: return QStringLiteral("Highest Total Income");
    case Q::qstLowest: return QStringLiteral("Lowest Total Income");
    case Q::qstHighestReal: return QStringLiteral("Highest Real Dollar Value");
    case Q::qstLowestReal: return QStringLiteral("Lowest Real Dollar Value");
    case Q::qstHighestInvestment: return QStringLiteral("Highest Investment");
    case Q::qstLowestInvestment: return QStringLiteral("Lowest Investment");
    case Q::qstClientFRA: return QStringLiteral("Client FRA");
    case Q::qstClientSpouseFRA: return QStringLiteral("Client && Spouse FRA");
    }
    return {};
}

QString ShownAsWritten(QString aText) { return aText.replace(QLatin1Char('&'), QStringLiteral("&&")); }

bool QuickSelectItemVisible(TSSQuickSelectType aType, TSSCompareIncomeMethod aAnalysis, bool aIncludeSpouse)
{
    using Q = TSSQuickSelectType;
    switch (aType) {
    case Q::qstEarlyClientLateSpouse:
    case Q::qstLateClientEarlySpouse:
    case Q::qstClientSpouseFRA: return aIncludeSpouse;
    case Q::qstClientFRA: return !aIncludeSpouse;
    case Q::qstHighestReal:
    case Q::qstLowestReal: return aAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney;
    case Q::qstHighestInvestment:
    case Q::qstLowestInvestment: return aAnalysis == TSSCompareIncomeMethod::sscaLumpSumInvestment;
    default: return true;
    }
}

QString GridAgeText(const TSSBasePerson& aPerson, DateTime aDate)
{
    const int months = SSAgeMonthsInMonth(aPerson.DOB(), aDate);
    if (!aPerson.DOBValid() || months < 0)
        return QString();
    QString text = QString::number(months / 12) + QStringLiteral("y");
    if (months % 12 > 0)
        text += QStringLiteral(" %1m").arg(months % 12);
    return text;
}

bool GridShowsMonth(const TSSPerson& aPerson, DateTime aDate) { return core::FirstDayOfMonth(aDate) <= aPerson.LifeExpectDate(); }

QString SSAxisCaption(TBottomAxisType aAxis, const TSocialSecurityData& aData)
{
    if (aAxis == TBottomAxisType::batCalendarYear)
        return QStringLiteral("Calendar Year");
    if (aData.IncludeSpouse)
        return QStringLiteral("%1/%2's Age").arg(aData.Client().GetFirstName(), aData.Spouse().GetFirstName());
    return QStringLiteral("%1's Age").arg(aData.Client().GetFirstName());
}

QString CompareLeftAxisTitle(int aChartType, TSSCompareIncomeMethod aAnalysis, TSSLeftAxisType aVertAxis)
{
    switch (aChartType) {
    case 0: return aVertAxis == TSSLeftAxisType::sslatAverage ? QStringLiteral("Average Monthly Income") : QStringLiteral("Annual Income");
    case 1: return QStringLiteral("Total Lifetime Income");
    case 2:
        return aAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney ? QStringLiteral("Total Income in Today's Dollars")
                                                                       : QStringLiteral("Equivalent Investment Today");
    case 3: return QStringLiteral("Total Accumulated Income");
    default: return QStringLiteral("Unassigned");
    }
}

QString TimeValueCaption(TSSCompareIncomeMethod aAnalysis)
{
    switch (aAnalysis) {
    case TSSCompareIncomeMethod::sscaTimeValueMoney: return QStringLiteral("Time Value of Money");
    case TSSCompareIncomeMethod::sscaLumpSumInvestment: return QStringLiteral("Today's Investment");
    default: return {};
    }
}

TSSBandColumns CompareBandColumns(bool aClientSpouseIncome, bool aTotalIncome, bool aAccumIncome, bool aIncludeSpouse)
{
    TSSBandColumns c;
    c.Total = aTotalIncome && aIncludeSpouse;
    c.Accumulated = aAccumIncome;
    c.Client = aClientSpouseIncome || (!c.Total && !c.Accumulated);
    c.Spouse = c.Client && aIncludeSpouse;
    return c;
}

} // namespace qarn::socialsecurity
