// Transactions started on demand with the parameters the program uses everywhere.
#include "db/db_transaction.h"

#include "core/main_ended.h"
#include "db/db_connection.h"
#include "db/fb_engine_exit.h"

namespace qarn::db {

using namespace Firebird;

namespace {

std::int64_t transactionNumber(ITransaction* tx)
{
    fb::Status st;
    const unsigned char item = isc_info_tra_id;
    unsigned char buffer[32] = {};
    tx->getInfo(st.get(), 1, &item, sizeof buffer, buffer);
    st.check();
    if (buffer[0] != isc_info_tra_id)
        return 0;
    const int len = buffer[1] | (buffer[2] << 8);
    std::int64_t value = 0;
    for (int i = 0; i < len && i < 8; ++i)
        value |= static_cast<std::int64_t>(buffer[3 + i]) << (8 * i);
    return value;
}

[[noreturn]] void throwLostWork()
{
    throw EDBServerError(QStringLiteral("The connection to the database was lost before this work was committed, so "
                                        "none of it was written."),
                         {fbcode::LostConnection});
}

} // namespace

bool TDBTransaction::stale() const { return tx_ && startedOn_ != connection_.AttachSerial(); }

void TDBTransaction::release()
{
    if (tx_)
        tx_->release();
    tx_ = nullptr;
    wrote_ = false;
}

void TDBTransaction::ForgetLost() { release(); }

void TDBTransaction::NoteWrite()
{
    if (joined_) {
        connection_.DefaultTransaction().NoteWrite();
        return;
    }
    if (!tx_ || wrote_)
        return;
    wrote_ = true;
    connection_.NoteWritten(transactionNumber(tx_));
}

TDBTransaction::TDBTransaction(TDBConnection& connection, bool readOnly) : connection_(connection), readOnly_(readOnly) {}

TDBTransaction::~TDBTransaction()
{
    if (fb::EngineShutDown() || core::MainHasEnded())
        return;
    if (joined_) {
        // Left without a commit: its part of the save is undone, as a rollback of its own would.
        try {
            if (!joinedSaveEnded() && !savepoint_.isEmpty())
                connection_.RollbackToSavepoint(savepoint_);
        } catch (...) {}
        return;
    }
    if (!tx_)
        return;
    fb::Status st;
    tx_->rollback(st.get());
    if (st->getState() & IStatus::STATE_ERRORS)
        tx_->release();
}

bool TDBTransaction::isDefault() const { return connection_.IsDefaultTransaction(this); }

bool TDBTransaction::joinedSaveEnded() const { return !connection_.Saving() || connection_.SaveSerial() != joinedSave_; }

bool TDBTransaction::InSave() const
{
    if (!connection_.Saving())
        return false;
    if (isDefault())
        return true;
    return joined_ ? !joinedSaveEnded() : tx_ == nullptr;
}

void TDBTransaction::leaveSave()
{
    joined_ = false;
    savepoint_.clear();
}

void TDBTransaction::leaveJoinedSave(void (TDBConnection::*endSavepoint)(const QByteArray&))
{
    const QByteArray sp = savepoint_;
    const bool ended = joinedSaveEnded();
    leaveSave();
    if (!ended && !sp.isEmpty())
        (connection_.*endSavepoint)(sp);
}

void TDBTransaction::StartTransaction()
{
    if (joined_ && joinedSaveEnded())
        leaveSave();
    if (stale()) {
        if (wrote_)
            throwLostWork();
        release();
    }
    if (tx_ || joined_)
        return;
    if (!isDefault() && connection_.Saving()) {
        // A window's own transaction during a client save: on a transaction of its own it would
        // wait on the rows the save holds (the client row its triggers stamp) and commit apart
        // from it. Its work goes into the save instead, bounded by a savepoint so that its own
        // rollback still undoes only its part.
        joined_ = true;
        joinedSave_ = connection_.SaveSerial();
        if (!readOnly_)
            savepoint_ = connection_.OpenSavepoint();
        return;
    }
    fb::Status st;
    IXpbBuilder* tpb = fb::util()->getXpbBuilder(st.get(), IXpbBuilder::TPB, nullptr, 0);
    st.check();
    tpb->insertTag(st.get(), readOnly_ ? isc_tpb_read : isc_tpb_write);
    tpb->insertTag(st.get(), isc_tpb_read_committed);
    tpb->insertTag(st.get(), isc_tpb_rec_version);
    if (readOnly_) {
        tpb->insertTag(st.get(), isc_tpb_nowait);
    } else {
        // Writers wait a little for a lock (the engine's garbage collector briefly holds
        // tables a schema change needs) instead of failing at once.
        tpb->insertTag(st.get(), isc_tpb_wait);
        tpb->insertInt(st.get(), isc_tpb_lock_timeout, 10);
        if (!reserved_.isEmpty()) {
            tpb->insertString(st.get(), isc_tpb_lock_write, reserved_.constData());
            tpb->insertTag(st.get(), isc_tpb_protected);
        }
    }
    st.check();
    const QByteArray block(reinterpret_cast<const char*>(tpb->getBuffer(st.get())), static_cast<int>(tpb->getBufferLength(st.get())));
    tpb->dispose();
    st.check();
    const auto start = [&] {
        fb::Status started;
        ITransaction* tx = connection_.Attachment()->startTransaction(started.get(), static_cast<unsigned>(block.size()),
                                                                      reinterpret_cast<const unsigned char*>(block.constData()));
        started.check();
        return tx;
    };
    // The first use since the server let the connection go may meet the loss.
    tx_ = connection_.RetryOnceAfterLoss(start);
    startedOn_ = connection_.AttachSerial();
    wrote_ = false;
}

ITransaction* TDBTransaction::Handle()
{
    StartTransaction();
    return joined_ ? connection_.DefaultTransaction().Handle() : tx_;
}

void TDBTransaction::Commit()
{
    if (joined_) {
        // Kept as part of the save, which commits it with everything else.
        leaveJoinedSave(&TDBConnection::ReleaseSavepoint);
        return;
    }
    if (!tx_ || (isDefault() && connection_.Saving()))
        return;
    if (stale()) {
        if (wrote_)
            throwLostWork();
        release();
        return;
    }
    fb::Status st;
    tx_->commit(st.get());
    st.check();
    tx_ = nullptr;
    wrote_ = false;
}

void TDBTransaction::CommitRetaining()
{
    if (joined_) {
        if (joinedSaveEnded()) {
            leaveSave();
            return;
        }
        if (!savepoint_.isEmpty()) {
            connection_.ReleaseSavepoint(savepoint_);
            savepoint_ = connection_.OpenSavepoint();
        }
        return;
    }
    if (!tx_ || (isDefault() && connection_.Saving()))
        return;
    if (stale()) {
        if (wrote_)
            throwLostWork();
        release();
        return;
    }
    fb::Status st;
    tx_->commitRetaining(st.get());
    st.check();
    wrote_ = false; // the engine goes on under a new number
}

void TDBTransaction::RollbackRetaining()
{
    if (joined_) {
        if (joinedSaveEnded())
            leaveSave();
        else if (!savepoint_.isEmpty())
            connection_.RollbackToSavepoint(savepoint_); // the savepoint stays for what follows
        return;
    }
    if (!tx_)
        return;
    if (isDefault())
        connection_.FailSave(); // what the save wrote so far is gone; it must not commit the rest
    if (stale()) {
        release();
        return;
    }
    fb::Status st;
    tx_->rollbackRetaining(st.get());
    st.check();
    wrote_ = false;
}

void TDBTransaction::Rollback()
{
    if (joined_) {
        leaveJoinedSave(&TDBConnection::RollbackToSavepoint);
        return;
    }
    if (!tx_)
        return;
    if (isDefault())
        connection_.FailSave();
    if (stale()) {
        release();
        return;
    }
    fb::Status st;
    tx_->rollback(st.get());
    ITransaction* old = tx_;
    tx_ = nullptr;
    wrote_ = false;
    if (st->getState() & IStatus::STATE_ERRORS) {
        old->release();
        st.check();
    }
}

} // namespace qarn::db
