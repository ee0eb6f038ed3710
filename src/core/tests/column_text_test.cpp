// Texts measured as the database's text columns count them (bytes of UTF-8) and cut to fit
// between whole characters.
#include "core/column_text.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {

QString u(const char* aUtf8) { return QString::fromUtf8(aUtf8); }

const char* const kGrin = "\xF0\x9F\x98\x80";                               // an emoji: four bytes, two UTF-16 units
const char* const kThumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";              // an emoji with its skin tone: eight bytes
const char* const kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"; // two emoji joined: eleven bytes

} // namespace

TEST(ColumnText, TextsAreMeasuredInTheColumnsBytes)
{
    const QString loneSurrogate(QChar(0xD83D));
    const QString texts[] = {u(""),     u("Smith"), u("Zoë Ødegård"), u("€"),        u(kGrin),
                             u(kThumb), u(kFamily), u("e\u0301"),     loneSurrogate, loneSurrogate + u("x")};
    for (const QString& t : texts)
        EXPECT_EQ(ColumnBytes(t), t.toUtf8().size()) << t.toStdString();
    const QString fiftyOne = u(kGrin).repeated(51);
    EXPECT_EQ(fiftyOne.size(), 102) << "what an editor's character limit counts";
    EXPECT_EQ(ColumnBytes(fiftyOne), 204) << "more than a 200-byte column holds";
}

TEST(ColumnText, ATextIsCutBetweenWholeCharacters)
{
    struct Case {
        QString text;
        int maxBytes;
        QString fitted;
    };
    const Case cases[] = {
        {u("Smith"), 5, u("Smith")},
        {u("Smithson"), 5, u("Smith")},
        {u("Zoë"), 3, u("Zo")},                                 // ë takes two bytes: it does not fit in the third
        {u("Ab") + u(kGrin) + u(kGrin), 9, u("Ab") + u(kGrin)}, // never half an emoji
        {u("A") + u(kThumb), 8, u("A")},                        // the skin tone stays with its emoji
        {u("A") + u(kFamily), 11, u("A")},                      // joined emoji go whole or not at all
        {u("Jose\u0301"), 4, u("Jos")},                         // the accent stays with its letter
        {u("Plan"), 0, u("")},
    };
    for (const Case& c : cases) {
        const QString fitted = FitToColumn(c.text, c.maxBytes);
        EXPECT_EQ(fitted, c.fitted) << c.text.toStdString() << " in " << c.maxBytes;
        EXPECT_LE(ColumnBytes(fitted), c.maxBytes);
    }
}

TEST(ColumnText, AnEditKeepsTheTextAroundItAndCutsWhatItPutIn)
{
    struct Case {
        QString before;
        QString after;
        int maxBytes;
        QString kept;
        int cursor;
    };
    const QString g = u(kGrin);
    const Case cases[] = {
        {u("Ann"), u("Anne"), 10, u("Anne"), -1},                                  // fits: as edited
        {u("AB"), u("A") + g + g + g + u("B"), 10, u("A") + g + g + u("B"), 5},    // a paste in the middle is cut
        {u("ABCDEFGH"), u("ABCDEFGH") + g, 10, u("ABCDEFGH"), 8},                  // the emoji that would not fit is left out
        {u("A") + g + u("B"), u("A") + g + g + u("B"), 9, u("A") + g + u("B"), 3}, // one emoji typed after another
        {u(""), u("ÉÉÉÉÉÉ"), 5, u("ÉÉ"), 2},
        {u("Old"), u("A much longer text"), 6, u("A much"), 6}, // replaced whole: the new text is cut
    };
    for (const Case& c : cases) {
        int cursor = -1;
        const QString kept = FitEditToColumn(c.before, c.after, c.maxBytes, &cursor);
        EXPECT_EQ(kept, c.kept) << c.after.toStdString();
        EXPECT_EQ(cursor, c.cursor) << c.after.toStdString();
        EXPECT_LE(ColumnBytes(kept), c.maxBytes);
    }
}

TEST(ColumnText, MessagesNameTheFieldAndItsLimit)
{
    EXPECT_EQ(ColumnLimitText(u("Employer File Name"), 50),
              u("\"Employer File Name\" holds at most 50 characters (an accented letter counts as two, an emoji as four)."));
    EXPECT_TRUE(ColumnLimitText(QString(), 30).startsWith(u("This field holds at most 30 characters")));
    EXPECT_EQ(TextTooLongText(u("FIRSTNAME"), 200, 204),
              u("\"FIRSTNAME\" holds at most 200 bytes and the text given takes 204 (a letter beyond ASCII takes two or three "
                "bytes, an emoji four). Shorten the text and try again."));
}
