#include "shell/app_version_log.h"

#include "db/db_access.h"

#include <QStringList>

#include <cmath>

namespace qarn::shell {

void GetAppVersionLog(db::TDBAccess& aDB, TAppVersions& aVersions)
{
    aVersions.clear();
    auto tx = aDB.CreateTransaction(true);
    auto cur = aDB.CreateCursor(tx.get(), QStringLiteral("select APPVERSION_ID, RUN_DATETIME, APPVERSION, EXE_DATE, APP_TYPE\r"
                                                         "from APPVERSIONLOG\rorder by APPVERSION_ID desc"));
    for (cur->First(); !cur->Eof(); cur->Next())
        aVersions.push_back(
            {cur->FieldByName(QStringLiteral("APPVERSION")).AsString(), cur->FieldByName(QStringLiteral("APP_TYPE")).AsString(),
             cur->FieldByName(QStringLiteral("EXE_DATE")).AsDateTime(), cur->FieldByName(QStringLiteral("RUN_DATETIME")).AsDateTime()});
    cur->Close();
    tx->Commit();
}

QString ElapsedTimeText(double aDays)
{
    double rest = std::max(0.0, aDays);
    const auto take = [&rest](double scale) {
        const double whole = std::floor(rest + 1e-9);
        rest = (rest - whole) * scale;
        return static_cast<long long>(whole);
    };
    const long long days = take(24), hours = take(60), minutes = take(60), seconds = take(1);
    QStringList parts;
    const auto add = [&parts](long long n, const char* unit) {
        if (n != 0)
            parts << QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(unit), n == 1 ? QString() : QStringLiteral("s"));
    };
    add(days, "day");
    add(hours, "hour");
    add(minutes, "minute");
    add(seconds, "second");
    return parts.join(QStringLiteral(", "));
}

} // namespace qarn::shell
