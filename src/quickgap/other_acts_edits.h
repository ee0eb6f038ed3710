// What the adviser added, changed and deleted of the client's other accounts (savings, known
// incomes, lump sums) in one Quick Gap window since the client was last saved. The rows are
// written only when the client is saved, so that declining the save leaves them as stored and
// no other window reads or stores what was declined.
#pragma once

#include "engine/storage/other_acts_store.h"

#include <array>

namespace qarn::quickgap {

class TOtherActsEdits {
public:
    using TKind = engine::TRetireClientActType;

    // A new account: its whole row goes in on the save.
    void Added(TKind aKind, int aActID, const engine::TActRow& aRow);
    // Values of the account written on the save (later values of a column replace earlier ones).
    void Changed(TKind aKind, int aActID, const engine::TActRow& aRow);
    // The account's row goes on the save.
    void Deleted(TKind aKind, int aActID);
    bool Any() const;
    // Writes every kind's edits (in the save of the client when one runs); they are kept until
    // Clear, so that a save that failed writes them again.
    void Write(engine::TdmOtherActs& aStore) const;
    void Clear();

private:
    engine::TActRowEdits& of(TKind aKind) { return kinds_[static_cast<std::size_t>(aKind)]; }
    std::array<engine::TActRowEdits, 3> kinds_;
};

} // namespace qarn::quickgap
