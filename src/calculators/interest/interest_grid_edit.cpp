// Edits in the interest calculator's accumulation grid.
#include "calculators/interest/interest_grid_edit.h"

#include "core/money.h"

namespace qarn::calculators::interest {

TIntCalcDeposits& GridRows(TIntCalcClass& c, TIntCalcGridDisplayType v)
{
    return v == TIntCalcGridDisplayType::gdtAllValues ? c.Deposits() : c.Years();
}

const TIntCalcDeposits& GridRows(const TIntCalcClass& c, TIntCalcGridDisplayType v)
{
    return v == TIntCalcGridDisplayType::gdtAllValues ? c.Deposits() : c.Years();
}

bool GridCellEditable(const TIntCalcClass& c, TIntCalcGridDisplayType v, int aRow, TIntCalcGridItem aItem)
{
    const TIntCalcDeposits& rows = GridRows(c, v);
    if (aRow < 1 || aRow >= rows.Count())
        return false;
    return aItem == TIntCalcGridItem::gitRate || rows[aRow].AllowDeposit();
}

bool SetGridValue(TIntCalcClass& c, TIntCalcGridDisplayType v, int aRow, TIntCalcGridItem aItem, double aValue, bool aCarry)
{
    if (!GridCellEditable(c, v, aRow, aItem))
        return false;
    TIntCalcDeposits& rows = GridRows(c, v);
    const int last = aCarry ? rows.Count() - 1 : aRow;
    for (int r = aRow; r <= last; ++r) {
        TIntCalcDeposit& row = rows[r];
        switch (aItem) {
        case TIntCalcGridItem::gitRate: row.SetROR(aValue); break;
        case TIntCalcGridItem::gitDeposit:
            if (row.AllowDeposit())
                row.SetDeposit(core::MoneyRoundCurrency(Money::fromDouble(aValue)));
            break;
        case TIntCalcGridItem::gitAnnualDeposit:
            if (row.AllowDeposit())
                row.SetDeposit(c.DepPerYear < 1 ? Money() : core::MoneyRoundCurrency(Money::fromDouble(aValue / c.DepPerYear)));
            break;
        }
    }
    return true;
}

void RecalcFromGrid(TIntCalcClass& c, TIntCalcGridDisplayType v)
{
    if (v == TIntCalcGridDisplayType::gdtAllValues)
        c.CalcDeposits(false, false);
    else
        c.CalcFromYears();
}

std::optional<Money> AccountGain(const TIntCalcClass& a1, const TIntCalcClass& a2, TIntCalcGridDisplayType v, int aRow)
{
    const TIntCalcDeposits& r1 = GridRows(a1, v);
    const TIntCalcDeposits& r2 = GridRows(a2, v);
    if (aRow < 0 || aRow >= r1.Count() || aRow >= r2.Count())
        return std::nullopt;
    return r1[aRow].EndBalance() - r2[aRow].EndBalance();
}

double DistributionMarkerX(double aYears, int aDepPerYear, TIntCalcGridDisplayType v)
{
    return v == TIntCalcGridDisplayType::gdtAllValues ? aDepPerYear * aYears : aYears;
}

} // namespace qarn::calculators::interest
