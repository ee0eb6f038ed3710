// The client data store: the active client file (its ClientInfo row and the client's and spouse's
// PersonInfo rows as live datasets), the logged-in agent, groups, deletions, the program event
// log and the personal-data tools. One process-wide object on the shared database access.
#pragma once

#include "clients/shared_row_edits.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/qarn_groups.h"
#include "core/shared_enums.h"
#include "core/variant.h"
#include "plans/plan_pick_lists.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
class TDBTransaction;
} // namespace qarn::db

namespace qarn::db::stored {
class TBaseWords;
} // namespace qarn::db::stored

namespace qarn::clients {

using core::TClientSpouse;
using core::TQARNGroups;

// A save of the client file that failed: nothing of it was written and its edits stay pending.
QARN_DECLARE_ERROR(EClientSaveError, core::EQARNError);
// The save was refused because another workstation saved the client since it was loaded here:
// written, it would have overwritten that workstation's changes. Loading the client again shows them.
QARN_DECLARE_ERROR(EClientSavedElsewhere, EClientSaveError);
// The same refusal when the database was restored since the client was loaded.
QARN_DECLARE_ERROR(EClientRestoredMeanwhile, EClientSavedElsewhere);

class TdmMaster;

// Runs aWrites as one save of the client file on the database: the rows every writer posts or
// writes meanwhile (the client data store's, the working windows') commit once at the end, or
// nothing of them is kept, every dataset keeps its pending edits, and EClientSaveError says
// why in the adviser's words. A save begun inside another is part of it. Before it writes, the
// outermost save opens the connection again when the server had lost it, and checks that no other
// workstation saved the client of aStore (the program's store when it works on aDB) since it was
// loaded (EClientSavedElsewhere).
void SaveClientFile(db::TDBAccess& aDB, const std::function<void()>& aWrites, const TdmMaster* aStore = nullptr);

// Writes the rest of a new client file (names, person rows) in the transaction of its row.
using TNewClientFill = std::function<void(db::TDBTransaction& tx, int clientID)>;

// Names of client files by id, in the order asked for.
using TClientNames = std::vector<std::pair<int, QString>>;

class TdmMaster {
public:
    explicit TdmMaster(db::TDBAccess& access);
    ~TdmMaster();
    TdmMaster(const TdmMaster&) = delete;
    TdmMaster& operator=(const TdmMaster&) = delete;

    db::TDBAccess& DBAccess() const { return db_; }

    // --- active client -------------------------------------------------------------------
    void LoadFile(int aClientID);
    // Whether the last LoadFile found no client at all and made the sample client.
    bool CreatedInitialClient() const { return createdInitialClient_; }
    // Whether another workstation wrote the active client since it was loaded here (its row's
    // record version is neither the loaded one nor one this store's connection wrote).
    bool SavedElsewhere() const;
    // Whether the database was restored since the active client was loaded (what was loaded may
    // be newer than what is stored now, whatever the row's record version says).
    bool RestoredSinceLoaded() const;
    // Throws EClientSavedElsewhere when it did (or the database was restored meanwhile).
    void CheckNotSavedElsewhere() const;
    // What tells a save of the client apart from writes that save nothing (the first Quick Gap
    // row of a client, an archived report), which renew the client row's record version too
    // through the triggers' time stamp: the row's values other than that stamp, and the record
    // version of the client's first person row, which every save renews.
    struct TSavedMark {
        std::int64_t clientVersion = 0;
        QByteArray clientValues;
        std::int64_t personVersion = 0;
    };
    // Inside the outermost save, after its writes: when they wrote the client, renews the person
    // row's version; answers the mark the save commits.
    TSavedMark MarkSaved() const;
    // Once that save is committed, later checks compare with its mark.
    void KeepSavedMark(const TSavedMark& aMark) const { loaded_ = aMark; }
    // A new ClientInfo row of the agent, and what fill writes, in one transaction; not loaded.
    int AddClient(const TNewClientFill& fill = {});
    int ClientID() const { return clientID_; }
    void SaveData();
    void PostClientSpouseDS();
    // Whether a row holds a change not yet stored (a row in edit with every field as stored holds none).
    bool EditingData() const;
    // Which working window changed what of the client row and the person rows.
    TSharedRowEdits& SharedEdits() const { return *edits_; }
    void RefreshData();
    void UpdateClientUpdateDateTime();
    db::TDBDataset& GetCSDataset(TClientSpouse aCS) const;
    db::TDBDataset& MasterDataset() const { return *dsqMaster_; }
    void AddPerson(TClientSpouse aCS);
    bool HasSpouse() const;
    void SetHasSpouse(bool value);
    bool ShowSpouseDeleteWarningMsg = true;

