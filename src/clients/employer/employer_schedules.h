// Per-paycheck schedules: character i of the text says whether paycheck i of the year carries an
// item; only an upper-case "F" leaves it out, and positions past the end carry it.
#pragma once

#include <QString>

namespace qarn::clients {

bool ScheduleCheckActive(int aIndex, const QString& aSchedule);
int ScheduleActiveCount(int aCount, const QString& aSchedule);

} // namespace qarn::clients
