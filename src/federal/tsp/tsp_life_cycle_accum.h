// The money of one life-cycle fund holding from today to retirement: the holding takes its share
// of the side's employee contribution and of the agency money, grows by the fund's blended rate of
// the quarter, and writes its rows into the holding's own pre-retirement values. Agency money
// earned on a Roth holding is invested in the pre-tax holding of the same fund.
#pragma once

#include "federal/tsp/tsp_accumulators.h"

namespace qarn::federal {

class TTSPFundRates;

// The three balances of a holding (employee money, agency money, starting balance) with the
// period's contributions and interest.
class TBaseTSPContribInfo {
public:
    virtual ~TBaseTSPContribInfo() = default;
    std::array<core::Money, 3> Balances{};
    core::Money LoanPayment, EEDesiredContrib, EEContrib, ERContrib, EEInterest, ERInterest, Interest;
    bool HasERContrib = false;

    core::Money EEBalance() const { return Balances[0]; }
    core::Money ERBalance() const { return Balances[1]; }
    core::Money Balance() const { return Balances[2]; }
    core::Money TotalBalance() const { return Balances[0] + Balances[1] + Balances[2]; }
    // Index 0 employee, 1 agency, 2 starting balance.
    void SetBalanceByType(int aType, core::Money aValue) { Balances.at(aType) = aValue; }
    core::Money GetTotalBalanceByType(int aType) const { return Balances.at(aType); }
    void AdjBalanceByType(int aType, core::Money aAmount) { Balances.at(aType) += aAmount; }
    // Interest at g on each balance before the period's money is added.
    void ApplyROR(double g);
    // Takes aAmount off the balances in proportion to them (never more than they hold); returns
    // what was taken.
    core::Money ReduceBalances(core::Money aAmount);
    // The holding's share of the pay date's agency money: a fixed amount as given, all of it when
    // no employee money was contributed, else in proportion to its employee contribution.
    void UpdateERContrib(bool aAllowContrib, core::Money aTotalEEContrib, core::Money aTotalERContrib, core::Money aERFixedContrib);
};

class TLCFContribInfo : public TBaseTSPContribInfo {
public:
    // The share (fraction) of the side's contribution that goes to this holding.
    double EEAllocatePercent = 0;
};

class TBaseTSPLifeCycleAccum : public TBaseFedActAccum {
public:
    // aRows are the holding's pre-retirement rows; aWithSide names the tax side in FundName (a
    // traditional account without an active Roth side leaves it out).
    TBaseTSPLifeCycleAccum(TTSPActTaxType aTaxType, const TBaseTSPLifeCycleFund* aFund, const TTSPFundRates* aRates,
                           std::vector<TTSPAccumRow>* aRows, bool aWithSide);

    const TBaseTSPLifeCycleFund* Fund() const { return fund_; }
    TLCFContribInfo& ContribInfo() { return info_; }
    const TLCFContribInfo& ContribInfo() const { return info_; }
    double EEPercentContribAllocated() const { return info_.EEAllocatePercent; }

    QString FundName() const override;
    core::Money EEDesiredContrib() const override { return info_.EEDesiredContrib; }
    core::Money EEContrib() const override { return info_.EEContrib; }
    core::Money TotalTotalBalance() const override { return info_.TotalBalance(); }
    core::Money LoanPayment() const override { return info_.LoanPayment; }
    void SetLoanPayment(core::Money aValue) override { info_.LoanPayment = aValue; }
    void ClearLoanPayment() override { info_.LoanPayment = core::Money(); }
    void Initialize(core::DateTime aDate) override;
    void InitDesiredContribs(const TTSPActContribs& a) override;
    void InitContribs(const TTSPActContribs& a) override;
    void UpdateERContrib(bool aAllowContrib, core::Money aTotalEEContrib, core::Money aTotalERContrib,
                         core::Money aERFixedContrib) override;
    void ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate) override;
    const std::vector<TTSPAccumRow>& Rows() const override { return *rows_; }

protected:
    // Called before growth while the member takes agency money; may change the amount.
    virtual void TakeERContrib(core::Money& aERContrib, core::DateTime aDate) = 0;

private:
    const TBaseTSPLifeCycleFund* fund_;
    const TTSPFundRates* rates_;
    std::vector<TTSPAccumRow>* rows_;
    bool withSide_;
    TLCFContribInfo info_;
};

// A Roth holding parks its agency money for the pre-tax holding of the same fund.
class TTSPLifeCycleRothAccum : public TBaseTSPLifeCycleAccum {
public:
    TTSPLifeCycleRothAccum(const TBaseTSPLifeCycleFund* aFund, const TTSPFundRates* aRates, std::vector<TTSPAccumRow>* aRows)
        : TBaseTSPLifeCycleAccum(TTSPActTaxType::tspattRoth, aFund, aRates, aRows, true)
    {}
    core::DateTime PendingERDepDate;
    core::Money PendingERDep;
    void ClearPendingDep()
    {
        PendingERDepDate = core::DateTime();
        PendingERDep = core::Money();
    }

protected:
    void TakeERContrib(core::Money& aERContrib, core::DateTime aDate) override;
};

class TTSPLifeCyclePreTaxAccum : public TBaseTSPLifeCycleAccum {
public:
    TTSPLifeCyclePreTaxAccum(TTSPLifeCycleRothAccum* aRothAccum, const TBaseTSPLifeCycleFund* aFund, const TTSPFundRates* aRates,
                             std::vector<TTSPAccumRow>* aRows, bool aWithSide)
        : TBaseTSPLifeCycleAccum(TTSPActTaxType::tspattPreTax, aFund, aRates, aRows, aWithSide), RothAccum(aRothAccum)
    {}
    TTSPLifeCycleRothAccum* RothAccum;

protected:
    void TakeERContrib(core::Money& aERContrib, core::DateTime aDate) override;
};

} // namespace qarn::federal
