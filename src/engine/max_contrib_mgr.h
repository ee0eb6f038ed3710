// The per-paycheck share of a yearly maximum contribution, and the one calculation that turns an
// account's contribution settings into a paycheck's elective contribution.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

namespace qarn::engine {

class TCashContribDepositInc;

class TMaxContribMgr : public script::TatHostObject<TMaxContribMgr> {
public:
    virtual ~TMaxContribMgr() = default;
    int ContribPerYear() const { return contribPerYear_; }
    void SetContribPerYear(int aValue);
    double ContribPerYearInverse() const { return inverse_; }
    void Assign(const TMaxContribMgr& aMCM) { SetContribPerYear(aMCM.contribPerYear_); }
    // aPercentOfMax is a share (1 = the whole paycheck share of the limit).
    virtual Money GetContrib(Money aAnnualLimit, double aPercentOfMax) const;

private:
    int contribPerYear_ = 12;
    double inverse_ = 1.0 / 12.0;
};

class TCalcContributionValue {
public:
    // aPercentOfMax in percent; aIncInfo may be null.
    static Money CalcElectiveContribValue(DateTime aDate, DateTime aBaseIncDate, Money aAnnualLimit, Money aSalary, Money aOtherDeposits,
                                          TRetireActDepMethod aContribMethod, double aElectivePercent, Money aElectiveDollar,
                                          const TCashContribDepositInc* aIncInfo, double aPercentOfMax,
                                          const TMaxContribMgr& aMaxContribMgr);
};

} // namespace qarn::engine
