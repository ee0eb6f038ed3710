// The upgrade run: collect, filter by VersionInfo, check, prepare, run, restore.
#include "db/db_upgrade_driver.h"

#include "db/db_connection.h"

#include <QSet>

#include <spdlog/spdlog.h>

#include <algorithm>

namespace qarn::db {

namespace {

const char* const kSwitchedTriggers[] = {"TRIG_ASSETALLOCINFO_BI", "TRIG_ASSETALLOCINFO_BU", "TRIG_PAYCHECKINFO_BI",
                                         "TRIG_PAYCHECKINFO_BU",   "TRIG_PENSIONINFO_BI",    "TRIG_PENSIONINFO_BU"};

std::vector<TRegisteredDBUpdates::Provider>& providers()
{
    static std::vector<TRegisteredDBUpdates::Provider> list;
    return list;
}

} // namespace

QString TUpdateQARNDB::SupportTelephone = QStringLiteral("(800) 555-0199");

void TBaseQARNDBUpgradeClasses::AddUpdates(const std::vector<TDBUpgradeClass>& updates)
{
    items_.insert(items_.end(), updates.begin(), updates.end());
    std::stable_sort(items_.begin(), items_.end(),
                     [](const TDBUpgradeClass& a, const TDBUpgradeClass& b) { return a.UpdateNumber < b.UpdateNumber; });
}

int TBaseQARNDBUpgradeClasses::IndexByUpdateNumber(int updateNumber) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i].UpdateNumber == updateNumber)
            return i;
    return -1;
}

void TRegisteredDBUpdates::AddProvider(Provider provider)
{
    auto& list = providers();
    if (std::find(list.begin(), list.end(), provider) == list.end())
        list.push_back(provider);
}

void TRegisteredDBUpdates::RemoveProvider(Provider provider) { std::erase(providers(), provider); }

void TRegisteredDBUpdates::GetDBUpdates(TBaseQARNDBUpgradeClasses& aUpdates)
{
    registerDbSchemaSteps();
    std::vector<TDBUpgradeClass> all;
    for (Provider p : providers())
        p(all);
    aUpdates.AddUpdates(all);
}

int KnownSchemaStep()
{
    TBaseQARNDBUpgradeClasses updates;
    TRegisteredDBUpdates::GetDBUpdates(updates);
    int known = kNewestSchemaStep;
    for (int i = 0; i < updates.Count(); ++i)
        known = std::max(known, updates[i].UpdateNumber);
    return known;
}

int RecordedSchemaStep(TDBAccess& aDBAccess, TDBTransaction* aTransaction)
{
    auto q = aDBAccess.CreateCursor(aTransaction, QStringLiteral("Select max(VERSION_ID) from VersionInfo"));
    q->First();
    return q->Eof() || q->Field(0).IsNull() ? 0 : q->Field(0).AsInteger();
}

QString NewerDatabaseText(const QString& aDatabase, int aRecorded, int aKnown)
{
    return QStringLiteral("The database \"%1\" was brought up to date by a newer version of LIN: its structure is at step %2, "
                          "and this version knows the steps up to %3 only. Nothing was changed in it.\r\n\r\n"
                          "Use the newer version of the program with this database, or choose another database in "
                          "Setup > DB Connection.")
        .arg(aDatabase)
        .arg(aRecorded)
        .arg(aKnown);
}

TUpdateQARNDB::TUpdateQARNDB(TDBAccess& aDBAccess) : FDBAccess(aDBAccess) {}

void TUpdateQARNDB::checkEncrypted()
{
    FDBEncrypted = false;
    if (FDBAccess.FieldExists(QStringLiteral("ClientInfo"), QStringLiteral("Encrypted"))) {
        auto q = FDBAccess.CreateCursor(nullptr, QStringLiteral("Select First 1 Client_ID from ClientInfo where Encrypted = \"T\""));
        q->First();
        FDBEncrypted = !q->Eof();
        if (!FDBEncrypted) {
            auto p = FDBAccess.CreateCursor(
                nullptr, QStringLiteral("Select First 1 Client_ID, person_id, person_type_id from PersonInfo where Encrypted = \"T\""));
            p->First();
            FDBEncrypted = !p->Eof();
        }
    }
    if (FDBEncrypted)
        throw EEncryptedDatabase(QStringLiteral("Database is encrypted, unable to update database.\rContact Ambleforth "
                                                "Solutions\u00AE at ") +
                                 SupportTelephone + QStringLiteral(" for help."));
}

