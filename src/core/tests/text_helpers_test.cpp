// Text helpers: case, masking, address lines, file-name cleaning and offset searches.
#include "core/text_helpers.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(TextHelpers, CaseMaskAndAddress)
{
    EXPECT_EQ(ProperCase(QStringLiteral("mARY ann smith")), QStringLiteral("Mary Ann Smith"));
    EXPECT_EQ(MaskSSNDigits(QStringLiteral("123-45-6789")), QStringLiteral("123-45-XXXX"));
    EXPECT_EQ(MaskSSNDigits(QStringLiteral("12")), QStringLiteral("XX"));
    EXPECT_EQ(MaskSSNDigits(QStringLiteral("12abcd")), QStringLiteral("12abcd"));
    EXPECT_EQ(FormatCityStateZip(QStringLiteral(" Reno "), QStringLiteral("NV"), QStringLiteral("89501")),
              QStringLiteral("Reno, NV  89501"));
    EXPECT_EQ(FormatCityStateZip(QStringLiteral("Reno"), QString(), QStringLiteral("89501")), QStringLiteral("Reno"));
    EXPECT_EQ(FormatCityStateZip(QStringLiteral("  "), QStringLiteral("NV"), QString()), QString());
    EXPECT_EQ(FormatAddressBlock(QStringLiteral("1 Main St "), QStringLiteral("Reno"), QStringLiteral("NV"), QString()),
              QStringLiteral("1 Main St\r\nReno, NV\r\n"));
}

TEST(TextHelpers, EmailCheck)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"a@b.com", true}, {"a.b@c", false}, {"a@b.", false}, {"ab.com", false}, {"a@.b", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmail(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(TextHelpers, RemovingCharacters)
{
    EXPECT_EQ(RemoveInvalidFileNameChars(QStringLiteral("C:\\Smith, J. (2025): \"Plan\"?")), QStringLiteral("C:Smith J. 2025 Plan"));
    EXPECT_EQ(RemoveCharsFromText(QStringLiteral("a:b:c"), QStringLiteral(":")), QStringLiteral("a:bc"));
    EXPECT_EQ(RemoveCharsIgnoreCase(QStringLiteral("AbcaBC"), QStringLiteral("ab")), QStringLiteral("cC"));
    EXPECT_EQ(EnsureLeadingChar(QStringLiteral("path"), QLatin1Char('/')), QStringLiteral("/path"));
    EXPECT_EQ(EnsureLeadingChar(QStringLiteral("/path"), QLatin1Char('/')), QStringLiteral("/path"));
    EXPECT_EQ(EnsureLeadingChar(QString(), QLatin1Char('/')), QStringLiteral("/"));
    EXPECT_EQ(CountCharInText(QLatin1Char('a'), QStringLiteral("banana")), 3);
    EXPECT_TRUE(IsParenOrCR(QLatin1Char('(')));
    EXPECT_TRUE(IsParenOrCR(QLatin1Char('\r')));
    EXPECT_FALSE(IsParenOrCR(QLatin1Char(')')));
}

TEST(TextHelpers, SearchesFromAnOffset)
{
    struct Case {
        const char* text;
        const char* sub;
        int offset;
        int pos;
    } forward[] = {
        {"abcABC", "BC", -1, 2}, {"abcABC", "BC", 1, 5}, {"abcabc", "bc", 3, 5}, {"abcabc", "bc", 6, 0},
        {"abc", "x", 1, 0},      {"abc", "", 1, 0},      {"abc", "c", 9, 0},
    };
    for (const auto& c : forward)
        EXPECT_EQ(PosFrom(QString::fromLatin1(c.text), QString::fromLatin1(c.sub), c.offset), c.pos)
            << c.text << " " << c.sub << " " << c.offset;
    Case backward[] = {
        {"abcabc", "bc", 0, 5}, {"abcabc", "bc", 4, 2}, {"abcabc", "BC", -6, 5},
        {"abcabc", "bc", 2, 0}, {"abcabc", "bx", 0, 0}, {"abcabc", "abc", 3, 1},
    };
    for (const auto& c : backward)
        EXPECT_EQ(LastPosFrom(QString::fromLatin1(c.text), QString::fromLatin1(c.sub), c.offset), c.pos)
            << c.text << " " << c.sub << " " << c.offset;
}
