#include "quickgap/retire_chart_values.h"

#include "core/format.h"
#include "core/number_text.h"
#include "engine/accounts/savings_act.h"
#include "engine/pension/db_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/retire_account.h"

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using plans::TRetireAccountType;

bool AccountValuesAtRetirementShown(engine::TRetireCalcs& aCalcs)
{
    if (aCalcs.SavingsActs().Count() > 0)
        return true;
    for (int c = 0; c < aCalcs.PersonCount(); ++c)
        for (engine::TRetireAccount* a : aCalcs.Persons(c).Accounts())
            if (a->Active() && (a->HasRetireBalance() || a->MonthlyValues().HasBalance()))
                return true;
    return false;
}

TAccountValuesAtRetirement AccountValuesAtRetirement(engine::TRetireCalcs& aCalcs)
{
    TAccountValuesAtRetirement r;
    const bool spouse = aCalcs.HasSpouse();
    const core::DateTime first = aCalcs.FirstRetiredDate();
    const bool sameDate = !spouse || aCalcs.Client().RetireDate() == aCalcs.Spouse().RetireDate();
    const QString when = core::FormatDateTime(QStringLiteral("mmmm, yyyy"), first);
    r.Title = sameDate ? QStringLiteral("Estimated Account Balances at Retirement in %1").arg(when)
                       : QStringLiteral("Estimated Account Balances at First Retirement in %1").arg(when);
    engine::TRetireSavingValues& values = aCalcs.RetireValues();
    values.Calculate();
    engine::TRetireAccounts acts;
    values.GetAccounts(acts, false);
    for (engine::TRetireAccount* a : acts) {
        if (!a->ActHasDist())
            continue;
        const Money balance = a->GetBalanceAtDate(true, first);
        if (!(balance > Money()))
            continue;
        r.Points.push_back({a, a->Name(), std::round(balance.toDouble())});
        r.Total += balance;
    }
    r.SubTitle = core::Format(QStringLiteral("Estimated Total Balances at %sRetirement: %.0m"),
                              {spouse ? QStringLiteral("First ") : QString(), r.Total});
    return r;
}

QString AccountValuesPointLabel(engine::TRetireCalcs& aCalcs, const TRetireBalancePoint& aPoint)
{
    QString name = aPoint.Name;
    if (aCalcs.HasSpouse() && aPoint.Act && aPoint.Act->Person())
        name = (aPoint.Act->Person()->ClientSpouse() == TClientSpouse::csClient ? QStringLiteral("Client: ") : QStringLiteral("Spouse: ")) +
               name;
    return name + QLatin1Char('\r') + core::Format(QStringLiteral("%.0m"), {Money::fromDouble(aPoint.Value)});
}

bool IsFixedIncomeAccount(const engine::TRetireAccount& aAct)
{
    const TRetireAccountType t = aAct.RetireAccountType();
    return t == TRetireAccountType::ratSS || (t == TRetireAccountType::ratPension && dynamic_cast<const engine::TDBAccount*>(&aAct));
}

TAvgValues AverageIncomeValues(engine::TRetireCalcs& aCalcs, const TAvgValuesOptions& aOptions)
{
    TAvgValues r;
    engine::TRetireSavingValues& values = aCalcs.RetireValues();
    const engine::TRetireAverageValuesTimePeriod& avg = values.Averages();
    engine::TRetireAccounts acts;
    values.GetAccounts(acts, false);
    for (engine::TRetireAccount* a : acts) {
        const Money income = core::MoneyRoundCurrency(avg.IncomeByAccount(a, {}, {plans::TRetireAccountRequestType::rartTransfer},
                                                                          plans::TRetireIncomeTaxType::rittAfterTax,
                                                                          aOptions.IncludeExcessIncome));
        r.Accounts.push_back({a, income});
        if (income > Money()) {
            const bool fixed = aOptions.IsFixed ? aOptions.IsFixed(*a) : IsFixedIncomeAccount(*a);
            r.Totals[fixed ? aitFixed : aitFlexible] += income;
        }
    }
    r.LastType = aOptions.IncludeShortfall ? aitShortfall : aitFlexible;
    if (aOptions.IncludeShortfall)
        r.Totals[aitShortfall] = avg.Shortfall();
    for (int i = 0; i <= r.LastType; ++i)
        r.GrandTotal += r.Totals[i];
    for (int i = 0; i <= r.LastType; ++i)
        r.Percents[i] = r.GrandTotal > Money() ? std::round(r.Totals[i].toDouble() / r.GrandTotal.toDouble() * 1000.0) / 10.0 : 0.0;
    r.AvgShortfall = std::max(avg.Shortfall(), Money());
    r.AvgNeed = avg.TotalNeed();
    r.PercentShortfall = avg.PercentShortfall();
    return r;
}

QString AvgShortfallMark(const TAvgValues& aValues)
{
    if (aValues.AvgNeed > Money() && aValues.PercentShortfall > 0)
        return core::Format(QStringLiteral("Represents %.2f%% of\rmonthly income needed."), {aValues.PercentShortfall});
    return {};
}

QString AvgIncomeTypeSubFooter(const TAvgValues& aValues, bool aIncludeShortfall)
{
    QString text = aIncludeShortfall ? QString() : QStringLiteral("Of the Income ");
    const auto trimRight = [](QString s) {
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };
    for (int i = 0; i <= aValues.LastType; ++i) {
        if (i == aValues.LastType && i > 0)
            text = trimRight(text) + QStringLiteral(", and ");
        else if (i > 0)
            text = trimRight(text) + QStringLiteral(", ");
        text += QStringLiteral("%1 is %2 ").arg(core::TrimmedPercent(aValues.Percents[i], 1), QString::fromLatin1(AvgIncomeTypeNames[i]));
    }
    return trimRight(text) + QLatin1Char('.');
}

std::vector<TAvgValuesAccount> AvgChartAccounts(const TAvgValues& aValues)
{
    std::vector<TAvgValuesAccount> list;
    for (const TAvgValuesAccount& a : aValues.Accounts)
        if (a.Income > Money())
            list.push_back(a);
    std::stable_sort(list.begin(), list.end(), [](const TAvgValuesAccount& a, const TAvgValuesAccount& b) { return a.Income < b.Income; });
    return list;
}

} // namespace qarn::quickgap
