// Agents: logging in against the agent table and keeping the agent's settings in its row.
#include "clients/agent_password.h"
#include "clients/client_data_store.h"
#include "db/db_access.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"

namespace qarn::clients {
namespace {

std::function<bool()>& resetQuery()
{
    static std::function<bool()> q;
    return q;
}

} // namespace

void TdmMaster::SetResetSettingsQuery(std::function<bool()> query) { resetQuery() = std::move(query); }

bool TdmMaster::LoginAgent(bool aLoginRequired, bool aRequiresPassword, const QString& aUserName, const QString& aPassword)
{
    auto tx = db_.CreateTransaction(false);
    if (!aLoginRequired && db_.GetRecordCount(tx.get(), QStringLiteral("AgentInfo"), QString()) == 0) {
        auto ins = db_.CreateDSQL(tx.get(),
                                  QStringLiteral("insert into AgentInfo (LoginName, LoginPassword, AdminRights) values (:name, :pw, 'T')"));
        ins->ParamByName(QStringLiteral("name")).SetAsString(QStringLiteral("Default"));
        ins->ParamByName(QStringLiteral("pw")).SetAsString(QString());
        ins->Execute();
    }
    int matched = 0;
    QString rehashPassword;
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Agent_Id,LoginName,LoginPassword from Agentinfo order by Agent_Id"));
    for (cur->First(); !cur->Eof(); cur->Next()) {
        const QString stored = cur->FieldByName(QStringLiteral("LoginPassword")).AsString();
        bool match;
        if (!aLoginRequired) {
            // The first agent comes in unasked only while it has no password.
            match = stored.isEmpty();
            if (!match)
                break;
        } else {
            match = cur->FieldByName(QStringLiteral("LoginName")).AsString().compare(aUserName, Qt::CaseInsensitive) == 0 &&
                    (!aRequiresPassword || AgentPasswordMatches(stored, aPassword));
        }
        if (match) {
            matched = cur->FieldByName(QStringLiteral("Agent_Id")).AsInteger();
            if (aRequiresPassword && AgentPasswordNeedsRehash(stored))
                rehashPassword = aPassword;
            break;
        }
    }
    cur->Close();
    if (matched != 0 && !rehashPassword.isEmpty() && AgentPasswordColumnWidth(db_, *tx) >= kHashedAgentPasswordLength) {
        auto upd = db_.CreateDSQL(tx.get(), QStringLiteral("update AgentInfo set LoginPassword=:pw where Agent_Id=:id"));
        upd->ParamByName(QStringLiteral("pw")).SetAsString(HashAgentPassword(rehashPassword));
        upd->ParamByName(QStringLiteral("id")).SetAsInteger(matched);
        upd->Execute();
    }
    tx->Commit();
    if (matched == 0)
        return false;
    agentID_ = matched;
    readAgentRow();
    loadConfig();
    publishAgentName();
    return true;
}

void TdmMaster::readAgentRow()
{
    agentAdmin_ = false;
    agentFirstName_.clear();
    agentLastName_.clear();
    auto tx = db_.CreateTransaction(true);
    // A database the name columns have not reached yet logs in all the same.
    const bool names = db_.FieldExists(QStringLiteral("AgentInfo"), QStringLiteral("First_Name"));
    auto cur = db_.CreateCursor(tx.get(),
                                names ? QStringLiteral("select AdminRights, First_Name, Last_Name from AgentInfo where Agent_Id=:id")
                                      : QStringLiteral("select AdminRights from AgentInfo where Agent_Id=:id"));
    cur->ParamByName(QStringLiteral("id")).SetAsInteger(agentID_);
    cur->First();
    if (!cur->Eof()) {
        agentAdmin_ = cur->Field(0).AsString() == QStringLiteral("T");
        if (names) {
            agentFirstName_ = cur->Field(1).AsString().trimmed();
            agentLastName_ = cur->Field(2).AsString().trimmed();
        }
    }
    cur->Close();
    tx->Commit();
}

// The settings registry is reloaded at each login, so the name goes in after the settings.
void TdmMaster::publishAgentName() const
{
    settings::TConfig* config = settings::Config();
    if (!config)
        return;
    if (auto* agent = config->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"))) {
        agent->AgentID = agentID_;
        agent->SetAgentName(agentFirstName_, agentLastName_);
    }
}

void TdmMaster::SetAgentName(const QString& aFirstName, const QString& aLastName)
{
    const QString first = aFirstName.trimmed().left(50);
    const QString last = aLastName.trimmed().left(50);
    if (agentID_ != 0) {
        auto tx = db_.CreateTransaction(false);
        auto upd = db_.CreateDSQL(tx.get(), QStringLiteral("update AgentInfo set First_Name=:first, Last_Name=:last where Agent_Id=:id"));
        upd->ParamByName(QStringLiteral("first")).SetAsString(first);
        upd->ParamByName(QStringLiteral("last")).SetAsString(last);
        upd->ParamByName(QStringLiteral("id")).SetAsInteger(agentID_);
        upd->Execute();
        tx->Commit();
    }
    agentFirstName_ = first;
    agentLastName_ = last;
    publishAgentName();
}

void TdmMaster::loadConfig()
{
    settings::TConfig* config = settings::Config();
    if (!config)
        return;
    if (config->Loaded())
        config->LoadFromStream(nullptr);
    if (resetQuery() && resetQuery()()) {
        firstTime_ = false;
        config->LoadFromStream(nullptr);
        return;
    }
    QByteArray stored;
    bool found = false;
    {
        auto tx = db_.CreateTransaction(true);
        auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Settings from AgentInfo where Agent_Id=:agentid"));
        cur->ParamByName(QStringLiteral("agentid")).SetAsInteger(agentID_);
        cur->First();
        if (!cur->Eof()) {
            found = true;
            stored = cur->Field(0).AsBytes();
        }
        cur->Close();
        tx->Commit();
    }
    firstTime_ = !found || stored.isEmpty();
    config->SetFirstTimeLoadingConfig(firstTime_);
    config->LoadFromStoredValue(stored);
}

void TdmMaster::SaveConfig()
{
    settings::TConfig* config = settings::Config();
    if (!config || agentID_ == 0)
        return;
    QByteArray value;
    if (!ClearDBConfigOnExit && !config->SaveToStoredValue(value))
        return; // damaged settings the adviser chose to keep
    auto tx = db_.CreateTransaction(false);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Agent_Id from AgentInfo where Agent_Id=:agentid"));
    cur->ParamByName(QStringLiteral("agentid")).SetAsInteger(agentID_);
    cur->First();
    const bool exists = !cur->Eof();
    cur->Close();
    auto stmt = db_.CreateDSQL(
        tx.get(),
        exists ? QStringLiteral("update AgentInfo Set Settings=:Settings where Agent_Id=:Agent_Id")
               : QStringLiteral(
                     "insert into AgentInfo (Agent_Id, LoginName, LoginPassword, Settings) values (:Agent_Id, 'Default', '', :Settings)"));
    if (ClearDBConfigOnExit || value.isEmpty())
        stmt->ParamByName(QStringLiteral("Settings")).SetNull();
    else
        stmt->ParamByName(QStringLiteral("Settings")).SetAsBytes(value);
    stmt->ParamByName(QStringLiteral("Agent_Id")).SetAsInteger(agentID_);
    stmt->Execute();
    tx->Commit();
}

int TdmMaster::AgentCount() const { return selectInt(QStringLiteral("select count(*) from AgentInfo")); }

bool TdmMaster::HasAdminAgent() const { return selectInt(QStringLiteral("select count(*) from AgentInfo where AdminRights = 'T'")) > 0; }

void TdmMaster::LogProgramEvent(int aEventType, int aCalculatorID, int aClientID, const QString& aDetails)
{
    auto tx = db_.CreateTransaction(false);
    auto ins = db_.CreateDSQL(tx.get(), db::TDBAccess::BuildInsert(QStringLiteral("CalculatorUseLog"),
                                                                   QStringLiteral("EventType_Id,Calcualtor_Id,Client_Id,Details")));
    ins->ParamByName(QStringLiteral("EventType_Id")).SetAsInteger(aEventType);
    ins->ParamByName(QStringLiteral("Calcualtor_Id")).SetAsInteger(aCalculatorID);
    ins->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(aClientID);
    if (!aDetails.isEmpty())
        ins->ParamByName(QStringLiteral("Details")).SetAsString(aDetails);
    ins->Execute();
    tx->Commit();
}

} // namespace qarn::clients