    QString ClientName() const;
    QString ClientSpouseName();
    QString MasterFullName() const;
    QString PersonName(TClientSpouse aCS) const;
    QString PersonsFirstName(TClientSpouse aCS, const QString& aDefault) const;
    int PersonID(TClientSpouse aCS) const;
    core::DateTime GetDOB(TClientSpouse aCS) const;
    int PersonRetireAge(TClientSpouse aCS) const;
    // Month index 0..11; stored months outside 1..12 read as 0.
    int PersonRetireMonth(TClientSpouse aCS) const;

    // --- more of the active client, read fresh from its rows (client_person_queries.cpp) ---
    // The trimmed street address of the active row; writing puts the row into edit only when it changes.
    QString ClientAddress() const;
    void SetClientAddress(const QString& aAddress);
    QString FullAddress() const;
    QString PersonsLastName(TClientSpouse aCS) const;
    QString PersonSalutation(TClientSpouse aCS) const;
    // 0 female, 1 male; a missing spouse is the client's opposite, a missing client 0.
    int Gender(TClientSpouse aCS) const;
    // Pronouns when the "System" settings allow them, else the person's first name (or the default).
    QString PersonHisHer(TClientSpouse aCS, const QString& aDefault = {}) const;
    QString PersonHeShe(TClientSpouse aCS, const QString& aDefault = {}) const;
    QString PersonHimHer(TClientSpouse aCS) const;
    int PersonDOB(TClientSpouse aCS) const; // whole days; 0 without the row
    core::DateTime PersonDOE(TClientSpouse aCS) const;
    core::DateTime ClientDOB() const;
    core::DateTime SpouseDOB() const;
    bool SpouseDOBValid() const;
    int ClientRetireAge() const;
    int ClientRetireMonth() const;
    int PersonTypeByID(int aPersonID) const;
    // From the loaded person rows (their pending edits included).
    core::DateTime ClientRetireDate() const;
    core::DateTime SpouseRetireDate() const;
    double ClientRetireAgeDbl() const;
    double SpouseRetireAgeDbl() const;
    core::DateTime ClientCreatedDateTime() const;
    // The name of the person's plan: a custom plan's from the agent's plans, any other from the plan set.
    QString GetRetirePlanName(TClientSpouse aCS) const;
    TClientNames GetClientNames(const std::vector<int>& aClientIDs) const;

    // --- database-wide -----------------------------------------------------------------
    int ClientCount() const;
    int DBVersion() const;
    bool CheckDBEncrypted() const;
    // The shared, loaded word list of that description (case ignored); null when none has it.
    db::stored::TBaseWords* GetWordList(const QString& aValue) const;

    // --- agents and their settings ------------------------------------------------------
    // Without aLoginRequired the agent with the lowest id logs in, but only when that agent has
    // no password; with it the name (case ignored) and, with aRequiresPassword, the password
    // must match. A password still stored as typed is replaced by its hashed form.
    bool LoginAgent(bool aLoginRequired, bool aRequiresPassword, const QString& aUserName, const QString& aPassword);
    int AgentID() const { return agentID_; }
    // Whether the logged-in agent may add agents, set passwords and grant rights.
    bool AgentAdminRights() const { return agentAdmin_; }
    // Whether any agent of the database holds administrator rights (older databases, where the
    // right decided nothing, may have none).
    bool HasAdminAgent() const;
    // The logged-in agent's first and last name, kept in the agent's row; the "Agents"
    // settings (what reports print) take them at login and on every change.
    QString AgentFirstName() const { return agentFirstName_; }
    QString AgentLastName() const { return agentLastName_; }
    void SetAgentName(const QString& aFirstName, const QString& aLastName);
    bool FirstTime() const { return firstTime_; }
    int AgentCount() const;
    void SaveConfig();
    bool ClearDBConfigOnExit = false;
    // Asked while settings load; true resets them to their defaults (the shell wires the
    // held-keys test and the confirmation dialog).
    static void SetResetSettingsQuery(std::function<bool()> query);

