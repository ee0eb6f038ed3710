#include "clients/employer/employer_schedules.h"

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
        if (ScheduleCheckActive(i, aSchedule))
            ++n;
    return n;
}

} // namespace qarn::clients
