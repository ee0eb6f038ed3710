// Which help page answers a context, and the main window's context by ribbon focus and tab.
#include "shell/help_topics.h"

#include <gtest/gtest.h>

namespace qarn::shell {
namespace {

TEST(HelpTopics, MainWindowContext)
{
    struct Case {
        bool ribbonFocused;
        const char* tab;
        int context;
    };
    const Case cases[] = {
        {true, "Home", 1700},         {false, "Home", 37700}, {false, "Setup", 33300}, {false, "Quick Tools", 1900},
        {false, "Appearance", 69300}, {false, "Debug", 1061}, {false, "", 1061},       {true, "Debug", 1700},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowHelpContext(c.ribbonFocused, c.tab), c.context) << c.tab << " " << c.ribbonFocused;
}

TEST(HelpTopics, PagesWithFallbackToTheContents)
{
    struct Case {
        int context;
        const char* page;
    };
    const Case cases[] = {
        {1061, "qrc:/help/main_window.html"},   {1700, "qrc:/help/main_window.html"}, {37700, "qrc:/help/ribbon_home.html"},
        {33300, "qrc:/help/ribbon_setup.html"}, {1044, "qrc:/help/client_file.html"}, {68400, "qrc:/help/setup.html"},
        {1042, "qrc:/help/backup.html"},        {25600, "qrc:/help/backup.html"},     {0, "qrc:/help/index.html"},
        {424242, "qrc:/help/index.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageForContext(c.context), QString::fromLatin1(c.page)) << c.context;
}

} // namespace
} // namespace qarn::shell
