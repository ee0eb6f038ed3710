// Whether the database user of a connection may do what the program does with its tables:
// read, add, change and delete rows of every table (with what their triggers run) and draw keys
// from every generator. Each right is tried on nothing (a statement that touches no row, in a
// transaction that is rolled back), so the check changes nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace qarn::db {

class TDBConnection;

// The rights the user lacks, one line per kind ("SELECT on TABLE VERSIONINFO, CLIENTINFO"),
// empty when it has all of them. Each attempt names the first right it lacks, so a user granted
// part of them may be shown more once those are granted.
QStringList MissingRights(TDBConnection& aConnection);
// The adviser's sentence for them (empty when nothing is missing).
QString MissingRightsText(const QString& aUserName, const QStringList& aMissing);
// Whether the server's backup and restore services serve the connection's user: SYSDBA, the
// database's owner and a user in the role RDB$ADMIN.
bool ServerServicesServeUser(TDBConnection& aConnection);

} // namespace qarn::db
