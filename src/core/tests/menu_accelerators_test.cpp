// Accelerator letters for menu captions: kept, from the short-cut, first letter, word start or
// any free letter, never two items on one letter.
#include "core/menu_accelerators.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {

struct Case {
    const char* name;
    std::vector<TAcceleratorItem> items;
    std::vector<QString> expected;
};

std::vector<QString> captions(const std::vector<TAcceleratorItem>& items)
{
    std::vector<QString> out;
    for (const TAcceleratorItem& item : items)
        out.push_back(item.Caption);
    return out;
}

TAcceleratorItem item(const char* caption, char shortCut = 0)
{
    return {QString::fromUtf8(caption), shortCut ? QChar(QLatin1Char(shortCut)) : QChar()};
}

} // namespace

TEST(MenuAccelerators, EachPassInTurn)
{
    const Case cases[] = {
        {"first letter, then word start", {item("Save"), item("Save As"), item("Open")}, {"&Save", "Save &As", "&Open"}},
        // An existing accelerator is kept and its letter is taken from the others.
        {"existing kept", {item("Op&en"), item("Exit"), item("Edit")}, {"Op&en", "E&xit", "E&dit"}},
        // The short-cut letter wins over the first letter, in any case of the caption.
        {"short-cut letter", {item("Print", 'R'), item("Preview")}, {"P&rint", "&Preview"}},
        // The short-cut pass runs before the first letters are given out.
        {"short-cut before first letters", {item("Paste"), item("Print", 'P')}, {"P&aste", "&Print"}},
        {"short-cut letter not in caption", {item("Close", 'Q')}, {"&Close"}},
        // Word start skips used letters and blanks; any-letter skips the first character.
        {"word start", {item("Save"), item("Save  Copy"), item("Save Current")}, {"&Save", "Save  &Copy", "S&ave Current"}},
        {"no free letter", {item("Aa"), item("Ab"), item("Ba")}, {"&Aa", "Ab", "&Ba"}},
        // "&&" is a literal ampersand, not an accelerator, and never gets one.
        {"double ampersand", {item("R&&D"), item("Run")}, {"&R&&D", "R&un"}},
        {"empty caption", {item(""), item("Go")}, {"", "&Go"}},
    };
    for (const Case& c : cases) {
        std::vector<TAcceleratorItem> items = c.items;
        AssignAccelerators(items);
        EXPECT_EQ(captions(items), c.expected) << c.name;
    }
}

TEST(MenuAccelerators, CaptionAccelerator)
{
    EXPECT_EQ(CaptionAccelerator(QStringLiteral("Save &As")), QLatin1Char('A'));
    EXPECT_TRUE(CaptionAccelerator(QStringLiteral("R&&D")).isNull());
    EXPECT_EQ(CaptionAccelerator(QStringLiteral("R&&&D")), QLatin1Char('D'));
    EXPECT_TRUE(CaptionAccelerator(QStringLiteral("Trailing&")).isNull());
}