bool TUpdateQARNDB::Execute(bool aCheckAll, const TDBUpdateStatusMsg& aStatus)
{
    FHasPassword = false;
    FUpdates.Clear();
    TRegisteredDBUpdates::GetDBUpdates(FUpdates);
    if (OnUpdateMsg)
        OnUpdateMsg(QStringLiteral("Updating Database: "));
    refuseNewerDatabase();

    bool ok = false;
    const int revert = RevertDB.trimmed().toInt(&ok);
    if (ok && revert > 1000)
        FDBAccess.ExecuteSQL(QStringLiteral("Delete from VersionInfo where VERSION_ID >= %1").arg(revert), true);

    QSet<int> recorded;
    {
        auto q = FDBAccess.CreateCursor(nullptr, QStringLiteral("Select VERSION_ID from VersionInfo where Version_ID >= 1000"));
        for (q->First(); !q->Eof(); q->Next())
            recorded.insert(q->Field(0).AsInteger());
    }
    if (!aCheckAll)
        for (int i = FUpdates.Count() - 1; i >= 0; --i)
            if (recorded.contains(FUpdates[i].UpdateNumber))
                FUpdates.Delete(i);
    const bool result = FUpdates.Count() > 0;
    if (!result) {
        FDBAccess.CommitDefault();
        return false;
    }

    checkEncrypted();
    refuseUserWhoMayNotUpdate();
    if (FDBAccess.UserCount() != 1)
        throw ENotSingleConnection(
            QStringLiteral("Database must be updated and LIN must have exclusive access to update the database but another user is "
                           "currently logged in. The database cannot be updated."));

    // A second, idle attachment keeps the database open while steps reconnect, so that each
    // reconnect does not close and reopen the database file.
    TDBConnection keeper;
    keeper.DatabaseName = FDBAccess.IBConn().DatabaseName;
    keeper.Options = FDBAccess.IBConn().Options;
    try {
        keeper.Connect();
        MarkWorkstationStarting(keeper, true);
    } catch (const EDBServerError&) {
        // only slower without it
    }
    try {
        prepare();
        for (int i = 0; i < FUpdates.Count(); ++i) {
            const TDBUpgradeClass& c = FUpdates[i];
            if (OnUpdateMsg)
                OnUpdateMsg(QStringLiteral("Updating Database: ") + c.Description);
            runStep(c, recorded.contains(c.UpdateNumber), aStatus);
        }
    } catch (...) {
        // What the failed step left uncommitted is dropped; its committed parts stay.
        try {
            if (!FDBAccess.Connected())
                FDBAccess.Connect();
            FDBAccess.RollbackDefault();
            restore();
        } catch (const std::exception& e) {
            spdlog::error("Restoring triggers after a failed upgrade step: {}", e.what());
        }
        throw;
    }
    restore();
    return result;
}

void TUpdateQARNDB::refuseNewerDatabase()
{
    int known = kNewestSchemaStep;
    for (int i = 0; i < FUpdates.Count(); ++i)
        known = std::max(known, FUpdates[i].UpdateNumber);
    const int recorded = RecordedSchemaStep(FDBAccess);
    if (recorded <= known)
        return;
    FDBAccess.RollbackDefault();
    throw ENewerDatabase(NewerDatabaseText(FDBAccess.IBConn().DatabaseName, recorded, known));
}

