// How long ago, in words: the non-zero days, hours, minutes and seconds, largest first
// ("2 days, 3 hours, 1 minute"); empty for no time at all.
#pragma once

#include <QString>

namespace qarn::shell {

QString ElapsedTimeText(double aElapsedDays);

} // namespace qarn::shell
