// Ages as the law counts them: the whole age changes on the birthday (tax law) or the day before
// it (Social Security, 20 CFR 404.2(c)(4)), never a day early or late.
#include "core/legal_age.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {
DateTime On(int y, int m, int d) { return EncodeDate(y, m, d); }
} // namespace

TEST(LegalAge, TheWholeAgeChangesOnTheBirthdayOrTheDayBefore)
{
    struct Case {
        DateTime dob, date;
        int irs, ssa;
    } cases[] = {
        {On(1960, 1, 1), On(2026, 12, 31), 66, 67}, // the day before the 67th birthday
        {On(1960, 1, 1), On(2027, 1, 1), 67, 67},   // the birthday
        {On(1960, 3, 31), On(2026, 3, 30), 65, 66}, // born on the 31st (30/360 counted the 30th)
        {On(1960, 3, 31), On(2026, 3, 31), 66, 66},
        {On(1960, 2, 29), On(2026, 2, 28), 65, 66}, // born on 29 February: 1 March in other years
        {On(1960, 2, 29), On(2026, 3, 1), 66, 66},
        {On(1960, 2, 29), On(2028, 2, 29), 68, 68},
        {On(1966, 9, 1), On(2026, 8, 31), 59, 60}, // Social Security: 60 on 31 August
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(AgeOnDate(c.dob, c.date)), c.irs) << DateToInvariantString(c.date).toStdString();
        EXPECT_EQ(static_cast<int>(SSAAgeOnDate(c.dob, c.date)), c.ssa) << DateToInvariantString(c.date).toStdString();
    }
    EXPECT_DOUBLE_EQ(AgeOnDate(On(1960, 1, 1), On(2026, 7, 2)), 66 + 182.0 / 365.0);
    EXPECT_DOUBLE_EQ(AgeOnDate(On(1960, 1, 1), On(1959, 12, 31)), 0.0);
}

// 59 1/2 is reached six calendar months after the 59th birthday (IRC 72(t)(2)(A)(i); counted as the
// regulations count 70 1/2, Treas. Reg. 1.401(a)(9)-2 A-3).
TEST(LegalAge, FiftyNineAndAHalf)
{
    EXPECT_EQ(DateAtAgeFiftyNineAndAHalf(On(1967, 3, 10)), On(2026, 9, 10));
    EXPECT_EQ(DateAtAgeFiftyNineAndAHalf(On(1967, 8, 31)), On(2027, 2, 28));
    EXPECT_EQ(DateAtAgeFiftyNineAndAHalf(On(1968, 8, 30)), On(2028, 2, 29));
    EXPECT_EQ(DateAtAgeFiftyNineAndAHalf(On(1967, 12, 1)), On(2027, 6, 1));
}
