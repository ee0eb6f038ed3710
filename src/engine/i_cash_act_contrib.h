// The contribution view of an account that takes contributions (a savings account), and a list
// of such views with the household totals editors show.
#pragma once

#include "engine/engine_types.h"
#include "platform/script/script_host_objects.h"

#include <vector>

namespace qarn::engine {

class TCustomContribConfig;
class TCashContribDepositInc;

class ICashActContrib {
public:
    virtual ~ICashActContrib() = default;
    virtual TRetirePayoutMethod PayoutMethod() const = 0;
    virtual double PayoutROR() const = 0;
    virtual Money PayoutDollar() const = 0;
    virtual double PayoutPercent() const = 0;
    virtual TRetirePayoutTimeHorizons PayoutTimeHorz() const = 0;
    virtual TRetirePayoutAssetAlloc PayoutAssetAlloc() const = 0;
    virtual Money RetireBalance() = 0;
    virtual bool Dirty() const = 0;
    virtual TCustomContribConfig& CustomContribChanges() = 0;
    // How and how much the account takes per paycheck.
    virtual TRetireActDepMethod DepositMethod() const = 0;
    virtual double DepositPercent() const = 0;
    virtual Money DepositDollar() const = 0;
    // The automatic increase of the deposit (none when the account has none).
    virtual TCashContribDepositInc* DepositIncrease() = 0;
    // The plan's mandatory employee contribution, percent (0 for personal savings).
    virtual double MandatoryContribPercent() const { return 0; }
    // A personal savings account deposits on a schedule of its own, DepositsPerYear a year.
    virtual bool IsPersonalSavings() const { return false; }
    virtual int DepositsPerYear() const { return 0; }
    // The Roth pairing of a defined-contribution plan: whether the plan has a Roth account, this
    // is its pre-tax side, the maximum-contribution method is in use and the pre-tax share of it.
    virtual bool ContribHasRoth() const { return false; }
    virtual bool ContribIsPreTax() const { return false; }
    virtual bool ContribUsesMaxMethod() const { return false; }
    virtual double ContribPreTaxShareOfMax() const { return 0; }
};

class TICashActContribs : public script::TatHostObject<TICashActContribs> {
public:
    void Add(ICashActContrib* aAct) { items_.push_back(aAct); }
    int Count() const { return static_cast<int>(items_.size()); }
    ICashActContrib* Items(int i) const { return items_.at(i); }
    void Clear() { items_.clear(); }
    Money RetireBalance() const;
    // Each account's deposit as a percent of aIncome (dollar deposits) or its deposit percent.
    double GetTotalPercent(Money aIncome) const;

private:
    std::vector<ICashActContrib*> items_;
};

} // namespace qarn::engine
