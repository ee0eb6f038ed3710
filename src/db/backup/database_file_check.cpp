#include "db/backup/database_file_check.h"

#include "db/embedded/engine_folders.h"
#include "db/fb_engine_exit.h"

#include <QFile>
#include <QStringList>

#include <firebird/Interface.h>
#include <ibase.h>
#include <openssl/evp.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace qarn::db {

using namespace Firebird;

namespace {

// SHA-256 of each row through the crypto library, which uses the processor's SHA instructions:
// several times faster than QCryptographicHash on rows of hundreds of columns, the same digest.
class RowHash {
public:
    RowHash() : md_(EVP_MD_fetch(nullptr, "SHA256", nullptr)), ctx_(EVP_MD_CTX_new()) {}
    ~RowHash()
    {
        EVP_MD_CTX_free(ctx_);
        EVP_MD_free(md_);
    }
    RowHash(const RowHash&) = delete;
    RowHash& operator=(const RowHash&) = delete;

    // The digest's first 8 bytes, as the archive's line sums them.
    quint64 leadingWord(const std::string& bytes)
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        if (!md_ || !ctx_ || EVP_DigestInit_ex(ctx_, md_, nullptr) != 1 || EVP_DigestUpdate(ctx_, bytes.data(), bytes.size()) != 1 ||
            EVP_DigestFinal_ex(ctx_, digest, &length) != 1 || length < sizeof(quint64))
            throw EServiceError(QStringLiteral("The rows of the database cannot be digested."));
        quint64 word = 0;
        std::memcpy(&word, digest, sizeof word);
        return word;
    }

private:
    EVP_MD* md_;
    EVP_MD_CTX* ctx_;
};

} // namespace

class DatabaseInspection {
public:
    DatabaseInspection() : master_(EngineMaster()), status_(master_->getStatus()), st_(status_) {}
    ~DatabaseInspection()
    {
        closeCursor();
        CheckStatusWrapper quiet(status_);
        if (tx_)
            tx_->rollback(&quiet);
        if (att_)
            att_->detach(&quiet);
        if (provider_)
            provider_->release();
        status_->dispose();
    }

