// A transaction on one connection, started on first use; read-only or read-write, read
// committed so that long-lived transactions see each other's commits. One started while the
// connection has a save open works on the save's transaction instead (see TDBConnection).
#pragma once

#include "db/fb_api.h"

#include <QByteArray>

namespace qarn::db {

class TDBConnection;

class TDBTransaction {
public:
    TDBTransaction(TDBConnection& connection, bool readOnly = false);
    virtual ~TDBTransaction();
    TDBTransaction(const TDBTransaction&) = delete;
    TDBTransaction& operator=(const TDBTransaction&) = delete;

    TDBConnection& Connection() const { return connection_; }
    bool ReadOnly() const { return readOnly_; }
    bool Active() const { return tx_ != nullptr || joined_; }
    // True while what is written through this transaction belongs to the connection's open save:
    // the default transaction, or one that is on the save's transaction or will be when it starts.
    bool InSave() const;

    // Before the start: the transaction takes the table for writing by itself alone, waiting
    // (up to the writers' lock wait) for any other transaction that has written it to end.
    void ReserveForWrite(const QByteArray& aTable) { reserved_ = aTable; }

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    // The engine's transaction, started when not yet active. One started on an attachment the
    // connection has since replaced (see TDBConnection::Reconnect) starts again, unless it had
    // written: that work is gone, which the use reports (until a rollback).
    Firebird::ITransaction* Handle();
    // A statement wrote through it: the engine's number of the transaction is noted on its
    // connection (see TDBConnection::Wrote).
    void NoteWrite();
    // Lets go of the engine's transaction of a lost connection without asking the server.
    void ForgetLost();

private:
    bool isDefault() const;
    // Joined to a save that has ended since: its work was committed or rolled back with it.
    bool joinedSaveEnded() const;
    void leaveSave();
    // Leaves the joined save; while the save still runs, its savepoint ends the given way.
    void leaveJoinedSave(void (TDBConnection::*endSavepoint)(const QByteArray&));

    TDBConnection& connection_;
    bool readOnly_;
    Firebird::ITransaction* tx_ = nullptr;
    // On the connection's save: its own commit and rollback end at a savepoint of the save.
    bool joined_ = false;
    // The connection's attachment the engine's transaction was started on, and whether it wrote.
    int startedOn_ = 0;
    bool wrote_ = false;
    // Stale: started on an attachment the connection has replaced.
    bool stale() const;
    void release();
    int joinedSave_ = 0;
    QByteArray savepoint_;
    QByteArray reserved_;
};

} // namespace qarn::db
