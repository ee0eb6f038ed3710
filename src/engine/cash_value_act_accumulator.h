// The accumulator of an account that carries its own balance (a savings account, the Roth side of a
// defined-contribution plan): the base accumulator tied to that account, without the employee-
// contribution processing step.
#pragma once

#include "engine/act_accumulators.h"

namespace qarn::engine {

class TCashValueAccount;

class TCashValueActAccumulator : public TBaseActAccumulator {
public:
    TCashValueActAccumulator(TCashValueAccount* aParentAct, plans::TAnnualContribInfo* aContribLimits);
    void Initialize(DateTime aBalanceDate) override;
    void ProcessEEContribs(Money) override {}
    TCashValueAccount* CashValueAct() const { return FCashValueAct; }

protected:
    TCashValueAccount* FCashValueAct;
};

} // namespace qarn::engine
