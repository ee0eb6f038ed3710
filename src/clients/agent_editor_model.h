// The agent editor's grid as plain data: one row per agent with its login name, the two
// password entry fields and the admin flag; the rules that enable OK and delete; saving.
// Stored passwords never reach the entry fields: a row whose fields stay empty keeps the
// password it has, and a typed one is stored only in its salted one-way form.
#pragma once

#include "clients/agent_editor_data.h"
#include "core/integer_list.h"

#include <QString>

#include <vector>

namespace qarn::clients {

struct TAgentEditorRow {
    int ID = -1;          // Agent_Id; -1 for a row not stored yet
    bool Changed = false; // edited since loading
    QString LoginName;
    QString Password1; // "Password": a new password, empty to keep the stored one
    QString Password2; // "Password (again)"
    bool AdminRights = false;
    QString StoredPassword; // the stored form of a loaded row, never shown
};

class TAgentEditorModel {
public:
    static constexpr int kMaxLoginNameLength = 20;
    static constexpr int kMaxPasswordLength = 10;
    static constexpr int kMinLength = 4;

    // aLoggedInAgentID is the agent of this session, whose row cannot be deleted (0: none).
    explicit TAgentEditorModel(int aLoggedInAgentID = 0) : FLoggedInAgentID(aLoggedInAgentID) {}

    void Load(const TQARNAgentList& aAgents);
    void Load(const TdmAgentEditor& aData);
    bool Loaded() const { return FLoaded; }

    int RowCount() const { return static_cast<int>(FRows.size()); }
    const TAgentEditorRow& Row(int aIndex) const { return FRows.at(static_cast<std::size_t>(aIndex)); }

    // A new row at the end or before aIndex; answers its index.
    int AppendRow();
    int InsertRow(int aIndex);
    // False (and nothing changes) when the row may not be deleted.
    bool CanDelete(int aIndex) const;
    bool DeleteRow(int aIndex);
    const core::TIntegerList& DeletedIds() const { return FDeletedIds; }

    // Edits cut the text to the column's length and mark the row changed when the value differs.
    void SetLoginName(int aIndex, const QString& aValue);
    void SetPassword1(int aIndex, const QString& aValue);
    void SetPassword2(int aIndex, const QString& aValue);
    void SetAdminRights(int aIndex, bool aValue);

    // The drawing marks: the two password texts differ; the name equals another row's, case ignored.
    bool PasswordsDiffer(int aIndex) const;
    bool LoginNameDuplicated(int aIndex) const;
    // Every rule holds (names unique, case counted; names and passwords long enough; the two
    // password texts equal). False until loaded.
    bool CanSave() const;
    // Why OK is disabled, for the window's hint; empty when it is enabled.
    QString InvalidReason() const;
    // A row added, changed or deleted since loading.
    bool Edited() const;

    // Writes the deletions, then the new and changed rows, all in one transaction; throws
    // EQARNError without writing anything when a rule is broken or the database cannot hold
    // the protected form of a new password.
    void Save(TdmAgentEditor& aData) const;

private:
    bool hasPassword(const TAgentEditorRow& aRow) const;
    bool keepsStoredPassword(const TAgentEditorRow& aRow) const;
    QString newAgentName() const;
    TAgentEditorRow newRow() const;
    void edit(int aIndex, QString TAgentEditorRow::*aField, const QString& aValue, int aMaxLength);

    std::vector<TAgentEditorRow> FRows;
    core::TIntegerList FDeletedIds;
    int FLoggedInAgentID;
    bool FLoaded = false;
};

} // namespace qarn::clients
