// A lump sum of the household: money that arrives once (a property sale, a life-insurance payment,
// an inheritance) on a date fixed by a trigger. The amount is entered in today's dollars with an
// optional yearly growth and is offered as income in the one month of the event; it never holds a
// balance and never takes part in the withdrawal order.
#pragma once

#include "engine/retire_account.h"
#include "engine/retire_accounts.h"

#include <array>

namespace qarn::engine {

class TLumpSumActs;

// The trigger's caption, the range its value is clamped to.
struct TLumpSumTriggerInfo {
    const char* Caption;
    double Min, Max;
};
inline constexpr std::array<TLumpSumTriggerInfo, 5> LumpSumTriggers = {{{"Client's Age", 40, 99},
                                                                        {"Date", 40179, 73050},
                                                                        {"Years After Client Retirement", 0, 99},
                                                                        {"Client Life Expectancy", 0, 0},
                                                                        {"Spouse Life Expectancy", 0, 0}}};

class TLumpSumAct : public TRetireAccount {
public:
    TLumpSumAct(TRetireActMgr* aMgr, TLumpSumActs* aActs, int aActID, const QString& aName, int aTrigger, double aTriggerValue,
                double aGrowth, Money aDistValue);
    QString ClassName() const override { return QStringLiteral("TLumpSumAct"); }
    void Assign(const TRetireAccount& aSource) override;
    void AssignTo(TRetireAccount& aDest) const override;

    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return Active(); }
    QString ActName(int) const override { return Name(); }
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    DateTime DistRequestEndDate() const override;
    QString UniqueName() const override { return QStringLiteral("%1_%2").arg(ClassName()).arg(ActID()); }
    TRetirePersonBase* Person() const override;
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratCashInfusion; }
    void Calculate() override;
    void BeginMonth(TRetireMonthContext& aContext) override;
    Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) override;
    Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable, Money& aBalance,
                         TRetireUpdatedBalances* aUpdatedBalances) override;
    bool AllowReRequest() const override { return false; }

    Money DistValue() const { return distValue_; }
    void SetDistValue(Money aValue);
    double Growth() const { return growth_; }
    void SetGrowth(double aValue);
    int Trigger() const { return trigger_; }
    void SetTrigger(int aValue);
    double TriggerValue() const { return triggerValue_; }
    // Clamped to the current trigger's range, so set the trigger first.
    void SetTriggerValue(double aValue);
    bool MovePreRetireEventToStart() const { return moveToStart_; }
    void SetMovePreRetireEventToStart(bool aValue);
    // The amount at the event date.
    Money Value();
    QString TriggerValueText() const;
    bool MoveOptionApplies() const { return trigger_ == 0 || trigger_ == 1; }
    bool RangeWarned() const { return rangeWarned_; }
    TLumpSumActs* Acts() const { return acts_; }

private:
    DateTime eventDate() const;
    TLumpSumActs* acts_;
    Money distValue_, value_;
    double growth_ = 0, triggerValue_ = 0;
    int trigger_ = 0;
    bool moveToStart_ = false, rangeWarned_ = false;
};

class TLumpSumActs : public TBaseRetireOtherAccounts<TLumpSumAct> {
public:
    explicit TLumpSumActs(TRetireActMgr* aMgr) : TBaseRetireOtherAccounts(aMgr) {}
    QString NewAccountCaption() const override { return QStringLiteral("New Lump Sum Account"); }
    // A new account: trigger 0 (the client's age) at 70, no growth, no amount.
    TLumpSumAct& AddAct(int aActID);
    TLumpSumAct& AddAccount(int aActID, const QString& aName, int aTrigger, double aTriggerValue, double aGrowth, Money aDistValue);
    void Assign(const TLumpSumActs& aSource);
    // Every lump sum belongs to the client.
    void MoveSpouseActsToClient() override {}
    bool MonthsOutOfStep() const override;
};

} // namespace qarn::engine
