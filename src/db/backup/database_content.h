// What a backup says of the data it holds: each table's rows and a digest of them, written into
// the archive's comment, so that a restore can check it got every row back as it was before the
// restored copy replaces the database in use.
#pragma once

#include <QList>
#include <QString>

namespace qarn::db {

struct TableContent {
    QString table;
    qint64 rows = 0;
    quint64 digest = 0; // the sum of the rows' own digests: the same whatever their order
    bool operator==(const TableContent&) const = default;
};
using DatabaseContent = QList<TableContent>; // by table name

// The archive comment's line for it (ends with "\r\n").
QString ContentCommentLine(const DatabaseContent& aContent);
// Reads the line back; false when the comment has none (or one that cannot be read).
bool ParseContentComment(const QString& aComment, DatabaseContent& aContent);
// The comment's line recording the size of the backup file packed (ends with "\r\n"), and its
// reading back: -1 when the comment has none.
QString BackupSizeCommentLine(qint64 aBytes);
qint64 ParseBackupSizeComment(const QString& aComment);
// Empty when the restored content is the expected one; else the adviser's sentence on the
// first tables that differ.
QString ContentDifference(const DatabaseContent& aExpected, const DatabaseContent& aRestored);

} // namespace qarn::db
