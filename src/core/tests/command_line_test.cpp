// Command-line switches, the INI-value escaping and the password scrambler.
#include "core/command_line.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/scrambler.h"
#include "core/string_list.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace qarn::core;

namespace {

class CommandLine : public ::testing::Test {
protected:
    void TearDown() override { SetCmdLineParams({}); }
};

} // namespace

TEST_F(CommandLine, SwitchNamesAndValues)
{
    SetCmdLineParams({QStringLiteral("/Reg:Machine"), QStringLiteral("\"/reg : Other\""), QStringLiteral("/RegMachine"),
                      QStringLiteral("/debug:1"), QStringLiteral("/NoValue")});
    EXPECT_EQ(GetCmdLineSwitchValue(QStringLiteral("/REG")), QStringLiteral("Machine"));
    EXPECT_TRUE(FindCmdLineSwitchName(QStringLiteral("/debug")));
    EXPECT_FALSE(HasCmdLineSwitch(QStringLiteral("/debug")));
    EXPECT_FALSE(IsDebugMode());
    EXPECT_TRUE(FindCmdLineSwitchName(QStringLiteral("/novalue")));
    EXPECT_EQ(GetCmdLineSwitchValue(QStringLiteral("/NoValue")), QString());
    EXPECT_EQ(GetCmdLineSwitchValue(QStringLiteral("/Missing")), QString());
    EXPECT_FALSE(FindCmdLineSwitchName(QStringLiteral("/Re")));

    SetCmdLineParams({QStringLiteral("\"/reg : Machine\""), QStringLiteral("/RegMachine:x")});
    EXPECT_EQ(GetCmdLineSwitchValue(QStringLiteral("/Reg")), QStringLiteral("Machine"));
    SetCmdLineParams({QStringLiteral("/RegMachine")});
    EXPECT_FALSE(FindCmdLineSwitchName(QStringLiteral("/Reg")));
}

TEST_F(CommandLine, ExpandsOnlyTheFirstEnvironmentVariable)
{
    ::setenv("QARN_TEST_DRIVE", "C:", 1);
    ::setenv("QARN_TEST_B", "bee", 1);
    struct Case {
        const char* param;
        const char* value;
    } cases[] = {
        {"/SchemaDir:%QARN_TEST_DRIVE%\\Schema", "C:\\Schema"},
        {"/SchemaDir:%qarn_test_drive%\\Schema", "C:\\Schema"},
        {"/SchemaDir:50% off", "50% off"},
        {"/SchemaDir:%QARN_TEST_DRIVE%%QARN_TEST_B%", "C:%QARN_TEST_B%"},
        {"/SchemaDir:x%QARN_TEST_UNSET%y", "xy"},
    };
    for (const auto& c : cases) {
        SetCmdLineParams({QString::fromUtf8(c.param)});
        EXPECT_EQ(GetCmdLineSwitchValue(QStringLiteral("/SchemaDir")), QString::fromUtf8(c.value)) << c.param;
    }
}

TEST_F(CommandLine, CachedFlags)
{
    SetCmdLineParams({QStringLiteral("/DEBUG"), QStringLiteral("/ShowStartMsgs"), QStringLiteral("/NoSkin")});
    SetDebugMode(false); // before the first read: the command line still decides
    EXPECT_TRUE(IsDebugMode());
    SetDebugMode(false);
    EXPECT_FALSE(IsDebugMode());
    EXPECT_TRUE(ShowStartMsgs());
    EXPECT_FALSE(ShowStartDetails());
    EXPECT_FALSE(UseSkins());
    SetCmdLineParams({QStringLiteral("/ShowStartMsgs"), QStringLiteral("/details")});
    EXPECT_TRUE(ShowStartDetails());
    EXPECT_TRUE(UseSkins());
}

TEST(Environment, ListsVariablesAndBlockSize)
{
    ::setenv("QARN_TEST_ENV", "value", 1);
    StringList list;
    list.Add(QStringLiteral("stale"));
    const int size = GetEnvironmentList(&list);
    EXPECT_GE(list.IndexOf(QStringLiteral("QARN_TEST_ENV=value")), 0);
    EXPECT_LT(list.IndexOf(QStringLiteral("stale")), 0);
    int expected = 1;
    for (int i = 0; i < list.Count(); ++i)
        expected += static_cast<int>(list[i].size()) + 1;
    EXPECT_EQ(size, expected);
    EXPECT_EQ(GetEnvironmentList(nullptr), size);
}

TEST(IniTextEscape, EncodesAndDecodes)
{
    struct Case {
        QString plain;
        QString encoded;
    } cases[] = {
        {QStringLiteral("a b"), QStringLiteral("a+b")},
        {QStringLiteral("50%"), QStringLiteral("50%25")},
        {QStringLiteral("x=1,y"), QStringLiteral("x%3D1%2Cy")},
        {QStringLiteral("tab\there"), QStringLiteral("tab%09here")},
        {QStringLiteral("line\r\n"), QStringLiteral("line%0D%0A")},
        {QStringLiteral("Año 2€"), QStringLiteral("Año+2€")},
        {QStringLiteral("a+b"), QStringLiteral("a%2Bb")},
        {QStringLiteral("~`|\\\"'"), QStringLiteral("%7E%60%7C%5C%22%27")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(URLEncodeText(c.plain), c.encoded) << c.plain.toStdString();
        EXPECT_EQ(URLDecodeText(c.encoded), c.plain) << c.encoded.toStdString();
    }
    EXPECT_EQ(URLDecodeText(QStringLiteral("%4a%4A")), QStringLiteral("JJ"));
}

TEST(IniTextEscape, BadEscapeIsAConversionError)
{
    for (const char* bad : {"%G1", "abc%", "%4", "%%"})
        EXPECT_THROW(URLDecodeText(QString::fromLatin1(bad)), EConvertError) << bad;
}

TEST(Scrambler, IsItsOwnInverseAndKeepsLength)
{
    EXPECT_EQ(ScramblerKey().size(), 20);
    for (const QString& text :
         {QString(), QStringLiteral("secret"), QStringLiteral("A much longer password of 41 characters!"), QStringLiteral("ümlaut €")}) {
        const QString scrambled = ScrambleText(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(ScrambleText(scrambled), text);
        if (!text.isEmpty())
            EXPECT_NE(scrambled, text);
    }
    // Position 1 uses key character 1, position 20 key character 0, position 21 key character 1.
    const QString key = ScramblerKey();
    const QString zeros = ScrambleText(QString(21, QChar(0)));
    EXPECT_EQ(zeros[0], key[1]);
    EXPECT_EQ(zeros[19], key[0]);
    EXPECT_EQ(zeros[20], key[1]);
    EXPECT_EQ(ScrambleChar(QLatin1Char('a'), 5), ScrambleText(QStringLiteral("xxxxa"))[4]);
}
