// Which bands and columns the retirement monthly-values grid has for a projection and the
// adviser's options: row headers, the need, every distributing account grouped by owner and
// account group, the side fund and the totals; whether a layout already built still fits (so a
// recalculation or a switch between monthly, annual and average rows keeps it); which columns the
// "Account Columns" choice shows; and the footer texts shown with monthly averages.
#pragma once

#include "quickgap/monthly_values_data_source.h"
#include "settings/pension_config.h"

#include <set>

namespace qarn::engine {
class TRetireCalcs;
class TRetireAverageValuesTimePeriod;
} // namespace qarn::engine

namespace qarn::quickgap {

struct TMonthlyValuesLayoutOptions {
    bool DebugMode = false;
    bool ShowYear = false;
    bool ShowDate = true;
    settings::TRetireYearsGridRowHeaderAgeConfig AgeOption = settings::TRetireYearsGridRowHeaderAgeConfig::ryghacClientOnly;
    int AgeDecimals = 0;
    bool ShowIncomeInOneColumn = false;
    settings::TShowSpecialExpenses SpecialExpenses = settings::TShowSpecialExpenses::sseInIneed;
    // "Ignored Income Column" shown and checked.
    bool IgnoredIncomeColumn = false;
    bool ShowSideFundDeposits = false;
    // "Account Columns": 0 income and balances, 1 income, 2 balances.
    int AccountColumns = 0;
    bool TotalIncomeColumn = true;
};

// What a footer cell shows with monthly averages.
enum class TMonthlyValuesFooter {
    mvfNone,
    mvfAccountIncome,
    mvfTotalNeed,
    mvfClientNeed,
    mvfSpouseNeed,
    mvfSpecialExpenses,
    mvfExpense,
    mvfTotalIncome,
    mvfShortfall
};

// The band keys of the design: root bands and the children of "Incomes".
inline const QString kMVBandIncomeNeeded = QStringLiteral("Income Needed");
inline const QString kMVBandIncomes = QStringLiteral("Incomes");
inline const QString kMVBandTotals = QStringLiteral("Totals");

struct TMonthlyValuesLayout {
    std::vector<TMonthlyValueColumnInfo> Columns;
    std::vector<TMonthlyValuesFooter> Footers;
    // Income columns hidden because their account pays nothing (kept hidden whatever the choice).
    std::set<int> HiddenColumns;
    int TotalIncomeColumn = -1;
    int IgnoredIncomeColumn = -1;
};

// The periods the grid shows for a display choice.
engine::TRetireValuesTimePeriods& DisplayedPeriods(engine::TRetireCalcs& aCalcs, plans::TRetireGridDisplayValues aValues);

// The custom-expense IDs of the retirement averages, ascending; -1 goes last among two or more.
std::vector<int> MonthlyValuesExpenseIDs(engine::TRetireCalcs& aCalcs);
// Builds the value objects into aColumns (emptied first) and answers how each column shows.
TMonthlyValuesLayout BuildMonthlyValuesLayout(engine::TRetireCalcs& aCalcs, engine::TRetireValuesTimePeriods& aPeriods,
                                              const TMonthlyValuesLayoutOptions& aOptions, TRetireGridBaseColumns& aColumns);
// Whether the existing objects differ from what a build would create now.
bool MonthlyValuesNeedRebuild(engine::TRetireCalcs& aCalcs, engine::TRetireValuesTimePeriods& aPeriods,
                              const TMonthlyValuesLayoutOptions& aOptions, const TRetireGridBaseColumns& aColumns,
                              const TMonthlyValuesLayout& aLayout);
// Applies the "Account Columns" and "Total Income Column" choices to the columns' visibility.
void UpdateMonthlyValuesVisibleColumns(const TMonthlyValuesLayoutOptions& aOptions, const TRetireGridBaseColumns& aColumns,
                                       TMonthlyValuesLayout& aLayout);
// Whether the projection has excess income the grid can show (side-fund deposits or ignored income).
bool MonthlyValuesHaveExcessIncome(engine::TRetireCalcs& aCalcs);
// Whether the "Ignored Income" column is wanted for the checked box.
bool MonthlyValuesWantIgnoredIncome(engine::TRetireCalcs& aCalcs, bool aChecked);

// The footer text of a column with monthly averages: a figure of the retirement totals, "$,0";
// "N/A" for a column without one.
QString MonthlyValuesFooterText(engine::TRetireCalcs& aCalcs, const TMonthlyValuesLayout& aLayout, const TRetireGridBaseColumns& aColumns,
                                int aColumn, const TMonthlyValueDataSource& aSource);

} // namespace qarn::quickgap
