#include "clients/agent_editor_data.h"

#include "clients/agent_password.h"
#include "db/db_access.h"

#include <functional>

namespace qarn::clients {
namespace {

// Runs work in the caller's transaction, or in a committed one of its own.
void inTransaction(db::TDBAccess& access, db::TDBTransaction* tx, const std::function<void(db::TDBTransaction*)>& work)
{
    if (tx) {
        work(tx);
        return;
    }
    auto own = access.CreateTransaction(false);
    work(own.get());
    own->Commit();
}

} // namespace

TQARNAgent& TQARNAgentList::Add(int aID, const QString& aUserName, const QString& aPassword, bool aAdminRights)
{
    FItems.push_back(std::make_unique<TQARNAgent>(aID, aUserName, aPassword, aAdminRights));
    return *FItems.back();
}

void TdmAgentEditor::GetAgentList(TQARNAgentList& aAgents) const
{
    aAgents.Clear();
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Agent_Id,Loginname,Loginpassword,AdminRights from AgentInfo"));
    for (cur->First(); !cur->Eof(); cur->Next())
        aAgents.Add(cur->Field(0).AsInteger(), cur->Field(1).AsString(), cur->Field(2).AsString(),
                    cur->Field(3).AsString() == QLatin1String("T"));
    cur->Close();
    tx->Commit();
}

void TdmAgentEditor::AddAgent(const QString& aLoginName, const QString& aPassword, bool aAdminRights, db::TDBTransaction* aTx)
{
    inTransaction(db_, aTx, [&](db::TDBTransaction* tx) {
        // The key comes from GEN_AGENT_ID through the table's trigger.
        auto ins = db_.CreateDSQL(
            tx, db::TDBAccess::BuildInsert(QStringLiteral("AgentInfo"), QStringLiteral("Loginname,Loginpassword,AdminRights")));
        ins->ParamByName(QStringLiteral("Loginname")).SetAsString(aLoginName);
        ins->ParamByName(QStringLiteral("Loginpassword")).SetAsString(aPassword);
        ins->ParamByName(QStringLiteral("AdminRights")).SetAsBoolean(aAdminRights);
        ins->Execute();
    });
}

void TdmAgentEditor::UpdateAgent(int aID, const QString& aLoginName, const QString& aPassword, bool aAdminRights, db::TDBTransaction* aTx)
{
    inTransaction(db_, aTx, [&](db::TDBTransaction* tx) {
        auto upd = db_.CreateDSQL(tx, db::TDBAccess::BuildUpdate(QStringLiteral("AgentInfo"),
                                                                 QStringLiteral("Loginname,LoginPassword,AdminRights"),
                                                                 QStringLiteral("Agent_Id=:id")));
        upd->ParamByName(QStringLiteral("Loginname")).SetAsString(aLoginName);
        upd->ParamByName(QStringLiteral("LoginPassword")).SetAsString(aPassword);
        upd->ParamByName(QStringLiteral("AdminRights")).SetAsBoolean(aAdminRights);
        upd->ParamByName(QStringLiteral("id")).SetAsInteger(aID);
        upd->Execute();
    });
}

void TdmAgentEditor::DeleteAgent(int aID, db::TDBTransaction* aTx)
{
    inTransaction(db_, aTx,
                  [&](db::TDBTransaction* tx) { db_.DeleteRecord(tx, QStringLiteral("AgentInfo"), QStringLiteral("Agent_Id"), aID); });
}

int TdmAgentEditor::PasswordColumnWidth(db::TDBTransaction* aTx) const
{
    if (aTx)
        return AgentPasswordColumnWidth(db_, *aTx);
    auto tx = db_.CreateTransaction(true);
    const int width = AgentPasswordColumnWidth(db_, *tx);
    tx->Commit();
    return width;
}

} // namespace qarn::clients
