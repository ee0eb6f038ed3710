// The agent editor's database work: reading the agent rows, adding, updating and deleting one.
// Passwords pass through here only in their stored form (see agent_password.h).
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBTransaction;
} // namespace qarn::db

namespace qarn::clients {

// One agent as the editor loads it; Password is the stored form, never shown.
struct TQARNAgent {
    TQARNAgent(int aID, const QString& aLoginName, const QString& aPassword, bool aAdminRights)
        : ID(aID), LoginName(aLoginName), Password(aPassword), AdminRights(aAdminRights)
    {}
    int ID;
    QString LoginName;
    QString Password;
    bool AdminRights;
};

class TQARNAgentList {
public:
    TQARNAgent& Add(int aID, const QString& aUserName, const QString& aPassword, bool aAdminRights);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TQARNAgent& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TQARNAgent>> FItems;
};

class TdmAgentEditor {
public:
    explicit TdmAgentEditor(db::TDBAccess& access) : db_(access) {}

    void GetAgentList(TQARNAgentList& aAgents) const;
    // Each runs in the given transaction, or in one of its own committed before returning when
    // none is given. aPassword is the form to store.
    void AddAgent(const QString& aLoginName, const QString& aPassword, bool aAdminRights, db::TDBTransaction* aTx = nullptr);
    void UpdateAgent(int aID, const QString& aLoginName, const QString& aPassword, bool aAdminRights, db::TDBTransaction* aTx = nullptr);
    void DeleteAgent(int aID, db::TDBTransaction* aTx = nullptr);
    // Characters the LoginPassword column holds (0 when it is unknown).
    int PasswordColumnWidth(db::TDBTransaction* aTx) const;

    db::TDBAccess& DBAccess() const { return db_; }

private:
    db::TDBAccess& db_;
};

} // namespace qarn::clients
