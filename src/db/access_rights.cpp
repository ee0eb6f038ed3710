#include "db/access_rights.h"

#include "db/db_connection.h"
#include "db/db_errors.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"

#include <QMap>
#include <QRegularExpression>

namespace qarn::db {

namespace {

constexpr std::intptr_t kNoPermission = 335544352;

QStringList names(TDBConnection& aConnection, TDBTransaction& aTx, const QString& sql)
{
    QStringList found;
    TDBStatement q(aConnection, &aTx, sql);
    for (q.First(); !q.Eof(); q.Next())
        found << q.Field(0).AsString().trimmed();
    return found;
}

// The client database is of dialect 1, where a name cannot be quoted: only plain names (all its
// own are) are tried.
bool plainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

} // namespace

QStringList MissingRights(TDBConnection& aConnection)
{
    TDBTransaction tx(aConnection, false);
    const QStringList tables = names(
        aConnection, tx,
        QStringLiteral("select r.rdb$relation_name from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0 "
                       "and r.rdb$view_blr is null and coalesce(r.rdb$relation_type, 0) in (0, 4, 5) order by r.rdb$relation_name"));
    const QStringList generators = names(
        aConnection, tx,
        QStringLiteral("select g.rdb$generator_name from rdb$generators g where coalesce(g.rdb$system_flag, 0) = 0 "
                       "order by g.rdb$generator_name"));
    // What is lacking: "SELECT on TABLE" -> the objects, in the order met.
    QMap<QString, QStringList> lacking;
    QStringList kinds;
    const QRegularExpression noPermission(QStringLiteral("no permission for (\\w+) access to (\\w+) (\\S+)"));
    auto attempt = [&](const QString& sql) {
        try {
            TDBStatement probe(aConnection, &tx, sql);
            probe.Execute();
            probe.Close();
        } catch (const EDBServerError& e) {
            if (!e.hasCode(kNoPermission))
                return;
            auto it = noPermission.globalMatch(e.message());
            while (it.hasNext()) {
                const auto m = it.next();
                const QString kind = QStringLiteral("%1 on %2").arg(m.captured(1), m.captured(2));
                const QString object = m.captured(3).remove(QLatin1Char('"'));
                if (!kinds.contains(kind))
                    kinds << kind;
                if (!lacking[kind].contains(object))
                    lacking[kind] << object;
            }
        }
    };
    for (const QString& table : tables) {
        if (!plainName(table))
            continue;
        const QString& t = table;
        const QStringList columns = names(
            aConnection, tx,
            QStringLiteral("select first 1 f.rdb$field_name from rdb$relation_fields f where f.rdb$relation_name = '%1' "
                           "order by f.rdb$field_position")
                .arg(table));
        attempt(QStringLiteral("select 1 from %1 where 1 = 0").arg(t));
        if (!columns.isEmpty() && plainName(columns.first())) {
            const QString& c = columns.first();
            attempt(QStringLiteral("insert into %1 (%2) select null from rdb$database where 1 = 0").arg(t, c));
            // Set to null, not to itself: reading the column would need SELECT as well.
            attempt(QStringLiteral("update %1 set %2 = null where 1 = 0").arg(t, c));
        }
        attempt(QStringLiteral("delete from %1 where 1 = 0").arg(t));
    }
    for (const QString& generator : generators)
        if (plainName(generator))
            attempt(QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(generator));
    tx.Rollback();
    // A user granted nothing lacks a right on every table: the first few say enough.
    constexpr int kNamed = 8;
    QStringList lines;
    for (const QString& kind : kinds) {
        const QStringList& objects = lacking[kind];
        QString line = QStringLiteral("%1 %2").arg(kind, objects.mid(0, kNamed).join(QStringLiteral(", ")));
        if (objects.size() > kNamed)
            line += QStringLiteral(" and %1 more").arg(objects.size() - kNamed);
        lines << line;
    }
    return lines;
}

QString MissingRightsText(const QString& aUserName, const QStringList& aMissing)
{
    if (aMissing.isEmpty())
        return {};
    return QStringLiteral("The connection opens, but the database user \"%1\" may not read and write the program's tables. "
                          "It lacks:\n%2\nHave the server's administrator grant these rights to the user (or connect as the "
                          "database's owner).")
        .arg(aUserName.trimmed().toUpper(), aMissing.join(QLatin1Char('\n')));
}

bool ServerServicesServeUser(TDBConnection& aConnection)
{
    TDBTransaction tx(aConnection, true);
    TDBStatement q(aConnection, &tx, QStringLiteral("select trim(current_user), trim(mon$owner), trim(current_role) from mon$database"));
    q.First();
    const QString user = q.Field(0).AsString();
    const bool served = user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0 ||
                        user.compare(q.Field(1).AsString(), Qt::CaseInsensitive) == 0 ||
                        q.Field(2).AsString().compare(QLatin1String("RDB$ADMIN"), Qt::CaseInsensitive) == 0;
    q.Close();
    return served;
}

} // namespace qarn::db
