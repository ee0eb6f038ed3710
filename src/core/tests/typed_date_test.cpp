#include "core/typed_date.h"

#include <gtest/gtest.h>

namespace qarn::core {

TEST(TypedDate, ReadsTheDisplayFormAndItsShortFormsWithTheCenturyTheRangeAllows)
{
    const QString form = QStringLiteral("MM/dd/yyyy");
    const QDate today(2026, 12, 30);
    const QDate birthMin(1900, 1, 1), birthMax(2026, 12, 30);
    const QDate planMin(2000, 1, 1), planMax(2100, 12, 31);
    struct Case {
        const char* typed;
        QDate min, max;
        QDate expected;
    };
    const Case cases[] = {
        {"01/15/1962", birthMin, birthMax, QDate(1962, 1, 15)},
        {"1/15/1962", birthMin, birthMax, QDate(1962, 1, 15)},
        {"1/15/62", birthMin, birthMax, QDate(1962, 1, 15)},
        {"011562", birthMin, birthMax, QDate(1962, 1, 15)},
        {"01151962", birthMin, birthMax, QDate(1962, 1, 15)},
        {"1-5-05", birthMin, birthMax, QDate(2005, 1, 5)},
        {" 3.10.65 ", birthMin, birthMax, QDate(1965, 3, 10)},
        {"1/15/46", birthMin, birthMax, QDate(1946, 1, 15)},
        {"1/15/45", QDate(1800, 1, 1), QDate(2100, 12, 31), QDate(2045, 1, 15)},
        {"1/15/45", birthMin, birthMax, QDate(1945, 1, 15)},
        // A field whose range leaves the usual century out takes the one it allows.
        {"1/15/62", planMin, planMax, QDate(2062, 1, 15)},
        {"1/15/30", birthMin, QDate(2026, 12, 30), QDate(1930, 1, 15)},
        // Outside the range in every century: the usual one, for the range check to name.
        {"1/15/62", QDate(1980, 1, 1), QDate(1990, 1, 1), QDate(1962, 1, 15)},
        {"2/30/62", birthMin, birthMax, QDate()},
        {"13/01/62", birthMin, birthMax, QDate()},
        {"1/15/962", birthMin, birthMax, QDate()},
        {"15162", birthMin, birthMax, QDate()},
        {"abc", birthMin, birthMax, QDate()},
        {"", birthMin, birthMax, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ParseTypedDate(QString::fromLatin1(c.typed), form, c.min, c.max, today), c.expected);
    }
    EXPECT_EQ(ParseTypedDate(QStringLiteral("15/1/62"), QStringLiteral("dd/MM/yyyy"), birthMin, birthMax, today), QDate(1962, 1, 15));
    EXPECT_EQ(ShortTypedForm(form), QStringLiteral("M/D/YY"));
}

} // namespace qarn::core
