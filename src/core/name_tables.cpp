// Fixed dates of the name tables and the shared-enumeration helpers.
#include "core/name_tables.h"

#include "core/clock.h"

namespace qarn::core {

DateTime FarFutureDate()
{
    static const DateTime date = EncodeDate(2050, 12, 31);
    return date;
}

DateTime ProgramStartDate()
{
    static const DateTime date = Clock::today();
    return date;
}

void InitProgramStartDate() { ProgramStartDate(); }

TClientSpouse ToClientSpouse(int value) { return value == 1 ? TClientSpouse::csSpouse : TClientSpouse::csClient; }

Money AmountForHours(int hours, Money annual)
{
    if (hours < 1)
        return Money();
    return Money::fromDouble(MoneyRound(static_cast<double>(hours * annual.toExtended() / 2080.0L)));
}

} // namespace qarn::core
