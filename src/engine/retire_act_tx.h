// Records of transactions between projection accounts (deposits and request definitions), as
// grids of pre-retirement transfers show them.
#pragma once

#include "engine/engine_types.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireActMgr;
class TRetireAccount;

class TRetireActBaseTxAction {
public:
    TRetireActBaseTxAction(unsigned char aTxType, DateTime aTxDate, TRetireAccount* aFirstAct, TRetireAccount* aSecondAct)
        : TxType(aTxType), TxDate(aTxDate), FirstAct(aFirstAct), SecondAct(aSecondAct)
    {}
    virtual ~TRetireActBaseTxAction() = default;
    // A new record of the same class as this one, with this one's values.
    virtual std::unique_ptr<TRetireActBaseTxAction> CreateCopy() const;
    virtual QString Text(int aIndex) const;
    virtual void Assign(const TRetireActBaseTxAction& aAction);

    unsigned char TxType;
    DateTime TxDate;
    TRetireAccount* FirstAct;
    TRetireAccount* SecondAct;
    bool UseAltText = false;
    QString Texts[2];
    QString AltTexts[2];
    Money Amount;
};

class TRetireActTxDeposit : public TRetireActBaseTxAction {
public:
    using TRetireActBaseTxAction::TRetireActBaseTxAction;
    std::unique_ptr<TRetireActBaseTxAction> CreateCopy() const override;
    void Assign(const TRetireActBaseTxAction& aAction) override;
    double DepositValue = 0;
};

class TRetireActTxDeposits {
public:
    explicit TRetireActTxDeposits(TRetireActMgr* aActMgr) : actMgr_(aActMgr) {}
    TRetireActMgr* ActMgr() const { return actMgr_; }
    TRetireActTxDeposit& Add(std::unique_ptr<TRetireActTxDeposit> aItem)
    {
        items_.push_back(std::move(aItem));
        return *items_.back();
    }
    int Count() const { return static_cast<int>(items_.size()); }
    TRetireActTxDeposit& Items(int i) const { return *items_.at(i); }

private:
    TRetireActMgr* actMgr_;
    std::vector<std::unique_ptr<TRetireActTxDeposit>> items_;
};

// A request definition owning one object; its date range bounds a transaction editor.
class TRetireActTxRequestDef {
public:
    explicit TRetireActTxRequestDef(std::shared_ptr<void> aObject = {}) : object_(std::move(aObject)) {}
    // 31 December of last year.
    static DateTime MinDate();
    // 31 December 2099.
    static DateTime MaxDate() { return DateTime(73050.0); }

private:
    std::shared_ptr<void> object_;
};

} // namespace qarn::engine
