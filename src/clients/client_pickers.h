// The rows of the load-client picker and the delete-client dialog: the client files narrowed on
// the database side by group and employer file, and the small text rules both lists share.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <vector>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {

struct TClientPickRow {
    int ClientID = 0;
    QString FirstName, LastName, SpouseName, Address, City, State, Zip, HomePhone, MobilePhone, SSN;
    core::DateTime Updated, Created;
};

// Every client file, or those of a group (aGroupID above 0) and with a paycheck under an
// employer file (aEmployerID 0 or above; a client shows once per such paycheck).
std::vector<TClientPickRow> LoadClientRows(db::TDBAccess& aDB, int aGroupID, int aEmployerID);
// Every client file but the left-out ones, for deletion.
std::vector<TClientPickRow> LoadDeleteRows(db::TDBAccess& aDB, const std::vector<int>& aRemoveClientIDs);
QString ClientDeleteListSQL(const std::vector<int>& aRemoveClientIDs);

struct TGroupPickRow {
    int GroupID = 0;
    QString Name;
    core::DateTime Date;
};
std::vector<TGroupPickRow> LoadGroupRows(db::TDBAccess& aDB);

// A search text matches a value beginning with it, letter case ignored; empty matches all.
bool StartsWithSearch(const QString& aValue, const QString& aSearch);
// An SSN of 6 or more characters with the digits among its last four shown as X.
QString MaskSSN(const QString& aSSN);

} // namespace qarn::clients