    // --- groups and deletion ------------------------------------------------------------
    void GetGroups(TQARNGroups& aGroups) const;
    void GetGroupClientIDs(int aGroupID, std::vector<int>& aClientIDs) const;
    bool HasGroups() const;
    bool AreClientsInGroups(const std::vector<int>& aClientIDs, const std::vector<int>& aGroupIDs) const;
    bool IsClientInGroups(int aClientID, const std::vector<int>& aGroupIDs) const;
    void AddGroupWithClients(const QString& aGroupName, const std::vector<int>& aClientIDs);
    void DeleteClients(const std::vector<int>& aClientIDs);
    void DeleteGroups(const std::vector<int>& aGroupIDs, bool aClientsInGroup);
    void DeleteGroup(int aGroupID, bool aClientsInGroup);
    void DeleteClient(int aClientID);

    // --- event log ----------------------------------------------------------------------
    void LogProgramEvent(int aEventType, int aCalculatorID, int aClientID, const QString& aDetails);

    // --- plan pick lists ---------------------------------------------------------------
    // The lists the plan editors share: the catalogue's plans chosen by the plan settings and
    // the visible custom plans; empty until the first rebuild.
    enum class TPlanPickList { PensionPlansNoFed, PensionPlansWithFed, DBPlansNoFed, DBPlansWithFed };
    void UpdatePensionPlanList();
    const std::vector<plans::TPlanPickItem>& PlanPickList(TPlanPickList aList) const;
    // The rows of the plan table (id, shown text, update time): the general list without federal plans.
    const std::vector<plans::TPlanPickItem>& mdPensionPlansNoFed() const { return planLists_.PensionPlansNoFed; }
    // The ellipsis button of an editor on aList: a custom plan id of an image combo on a general
    // list opens that plan's editor, anything else the plan-list setup page.
    void PlanPickEllipsisClick(TPlanPickList aList, bool aImageCombo, const QVariant& aEditValue);
    std::function<void()> OnPensionPlanListChanged;
    std::function<void(const QString& aSetupName, const QString& aInitDetails)> OnShowSetup;
    std::function<void(int aPlanID)> OnEditCustomRetirePlan;

    // --- personal-data tools ------------------------------------------------------------
    int SSNExists(const QString& aSSN) const;
    bool HasSSNumbers() const;
    void EraseSSNs();
    void ClearPersonalData();

private:
    int lowestClientID(db::TDBTransaction* aTx);
    // The first start's sample client, made by one workstation only.
    void makeSampleClient();
    void createDatasets();
    void openDatasets();
    void masterCalcFields(db::TDBDataset& ds);
    void personCalcFields(db::TDBDataset& ds);
    void personNewRecord(db::TDBDataset& ds);
    void loadConfig();
    // Plan ids the shipped plan set renumbered are moved to the new id when a client is loaded.
    void remapPensionPlans();
    core::Variant personValue(TClientSpouse aCS, const QString& aColumn) const;
    core::Variant clientValue(const QString& aColumn) const;
    int selectInt(const QString& sql, const QList<std::pair<QString, int>>& params = {}) const;
    // The record version (the number of the transaction that wrote it last) of the client's row.
    std::int64_t clientRowVersion() const;
    TSavedMark savedMark() const;

    db::TDBAccess& db_;
    std::unique_ptr<db::TDBDataset> dsqMaster_;
    std::unique_ptr<db::TDBDataset> dsqClient_;
    std::unique_ptr<db::TDBDataset> dsqSpouse_;
    std::vector<db::TDBDataset*> datasets_;
    std::unique_ptr<TSharedRowEdits> edits_;
    int clientID_ = 0;
    bool createdInitialClient_ = false;
    // As loaded, or as this workstation's last save left it.
    mutable TSavedMark loaded_;
    std::int64_t loadedIdentity_ = 0;
    int agentID_ = 0;
    bool agentAdmin_ = false;
    QString agentFirstName_, agentLastName_;
    void readAgentRow();
    void publishAgentName() const;
    bool firstTime_ = false;
    int settingSpouseDOB_ = 0;
    QString lastClientSpouseName_;
    plans::TPlanPickLists planLists_;
};

// The store on the shared database access; created by the application once the access exists.
TdmMaster& CreateDmMaster(db::TDBAccess& access);
// The store; throws EQARNError before it was created.
TdmMaster& dmMaster();
bool dmMasterExists();
void FreeDmMaster();

} // namespace qarn::clients
