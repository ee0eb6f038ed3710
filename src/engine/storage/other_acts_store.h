// Moves a client's other accounts between the client database and the projection's account
// lists: personal savings (SavingsInfo, with a light field set for the pay projection and the full
// set for the gap analysis), known incomes (KnownIncomeInfo) and lump sums (CashInfusionInfo).
// Every operation runs in one transaction: a save either writes all its rows or, when anything
// fails, none of them, and reports that nothing was saved.
#pragma once

#include "core/errors.h"
#include "core/variant.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBTransaction;
} // namespace qarn::db
namespace qarn::clients {
class TdmMaster;
}

namespace qarn::engine {

enum class TRetireClientActType { rcatSavings, rcatKnownIncome, rcatLumpSum };
using TRetireClientActTypeSet = std::vector<TRetireClientActType>;

class TClientRetireactInfo {
public:
    TClientRetireactInfo(TRetireClientActType aActType, int aID, const QString& aName) : actType_(aActType), id_(aID), name_(aName) {}
    QString Name() const { return name_; }
    TRetireClientActType ActType() const { return actType_; }
    int ID() const { return id_; }

private:
    TRetireClientActType actType_;
    int id_;
    QString name_;
};

class TClientRetireActInfoList {
public:
    TClientRetireactInfo& Add(TRetireClientActType aActType, int aID, const QString& aName)
    {
        items_.push_back(std::make_unique<TClientRetireactInfo>(aActType, aID, aName));
        return *items_.back();
    }
    int Count() const { return static_cast<int>(items_.size()); }
    const TClientRetireactInfo& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TClientRetireactInfo>> items_;
};

// The values of an account's row by column, as the store writes them.
using TActRow = std::map<QString, core::Variant>;

// What a window changed of one kind of account since the client was saved, written when it is
// saved: the rows of new accounts, the values written into rows, the rows of deleted accounts.
struct TActRowEdits {
    std::set<int> Inserted;
    std::map<int, TActRow> Rows;
    std::set<int> Deleted;
    bool Empty() const { return Inserted.empty() && Rows.empty() && Deleted.empty(); }
};

// A load or save of other accounts failed; nothing of the operation was kept.
class EOtherActsStorageError : public core::EQARNError {
public:
    using EQARNError::EQARNError;
};

class TdmOtherActs {
public:
    // aTx: the transaction every operation uses (none: each operation makes and commits its own).
    // aAdvanced: the owner is the gap analysis, which keeps the accounts' active flags.
    TdmOtherActs(clients::TdmMaster& aMaster, db::TDBTransaction* aTx, bool aAdvanced);
    // The same over a database and a source of the active client.
    TdmOtherActs(db::TDBAccess& aDB, std::function<int()> aActiveClientID, db::TDBTransaction* aTx, bool aAdvanced);

    bool Advanced() const { return FAdvanced; }

    // --- savings ---
    void LoadLiteSavingsActs(int aClientID, int aCS, TSavingsActs& aAccounts);
    void LoadFullSavingsActs(int aClientID, TSavingsActs& aAccounts);
    void LoadFullSavingsAct(db::TDBTransaction& aTx, int aActID, TSavingsAct& aAct);
    void AddSavingsAct(int aClientID, TSavingsActs& aAccounts, const QString& aActName, int& aActID);
    void UpdateFullSavingsAct(TSavingsAct& aAct);
    void UpdateLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt);
    void AddLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt);
    void LiteUpdateDeleteSavingsActs(int aClientID, int aCS, TSavingsActs& aActs);
    void UpdateContribValues(TSavingsAct& aAct);
    void SavingsActScenarioUpdate(TSavingsAct& aAct);
    void DeleteSavingsAct(int aActID);

    // --- known income ---
    void LoadKnownIncomeActs(int aClientID, TKnownIncomeActs& aAccounts, bool aHasSpouse);
    void LoadKnownIncomeAct(db::TDBTransaction& aTx, int aActID, TKnownIncomeAct& aAct, bool aHasSpouse);
    void AddKnownIncomeAct(int aClientID, TKnownIncomeActs& aAccounts, const QString& aActName, int& aActID);
    void UpdateKnownIncomeAct(TKnownIncomeAct& aAct);
    void DeleteKnownIncomeAct(int aActID);

    // --- lump sums ---
    void LoadLumpSumActs(int aClientID, TLumpSumActs& aAccounts);
    void LoadLumpSumAct(db::TDBTransaction& aTx, int aActID, TLumpSumAct& aAct);
    void AddLumpSumAct(int aClientID, TLumpSumActs& aAccounts, const QString& aActName, int& aActID);
    void UpdateLumpSumAct(TLumpSumAct& aAct);
    void DeleteLumpSumAct(int aActID);

    // --- edits kept until the client is saved ---
    // A key for a new account of the kind; no row is written.
    int NewActKey(TRetireClientActType aType);
    // The values an update writes of the account (the savings row: as the gap analysis keeps it;
    // ContribValuesRow: only its contributions).
    TActRow FullSavingsRow(TSavingsAct& aAct) const;
    TActRow ContribValuesRow(TSavingsAct& aAct) const;
    TActRow KnownIncomeRow(const TKnownIncomeAct& aAct) const;
    TActRow LumpSumRow(const TLumpSumAct& aAct) const;
    // Writes the edits of a kind in one operation: the deleted rows go, the new accounts' rows are
    // made (once: a row that exists stays), then the values are written into their rows.
    void WriteActRows(TRetireClientActType aType, const TActRowEdits& aEdits);

    // Appends one entry per other account of the active client (all kinds for an empty set).
    void GetClientActNames(TClientRetireActInfoList& aActs, const TRetireClientActTypeSet& aTypes);

private:
    class Operation;
    int clientOr(int aClientID) const;
    int newKey(const char* aGenerator);
    bool savingsRowExists(db::TDBTransaction& aTx, int aActID);
    int writeFullSavings(db::TDBTransaction& aTx, TSavingsAct& aAct);
    int writeLiteSavings(db::TDBTransaction& aTx, TSavingsAct& aAct, bool aIncludeDepAndInt, bool aInsert);
    void writeKnownIncome(db::TDBTransaction& aTx, TKnownIncomeAct& aAct);
    void writeLumpSum(db::TDBTransaction& aTx, TLumpSumAct& aAct);
    void deleteRow(const char* aTable, const char* aKey, int aID, const QString& aWhat);
    // A row with the defaults of a new account of the kind.
    void insertNewRow(db::TDBTransaction& aTx, TRetireClientActType aType, int aKey, int aClientID);

    db::TDBAccess& db_;
    std::function<int()> activeClientID_;
    db::TDBTransaction* FTx;
    bool FInternalTx;
    bool FAdvanced;
};

} // namespace qarn::engine
