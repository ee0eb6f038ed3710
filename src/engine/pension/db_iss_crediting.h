// Crediting integrated with Social Security: a lower rate on the final average salary up to the
// Social Security integration level and a higher rate above it.
#pragma once

#include "core/money.h"
#include "platform/script/script_host_objects.h"

namespace qarn::engine {

class TDBAccount;
using core::Money;

class TDBActISSCrediting : public script::TatHostObject<TDBActISSCrediting> {
public:
    explicit TDBActISSCrediting(TDBAccount* aDBAct) : dbAct_(aDBAct) {}
    void Assign(const TDBActISSCrediting& o);
    void Calculate();
    double YOS();
    Money SSIL() const { return ssil_; }
    // Only plan scripts set the level, inside the account's calculation.
    void SetSSIL(Money aValue);
    Money FactoredSSIL() const { return factoredSSIL_; }
    Money BelowIncome();
    Money AboveIncome();
    double BelowPercent = -1, AbovePercent = -1;
    double CreditingFactorBelow = -1, CreditingFactorAbove = -1;
    Money BelowValue();
    Money AboveValue();
    Money TotalValue;
    Money FinalAvgSSIL();
    static Money SSILForYear(int aYear);
    Money SSILForRetirement();

private:
    TDBAccount* dbAct_;
    Money ssil_, factoredSSIL_;
};

} // namespace qarn::engine
