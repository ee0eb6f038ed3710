// The money of a TSP account from today to retirement: employee money, agency money and the
// starting balance kept apart, grown with daily compounding period by period, one row a period.
// The collection broadcasts each step to its members and splits loan repayments between them.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "federal/tsp/tsp_types.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace qarn::federal {

using TTSPActContribs = std::array<core::Money, 2>; // by TTSPActTaxType

struct TTSPAccumRow {
    core::DateTime Date;
    double Growth = 0;
    core::Money EEContrib, EEInterest, EEBalance, ERContrib, ERInterest, ERBalance, LoanPayment, Interest, Balance;
    core::Money Total() const { return EEBalance + ERBalance + Balance; }
};

// A member of the accumulation: the money of one tax side of a whole account, or of one
// life-cycle fund holding. The collection drives every member through the same steps.
class TBaseFedActAccum {
public:
    explicit TBaseFedActAccum(TTSPActTaxType aTaxType) : taxType_(aTaxType) {}
    virtual ~TBaseFedActAccum() = default;

    TTSPActTaxType TaxType() const { return taxType_; }
    bool HasERContrib = false;

    virtual QString FundName() const = 0;
    virtual core::Money EEDesiredContrib() const = 0;
    virtual core::Money EEContrib() const = 0;
    virtual core::Money TotalTotalBalance() const = 0;
    virtual core::Money LoanPayment() const = 0;
    virtual void SetLoanPayment(core::Money aValue) = 0;
    virtual void ClearLoanPayment() = 0;
    // Contributions are replaced on every pay date, so there is nothing to clear.
    virtual void ClearEEContrib() {}
    virtual void Initialize(core::DateTime aDate) = 0;
    virtual void InitDesiredContribs(const TTSPActContribs& a) = 0;
    virtual void InitContribs(const TTSPActContribs& a) = 0;
    virtual void UpdateERContrib(bool aAllowContrib, core::Money aTotalEEContrib, core::Money aTotalERContrib,
                                 core::Money aERFixedContrib) = 0;
    virtual void ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate) = 0;
    // The balance rows the member writes (its own, or a holding's).
    virtual const std::vector<TTSPAccumRow>& Rows() const = 0;

private:
    TTSPActTaxType taxType_;
};

// A whole-account accumulator of one tax side.
class TFedActAccum : public TBaseFedActAccum {
public:
    TFedActAccum(TTSPActTaxType aTaxType, QString aFundName);

    QString FundName() const override { return fundName_; }

    void SetPreRetireROR(double aRate);
    double PreRetireROR() const { return ror_; }
    void SetBalance(core::Money aValue) { balances_[2] = aValue; }
    core::Money EEBalance() const { return balances_[0]; }
    core::Money ERBalance() const { return balances_[1]; }
    core::Money StartBalance() const { return balances_[2]; }
    core::Money TotalTotalBalance() const override { return balances_[0] + balances_[1] + balances_[2]; }

    void Initialize(core::DateTime aDate) override;
    void InitDesiredContribs(const TTSPActContribs& a) override { eeDesired_ = a[static_cast<int>(TaxType())]; }
    void InitContribs(const TTSPActContribs& a) override { eeContrib_ = a[static_cast<int>(TaxType())]; }
    core::Money EEDesiredContrib() const override { return eeDesired_; }
    core::Money EEContrib() const override { return eeContrib_; }
    core::Money ERContrib() const { return erContrib_; }
    core::Money LoanPayment() const override { return loanPayment_; }
    void SetLoanPayment(core::Money aValue) override { loanPayment_ = aValue; }
    void ClearLoanPayment() override { loanPayment_ = core::Money(); }
    // Agency money goes to the pre-tax side only.
    void UpdateERContrib(bool aAllowContrib, core::Money aTotalEEContrib, core::Money aTotalERContrib,
                         core::Money aERFixedContrib) override;
    // The growth factor minus one of a period of aDays days.
    double PeriodGrowth(bool aIsLeapYear, int aDays) const;
    // Interest on the balances before this period's contributions, then the contributions.
    void ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate) override;
    // The same with the period's growth given (a life-cycle fund's blended rate).
    void ProcessPeriod(double aGrowth, core::DateTime aDate);
    const std::vector<TTSPAccumRow>& Rows() const override { return rows_; }

private:
    QString fundName_;
    double ror_ = 0;
    std::array<double, 2> daily_{1, 1};              // 365- and 366-day years
    std::array<std::array<double, 4>, 2> monthly_{}; // 28..31 days
    core::Money eeDesired_, eeContrib_, erContrib_, loanPayment_;
    std::array<core::Money, 3> balances_{};
    std::vector<TTSPAccumRow> rows_;
};

class TFedRothActAccum : public TFedActAccum {
public:
    explicit TFedRothActAccum(QString aName) : TFedActAccum(TTSPActTaxType::tspattRoth, std::move(aName)) {}
    void UpdateERContrib(bool, core::Money, core::Money, core::Money) override {}
};

class TFedPreTaxActAccum : public TFedActAccum {
public:
    explicit TFedPreTaxActAccum(QString aName) : TFedActAccum(TTSPActTaxType::tspattPreTax, std::move(aName)) {}
};

class TBaseTSPLifeCycleFund;
class TTSPLifeCyclePreTaxAccum;

class TBaseTSPAccumulators {
public:
    template <class T> T& Add(std::unique_ptr<T> aItem)
    {
        T& item = *aItem;
        items_.push_back(std::move(aItem));
        return item;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    TBaseFedActAccum& Items(int i) const { return *items_.at(i); }
    void Clear();
    bool HasLoan() const { return hasLoan_; }
    void SetHasERContrib(bool aValue);

    void Initialize(core::DateTime aDate);
    void ClearEEContrib();
    void InitDesiredContribs(const TTSPActContribs& a);
    void InitContribs(const TTSPActContribs& a);
    void UpdateERContrib(bool aAllow, core::Money aTotalEE, core::Money aTotalER, core::Money aFixed);
    void ProcessNextDate(bool aIsLeapYear, int aDays, core::DateTime aDate);
    void ClearLoanPayments();

    // Sums rounded to whole money values at each addition.
    core::Money EEContrib() const;
    core::Money TotalTotalBalance() const;
    core::Money BalanceByTaxType(TTSPActTaxType aType) const;
    int GetERAllocations() const;

    // The first member of the class (or a descendant), or none.
    template <class T> T* FindByClass() const
    {
        for (const auto& i : items_)
            if (auto* t = dynamic_cast<T*>(i.get()))
                return t;
        return nullptr;
    }
    // The first pre-tax member that carries a holding of the fund, or none.
    TTSPLifeCyclePreTaxAccum* FindLifeCyclePreTaxByFund(const TBaseTSPLifeCycleFund* aFund) const;
    // Diagnostics: the pairs of members that write into the same balance rows.
    QString MatchingPreRetireObjects() const;

    // Splits a repayment between the sides (aPercentRoth to Roth) and within a side by the
    // members' employee contributions; throws EQARNError when a side has no member, unless
    // aHeldSidesOnly, when a side without members is passed over (fund holdings that carry only
    // part of the account's money).
    void InitLoanPayments(core::Money aPayment, double aPercentRoth, bool aHeldSidesOnly = false);

private:
    std::vector<std::unique_ptr<TBaseFedActAccum>> items_;
    bool hasLoan_ = false;
};

// The agency's money on a pay date: 1% of pay automatically, the first 3% of pay matched dollar
// for dollar and the next 2% at 50 cents; at most 5% of pay.
core::Money CalcAgencyContrib(core::Money aPay, core::Money aEEContrib);

} // namespace qarn::federal
