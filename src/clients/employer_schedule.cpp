#include "clients/employer_schedule.h"

namespace qarn::clients {

bool ScheduleCheckActive(int aIndex, const QString& aSchedule)
{
    if (aIndex < 1 || aIndex > aSchedule.size())
        return true;
    return aSchedule.at(aIndex - 1) != QLatin1Char('F');
}

int ScheduleActiveCount(int aCount, const QString& aSchedule)
{
    int n = 0;
    for (int i = 1; i <= aCount; ++i)
        n += ScheduleCheckActive(i, aSchedule) ? 1 : 0;
    return n;
}

QString FitSchedule(const QString& aSchedule, int aCount)
{
    return (aSchedule + QString(52, QLatin1Char('T'))).left(qMax(0, aCount));
}

} // namespace qarn::clients
