// Opening a support database (report templates, phrase books) on a connection of its own, with a
// failure that says which database and where, so that a wrong connection setting can be found.
#pragma once

#include "settings/connection_params.h"

#include <QString>

namespace qarn::db {

class TDBConnection;

// Connects aConn to that dialect-3 database with UTF-8 texts. An engine failure is raised again as
// EDBServerError "Unable to open the <description> (<server:path>): <engine message>" with the
// same status codes; the password is never part of it.
void ConnectSupportDatabase(TDBConnection& aConn, const settings::ConnectionParams& aParams, const QString& aDescription);

} // namespace qarn::db
