// A federal employee's Thrift Savings Plan as a pair of accounts: the traditional (pre-tax)
// account, which runs the accumulation of both sides pay date by pay date to retirement
// (elective contributions split between the sides, agency automatic and matching money for FERS,
// loan repayments, daily-compounded growth), and its Roth companion. After retirement both pay
// out like any cash-value account.
#pragma once

#include "engine/pension/db_cash_account.h"
#include "federal/tsp/tsp_accumulators.h"
#include "federal/tsp/tsp_fund_rates.h"
#include "federal/tsp/tsp_types.h"

namespace qarn::federal {

class TBaseTSPLifeCycleFund;

enum class TTSPContribMethod { radmPercentOfPay, radmDollar };

class TTSPBaseAccount : public engine::TDBBaseCashAccount {
public:
    TTSPBaseAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct);

    // Inputs.
    core::Money Balance; // the balance today
    TTSPContribMethod ContribMethod = TTSPContribMethod::radmPercentOfPay;
    double ContribPercent = 0;
    core::Money ContribDollar;
    double PreRetireROR = 0;

    virtual TTSPActTaxType TaxType() const = 0;
    QString ActName(int aWithOwner) const override;
    QString UniqueName() const override;
    int RMDMethod() const override { return plans::rarmRMD; }
    core::Money CurrentBalance() override { return Balance; }
    bool HasBalance() override { return true; }
    // The elective contribution of a pay date of that pay.
    core::Money ElectiveContrib(core::Money aPay) const;
    // Stores the balance at retirement and lays out the payout from it.
    void FinishAccumulation(core::Money aRetireBalance) { SetRetireBalance(aRetireBalance); }
};

class TTSPAccount;

class TTSPRothAccount : public TTSPBaseAccount {
public:
    using TTSPBaseAccount::TTSPBaseAccount;
    QString ClassName() const override { return QStringLiteral("TTSPRothAccount"); }
    TTSPActTaxType TaxType() const override { return TTSPActTaxType::tspattRoth; }
    engine::TRetireAccountType RetireAccountType() const override { return engine::TRetireAccountType::ratTSPRoth; }
    QString Name() const override { return QStringLiteral("TSP Roth"); }
    bool RothEnabled = false;
    TTSPAccount* TSPAct = nullptr;
    // The traditional account computes both sides.
    void Calculate() override;
};

class TTSPAccount : public TTSPBaseAccount {
public:
    TTSPAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct,
                TTSPRothAccount* aRoth);
    QString ClassName() const override { return QStringLiteral("TTSPAccount"); }
    TTSPActTaxType TaxType() const override { return TTSPActTaxType::tspattPreTax; }
    QString Name() const override;

    bool HasERContrib = false; // agency money: FERS only
    // Percent of the elective contribution that stays pre-tax while the Roth side is active.
    double PreTaxPercent = 100;
    bool HasLoan = false;
    double LoanRothPercent = 0;
    int LoanPaymentsLeft = 0;
    core::Money LoanPayment;
    // The fund whose quarters blend the fund rates before retirement; none uses PreRetireROR.
    const TBaseTSPLifeCycleFund* LifeCycleFund = nullptr;
    TTSPFundRates TSPRates;

    TTSPRothAccount& RothAct() const { return *roth_; }
    bool RothActive() const { return roth_ && roth_->RothEnabled; }
    // Percent of the elective contribution this side receives.
    double ContribShare() const { return RothActive() ? PreTaxPercent : 100; }

    void Calculate() override;
    // The pay-date rows of the last accumulation, by side.
    const std::vector<TTSPAccumRow>& PreTaxRows() const { return preTaxRows_; }
    const std::vector<TTSPAccumRow>& RothRows() const { return rothRows_; }

private:
    double periodGrowth(const TFedActAccum& aAccum, bool aLeap, int aDays, core::DateTime aDate) const;
    TTSPRothAccount* roth_;
    std::vector<TTSPAccumRow> preTaxRows_, rothRows_;
    bool calculating_ = false;
};

} // namespace qarn::federal
