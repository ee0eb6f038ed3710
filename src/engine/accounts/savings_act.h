// A personal savings account, traditional IRA or Roth IRA of the household: a current balance and
// a monthly deposit grown at the account's rate of return to the owner's retirement, then drawn as
// needed (a traditional IRA also pays its required minimum distributions). Only what a projection
// needs of such an account is here: the deposit schedules, increases and contribution limits of
// the full savings account are not.
#pragma once

#include "engine/cash_value_account.h"
#include "engine/retire_accounts.h"

namespace qarn::engine {

enum class TSavingsActKind { sakSavings, sakTraditionalIRA, sakRothIRA };

class TSavingsAct : public TCashValueAccount {
public:
    TSavingsAct(TRetireActMgr* aActMgr, TRetirePersonBase* aOwner, int aActID, const QString& aName, TSavingsActKind aKind);
    QString ClassName() const override { return QStringLiteral("TSavingsAct"); }
    QString ActName(int) const override { return Name(); }
    QString UniqueName() const override { return QStringLiteral("%1_%2").arg(ClassName()).arg(ActID()); }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
    int RMDMethod() const override { return kind_ == TSavingsActKind::sakTraditionalIRA ? plans::rarmRMD : plans::rarmNone; }
    void Calculate() override;
    Money CurrentBalance() override { return balance_; }

    TSavingsActKind Kind() const { return kind_; }
    Money Balance() const { return balance_; }
    void SetBalance(Money aValue);
    Money MonthlyDeposit() const { return monthlyDeposit_; }
    void SetMonthlyDeposit(Money aValue);
    double AccumROR() const { return accumROR_; }
    void SetAccumROR(double aValue);
    // Moves the account to another owner (the household lost its spouse).
    void SetOwner(TRetirePersonBase* aOwner);

private:
    TSavingsActKind kind_;
    Money balance_, monthlyDeposit_;
    double accumROR_ = 0;
};

class TSavingsActs : public TBaseRetireOtherAccounts<TSavingsAct> {
public:
    using TBaseRetireOtherAccounts::TBaseRetireOtherAccounts;
    QString NewAccountCaption() const override { return QStringLiteral("New Savings Account"); }
    TSavingsAct& AddAccount(TRetirePersonBase* aOwner, TSavingsActKind aKind, const QString& aName = QString());
    void MoveSpouseActsToClient() override;
};

} // namespace qarn::engine
