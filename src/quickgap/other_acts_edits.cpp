#include "quickgap/other_acts_edits.h"

#include <algorithm>

namespace qarn::quickgap {

void TOtherActsEdits::Added(TKind aKind, int aActID, const engine::TActRow& aRow)
{
    engine::TActRowEdits& e = of(aKind);
    e.Inserted.insert(aActID);
    e.Rows[aActID] = aRow;
}

void TOtherActsEdits::Changed(TKind aKind, int aActID, const engine::TActRow& aRow)
{
    engine::TActRow& row = of(aKind).Rows[aActID];
    for (const auto& [column, value] : aRow)
        row[column] = value;
}

void TOtherActsEdits::Deleted(TKind aKind, int aActID)
{
    // A row made by a save whose edits are still kept goes as well; one never written is no row.
    engine::TActRowEdits& e = of(aKind);
    e.Rows.erase(aActID);
    e.Inserted.erase(aActID);
    e.Deleted.insert(aActID);
}

bool TOtherActsEdits::Any() const
{
    return std::ranges::any_of(kinds_, [](const engine::TActRowEdits& e) { return !e.Empty(); });
}

void TOtherActsEdits::Write(engine::TdmOtherActs& aStore) const
{
    for (std::size_t k = 0; k < kinds_.size(); ++k)
        aStore.WriteActRows(static_cast<TKind>(k), kinds_[k]);
}

void TOtherActsEdits::Clear()
{
    for (engine::TActRowEdits& e : kinds_)
        e = {};
}

} // namespace qarn::quickgap
