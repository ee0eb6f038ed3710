// Number texts: trimmed values, ordinals, byte sizes, durations and year-span descriptions.
#include "core/number_text.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(NumberText, TrimmedValues)
{
    EXPECT_EQ(TrimmedValue(2.5, 4), QStringLiteral("2.5"));
    EXPECT_EQ(TrimmedValue(3, 0), QStringLiteral("3"));
    EXPECT_EQ(TrimmedValue(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(TrimmedValue(2.0), QStringLiteral("2"));
    EXPECT_EQ(TrimmedPercent(6.25), QStringLiteral("6.25%"));
    EXPECT_EQ(TrimmedDollar(12), QStringLiteral("$12"));
    EXPECT_EQ(TrimmedDollar(1234.5), QStringLiteral("$1,234.50"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("100")), QStringLiteral("100"));
    EXPECT_EQ(TrimTrailingZeros(QStringLiteral("100.0100")), QStringLiteral("100.01"));
}

TEST(NumberText, NonNumericChars)
{
    struct Case {
        const char* text;
        bool result;
    } cases[] = {
        {"", false}, {" 12.5 ", false}, {"1.2.3", true}, {"-5", true}, {"12a", true}, {"1 2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasNonNumericChars(QString::fromLatin1(c.text)), c.result) << c.text;
}

TEST(NumberText, Ordinals)
{
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},   {13, "13th"},
        {20, "20th"}, {21, "21st"}, {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {113, "113th"}, {0, "0th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrdinalText(c.value), QString::fromLatin1(c.text));
}

TEST(NumberText, SizesAndDurations)
{
    EXPECT_EQ(FormatByteSize(1024), QStringLiteral("1024 bytes"));
    EXPECT_EQ(FormatByteSize(1536), QStringLiteral("1.5 kb"));
    EXPECT_EQ(FormatByteSize(5LL * 1024 * 1024), QStringLiteral("5.0 MB"));
    EXPECT_EQ(FormatByteSize(1536LL * 1024 * 1024 * 1024 * 1024), QStringLiteral("1,536.0 TB"));
    EXPECT_EQ(SecondsToTimeText(59), QStringLiteral("0:59"));
    EXPECT_EQ(SecondsToTimeText(605), QStringLiteral("10:05"));
    EXPECT_EQ(SecondsToTimeText(3600 * 1234 + 65), QStringLiteral("1,234:01:05"));
    EXPECT_EQ(MonthsToYearsText(27), QStringLiteral("2 Years 3 Months"));
    EXPECT_EQ(MonthsToYearsText(12), QStringLiteral("1 Year"));
    EXPECT_EQ(MonthsToYearsText(13), QStringLiteral("1 Year 1 Month"));
    EXPECT_EQ(MonthsToYearsText(5), QStringLiteral("5 Months"));
    EXPECT_EQ(MonthsToYearsText(0), QString());
}

TEST(NumberText, YearsDescriptions)
{
    struct Case {
        double years;
        bool shortForm, tenths, zeroYears;
        const char* text;
    } cases[] = {
        {5.25, true, false, true, "5y 3m"},
        {5.25, false, false, true, "5 Years, 3 Months"},
        {1.0, true, false, true, "1y"},
        {1.0, false, false, true, "1 Year"},
        {0.5, true, false, false, " 6m"},
        {0.5, false, false, false, "6 Months"},
        {0.5, true, false, true, "0y 6m"},
        {0.5, false, false, true, "0 Year, 6 Months"},
        {2.55, true, true, true, "2y, 6.6m"},
        {2.55, false, true, true, "2 Years,  6.6 Month"},
        {1.0 / 12.0, false, false, true, "0 Year, 1 Month"},
        {2.999, true, false, true, "2y 11m"},
        {2.99999999, true, false, true, "3y"},
        {0.0, true, false, false, ""},
        // Ages rounded to four places of a year: whole months stay whole, a day short is not.
        {67.8333, true, false, true, "67y 10m"},
        {0.0833, true, false, true, "0y 1m"},
        {4.3333, false, false, true, "4 Years, 4 Months"},
        {7.5833, true, true, true, "7y 7m"},
        {67.8306, true, false, true, "67y 9m"}, // 9 months and 29 days
        {2.5417, true, true, true, "2y, 6.5m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetYearsDescription(c.years, c.shortForm, c.tenths, c.zeroYears), QString::fromLatin1(c.text))
            << c.years << " short=" << c.shortForm << " tenths=" << c.tenths;
}
