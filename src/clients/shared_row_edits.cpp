#include "clients/shared_row_edits.h"

#include "db/db_dataset.h"

namespace qarn::clients {
namespace {

using db::TDataSetState;
using db::TDBDataset;
using db::TDBValue;

bool same(const TDBValue& a, const TDBValue& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull();
    if (a.isBytes || b.isBytes)
        return a.AsBytes() == b.AsBytes();
    return a.value == b.value;
}

// The stored columns of the row: its calculated fields come after them.
int storedFieldCount(TDBDataset& aRow)
{
    int n = 0;
    while (n < aRow.FieldCount() && !aRow.CalcField(aRow.FieldName(n)))
        ++n;
    return n;
}

} // namespace

TSharedRowEdits::TOwnerScope::TOwnerScope(TSharedRowEdits& aEdits, TEditOwner aOwner)
    : edits_(aEdits), previous_(aEdits.scopeOwner_), previousInScope_(aEdits.inScope_)
{
    edits_.scopeOwner_ = aOwner;
    edits_.inScope_ = true;
}

TSharedRowEdits::TOwnerScope::~TOwnerScope()
{
    edits_.scopeOwner_ = previous_;
    edits_.inScope_ = previousInScope_;
}

TSharedRowEdits::TSharedRowEdits(std::vector<TDBDataset*> aRows) : rows_(std::move(aRows))
{
    for (TDBDataset* row : rows_)
        listeners_.push_back(row->AddChangeListener([this](TDBDataset& ds, db::TDBDataChange change) {
            if (quiet_ > 0)
                return;
            switch (change) {
            case db::TDBDataChange::dcField: changed(ds); break;
            case db::TDBDataChange::dcPost: rowLeftEdit(ds, true); break;
            case db::TDBDataChange::dcEdit: break;
            default: // cancelled, moved, reopened: what was pending is gone with the edit
                rowLeftEdit(ds, false);
                break;
            }
        }));
}

TSharedRowEdits::~TSharedRowEdits()
{
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->RemoveChangeListener(listeners_[i]);
}

TEditOwner TSharedRowEdits::writer() const
{
    if (inScope_)
        return scopeOwner_;
    return resolver_ ? resolver_(nullptr) : nullptr;
}

void TSharedRowEdits::put(TDBDataset& aRow, int aField, const TDBValue& aValue)
{
    ++quiet_;
    aRow.Fields(aField).SetAsVariant(aValue.value);
    if (aValue.isBytes)
        aRow.Fields(aField).SetAsBytes(aValue.bytes);
    --quiet_;
}

void TSharedRowEdits::changed(TDBDataset& aRow)
{
    if (aRow.State() != TDataSetState::dsEdit || aRow.RecNo() < 0)
        return; // a new row is nobody else's yet
    const TEditOwner who = writer();
    const int fields = storedFieldCount(aRow);
    for (int i = 0; i < fields; ++i) {
        const TFieldKey key{&aRow, i};
        const TDBValue& stored = aRow.RowValue(aRow.RecNo(), i);
        const TDBValue now = aRow.Fields(i).Value();
        auto it = pending_.find(key);
        if (it != pending_.end() && same(it->second.value, now))
            continue; // not this write's field
        // A window's copy from before another window's save, written back: it changes nothing.
        if (auto r = replaced_.find(key);
            who && r != replaced_.end() && r->second.olderCopies.contains(who) && same(r->second.before, now)) {
            put(aRow, i, it != pending_.end() ? it->second.value : stored);
            continue;
        }
        if (same(stored, now)) {
            if (it == pending_.end())
                continue;
            // Another window's change put back by a window writing its copy as it loaded it.
            if (who && it->second.owner && it->second.owner != who) {
                put(aRow, i, it->second.value);
                continue;
            }
            pending_.erase(it);
            ownEntry(key, who);
            continue;
        }
        ownEntry(key, who);
        pending_[key] = TPending{who, now};
    }
}

void TSharedRowEdits::ownEntry(const TFieldKey& aKey, TEditOwner aWho)
{
    // What the window wrote differs from its older copy: it is the adviser's entry, and the
    // value the save replaced, typed there later, is one too.
    if (auto r = replaced_.find(aKey); aWho && r != replaced_.end())
        r->second.olderCopies.erase(aWho);
}

void TSharedRowEdits::rowLeftEdit(TDBDataset& aRow, bool aPosted)
{
    bool stored = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->first.row != &aRow) {
            ++it;
            continue;
        }
        if (aPosted && it->second.owner) {
            storedOwners_.insert(it->second.owner);
            stored = true;
        }
        it = pending_.erase(it);
    }
    if (stored && OnStored)
        OnStored();
}

