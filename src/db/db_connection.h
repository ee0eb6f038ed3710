// One attachment to a Firebird database with its default transaction; the database-access
// object, trial connections and the private connections of other threads each own one.
#pragma once

#include "db/fb_api.h"

#include <QString>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace qarn::core {
class FileUse;
}

namespace qarn::db {

class TDBDataset;
class TDBTransaction;

class TDBConnection {
public:
    TDBConnection();
    ~TDBConnection();
    TDBConnection(const TDBConnection&) = delete;
    TDBConnection& operator=(const TDBConnection&) = delete;

    // The Firebird connection text: a file path, or "host[/port]:path".
    QString DatabaseName;
    fb::AttachOptions Options;

    bool Connected() const { return attachment_ != nullptr; }
    // A database on a server is attached on a thread of its own and given up after
    // Options.connectTimeout seconds (see server_attach.h).
    void Connect();
    // Commits the default transaction when it is active, then detaches. A connection the server
    // has already lost is let go all the same.
    void Disconnect();
    // True when the open connection no longer reaches its database (the server stopped, the
    // network failed, the database was shut down); asks the server.
    bool Lost();
    // Opens a new attachment in place of the lost one. Statements, datasets and transactions of
    // this connection carry on over it: they prepare and start again on their next use, and
    // datasets keep their rows and pending edits. What a transaction had written and not
    // committed went with the old attachment; such a transaction reports that when used again.
    // When the new attachment cannot be made, the connection stays as it was (lost) and the
    // failure is thrown.
    void Reconnect();
    // A use of the connection failed because the server let it go: when the server answers
    // again, a new attachment is made (as Reconnect) and true returned, so that the use can be
    // tried once more. False, with the connection left as it was, for any other failure, while
    // a save is open (it reports the loss itself), and while the server is still away.
    bool ReviveAfterLoss(const EDBServerError& aFailure);
    // Runs a use of the connection, and once more after a loss ReviveAfterLoss mends.
    template <typename Use> decltype(auto) RetryOnceAfterLoss(Use&& aUse)
    {
        try {
            return aUse();
        } catch (const EDBServerError& e) {
            if (!ReviveAfterLoss(e))
                throw;
        }
        return aUse();
    }
    // What the server said about the attachment the last Reconnect replaced.
    enum class TLossCause { Outage, ShutDown, Restored };
    TLossCause LastLossCause() const { return lossCause_; }
    // Called after every reconnect with its cause (not on the first connect).
    std::function<void(TLossCause)> OnReconnected;
    // Asked on every reconnect, on the new attachment, before anything uses it: throwing refuses
    // the database (the new attachment is let go, the connection stays lost, the failure is
    // thrown by Reconnect).
    std::function<void()> CheckReconnected;
    // Tells the database apart from one restored in its place: the moment the database was made,
    // which a restore sets anew (0 while not connected).
    std::int64_t DatabaseIdentity() const { return identity_; }
    // Counts the attachments made; statements and transactions started on an earlier one are stale.
    int AttachSerial() const { return attachSerial_; }
    // Whether the engine's transaction of that number wrote through this connection since it
    // was connected (a reconnect after a loss goes on with the same): the record version
    // (RDB$RECORD_VERSION) of a row tells which transaction changed it last.
    bool Wrote(std::int64_t transactionNumber) const { return written_.count(transactionNumber) > 0; }
    void NoteWritten(std::int64_t transactionNumber) { written_.insert(transactionNumber); }
    // Closes the connection for its users but keeps the attachment aside, so that the next
    // Connect to the same database with the same options reuses it instead of opening the
    // file again (the upgrade check at start-up is followed at once by the connect).
    void Park();
    // Detaches a parked attachment.
    void DropParked();
    // Creates the database file (DatabaseName) and stays attached to it.
    void CreateDatabase(int pageSize = 8192, bool forcedWrites = true);
    // The dialect statements are prepared in; taken from the database on connect.
    int SqlDialect() const { return dialect_; }

    Firebird::IAttachment* Attachment() const;
    TDBTransaction& DefaultTransaction() { return *default_; }

    // A save: everything written on this connection while it is open commits together when the
    // outermost save ends, so a save is kept whole or not at all. Posts and deletes of datasets
    // and commits of the default transaction wait for its end; transactions started meanwhile
    // work on the default transaction too (their commit and rollback end at a savepoint), so
    // nothing written during the save waits on a row the save holds. A save that fails, or one
    // an inner save or a rollback of the default transaction failed, rolls the default
    // transaction back and puts every dataset it touched back as it was, pending edits included.
    void BeginSave();
    void EndSave(bool aCommit);
    bool Saving() const { return saveDepth_ > 0; }
    // Counts the saves begun, so a transaction knows that the save it joined has ended.
    int SaveSerial() const { return saveSerial_; }
    // The open save can no longer be kept whole: its end rolls back instead of committing.
    void FailSave();
    bool IsDefaultTransaction(const TDBTransaction* aTx) const { return default_.get() == aTx; }
    // Savepoints on the default transaction, for the transactions that joined a save.
    QByteArray OpenSavepoint();
    void ReleaseSavepoint(const QByteArray& aName);
    void RollbackToSavepoint(const QByteArray& aName);
    // Datasets touched during a save (they keep their own state to restore).
    void JournalDataset(TDBDataset* aDataset);
    void ForgetDataset(TDBDataset* aDataset);

    // Database information items (isc_info_*), answered as integers.
    std::int64_t InfoInteger(unsigned char item);
    QString InfoText(unsigned char item);
    // Server version text (isc_info_firebird_version).
    QString ServerVersion();
    // Number of attachments to the database.
    int AttachmentCount();

private:
    QByteArray info(unsigned char item);
    // A new attachment to DatabaseName with the options (see Connect).
    Firebird::IAttachment* attach();
    void afterAttach();

    QString key() const;
    Firebird::IAttachment* attachment_ = nullptr;
    Firebird::IAttachment* parked_ = nullptr;
    // While a file of this machine is attached (or parked): another copy does not restore over it.
    std::shared_ptr<core::FileUse> fileUse_;
    // Attachments the server lost, kept until this connection goes (see Reconnect).
    std::vector<Firebird::IAttachment*> lost_;
    QString parkedKey_;
    std::unique_ptr<TDBTransaction> default_;
    int dialect_ = 1;
    int attachSerial_ = 0;
    std::unordered_set<std::int64_t> written_;
    std::int64_t identity_ = 0;
    // The failure of the last ping that found the attachment lost.
    bool lossSaidShutDown_ = false;
    TLossCause lossCause_ = TLossCause::Outage;
    void executeOnDefault(const QByteArray& aSQL);

    int saveDepth_ = 0;
    int saveSerial_ = 0;
    int savepoints_ = 0;
    bool saveFailed_ = false;
    std::vector<TDBDataset*> saveJournal_;
};

// One save on a connection; ends it committed by Commit, rolled back when left without.
class TDBSaveScope {
public:
    explicit TDBSaveScope(TDBConnection& aConnection) : connection_(aConnection) { connection_.BeginSave(); }
    ~TDBSaveScope()
    {
        if (!done_)
            try {
                connection_.EndSave(false);
            } catch (...) {
                // The failure that ended the save is the one to report.
            }
    }
    TDBSaveScope(const TDBSaveScope&) = delete;
    TDBSaveScope& operator=(const TDBSaveScope&) = delete;
    void Commit()
    {
        done_ = true;
        connection_.EndSave(true);
    }

private:
    TDBConnection& connection_;
    bool done_ = false;
};

} // namespace qarn::db