    void attach(const ServiceLogin& login, const QString& file)
    {
        IXpbBuilder* dpb = master_->getUtilInterface()->getXpbBuilder(&st_, IXpbBuilder::DPB, nullptr, 0);
        check();
        dpb->insertString(&st_, isc_dpb_user_name, login.userName.toUtf8().constData());
        if (!login.password.isEmpty())
            dpb->insertString(&st_, isc_dpb_password, login.password.toUtf8().constData());
        // A file from outside must not run code of its own when it is opened.
        dpb->insertInt(&st_, isc_dpb_no_db_triggers, 1);
        check();
        const QByteArray name = login.server.trimmed().isEmpty() ? QFile::encodeName(file)
                                                                 : (login.server.trimmed() + QLatin1Char(':') + file).toUtf8();
        provider_ = master_->getDispatcher();
        att_ = provider_->attachDatabase(&st_, name.constData(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
        fb::ShutDownEngineAtExit();
        dpb->dispose();
        check();
    }

    void structureVersion(DatabaseFileFacts& facts)
    {
        const unsigned char items[] = {isc_info_ods_version, isc_info_ods_minor_version, isc_info_end};
        unsigned char buffer[64];
        att_->getInfo(&st_, sizeof items, items, sizeof buffer, buffer);
        check();
        for (const unsigned char* p = buffer; p < buffer + sizeof buffer && *p != isc_info_end;) {
            const unsigned char item = *p++;
            const int length = static_cast<int>(isc_portable_integer(p, 2));
            p += 2;
            const int value = static_cast<int>(isc_portable_integer(p, static_cast<short>(length)));
            p += length;
            if (item == isc_info_ods_version)
                facts.structureMajor = value;
            else if (item == isc_info_ods_minor_version)
                facts.structureMinor = value;
            else
                break;
        }
    }

    // The one integer of a one-row query; 0 for null.
    int queryInt(const char* sql)
    {
        if (!tx_) {
            const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
            tx_ = att_->startTransaction(&st_, sizeof tpb, tpb);
            check();
        }
        int value = 0;
        bool first = true;
        forEachRow(sql, [&](const unsigned char* row) {
            if (!first)
                return;
            first = false;
            if (!isNull(row, columns_[0]))
                value = *reinterpret_cast<const ISC_LONG*>(row + columns_[0].offset);
        });
        return value;
    }

    // Takes the snapshot content() reads.
    void beginSnapshot()
    {
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
        tx_ = att_->startTransaction(&st_, sizeof tpb, tpb);
        check();
    }

    // May be called from another thread while content() runs: it gives up.
    void stop() { stopping_ = true; }

    // Every user table's rows (tables in name order), in one snapshot.
    DatabaseContent content()
    {
        if (!tx_)
            beginSnapshot();
        QStringList tables;
        forEachRow("select cast(trim(rdb$relation_name) as varchar(63) character set none) from rdb$relations "
                   "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null and coalesce(rdb$relation_type, 0) = 0 "
                   "order by 1",
                   [&](const unsigned char* row) {
                       bytes_.clear();
                       appendValue(row, columns_[0]);
                       tables << QString::fromUtf8(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
                   });
        DatabaseContent content;
        RowHash hash;
        for (const QString& table : tables) {
            TableContent t{table, 0, 0};
            const QByteArray sql =
                QStringLiteral("select * from \"%1\"").arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""))).toUtf8();
            forEachRow(sql.constData(), [&](const unsigned char* row) {
                if (stopping_)
                    throw EServiceError(QStringLiteral("The reading of the database was stopped."));
                // Per column: a null flag, the value's length and its bytes.
                bytes_.clear();
                for (const Column& column : columns_) {
                    const bool null = isNull(row, column);
                    bytes_.push_back(null ? '\0' : '\1');
                    const std::size_t sizeAt = bytes_.size();
                    bytes_.append(sizeof(quint32), '\0');
                    if (!null)
                        appendValue(row, column);
                    const quint32 size = static_cast<quint32>(bytes_.size() - sizeAt - sizeof(quint32));
                    std::memcpy(bytes_.data() + sizeAt, &size, sizeof size);
                }
                t.digest += hash.leadingWord(bytes_);
                ++t.rows;
            });
            content.append(t);
        }
        return content;
    }

private:
    // Where a column's value and its null flag stand in the row message.
    struct Column {
        unsigned type = 0; // without the nullable bit
        unsigned offset = 0;
        unsigned nullOffset = 0;
        unsigned length = 0;
    };

    // Runs the query in the open transaction and hands each row's message to the handler
    // (columns_ describes it).
    template <typename OnRow> void forEachRow(const char* sql, OnRow&& onRow)
    {
        closeCursor();
        cursor_ = att_->openCursor(&st_, tx_, 0, sql, 3, nullptr, nullptr, nullptr, nullptr, 0);
        check();
        meta_ = cursor_->getMetadata(&st_);
        check();
        // Read once per query: asking the engine's metadata for every column of every row
        // costs more than the row itself.
        const unsigned count = meta_->getCount(&st_);
        columns_.resize(count);
        for (unsigned i = 0; i < count; ++i)
            columns_[i] = {meta_->getType(&st_, i) & ~1u, meta_->getOffset(&st_, i), meta_->getNullOffset(&st_, i),
                           meta_->getLength(&st_, i)};
        check();
        row_.assign(meta_->getMessageLength(&st_), '\0');
        check();
        while (cursor_->fetchNext(&st_, row_.data()) == IStatus::RESULT_OK)
            onRow(reinterpret_cast<const unsigned char*>(row_.data()));
        check();
        closeCursor();
    }

