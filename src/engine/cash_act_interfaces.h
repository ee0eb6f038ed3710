// The views a balance-bearing account offers: the return and fee sources a run attaches
// (ISeqOfReturn), the distribution options result pages read (IRetireActDistOptions), and the
// payout settings editors change (ICashActDist, implemented by the accounts that expose them).
#pragma once

#include "engine/engine_types.h"

#include <functional>

namespace qarn::engine {

class TRetireAccount;

// The growth factor of a period (from, to) for an owner retiring on aRetireDate.
using TRateForPeriodFunc = std::function<double(DateTime aFrom, DateTime aTo, DateTime aRetireDate)>;
// The yearly fee percent that applies on a date.
using TRateForAnnualFee = std::function<double(DateTime aDate)>;

class ISeqOfReturn {
public:
    virtual ~ISeqOfReturn() = default;
    virtual int ActID() const = 0;
    // The growth of each accumulation period before retirement, in place of the account's rate.
    virtual void SetReturnSource(TRateForPeriodFunc aSource) = 0;
    // The per-period growth of the distribution months, in place of the growth table.
    virtual void SetPeriodGrowthSource(TRateForPeriodFunc aSource) = 0;
    // The yearly fee percent taken during the accumulation before retirement.
    virtual void SetAccumFeeSource(TRateForAnnualFee aSource) = 0;
    // The yearly fee percent taken during distribution.
    virtual void SetAnnualFeeSource(TRateForAnnualFee aSource) = 0;
};

class IRetireActDistOptions {
public:
    virtual ~IRetireActDistOptions() = default;
    virtual Money RetireBalance() = 0;
    virtual bool HasDistOptions() const = 0;
    virtual double GrowthROR() const = 0;
    virtual TRetireAccount* DistOptionsAccount() = 0;
    virtual TRetirePayoutMethod PayoutMethod() const = 0;
    virtual bool AllowsPayoutChange() const = 0;
    virtual int ActID() const = 0;
};

class ICashActDist {
public:
    virtual ~ICashActDist() = default;
    virtual TRetirePayoutMethod PayoutMethod() const = 0;
    virtual void SetPayoutMethod(TRetirePayoutMethod aValue) = 0;
    virtual double PayoutROR() const = 0;
    virtual void SetPayoutROR(double aValue) = 0;
    virtual double AnnuityReduceValue() const = 0;
    virtual void SetAnnuityReduceValue(double aValue) = 0;
    virtual Money PayoutDollar() const = 0;
    virtual void SetPayoutDollar(Money aValue) = 0;
    virtual bool DistFlag() const = 0;
    virtual TRetireAccount* DistAccount() = 0;
    virtual int DistIndex() const { return -1; }
    virtual TRetireAccount* DistTargetAccount() = 0;
    virtual double DistStartValue() const = 0;
    virtual void SetDistStartValue(double aValue) = 0;
    virtual TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const = 0;
    virtual void SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue) = 0;
    virtual TSavingsDistStartMethods DistStartMethod() const = 0;
    virtual void SetDistStartMethod(TSavingsDistStartMethods aValue) = 0;
    virtual double PayoutPercent() const = 0;
    virtual void SetPayoutPercent(double aValue) = 0;
};

} // namespace qarn::engine
