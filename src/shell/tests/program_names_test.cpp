#include "shell/program_names.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(ProgramNames, CaptionsBecomeIdentifierSafeNames)
{
    struct Case {
        const char* base;
        const char* name;
    } cases[] = {
        {"act72(t)", "pract72_t_"},
        {"actRoth Conversion", "practRoth_Conversion"},
        {"actA/B", "practA_B"},
        {"actC#&+.-", "practCHashAmpersandPlusPeriodPeriod"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeUniqueComponentName(QLatin1String(c.base), {}, {}), QLatin1String(c.name));
}

TEST(ProgramNames, TakenNamesGetTheCounterAppended)
{
    QSet<QString> owner{QStringLiteral("practA_B")};
    QSet<QString> list;
    auto inOwner = [&](const QString& n) { return owner.contains(n); };
    auto inList = [&](const QString& n) { return list.contains(n); };
    // "A/B" and "A B" differ only by "/" versus blank: the second gets 1 appended.
    EXPECT_EQ(MakeUniqueComponentName(QStringLiteral("actA B"), inOwner, inList), QStringLiteral("practA_B1"));
    owner.insert(QStringLiteral("practA_B1"));
    EXPECT_EQ(MakeUniqueComponentName(QStringLiteral("actA B"), inOwner, inList), QStringLiteral("practA_B12"));
    list.insert(QStringLiteral("practX"));
    EXPECT_EQ(MakeUniqueComponentName(QStringLiteral("actX"), inOwner, inList), QStringLiteral("practX1"));
}

TEST(ProgramNames, TwoLetterKeyTipsShortenWhenTheirLetterIsFree)
{
    const QStringList all = {"Q", "SS", "PA", "RC", "M", "I", "7", "RM", "T", "DA", "DB", "B"};
    const QStringList expected = {"Q", "S", "P", "RC", "M", "I", "7", "RM", "T", "DA", "DB", "B"};
    EXPECT_EQ(ShortenKeyTips(all), expected);
    EXPECT_EQ(ShortenKeyTips({"ss", "S"}), (QStringList{"ss", "S"}));
}

} // namespace
} // namespace qarn::shell
