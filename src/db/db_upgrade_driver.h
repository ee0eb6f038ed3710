// The schema-upgrade driver: collects the registered steps, skips those recorded in
// VersionInfo, refuses encrypted or shared databases, and runs the rest in step order with
// the change triggers switched off.
#pragma once

#include "db/db_upgrade_step.h"

#include <QString>

#include <functional>
#include <vector>

namespace qarn::db {

// The newest schema step of this build, whichever steps a program has registered (the steps
// from 1100 on live in a library of their own, whose tests check that this is their last). A
// database that records a later step was brought up to date by a newer program.
inline constexpr int kNewestSchemaStep = 1239;

// The newest step this program knows: kNewestSchemaStep or a later registered one.
int KnownSchemaStep();
// The highest step the database records (0 for none), read in the transaction (none: the default one).
int RecordedSchemaStep(TDBAccess& aDBAccess, TDBTransaction* aTransaction = nullptr);
// What a database brought up to date by a newer program is refused with.
QString NewerDatabaseText(const QString& aDatabase, int aRecorded, int aKnown);

class TBaseQARNDBUpgradeClasses {
public:
    void AddUpdates(const std::vector<TDBUpgradeClass>& updates);
    int IndexByUpdateNumber(int updateNumber) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBUpgradeClass& operator[](int index) const { return items_.at(index); }
    void Delete(int index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }

private:
    std::vector<TDBUpgradeClass> items_;
};

// The step classes every upgrade run considers. Providers are added once at start-up
// (registerDbSchemaSteps adds steps 1001-1099; later ranges add their own).
class TRegisteredDBUpdates {
public:
    using Provider = void (*)(std::vector<TDBUpgradeClass>&);
    static void AddProvider(Provider provider);
    static void RemoveProvider(Provider provider);
    static void GetDBUpdates(TBaseQARNDBUpgradeClasses& aUpdates);
};

// Registers the steps 1001-1099 (idempotent).
void registerDbSchemaSteps();

using TUpdateDBMsgEvent = std::function<void(const QString&)>;
using TDBPasswordEvent = std::function<void(QString&)>;

class TUpdateQARNDB {
public:
    explicit TUpdateQARNDB(TDBAccess& aDBAccess);

    // True when at least one step was left to consider after the recorded ones.
    bool Execute(bool aCheckAll, const TDBUpdateStatusMsg& aStatus);

    TUpdateDBMsgEvent OnUpdateMsg;
    TDBPasswordEvent OnGetDBPassword;
    // The /RevertDB value: steps from this number on are handled again (ignored when 1000
    // or less, or not a number).
    QString RevertDB;
    // Telephone number in the encrypted-database message.
    static QString SupportTelephone;

    TBaseQARNDBUpgradeClasses& Updates() { return FUpdates; }

private:
    // Throws ENewerDatabase before anything is written when the database records a step above
    // the newest one of this build (or of the registered ones).
    void refuseNewerDatabase();
    void prepare();
    void restore();
    void runStep(const TDBUpgradeClass& c, bool recorded, const TDBUpdateStatusMsg& aStatus);
    void checkEncrypted();
    // Throws EUpgradeNeedsOwner when the connected user may not change the database's structure.
    void refuseUserWhoMayNotUpdate();

    TDBAccess& FDBAccess;
    bool FDBEncrypted = false;
    TBaseQARNDBUpgradeClasses FUpdates;
    TBaseQARNDBUpgrade* FActiveUpdate = nullptr;
    bool FHasPassword = false;
    QString FDBPassword;
};

} // namespace qarn::db
