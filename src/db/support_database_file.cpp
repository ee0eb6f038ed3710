// A support database made by a build step.
#include "db/support_database_file.h"

#include "core/errors.h"
#include "db/db_connection.h"

#include <QFile>
#include <cstdio>

namespace qarn::db {

int BuildSupportDatabaseFile(const QString& output, const std::function<bool(TDBConnection&)>& fill)
{
    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    bool filled = false;
    try {
        TDBConnection conn;
        conn.DatabaseName = partial;
        conn.Options.user = QStringLiteral("SYSDBA");
        conn.Options.charset = QStringLiteral("UTF8");
        conn.Options.defaultCharset = QStringLiteral("UTF8");
        conn.Options.sqlDialect = 3;
        conn.CreateDatabase(4096);
        filled = fill(conn);
        conn.Disconnect();
    } catch (const core::EQARNError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        filled = false;
    }
    if (!filled) {
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "cannot move %s into place\n", qPrintable(partial));
        return 1;
    }
    return 0;
}

} // namespace qarn::db
