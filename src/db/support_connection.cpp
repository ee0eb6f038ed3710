#include "db/support_connection.h"

#include "db/db_connection.h"
#include "db/db_errors.h"

namespace qarn::db {

void ConnectSupportDatabase(TDBConnection& aConn, const settings::ConnectionParams& aParams, const QString& aDescription)
{
    aConn.DatabaseName = aParams.connectionString();
    aConn.Options.user = aParams.user;
    aConn.Options.password = aParams.password;
    aConn.Options.role = aParams.role;
    // The support texts are UTF-8 columns, whatever character set the client database uses.
    aConn.Options.charset = QStringLiteral("UTF8");
    aConn.Options.sqlDialect = 3;
    aConn.Options.connectTimeout = aParams.connectTimeout;
    try {
        aConn.Connect();
    } catch (const EDBServerError& e) {
        // A local file another copy of the program holds (one on another computer that shares
        // this home folder is not seen by the single-instance guard): the engine's words say
        // nothing an adviser can act on.
        if (e.hasCode(fbcode::AlreadyOpened))
            throw EDBServerError(QStringLiteral("The %1 \"%2\" is in use by another running copy of the program, on this computer or "
                                                "on another one that shares this home folder. One copy at a time can work with it: "
                                                "close the program there, then open again what needed it (start this program again if it "
                                                "was starting).")
                                     .arg(aDescription, aParams.connectionString()),
                                 e.gdsCodes(), e.sqlCode());
        QString text = QStringLiteral("Unable to open the %1 (%2): %3").arg(aDescription, aParams.connectionString(), e.message());
        const QString server = DescribeServerConnectFailure(aParams.server, aParams.databasePath, e);
        if (!server.isEmpty())
            text += QLatin1Char(' ') + server;
        throw EDBServerError(text, e.gdsCodes(), e.sqlCode());
    }
}

} // namespace qarn::db
