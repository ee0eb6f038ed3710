#include "db/backup/database_file_check.h"

#include "db/fb_engine_exit.h"

#include <QFile>

#include <firebird/Interface.h>
#include <ibase.h>

#include <memory>
#include <string>

namespace qarn::db {

namespace {

using namespace Firebird;

class Inspection {
public:
    Inspection() : master_(fb_get_master_interface()), status_(master_->getStatus()), st_(status_) {}
    ~Inspection()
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
        closeCursor();
        cursor_ = att_->openCursor(&st_, tx_, 0, sql, 3, nullptr, nullptr, nullptr, nullptr, 0);
        check();
        meta_ = cursor_->getMetadata(&st_);
        check();
        std::string row(meta_->getMessageLength(&st_), '\0');
        int value = 0;
        if (cursor_->fetchNext(&st_, row.data()) == IStatus::RESULT_OK) {
            const bool isNull = *reinterpret_cast<const short*>(row.data() + meta_->getNullOffset(&st_, 0)) != 0;
            if (!isNull)
                value = *reinterpret_cast<const ISC_LONG*>(row.data() + meta_->getOffset(&st_, 0));
        }
        check();
        return value;
    }

private:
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
};

} // namespace

DatabaseFileFacts InspectDatabaseFile(const ServiceLogin& login, const QString& databaseFile)
{
    DatabaseFileFacts facts;
    Inspection run;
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

} // namespace qarn::db
