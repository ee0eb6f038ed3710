#include "db/backup/database_content.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace qarn::db {

namespace {

const QString kKey = QStringLiteral("CONTENT=");
const QString kSizeKey = QStringLiteral("BACKUP_SIZE=");

QMap<QString, TableContent> byTable(const DatabaseContent& content)
{
    QMap<QString, TableContent> tables;
    for (const TableContent& t : content)
        tables.insert(t.table, t);
    return tables;
}

} // namespace

QString ContentCommentLine(const DatabaseContent& aContent)
{
    QStringList parts;
    for (const TableContent& t : aContent)
        parts << QStringLiteral("%1:%2:%3").arg(t.table).arg(t.rows).arg(t.digest, 16, 16, QLatin1Char('0'));
    return kKey + parts.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString BackupSizeCommentLine(qint64 aBytes) { return kSizeKey + QString::number(aBytes) + QStringLiteral("\r\n"); }

qint64 ParseBackupSizeComment(const QString& aComment)
{
    const int at = aComment.indexOf(kSizeKey);
    if (at < 0 || (at > 0 && aComment[at - 1] != QLatin1Char('\n')))
        return -1;
    const int from = at + kSizeKey.size();
    const int end = aComment.indexOf(QLatin1Char('\r'), from);
    bool ok = false;
    const qint64 bytes = aComment.mid(from, end < 0 ? -1 : end - from).toLongLong(&ok);
    return ok && bytes >= 0 ? bytes : -1;
}

bool ParseContentComment(const QString& aComment, DatabaseContent& aContent)
{
    aContent.clear();
    const int at = aComment.indexOf(kKey);
    if (at < 0 || (at > 0 && aComment[at - 1] != QLatin1Char('\n')))
        return false;
    const int from = at + kKey.size();
    const int end = aComment.indexOf(QLatin1Char('\r'), from);
    const QString line = aComment.mid(from, end < 0 ? -1 : end - from);
    static const QRegularExpression part(QStringLiteral("^([A-Za-z0-9_$]+):(\\d+):([0-9a-f]{16})$"));
    for (const QString& p : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = part.match(p);
        if (!m.hasMatch()) {
            aContent.clear();
            return false;
        }
        aContent.append({m.captured(1), m.captured(2).toLongLong(), m.captured(3).toULongLong(nullptr, 16)});
    }
    return !aContent.isEmpty();
}

QString ContentDifference(const DatabaseContent& aExpected, const DatabaseContent& aRestored)
{
    const QMap<QString, TableContent> restored = byTable(aRestored);
    QStringList differing;
    for (const TableContent& want : aExpected) {
        const auto got = restored.constFind(want.table);
        if (got == restored.cend())
            differing << QStringLiteral("the table %1 is missing").arg(want.table);
        else if (got->rows != want.rows)
            differing << QStringLiteral("the table %1 holds %2 rows instead of %3").arg(want.table).arg(got->rows).arg(want.rows);
        else if (got->digest != want.digest)
            differing << QStringLiteral("rows of the table %1 differ from the backed-up ones").arg(want.table);
    }
    if (differing.isEmpty())
        return QString();
    if (differing.size() > 3)
        differing = differing.mid(0, 3) << QStringLiteral("%1 more tables differ").arg(differing.size() - 3);
    return QStringLiteral("The restored data is not the data that was backed up: %1.").arg(differing.join(QStringLiteral("; ")));
}

} // namespace qarn::db
