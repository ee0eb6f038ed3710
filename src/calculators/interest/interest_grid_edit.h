// Edits the adviser makes in the interest calculator's accumulation grid: a row's rate, deposit
// or annual deposit (optionally carried down to every later row), the recalculation from the
// edited rows, and what the grid and chart derive from them (the gain of account 1 over
// account 2, the distribution marker's place).
#pragma once

#include "calculators/interest/int_calc_class.h"

#include <optional>

namespace qarn::calculators::interest {

enum class TIntCalcGridItem { gitRate, gitDeposit, gitAnnualDeposit };

// The rows a display type shows: every period with gdtAllValues, else the years.
TIntCalcDeposits& GridRows(TIntCalcClass& aCalc, TIntCalcGridDisplayType aView);
const TIntCalcDeposits& GridRows(const TIntCalcClass& aCalc, TIntCalcGridDisplayType aView);

// Whether the row's cell may be edited: never the opening row, and deposits only where the row
// takes one.
bool GridCellEditable(const TIntCalcClass& aCalc, TIntCalcGridDisplayType aView, int aRow, TIntCalcGridItem aItem);
// Writes the value into the row (and with aCarry every later row); false when the cell cannot
// be edited. Rates and deposits mark their rows changed; an annual deposit is spread over the
// year's deposits, to the cent.
bool SetGridValue(TIntCalcClass& aCalc, TIntCalcGridDisplayType aView, int aRow, TIntCalcGridItem aItem, double aValue, bool aCarry);
// Reruns the balances from the edited rows, without rebuilding them.
void RecalcFromGrid(TIntCalcClass& aCalc, TIntCalcGridDisplayType aView);
// Account 1's balance less account 2's at that row; empty without both rows.
std::optional<Money> AccountGain(const TIntCalcClass& a1, const TIntCalcClass& a2, TIntCalcGridDisplayType aView, int aRow);
// Where the distribution phase starts on the chart: the years, or the deposits with gdtAllValues.
double DistributionMarkerX(double aYears, int aDepPerYear, TIntCalcGridDisplayType aView);

} // namespace qarn::calculators::interest
