// The program versions that ran against the client database (APPVERSIONLOG), newest first.
#pragma once

#include "core/date_time.h"

#include <QString>

#include <vector>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::shell {

struct TAppVersion {
    QString AppVersion;
    QString AppType;
    core::DateTime ExeDate;
    core::DateTime FirstRunDate;
};
using TAppVersions = std::vector<TAppVersion>;

// Fills aVersions from the log in a read transaction of its own.
void GetAppVersionLog(db::TDBAccess& aDB, TAppVersions& aVersions);

// "2 days, 3 hours, 1 minute": the non-zero parts of an elapsed time (days), largest first.
QString ElapsedTimeText(double aDays);

} // namespace qarn::shell