bool TSharedRowEdits::HasEditsBy(TEditOwner aOwner) const
{
    for (const auto& [key, p] : pending_)
        if (p.owner == aOwner)
            return true;
    return false;
}

std::vector<TEditOwner> TSharedRowEdits::Owners() const
{
    std::set<TEditOwner> owners;
    for (const auto& [key, p] : pending_)
        owners.insert(p.owner);
    return {owners.begin(), owners.end()};
}

bool TSharedRowEdits::RowChanged(TDBDataset& aRow)
{
    if (aRow.State() == TDataSetState::dsInsert)
        return true;
    if (aRow.State() != TDataSetState::dsEdit || aRow.RecNo() < 0)
        return false;
    const int fields = storedFieldCount(aRow);
    for (int i = 0; i < fields; ++i)
        if (!same(aRow.RowValue(aRow.RecNo(), i), aRow.Fields(i).Value()))
            return true;
    return false;
}

void TSharedRowEdits::CancelEditsBy(TEditOwner aOwner)
{
    for (TDBDataset* row : rows_) {
        if (row->State() != TDataSetState::dsEdit)
            continue;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->first.row == row && it->second.owner == aOwner) {
                put(*row, it->first.field, row->RowValue(row->RecNo(), it->first.field));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        if (!RowChanged(*row)) {
            ++quiet_;
            row->Cancel();
            --quiet_;
        }
    }
}

void TSharedRowEdits::Post(TDBDataset& aRow)
{
    if (aRow.State() != TDataSetState::dsEdit) {
        aRow.Post();
        return;
    }
    // On one window's behalf the other windows' changes are set aside while the row is written,
    // and made again afterwards.
    std::map<TFieldKey, TPending> kept;
    for (auto it = pending_.begin(); inScope_ && it != pending_.end();) {
        if (it->first.row == &aRow && it->second.owner && it->second.owner != scopeOwner_) {
            kept.insert(*it);
            put(aRow, it->first.field, aRow.RowValue(aRow.RecNo(), it->first.field));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // What the save replaces, so that an older copy written back later is known as one.
    std::map<TFieldKey, TReplaced> replacing;
    for (const auto& [key, p] : pending_)
        if (key.row == &aRow && p.owner)
            replacing[key] = TReplaced{aRow.RowValue(aRow.RecNo(), key.field), {}};
    auto makeAgain = [&] {
        for (const auto& [key, p] : kept) {
            put(aRow, key.field, p.value);
            pending_[key] = p;
        }
    };
    try {
        aRow.Post();
    } catch (...) {
        makeAgain(); // nothing was written: every change is pending as before
        throw;
    }
    for (auto& [key, r] : replacing) {
        replaced_[key] = r;
        replacedSinceTaken_.push_back(key);
    }
    if (kept.empty())
        return;
    ++quiet_;
    aRow.Edit();
    --quiet_;
    makeAgain();
}

std::set<TEditOwner> TSharedRowEdits::TakeStoredOwners() { return std::exchange(storedOwners_, {}); }

void TSharedRowEdits::KeepOlderCopies(const std::set<TEditOwner>& aWindows)
{
    for (const TFieldKey& key : std::exchange(replacedSinceTaken_, {}))
        if (auto r = replaced_.find(key); r != replaced_.end())
            r->second.olderCopies.insert(aWindows.begin(), aWindows.end());
}

void TSharedRowEdits::ForgetOwner(TEditOwner aOwner)
{
    for (auto& [key, r] : replaced_)
        r.olderCopies.erase(aOwner);
}

void TSharedRowEdits::Forget()
{
    pending_.clear();
    replaced_.clear();
    replacedSinceTaken_.clear();
    storedOwners_.clear();
}

} // namespace qarn::clients