void TUpdateQARNDB::refuseUserWhoMayNotUpdate()
{
    auto q = FDBAccess.CreateCursor(nullptr, QStringLiteral("select trim(current_user), trim(mon$owner), trim(current_role) from "
                                                            "mon$database"));
    q->First();
    const QString user = q->Field(0).AsString();
    const QString owner = q->Field(1).AsString();
    const QString role = q->Field(2).AsString();
    q.reset();
    if (user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0 || user.compare(owner, Qt::CaseInsensitive) == 0 ||
        role.compare(QLatin1String("RDB$ADMIN"), Qt::CaseInsensitive) == 0)
        return;
    FDBAccess.RollbackDefault();
    throw EUpgradeNeedsOwner(
        QStringLiteral("This version of LIN must update the database \"%1\" before it can work with it, and the database user "
                       "\"%2\" may not change the database's structure. Nothing was changed in it: the database must be updated "
                       "by SYSDBA or its owner: start this version once as that user (Setup > DB Connection), then again as "
                       "\"%2\".")
            .arg(FDBAccess.IBConn().DatabaseName, user));
}

void TUpdateQARNDB::prepare()
{
    FDBAccess.ExecuteSQL(QStringLiteral("ALTER PROCEDURE CLIENTINFOCHANGED (clientid integer)\ras BEGIN\r exit;\rEND"), true);
    for (const char* t : kSwitchedTriggers)
        if (FDBAccess.TriggerExists(QLatin1String(t)))
            FDBAccess.ExecuteSQL(QStringLiteral("Alter trigger %1 INACTIVE;").arg(QLatin1String(t)), true);
}

void TUpdateQARNDB::restore()
{
    FDBAccess.ExecuteScript(QStringLiteral("Set Term ^ ;\r\rALTER PROCEDURE CLIENTINFOCHANGED (clientid integer)\ras BEGIN\r"
                                           " UPDATE CLIENTINFO SET UPDATED_DATETIME = CURRENT_TIMESTAMP WHERE CLIENT_ID = :CLIENTID;\r"
                                           "END^\r\rSet Term ; ^"));
    for (const char* t : kSwitchedTriggers)
        if (FDBAccess.TriggerExists(QLatin1String(t)))
            FDBAccess.ExecuteSQL(QStringLiteral("Alter trigger %1 ACTIVE;").arg(QLatin1String(t)), true);
}

void TUpdateQARNDB::runStep(const TDBUpgradeClass& c, bool recorded, const TDBUpdateStatusMsg& aStatus)
{
    std::unique_ptr<TBaseQARNDBUpgrade> step = c.Create(FDBAccess, FDBEncrypted);
    FActiveUpdate = step.get();
    try {
        if (step->RequiresUpdate()) {
            if (c.RequiresEncryptionPassword && FDBEncrypted) {
                if (!FHasPassword && OnGetDBPassword) {
                    OnGetDBPassword(FDBPassword);
                    FHasPassword = true;
                }
                if (aStatus)
                    aStatus(c.Description);
                step->SetDBPassword(FDBPassword);
            }
            step->UpdateDB([&aStatus](const QString& msg) {
                if (aStatus)
                    aStatus(msg);
            });
        }
        if (!recorded && c.UpdateNumber > 0) {
            auto ins = FDBAccess.CreateDSQL(nullptr, QStringLiteral("Insert into VersionInfo (VERSION_ID, VersionNumber, "
                                                                    "Description)\rvalues (:Id, :Num, :Name)"));
            ins->ParamByName(QStringLiteral("Id")).SetAsInteger(c.UpdateNumber);
            ins->ParamByName(QStringLiteral("Num")).SetAsInteger(c.UpdateNumber);
            ins->ParamByName(QStringLiteral("Name")).SetAsString(c.ClassName);
            ins->Execute();
            ins.reset();
            FDBAccess.CommitDefault();
        }
    } catch (const std::exception& e) {
        spdlog::error("Exception upgrading Database. Attempting to apply update object {}: {}", c.ClassName.toStdString(), e.what());
        FActiveUpdate = nullptr;
        const auto* qe = dynamic_cast<const core::EQARNError*>(&e);
        throw EDBUpgradeStepError(c.ClassName + QStringLiteral(": ") + (qe ? qe->message() : QString::fromLocal8Bit(e.what())));
    }
    FActiveUpdate = nullptr;
}

} // namespace qarn::db
