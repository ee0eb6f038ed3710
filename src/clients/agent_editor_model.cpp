#include "clients/agent_editor_model.h"

#include "clients/agent_password.h"
#include "core/errors.h"
#include "db/db_access.h"

namespace qarn::clients {

void TAgentEditorModel::Load(const TQARNAgentList& aAgents)
{
    FRows.clear();
    FDeletedIds.Clear();
    for (int i = 0; i < aAgents.Count(); ++i) {
        const TQARNAgent& a = aAgents.Items(i);
        TAgentEditorRow row;
        row.ID = a.ID;
        row.LoginName = a.LoginName;
        row.AdminRights = a.AdminRights;
        row.StoredPassword = a.Password;
        FRows.push_back(row);
    }
    FLoaded = true;
}

void TAgentEditorModel::Load(const TdmAgentEditor& aData)
{
    TQARNAgentList agents;
    aData.GetAgentList(agents);
    Load(agents);
}

QString TAgentEditorModel::newAgentName() const
{
    const QString base = QStringLiteral("New Agent");
    auto taken = [this](const QString& name) {
        for (const auto& r : FRows)
            if (r.LoginName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!taken(base))
        return base;
    for (int n = 2;; ++n) {
        const QString name = base + QStringLiteral(" #") + QString::number(n);
        if (!taken(name))
            return name;
    }
}

TAgentEditorRow TAgentEditorModel::newRow() const
{
    TAgentEditorRow row;
    row.ID = -1;
    row.Changed = true;
    row.LoginName = newAgentName();
    return row;
}

int TAgentEditorModel::AppendRow()
{
    FRows.push_back(newRow());
    return RowCount() - 1;
}

int TAgentEditorModel::InsertRow(int aIndex)
{
    if (aIndex < 0 || aIndex > RowCount())
        aIndex = RowCount();
    FRows.insert(FRows.begin() + aIndex, newRow());
    return aIndex;
}

bool TAgentEditorModel::CanDelete(int aIndex) const
{
    if (aIndex < 0 || aIndex >= RowCount() || RowCount() <= 1)
        return false;
    // The session's own agent stays: its settings are written back to its row at shut-down.
    return FLoggedInAgentID <= 0 || Row(aIndex).ID != FLoggedInAgentID;
}

bool TAgentEditorModel::DeleteRow(int aIndex)
{
    if (!CanDelete(aIndex))
        return false;
    if (Row(aIndex).ID > 0)
        FDeletedIds.Add(Row(aIndex).ID);
    FRows.erase(FRows.begin() + aIndex);
    return true;
}

void TAgentEditorModel::edit(int aIndex, QString TAgentEditorRow::*aField, const QString& aValue, int aMaxLength)
{
    TAgentEditorRow& row = FRows.at(static_cast<std::size_t>(aIndex));
    const QString value = aValue.left(aMaxLength);
    if (row.*aField == value)
        return;
    row.*aField = value;
    row.Changed = true;
}

void TAgentEditorModel::SetLoginName(int aIndex, const QString& aValue)
{
    edit(aIndex, &TAgentEditorRow::LoginName, aValue, kMaxLoginNameLength);
}

void TAgentEditorModel::SetPassword1(int aIndex, const QString& aValue)
{
    edit(aIndex, &TAgentEditorRow::Password1, aValue, kMaxPasswordLength);
}

void TAgentEditorModel::SetPassword2(int aIndex, const QString& aValue)
{
    edit(aIndex, &TAgentEditorRow::Password2, aValue, kMaxPasswordLength);
}

void TAgentEditorModel::SetAdminRights(int aIndex, bool aValue)
{
    TAgentEditorRow& row = FRows.at(static_cast<std::size_t>(aIndex));
    if (row.AdminRights == aValue)
        return;
    row.AdminRights = aValue;
    row.Changed = true;
}

bool TAgentEditorModel::keepsStoredPassword(const TAgentEditorRow& aRow) const
{
    return aRow.ID > 0 && aRow.Password1.isEmpty() && aRow.Password2.isEmpty();
}

bool TAgentEditorModel::hasPassword(const TAgentEditorRow& aRow) const
{
    if (keepsStoredPassword(aRow))
        return IsHashedAgentPassword(aRow.StoredPassword) || aRow.StoredPassword.size() >= kMinLength;
    return aRow.Password1.size() >= kMinLength;
}

bool TAgentEditorModel::PasswordsDiffer(int aIndex) const { return Row(aIndex).Password1 != Row(aIndex).Password2; }

bool TAgentEditorModel::LoginNameDuplicated(int aIndex) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (i != aIndex && Row(i).LoginName.compare(Row(aIndex).LoginName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TAgentEditorModel::InvalidReason() const
{
    if (!FLoaded)
        return QStringLiteral("The agents are not loaded.");
    for (int i = 0; i < RowCount(); ++i)
        for (int j = i + 1; j < RowCount(); ++j)
            if (Row(i).LoginName == Row(j).LoginName)
                return QStringLiteral("The login name \"%1\" is used more than once.").arg(Row(i).LoginName);
    for (const auto& r : FRows) {
        if (r.LoginName.size() < kMinLength)
            return QStringLiteral("Every login name needs at least %1 characters.").arg(kMinLength);
        if (!hasPassword(r))
            return QStringLiteral("\"%1\" needs a password of at least %2 characters.").arg(r.LoginName).arg(kMinLength);
        if (r.Password1 != r.Password2)
            return QStringLiteral("The two passwords of \"%1\" differ.").arg(r.LoginName);
    }
    return {};
}

bool TAgentEditorModel::CanSave() const { return InvalidReason().isEmpty(); }

bool TAgentEditorModel::Edited() const
{
    if (FDeletedIds.Count() > 0)
        return true;
    for (const auto& r : FRows)
        if (r.ID < 0 || r.Changed)
            return true;
    return false;
}

void TAgentEditorModel::Save(TdmAgentEditor& aData) const
{
    const QString reason = InvalidReason();
    if (!reason.isEmpty())
        throw core::EQARNError(reason);
    auto tx = aData.DBAccess().CreateTransaction(false);
    bool newPasswords = false;
    for (const auto& r : FRows)
        newPasswords = newPasswords || ((r.ID < 0 || r.Changed) && !keepsStoredPassword(r));
    if (newPasswords) {
        // Older databases keep a column too narrow for the hashed form; a password is never
        // stored as typed instead.
        const int width = aData.PasswordColumnWidth(tx.get());
        if (width > 0 && width < kHashedAgentPasswordLength)
            throw core::EQARNError(QStringLiteral("The agents were not saved: this database cannot hold protected passwords "
                                                  "(its password column has %1 characters, %2 are needed).")
                                       .arg(width)
                                       .arg(kHashedAgentPasswordLength));
    }
    for (int i = 0; i < FDeletedIds.Count(); ++i)
        aData.DeleteAgent(FDeletedIds[i], tx.get());
    for (const auto& r : FRows) {
        if (r.ID < 0)
            aData.AddAgent(r.LoginName, HashAgentPassword(r.Password1), r.AdminRights, tx.get());
        else if (r.Changed)
            aData.UpdateAgent(r.ID, r.LoginName, keepsStoredPassword(r) ? r.StoredPassword : HashAgentPassword(r.Password1), r.AdminRights,
                              tx.get());
    }
    tx->Commit();
}

} // namespace qarn::clients
