#include "support/scratch_database.h"

#include "db/embedded/engine_folders.h"

#include <QFile>

#include <firebird/Interface.h>
#include <ibase.h>

#include <stdexcept>
#include <string>

namespace qarn::db::testing {

using namespace Firebird;

namespace {

struct Engine {
    IMaster* master = qarn::db::EngineMaster();
    IStatus* status = master->getStatus();
    CheckStatusWrapper st{status};
    IProvider* prov = master->getDispatcher();
    ~Engine()
    {
        prov->release();
        status->dispose();
    }
    void check()
    {
        if (st.getState() & IStatus::STATE_ERRORS) {
            char buf[1024];
            master->getUtilInterface()->formatStatus(buf, sizeof buf, status);
            throw std::runtime_error(buf);
        }
    }
    IXpbBuilder* dpb()
    {
        IXpbBuilder* b = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        b->insertString(&st, isc_dpb_user_name, "SYSDBA");
        b->insertInt(&st, isc_dpb_sql_dialect, 3);
        return b;
    }
};

} // namespace

void CreateScratchDatabase(const QString& path, int rows, int schemaVersion, int agents)
{
    Engine e;
    IXpbBuilder* b = e.dpb();
    IAttachment* att = e.prov->createDatabase(&e.st, QFile::encodeName(path).constData(), b->getBufferLength(&e.st), b->getBuffer(&e.st));
    b->dispose();
    e.check();
    ITransaction* tra = att->startTransaction(&e.st, 0, nullptr);
    att->execute(&e.st, tra, 0, "create table T (N integer)", 3, nullptr, nullptr, nullptr, nullptr);
    e.check();
    if (schemaVersion > 0) {
        att->execute(&e.st, tra, 0, "create table VersionInfo (Version_ID integer)", 3, nullptr, nullptr, nullptr, nullptr);
        att->execute(&e.st, tra, 0, "create table AgentInfo (Agent_ID integer)", 3, nullptr, nullptr, nullptr, nullptr);
    }
    e.check();
    tra->commitRetaining(&e.st);
    if (schemaVersion > 0) {
        const std::string sql = "insert into VersionInfo values (" + std::to_string(schemaVersion) + ")";
        att->execute(&e.st, tra, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
        for (int i = 1; i <= agents; ++i) {
            const std::string agent = "insert into AgentInfo values (" + std::to_string(i) + ")";
            att->execute(&e.st, tra, 0, agent.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
        }
    }
    for (int i = 1; i <= rows; ++i) {
        const std::string sql = "insert into T values (" + std::to_string(i) + ")";
        att->execute(&e.st, tra, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    }
    tra->commit(&e.st);
    e.check();
    att->detach(&e.st);
    e.check();
}

void DamageScratchRows(const QString& path)
{
    // Page layout of this engine's structure 12: the page type in byte 0 (5 for data), the
    // table's id at 20 (T, made first, is table 128) and the first row's offset at 24.
    const int pageSize = 8192;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open the scratch database");
    QByteArray pages = f.readAll();
    int found = 0;
    for (qsizetype at = pageSize; at + pageSize <= pages.size(); at += pageSize)
        if (pages[at] == 5 && static_cast<unsigned char>(pages[at + 20]) == 128 && pages[at + 21] == 0 && ++found == 2) {
            pages[at + 24] = static_cast<char>(0xf0);
            pages[at + 25] = static_cast<char>(0x7f);
            f.seek(0);
            f.write(pages);
            return;
        }
    throw std::runtime_error("no data page of table T to damage");
}

int CountScratchRows(const QString& path) { return QueryScratchCount(path, "select count(*) from T"); }

int QueryScratchCount(const QString& path, const char* sql)
{
    Engine e;
    IXpbBuilder* b = e.dpb();
    IAttachment* att = e.prov->attachDatabase(&e.st, QFile::encodeName(path).constData(), b->getBufferLength(&e.st), b->getBuffer(&e.st));
    b->dispose();
    if (e.st.getState() & IStatus::STATE_ERRORS)
        return -1;
    ITransaction* tra = att->startTransaction(&e.st, 0, nullptr);
    IResultSet* rs = att->openCursor(&e.st, tra, 0, sql, 3, nullptr, nullptr, nullptr, nullptr, 0);
    IMessageMetadata* meta = rs->getMetadata(&e.st);
    std::string row(meta->getMessageLength(&e.st), '\0');
    int count = -1;
    if (rs->fetchNext(&e.st, row.data()) == IStatus::RESULT_OK) {
        const unsigned offset = meta->getOffset(&e.st, 0);
        const unsigned type = meta->getType(&e.st, 0) & ~1u;
        if (type == SQL_INT64)
            count = static_cast<int>(*reinterpret_cast<const ISC_INT64*>(row.data() + offset));
        else
            count = *reinterpret_cast<const ISC_LONG*>(row.data() + offset);
    }
    rs->close(&e.st);
    meta->release();
    tra->commit(&e.st);
    att->detach(&e.st);
    return count;
}

void RunScratchStatements(const QString& path, std::initializer_list<const char*> statements)
{
    Engine e;
    IXpbBuilder* b = e.dpb();
    IAttachment* att = e.prov->attachDatabase(&e.st, QFile::encodeName(path).constData(), b->getBufferLength(&e.st), b->getBuffer(&e.st));
    b->dispose();
    e.check();
    ITransaction* tra = att->startTransaction(&e.st, 0, nullptr);
    e.check();
    for (const char* sql : statements) {
        att->execute(&e.st, tra, 0, sql, 3, nullptr, nullptr, nullptr, nullptr);
        e.check();
        tra->commitRetaining(&e.st);
        e.check();
    }
    tra->commit(&e.st);
    att->detach(&e.st);
    e.check();
}

} // namespace qarn::db::testing
