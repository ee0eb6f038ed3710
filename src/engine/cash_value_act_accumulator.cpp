#include "engine/cash_value_act_accumulator.h"

#include "engine/cash_value_account.h"

namespace qarn::engine {

TCashValueActAccumulator::TCashValueActAccumulator(TCashValueAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits)
    : TBaseActAccumulator(aParentAct, aContribLimits), FCashValueAct(aParentAct)
{}

void TCashValueActAccumulator::Initialize(DateTime aBalanceDate)
{
    TBaseActAccumulator::Initialize(aBalanceDate);
    FProcessEEContribs = false;
}

} // namespace qarn::engine
