// Attachment, default transaction and database information of one connection.
#include "db/db_connection.h"

#include "core/file_use_lock.h"
#include "core/main_ended.h"
#include "db/db_dataset.h"
#include "db/db_transaction.h"
#include "db/fb_engine_exit.h"
#include "db/server_attach.h"

#include <QFile>
#include <QFileInfo>

namespace qarn::db {

using namespace Firebird;

TDBConnection::TDBConnection() : default_(std::make_unique<TDBTransaction>(*this, false)) {}

TDBConnection::~TDBConnection()
{
    // The engine is gone with everything it handed out (the transaction's destructor knows too).
    if (fb::EngineShutDown() || core::MainHasEnded())
        return;
    try {
        DropParked();
        if (default_->Active())
            default_->Rollback();
        if (attachment_) {
            fb::Status st;
            attachment_->detach(st.get());
            if (st->getState() & IStatus::STATE_ERRORS)
                attachment_->release();
        }
        for (IAttachment* lost : lost_)
            lost->release();
    } catch (...) {}
}

void TDBConnection::BeginSave()
{
    if (saveDepth_++ == 0) {
        ++saveSerial_;
        saveFailed_ = false;
    }
}

void TDBConnection::FailSave()
{
    if (Saving())
        saveFailed_ = true;
}

void TDBConnection::EndSave(bool aCommit)
{
    if (saveDepth_ == 0)
        return;
    if (--saveDepth_ > 0) {
        // An inner save that fails fails the outer one too, even when its caller carries on.
        if (!aCommit)
            saveFailed_ = true;
        return;
    }
    std::vector<TDBDataset*> touched;
    touched.swap(saveJournal_);
    const bool failed = saveFailed_;
    saveFailed_ = false;
    if (aCommit && !failed) {
        try {
            default_->CommitRetaining();
        } catch (...) {
            try {
                default_->RollbackRetaining();
            } catch (...) {}
            for (auto it = touched.rbegin(); it != touched.rend(); ++it)
                (*it)->RestoreSaved();
            throw;
        }
        for (TDBDataset* ds : touched)
            ds->DropSaved();
        return;
    }
    // Restore first: the datasets must not stay showing rows the rollback removes.
    for (auto it = touched.rbegin(); it != touched.rend(); ++it)
        (*it)->RestoreSaved();
    default_->RollbackRetaining();
    if (aCommit)
        throw EDBError(QStringLiteral("A part of the save failed, so none of it was written."));
}

void TDBConnection::executeOnDefault(const QByteArray& aSQL)
{
    fb::Status st;
    Attachment()->execute(st.get(), default_->Handle(), 0, aSQL.constData(), static_cast<unsigned>(dialect_), nullptr, nullptr, nullptr,
                          nullptr);
    st.check();
}

QByteArray TDBConnection::OpenSavepoint()
{
    const QByteArray name = "QARN_SAVE_" + QByteArray::number(++savepoints_);
    executeOnDefault("SAVEPOINT " + name);
    return name;
}

void TDBConnection::ReleaseSavepoint(const QByteArray& aName) { executeOnDefault("RELEASE SAVEPOINT " + aName + " ONLY"); }

void TDBConnection::RollbackToSavepoint(const QByteArray& aName) { executeOnDefault("ROLLBACK TO SAVEPOINT " + aName); }

void TDBConnection::JournalDataset(TDBDataset* aDataset) { saveJournal_.push_back(aDataset); }

void TDBConnection::ForgetDataset(TDBDataset* aDataset) { std::erase(saveJournal_, aDataset); }

IAttachment* TDBConnection::Attachment() const
{
    if (!attachment_)
        throw EDBError(QStringLiteral("Database not connected"));
    return attachment_;
}

QString TDBConnection::key() const
{
    return DatabaseName + QChar(1) + Options.user + QChar(1) + Options.password + QChar(1) + Options.role + QChar(1) + Options.charset +
           QChar(1) + Options.config + QChar(1) + QString::number(Options.forcedWrites);
}

void TDBConnection::Park()
{
    if (!attachment_)
        return;
    DropParked();
    if (default_->Active())
        default_->Commit();
    parked_ = attachment_;
    parkedKey_ = key();
    attachment_ = nullptr;
}

void TDBConnection::DropParked()
{
    if (!parked_)
        return;
    fb::Status st;
    parked_->detach(st.get());
    if (st->getState() & IStatus::STATE_ERRORS)
        parked_->release();
    parked_ = nullptr;
    if (!attachment_)
        fileUse_.reset();
}

void TDBConnection::Connect()
{
    if (attachment_)
        return;
    if (parked_) {
        const bool same = parkedKey_ == key();
        if (same) {
            // Reuse only an attachment that is still alive.
            fb::Status ping;
            parked_->ping(ping.get());
            if (!(ping->getState() & IStatus::STATE_ERRORS)) {
                attachment_ = parked_;
                parked_ = nullptr;
                afterAttach();
                return;
            }
        }
        DropParked();
    }
    attachment_ = attach();
    written_.clear();
    afterAttach();
}

IAttachment* TDBConnection::attach()
{
    fb::Status st;
    IXpbBuilder* dpb = fb::buildDpb(Options, false);
    const QByteArray name = fb::toDb(DatabaseName);
    const QString server = ServerOfDatabaseName(DatabaseName);
    if (!server.isEmpty()) {
        const QByteArray block(reinterpret_cast<const char*>(dpb->getBuffer(st.get())), static_cast<int>(dpb->getBufferLength(st.get())));
        dpb->dispose();
        st.check();
        return AttachToServer(server, name, block, Options.connectTimeout);
    }
    std::shared_ptr<core::FileUse> use;
    try {
        use = core::FileUse::Acquire(DatabaseName);
    } catch (...) {
        dpb->dispose();
        throw;
    }
    IAttachment* att = fb::provider()->attachDatabase(st.get(), name.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
    fb::ShutDownEngineAtExit();
    dpb->dispose();
    st.check();
    fileUse_ = std::move(use);
    return att;
}

namespace {

bool saysShutDown(const EDBServerError& e) { return e.hasCode(fbcode::Shutdown) || e.hasCode(fbcode::AttachmentShutdown); }

} // namespace

bool TDBConnection::Lost()
{
    if (!attachment_)
        return false;
    fb::Status st;
    attachment_->ping(st.get());
    if (!(st->getState() & IStatus::STATE_ERRORS))
        return false;
    try {
        fb::check(st.get());
    } catch (const EDBServerError& e) {
        lossSaidShutDown_ = lossSaidShutDown_ || saysShutDown(e);
    }
    return true;
}

bool TDBConnection::ReviveAfterLoss(const EDBServerError& aFailure)
{
    if (!attachment_ || Saving() || !IsConnectionLost(aFailure))
        return false;
    lossSaidShutDown_ = lossSaidShutDown_ || saysShutDown(aFailure);
    if (!Lost())
        return false;
    try {
        Reconnect();
    } catch (const EDBServerError&) {
        return false;
    }
    return true;
}

void TDBConnection::Reconnect()
{
    DropParked();
    if (!attachment_) {
        Connect();
        return;
    }
    // The lost attachment stays in place until a new one is there: while the server is still
    // away, the connection stays lost (and open) for the next attempt.
    IAttachment* fresh = attach();
    // The server has let the old one go already: nothing of it is asked of the server again.
    // Statements and transactions of it may still be about; the client library's object stays
    // until this connection goes, so that letting go of them later is safe.
    default_->ForgetLost();
    lost_.push_back(attachment_);
    attachment_ = fresh;
    const std::int64_t before = identity_;
    afterAttach();
    if (CheckReconnected) {
        try {
            CheckReconnected();
        } catch (...) {
            IAttachment* refused = attachment_;
            attachment_ = lost_.back();
            lost_.pop_back();
            identity_ = before;
            fb::Status st;
            refused->detach(st.get());
            if (st->getState() & IStatus::STATE_ERRORS)
                refused->release();
            throw;
        }
    }
    // Transaction numbers of a restored database start again: what this connection wrote
    // before tells nothing about the rows now.
    const bool restored = identity_ != before;
    if (restored)
        written_.clear();
    lossCause_ = restored ? TLossCause::Restored : lossSaidShutDown_ ? TLossCause::ShutDown : TLossCause::Outage;
    lossSaidShutDown_ = false;
    if (OnReconnected)
        OnReconnected(lossCause_);
}

void TDBConnection::CreateDatabase(int pageSize, bool forcedWrites)
{
    if (attachment_)
        throw EDBError(QStringLiteral("Already connected"));
    fb::Status st;
    fb::AttachOptions options = Options;
    options.pageSize = pageSize;
    options.forcedWrites = forcedWrites ? 1 : 0;
    IXpbBuilder* dpb = fb::buildDpb(options, true);
    const QByteArray name = fb::toDb(DatabaseName);
    IAttachment* att = fb::provider()->createDatabase(st.get(), name.constData(), dpb->getBufferLength(st.get()), dpb->getBuffer(st.get()));
    fb::ShutDownEngineAtExit();
    dpb->dispose();
    st.check();
    attachment_ = att;
    // The engine creates its files group-writable; a client database is for the user alone. A
    // server's path ("host:path") names no file here and is left to the server.
    if (QFileInfo(DatabaseName).isFile())
        QFile::setPermissions(DatabaseName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    afterAttach();
}

void TDBConnection::afterAttach()
{
    ++attachSerial_;
    const std::int64_t d = InfoInteger(isc_info_db_sql_dialect);
    dialect_ = d == 3 ? 3 : 1;
    identity_ = InfoInteger(isc_info_creation_date);
}

void TDBConnection::Disconnect()
{
    DropParked();
    if (!attachment_)
        return;
    try {
        if (default_->Active())
            default_->Commit();
    } catch (const EDBServerError& e) {
        // The server has ended the connection: what it held is gone, and the detach goes on.
        if (!IsConnectionLost(e))
            throw;
        default_->ForgetLost();
    }
    fb::Status st;
    attachment_->detach(st.get());
    if (st->getState() & IStatus::STATE_ERRORS) {
        bool lost = false;
        try {
            fb::check(st.get());
        } catch (const EDBServerError& e) {
            lost = IsConnectionLost(e);
        }
        // A lost one is kept for what may still hang on it (see Reconnect); open transactions of
        // other objects keep a live one busy: dropped anyway.
        if (lost)
            lost_.push_back(attachment_);
        else
            attachment_->release();
    }
    attachment_ = nullptr;
    identity_ = 0;
    fileUse_.reset();
}

QByteArray TDBConnection::info(unsigned char item)
{
    unsigned char buffer[1024];
    RetryOnceAfterLoss([&] {
        fb::Status st;
        Attachment()->getInfo(st.get(), 1, &item, sizeof buffer, buffer);
        st.check();
    });
    if (buffer[0] != item)
        return {};
    const int len = static_cast<int>(buffer[1] | (buffer[2] << 8));
    return QByteArray(reinterpret_cast<const char*>(buffer + 3), len);
}

std::int64_t TDBConnection::InfoInteger(unsigned char item)
{
    const QByteArray data = info(item);
    std::int64_t value = 0;
    for (int i = 0; i < data.size() && i < 8; ++i)
        value |= static_cast<std::int64_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    return value;
}

QString TDBConnection::InfoText(unsigned char item)
{
    // Text items: a count byte, then length-prefixed strings; the first is returned.
    const QByteArray data = info(item);
    if (data.size() < 2)
        return {};
    const int len = static_cast<unsigned char>(data[1]);
    return QString::fromUtf8(data.mid(2, len));
}

QString TDBConnection::ServerVersion() { return InfoText(isc_info_firebird_version); }

int TDBConnection::AttachmentCount()
{
    // isc_info_user_names lists one entry per attachment.
    fb::Status st;
    unsigned char item = isc_info_user_names;
    unsigned char buffer[8192];
    Attachment()->getInfo(st.get(), 1, &item, sizeof buffer, buffer);
    st.check();
    int count = 0;
    const unsigned char* p = buffer;
    while (p < buffer + sizeof buffer && *p == isc_info_user_names) {
        const int len = p[1] | (p[2] << 8);
        ++count;
        p += 3 + len;
    }
    return count;
}

} // namespace qarn::db
