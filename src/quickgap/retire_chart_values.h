// The figures of two result-page charts: every account's estimated balance on the date of the
// first retirement, and every account's average monthly income over retirement with the income
// shortfall, the need and the split into fixed and flexible income.
#pragma once

#include "core/money.h"

#include <QString>

#include <functional>
#include <vector>

namespace qarn::engine {
class TRetireAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

// ---- Accounts at retirement ----

struct TRetireBalancePoint {
    engine::TRetireAccount* Act = nullptr;
    QString Name;
    // Whole dollars.
    double Value = 0;
};

struct TAccountValuesAtRetirement {
    QString Title, SubTitle;
    std::vector<TRetireBalancePoint> Points;
    core::Money Total;
};

// Savings accounts, or a person's account with a balance, make the page worth showing.
bool AccountValuesAtRetirementShown(engine::TRetireCalcs& aCalcs);
TAccountValuesAtRetirement AccountValuesAtRetirement(engine::TRetireCalcs& aCalcs);
// "Name\r$1,234", the owner first when there is a spouse.
QString AccountValuesPointLabel(engine::TRetireCalcs& aCalcs, const TRetireBalancePoint& aPoint);

// ---- Average values ----

enum TAvgIncomeType { aitFixed = 0, aitFlexible = 1, aitShortfall = 2 };
inline constexpr const char* AvgIncomeTypeNames[3] = {"Fixed Income", "Flexible Income", "Income Shortfall"};

// Social Security and defined-benefit pensions are fixed income; everything else flexible.
bool IsFixedIncomeAccount(const engine::TRetireAccount& aAct);

struct TAvgValuesOptions {
    bool IncludeExcessIncome = true;
    bool IncludeShortfall = false;
    // Answers whether an account counts as fixed income (the manual choice, or the rule).
    std::function<bool(const engine::TRetireAccount&)> IsFixed;
};

struct TAvgValuesAccount {
    engine::TRetireAccount* Act = nullptr;
    core::Money Income;
};

struct TAvgValues {
    // Every active account (side fund included) with its average monthly income.
    std::vector<TAvgValuesAccount> Accounts;
    // By income type; the shortfall total only with IncludeShortfall.
    core::Money Totals[3];
    double Percents[3] = {0, 0, 0};
    core::Money GrandTotal;
    int LastType = aitFlexible;
    core::Money AvgShortfall, AvgNeed;
    double PercentShortfall = 0;
};

TAvgValues AverageIncomeValues(engine::TRetireCalcs& aCalcs, const TAvgValuesOptions& aOptions);
// "Represents 12.34% of\rmonthly income needed." or empty.
QString AvgShortfallMark(const TAvgValues& aValues);
// "Of the Income 60% is Fixed Income, and 40% is Flexible Income."
QString AvgIncomeTypeSubFooter(const TAvgValues& aValues, bool aIncludeShortfall);
// The accounts with income above zero, smallest first.
std::vector<TAvgValuesAccount> AvgChartAccounts(const TAvgValues& aValues);

} // namespace qarn::quickgap
