// Pay schedules: character i tells whether paycheck i of the year carries an item. Only "F"
// means it does not; every other character and every position past the end mean it does.
#pragma once

#include <QString>

namespace qarn::clients {

bool ScheduleCheckActive(int aIndex, const QString& aSchedule);
int ScheduleActiveCount(int aCount, const QString& aSchedule);
// The schedule fitted to aCount paychecks: cut, or padded with paychecks that carry the item.
QString FitSchedule(const QString& aSchedule, int aCount);

} // namespace qarn::clients
