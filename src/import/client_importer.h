// Writes checked import rows into the client database under an employer file: per row a client
// file, the client (and the spouse when the row has spouse data) and the client's paycheck with
// that employer. A file is imported in one transaction, so a failure or a cancel leaves nothing
// of it behind.
#pragma once

#include "db/db_access.h"
#include "import/import_check.h"

#include <QSet>

#include <functional>
#include <vector>

namespace qarn::import {

struct TEmployerFileInfo {
    int EmployerID = 0;
    QString Name;
    int PayPerYear = 0;
};

// The employer files, by name.
std::vector<TEmployerFileInfo> ListEmployerFiles(db::TDBAccess& aDB);
// The employee IDs already stored (upper case).
QSet<QString> ExistingImportIDs(db::TDBAccess& aDB);

// Rows written so far and the rows to write; answering false cancels the import.
using TImportProgress = std::function<bool(int aDone, int aTotal)>;

struct TImportResult {
    int Imported = 0; // client files written (0 unless the transaction committed)
    int Skipped = 0;  // rows not imported because of their problems
    bool Cancelled = false;
    bool Failed = false;
    int FailedLine = 0;
    QString FailReason;
    bool Succeeded() const { return !Cancelled && !Failed; }
};

class TClientImporter {
public:
    // aAgentID: the agent the client files belong to.
    TClientImporter(db::TDBAccess& aDB, int aAgentID) : FDB(aDB), FAgentID(aAgentID) {}

    // Imports the valid records of the check; rows with problems are counted as skipped.
    TImportResult Import(const TImportCheck& aCheck, const TEmployerFileInfo& aEmployer, const TImportProgress& aProgress = {});

private:
    // Takes aCount keys from the generator; answers the first.
    int reserveKeys(db::TDBTransaction* aTx, const QString& aGenerator, int aCount);

    db::TDBAccess& FDB;
    int FAgentID;
};

} // namespace qarn::import
