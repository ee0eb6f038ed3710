// The rows' digest that archives carry: archives written by earlier versions must still verify,
// so the bytes digested for each row never change, and any changed value shows.
#include "db/backup/database_content.h"
#include "db/backup/database_file_check.h"
#include "support/scratch_database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::db;
using qarn::db::testing::CreateScratchDatabase;
using qarn::db::testing::RunScratchStatements;

namespace {

// A table of every kind of column the client database uses, with nulls, empty texts and a
// text blob longer than one read of it.
class DatabaseContentDigest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = make("Clients.FDB");
    }
    QString make(const QString& name) const
    {
        const QString path = dir.filePath(name);
        CreateScratchDatabase(path, 3, 1100);
        RunScratchStatements(
            path, {"create table W (ID integer not null, S smallint, B bigint, M numeric(15,2), D double precision, F float, "
                   "DT date, TM time, TS timestamp, C char(5), V varchar(20), U varchar(10) character set utf8, "
                   "NT blob sub_type text, NB blob sub_type binary, OK boolean)",
                   "insert into W values (1, -7, 9000000000, 1234.56, 0.1, 2.5, '1960-03-15', '13:45:10', '2026-12-30 17:00:00', "
                   "'ab', 'First1', 'Zo\xc3\xab', 'a note', x'00ff10', true)",
                   "insert into W (ID, V, C, NT) values (2, '', '', '')",
                   "insert into W (ID, NT) values (3, cast(lpad('', 30000, 'ab') as blob sub_type text) || lpad('', 30000, 'cd') "
                   "|| lpad('', 30000, 'ef'))",
                   "insert into W (ID) values (4)"});
        return path;
    }
    static DatabaseContent read(const QString& path) { return ReadDatabaseContent(ServiceLogin{}, path); }
    static quint64 digestOfW(const QString& path)
    {
        for (const TableContent& t : read(path))
            if (t.table == QLatin1String("W"))
                return t.digest;
        return 0;
    }
    QTemporaryDir dir;
    QString database;
};

TEST_F(DatabaseContentDigest, StaysTheOneArchivesAlreadyCarry)
{
    // As the first version that wrote the line computed it.
    EXPECT_EQ(ContentCommentLine(read(database)).toStdString(),
              "CONTENT=AGENTINFO:1:093d2912e4799e6c;T:3:c9d4cadec3e1e5de;VERSIONINFO:1:3bcf36656f1bb6a3;W:4:7db66da6771601ac\r\n");
}

TEST_F(DatabaseContentDigest, AnyChangedValueChangesTheTablesDigest)
{
    const quint64 original = digestOfW(database);
    ASSERT_NE(original, 0u);
    const char* const changes[] = {
        "update W set S = -8 where ID = 1",                                     // a number
        "update W set V = null where ID = 2",                                   // an empty text is not a null
        "update W set C = null, V = 'ab' where ID = 2",                         // a value moved to another column
        "update W set NT = substring(NT from 1 for 89999) || 'x' where ID = 3", // the blob's last byte
        "update W set NB = x'00ff11' where ID = 1",                             // binary bytes
        "update W set OK = false where ID = 1",
        "update W set U = 'Zoe' where ID = 1",
    };
    int n = 0;
    for (const char* change : changes) {
        const QString changed = make(QStringLiteral("Changed%1.FDB").arg(++n));
        RunScratchStatements(changed, {change});
        EXPECT_NE(digestOfW(changed), original) << change;
    }
}

} // namespace
