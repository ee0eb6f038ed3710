// The stored Quick Access Toolbar layout: what loading keeps and what saving writes.
#include "shell/quick_access_toolbar.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

core::MemIni iniOf(const QString& text)
{
    core::MemIni ini;
    ini.SetText(text);
    return ini;
}

TEST(QuickAccessToolbar, LoadKeepsKnownCommandsInOrder)
{
    struct Case {
        const char* what;
        QString text;
        std::vector<TQATItem> expected;
    };
    const auto known = [](const QString& name) { return name != QLatin1String("actGone"); };
    const Case cases[] = {
        {"nothing stored", QString(), {}},
        {"two items, second hidden",
         "[QuickAccessToolbar]\nCount=2\nQATComponent0_NAME=actSaveClient\nQATComponent0_VISIBLE=1\n"
         "QATComponent1_NAME=practQuickGap\nQATComponent1_VISIBLE=0\n",
         {{"actSaveClient", true}, {"practQuickGap", false}}},
        {"visibility defaults to shown", "[QuickAccessToolbar]\nCount=1\nQATComponent0_NAME=actExit\n", {{"actExit", true}}},
        {"unknown and empty names are skipped",
         "[QuickAccessToolbar]\nCount=3\nQATComponent0_NAME=actGone\nQATComponent1_NAME=\nQATComponent2_NAME=actExit\n",
         {{"actExit", true}}},
        {"only Count entries are read",
         "[QuickAccessToolbar]\nCount=1\nQATComponent0_NAME=actExit\nQATComponent1_NAME=actSaveClient\n",
         {{"actExit", true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadQuickAccessItems(iniOf(c.text), known), c.expected) << c.what;
}

TEST(QuickAccessToolbar, SaveRewritesTheSectionAndNumbersOnlyItems)
{
    core::MemIni ini = iniOf("[QuickAccessToolbar]\nCount=5\nQATComponent4_NAME=actOld\n[Other]\nA=1\n");
    SaveQuickAccessItems(ini, {TQATItem{"actSaveClient", true}, std::nullopt, TQATItem{"practQuickGap", false}});
    EXPECT_EQ(ini.ReadInteger(kQATSection, "Count", -1), 2);
    EXPECT_EQ(ini.ReadString(kQATSection, "QATComponent0_NAME", {}), "actSaveClient");
    // The command after a vanished one keeps its place in the reading order.
    EXPECT_EQ(ini.ReadString(kQATSection, "QATComponent1_NAME", {}), "practQuickGap");
    EXPECT_FALSE(ini.ReadBool(kQATSection, "QATComponent1_VISIBLE", true));
    EXPECT_FALSE(ini.ValueExists(kQATSection, "QATComponent4_NAME"));
    EXPECT_EQ(ini.ReadInteger("Other", "A", 0), 1);
    EXPECT_EQ(LoadQuickAccessItems(ini, {}), (std::vector<TQATItem>{{"actSaveClient", true}, {"practQuickGap", false}}));
}

} // namespace
} // namespace qarn::shell