    static bool isNull(const unsigned char* row, const Column& column)
    {
        return *reinterpret_cast<const short*>(row + column.nullOffset) != 0;
    }

    // Appends the bytes of a column's value in the row to bytes_ (a blob's contents, a text's
    // own characters).
    void appendValue(const unsigned char* row, const Column& column)
    {
        const unsigned char* p = row + column.offset;
        if (column.type == SQL_VARYING) {
            bytes_.append(reinterpret_cast<const char*>(p + 2), *reinterpret_cast<const unsigned short*>(p));
            return;
        }
        if (column.type != SQL_BLOB) {
            bytes_.append(reinterpret_cast<const char*>(p), column.length);
            return;
        }
        ISC_QUAD id = *reinterpret_cast<const ISC_QUAD*>(p);
        IBlob* blob = att_->openBlob(&st_, tx_, &id, 0, nullptr);
        check();
        segment_.resize(kBlobSegment);
        for (;;) {
            unsigned got = 0;
            const int result = blob->getSegment(&st_, kBlobSegment, segment_.data(), &got);
            if (result != IStatus::RESULT_OK && result != IStatus::RESULT_SEGMENT)
                break;
            bytes_.append(segment_.data(), got);
        }
        try {
            check();
        } catch (...) {
            blob->release();
            throw;
        }
        blob->close(&st_);
        check();
    }

    void closeCursor()
    {
        CheckStatusWrapper quiet(status_);
        if (cursor_)
            cursor_->close(&quiet);
        cursor_ = nullptr;
        if (meta_)
            meta_->release();
        meta_ = nullptr;
    }
    void check()
    {
        if (st_.getState() & IStatus::STATE_ERRORS) {
            char text[2048];
            master_->getUtilInterface()->formatStatus(text, sizeof text, status_);
            status_->init();
            throw EServiceError(QString::fromLocal8Bit(text));
        }
    }

    IMaster* master_;
    IStatus* status_;
    CheckStatusWrapper st_;
    IProvider* provider_ = nullptr;
    IAttachment* att_ = nullptr;
    ITransaction* tx_ = nullptr;
    IResultSet* cursor_ = nullptr;
    IMessageMetadata* meta_ = nullptr;
    std::atomic<bool> stopping_ = false;
    std::vector<Column> columns_;
    std::string row_;     // the message each fetch fills
    std::string bytes_;   // what is digested of a row
    std::string segment_; // a blob's read; all three keep their room from row to row
    static constexpr unsigned kBlobSegment = 32768;
};

DatabaseFileFacts InspectDatabaseFile(const ServiceLogin& login, const QString& databaseFile)
{
    DatabaseFileFacts facts;
    DatabaseInspection run;
    run.attach(login, databaseFile);
    run.structureVersion(facts);
    facts.schemaVersion = run.queryInt("select cast(max(Version_ID) as integer) from VersionInfo");
    if (facts.schemaVersion <= 0)
        throw EServiceError(QStringLiteral("The database holds no schema version."));
    facts.agentCount = run.queryInt("select cast(count(*) as integer) from AgentInfo");
    if (facts.agentCount <= 0)
        throw EServiceError(QStringLiteral("The database holds no agents."));
    return facts;
}

DatabaseSnapshot::DatabaseSnapshot(const ServiceLogin& login, const QString& databaseFile)
    : inspection_(std::make_unique<DatabaseInspection>())
{
    inspection_->attach(login, databaseFile);
    inspection_->beginSnapshot();
}

DatabaseSnapshot::~DatabaseSnapshot() = default;

DatabaseContent DatabaseSnapshot::content() { return inspection_->content(); }

void DatabaseSnapshot::stop() { inspection_->stop(); }

DatabaseContent ReadDatabaseContent(const ServiceLogin& login, const QString& databaseFile)
{
    return DatabaseSnapshot(login, databaseFile).content();
}

} // namespace qarn::db
