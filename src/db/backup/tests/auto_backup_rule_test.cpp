// The shut-down rule for the automatic backup.
#include "db/backup/auto_backup_rule.h"

#include <gtest/gtest.h>

using qarn::core::DateTime;
using qarn::db::IsAutoBackupDue;

TEST(AutoBackupRule, FrequencyLocalityAndSwitch)
{
    const DateTime now(46000.5);
    struct Case {
        bool local;
        bool on;
        int frequency;
        double daysSince;
        bool due;
    } cases[] = {
        {true, true, 0, 0.001, true},                              // every close once any time has passed
        {true, true, 0, 0.0, false},  {true, true, 1, 1.0, false}, // exactly 24 hours is not more than a day
        {true, true, 1, 1.01, true},  {true, true, 7, 6.9, false},
        {true, true, 30, 30.5, true}, {false, true, 0, 10, false},    // a remote server's database is not backed up from here
        {true, false, 0, 10, false},  {true, true, 1, 46000.5, true}, // never backed up
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAutoBackupDue(c.local, c.on, c.frequency, now - c.daysSince, now), c.due) << c.frequency << " " << c.daysSince;
}
