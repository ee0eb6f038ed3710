#include "shell/elapsed_time_text.h"

#include <QStringList>
#include <cmath>

namespace qarn::shell {

QString ElapsedTimeText(double aElapsedDays)
{
    if (!(aElapsedDays > 0))
        return {};
    // A hair over, so that 90 seconds stored as a day fraction reads 90 and not 89.999...
    double rest = aElapsedDays + 1e-9;
    const double days = std::floor(rest);
    rest = (rest - days) * 24;
    const double hours = std::floor(rest);
    rest = (rest - hours) * 60;
    const double minutes = std::floor(rest);
    rest = (rest - minutes) * 60;
    const double seconds = std::floor(rest);
    QStringList parts;
    const struct {
        double n;
        const char* unit;
    } units[] = {{days, "day"}, {hours, "hour"}, {minutes, "minute"}, {seconds, "second"}};
    for (const auto& u : units)
        if (u.n > 0)
            parts << QStringLiteral("%1 %2%3").arg(static_cast<long long>(u.n)).arg(QLatin1String(u.unit)).arg(u.n == 1 ? QString() : QStringLiteral("s"));
    return parts.join(QStringLiteral(", "));
}

} // namespace qarn::shell
