// The highlight-colour table by ID, with the no-colour value outside it.
#include "core/column_highlight.h"

#include <gtest/gtest.h>

using namespace qarn::core;

TEST(ColumnHighlight, ColourByIndexAndNoColourOutsideTheTable)
{
    struct Case {
        int index;
        TColor expected;
    };
    const Case cases[] = {
        {0, 0x000000},    {1, RGBColor(252, 231, 84)}, {6, RGBColor(181, 218, 245)}, {12, RGBColor(242, 206, 239)}, {13, 0x1FFFFFFF},
        {-1, 0x1FFFFFFF}, {1000, 0x1FFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetColumnHighlightColor(c.index), c.expected) << c.index;
}

TEST(ColumnHighlight, TableIsIndexedByID)
{
    for (std::size_t i = 0; i < ColumnHighlights.size(); ++i)
        EXPECT_EQ(ColumnHighlights[i].ID, static_cast<int>(i));
    EXPECT_STREQ(ColumnHighlights[11].Name, "Fuchsia");
}
