// Who changed which field of the client's shared rows (the client row and the person rows that
// every working window reads and writes): a window's No puts back its own changes only, a save
// on behalf of one window writes that window's changes only, and a window writing back its older
// copy of a field another window changed (or stored) changes nothing.
#pragma once

#include "db/db_value.h"

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QObject;

namespace qarn::db {
class TDBDataset;
} // namespace qarn::db

namespace qarn::clients {

// A working window, by its address; never dereferenced here.
using TEditOwner = const void*;

class TSharedRowEdits {
public:
    explicit TSharedRowEdits(std::vector<db::TDBDataset*> aRows);
    ~TSharedRowEdits();
    TSharedRowEdits(const TSharedRowEdits&) = delete;
    TSharedRowEdits& operator=(const TSharedRowEdits&) = delete;

    // Edits made and rows posted while it lives are the owner's (the innermost scope's).
    class TOwnerScope {
    public:
        TOwnerScope(TSharedRowEdits& aEdits, TEditOwner aOwner);
        ~TOwnerScope();
        TOwnerScope(const TOwnerScope&) = delete;
        TOwnerScope& operator=(const TOwnerScope&) = delete;

    private:
        TSharedRowEdits& edits_;
        TEditOwner previous_;
        bool previousInScope_;
    };
    // The shell's answer to which window a part of a window (a widget) belongs to, and for none,
    // which window makes an edit outside every scope: the window the adviser works in.
    void SetOwnerResolver(std::function<TEditOwner(const QObject* aPart)> aResolver) { resolver_ = std::move(aResolver); }
    TEditOwner OwnerOf(const QObject* aPart) const { return resolver_ ? resolver_(aPart) : aPart; }

    bool HasEditsBy(TEditOwner aOwner) const;
    // The owners of pending changes (a change nobody owns is listed as nullptr).
    std::vector<TEditOwner> Owners() const;
    // Whether a field of the row differs from the row as stored (or the row is new).
    static bool RowChanged(db::TDBDataset& aRow);
    // Puts the owner's changed fields back as stored; a row left without changes leaves its edit.
    void CancelEditsBy(TEditOwner aOwner);
    // Posts the row: inside an owner's scope only that owner's changes (and those nobody owns),
    // the other windows' changes stay pending; outside every scope all of them.
    void Post(db::TDBDataset& aRow);
    // The owners whose changes were stored since the last call.
    std::set<TEditOwner> TakeStoredOwners();
    // The windows still showing what those stores replaced (they keep changes of their own, so
    // were not loaded again): that older value written back by one of them changes nothing.
    void KeepOlderCopies(const std::set<TEditOwner>& aWindows);
    // Called as a window's change is stored (by a save of its own, the Social Security window's
    // as its inputs change): the other windows' copies are older now.
    std::function<void()> OnStored;
    // A window gone: another one made later at its address holds no older copy of its own.
    void ForgetOwner(TEditOwner aOwner);
    // Another client: nothing pending or stored belongs to anyone any more.
    void Forget();

private:
    struct TFieldKey {
        db::TDBDataset* row;
        int field;
        auto operator<=>(const TFieldKey&) const = default;
    };
    struct TPending {
        TEditOwner owner;
        db::TDBValue value;
    };
    // The value a save replaced, and the windows that still show it.
    struct TReplaced {
        db::TDBValue before;
        std::set<TEditOwner> olderCopies;
    };
    void changed(db::TDBDataset& aRow);
    void rowLeftEdit(db::TDBDataset& aRow, bool aPosted);
    void ownEntry(const TFieldKey& aKey, TEditOwner aWho);
    void put(db::TDBDataset& aRow, int aField, const db::TDBValue& aValue);
    TEditOwner writer() const;

    std::vector<db::TDBDataset*> rows_;
    std::vector<int> listeners_;
    std::map<TFieldKey, TPending> pending_;
    std::map<TFieldKey, TReplaced> replaced_;
    std::vector<TFieldKey> replacedSinceTaken_;
    std::set<TEditOwner> storedOwners_;
    std::function<TEditOwner(const QObject*)> resolver_;
    TEditOwner scopeOwner_ = nullptr;
    bool inScope_ = false;
    int quiet_ = 0; // the tracker's own writes
};

} // namespace qarn::clients
