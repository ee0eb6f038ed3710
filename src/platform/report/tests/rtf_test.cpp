// Rich texts: the RTF writer's output reads back with the same runs and paragraph attributes.
#include "platform/report/page_painter.h"
#include "platform/report/report_units.h"
#include "platform/report/rtf_reader.h"
#include "platform/report/rtf_writer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <gtest/gtest.h>

using namespace qarn::report;

namespace {
QTextCharFormat charAt(const QTextDocument& doc, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}
} // namespace

TEST(Rtf, WriterOutputReadsBackWithRunsAndParagraphs)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Segoe UI"), 10));
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0x3c, 0x55, 0x67));
    bold.setFontPointSize(14);
    QTextCharFormat sup;
    sup.setFontPointSize(6);
    sup.setProperty(kRtfRaiseProperty, 60);
    cursor.insertText(QStringLiteral("Plain {braces} \\ caf\u00e9 "), plain);
    cursor.insertText(QStringLiteral("Bold"), bold);
    cursor.insertText(QStringLiteral("1"), sup);
    QTextBlockFormat indented;
    indented.setLeftMargin(36);
    indented.setTextIndent(-18);
    indented.setProperty(kRtfLineSpacingProperty, 30);
    cursor.insertBlock(indented);
    cursor.insertText(QStringLiteral("Second \u2013 line"), plain);
    cursor.insertBlock(QTextBlockFormat());
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText(QStringLiteral("Bullet"), plain);

    const QString rtf = RtfFromDocument(doc);
    ASSERT_TRUE(IsRtf(rtf));
    QTextDocument back;
    RtfToDocument(rtf, back);
    ASSERT_EQ(back.blockCount(), 3);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    const int boldAt = static_cast<int>(back.toPlainText().indexOf(QStringLiteral("Bold")));
    EXPECT_TRUE(charAt(back, boldAt).font().bold());
    EXPECT_EQ(charAt(back, boldAt).foreground().color(), QColor(0x3c, 0x55, 0x67));
    EXPECT_DOUBLE_EQ(charAt(back, boldAt).fontPointSize(), 14.0);
    EXPECT_FALSE(charAt(back, 0).font().bold());
    EXPECT_EQ(charAt(back, boldAt + 4).intProperty(kRtfRaiseProperty), 60);
    const QTextBlockFormat second = back.begin().next().blockFormat();
    EXPECT_DOUBLE_EQ(second.leftMargin(), 36.0);
    EXPECT_DOUBLE_EQ(second.textIndent(), -18.0);
    EXPECT_EQ(second.intProperty(kRtfLineSpacingProperty), 30);
    EXPECT_EQ(back.begin().next().next().textList() != nullptr, true);
    EXPECT_EQ(back.begin().next().textList(), nullptr);
    EXPECT_EQ(RtfFromDocument(back), rtf);
}

TEST(Rtf, ReadsForeignSubsetAndPlainText)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                                       "{\\*\\generator Writer 1.0;}\\pard\\qc\\f0\\fs24 Hello \\cf1\\b red\\b0\\cf0  world\\par "
                                       "\\'e9t\\u233?\\par}");
    QTextDocument doc;
    RtfToDocument(rtf, doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello red world\n\u00e9t\u00e9"));
    EXPECT_TRUE(charAt(doc, 6).font().bold());
    EXPECT_EQ(charAt(doc, 6).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(RtfPlainText(QStringLiteral("not rtf")), QStringLiteral("not rtf"));
}

// Paragraph spacing before and after and tab stops survive writing and reading, and take the
// room they ask for (a twip is a twentieth of a point).
TEST(Rtf, ParagraphSpacingAndTabStopsRoundTripAndLayOut)
{
    const QString rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\sb720\\sa360\\tx1440\\tqr\\tx5760\\f0\\fs20 "
                                       "Name\\tab Age\\tab Balance\\par\\pard Next\\par}");
    QTextDocument doc;
    RtfToDocument(rtf, doc);
    const QTextBlockFormat first = doc.begin().blockFormat();
    // 720 twips = half an inch = 48 pixels at screen resolution.
    EXPECT_DOUBLE_EQ(first.topMargin(), 48.0);
    EXPECT_DOUBLE_EQ(first.bottomMargin(), 24.0);
    ASSERT_EQ(first.tabPositions().size(), 2);
    EXPECT_DOUBLE_EQ(first.tabPositions()[0].position, 96.0);
    EXPECT_EQ(first.tabPositions()[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(first.tabPositions()[1].position, 384.0);
    EXPECT_EQ(first.tabPositions()[1].type, QTextOption::RightTab);
    EXPECT_EQ(doc.begin().next().blockFormat().topMargin(), 0.0);

    const QString written = RtfFromDocument(doc);
    QTextDocument back;
    RtfToDocument(written, back);
    EXPECT_EQ(back.begin().blockFormat().topMargin(), first.topMargin());
    EXPECT_EQ(back.begin().blockFormat().tabPositions(), first.tabPositions());
    EXPECT_EQ(RtfFromDocument(back), written);

    // The spacing between two paragraphs adds its height; the second tab stop puts "Age" one
    // inch in.
    const ReportFont font;
    const QString plain = QStringLiteral("{\\rtf1\\pard First\\par\\pard Second\\par\\pard Third\\par}");
    for (const char* spaced : {"{\\rtf1\\pard\\sa360 First\\par\\pard\\sb720 Second\\par\\pard Third\\par}",
                               "{\\rtf1\\pard\\sb720 First\\par\\pard Second\\par\\pard\\sa360 Third\\par}"})
        EXPECT_NEAR(RichTextHeight(QLatin1String(spaced), 6 * kMicronsPerInch, font) - RichTextHeight(plain, 6 * kMicronsPerInch, font),
                    0.75 * kMicronsPerInch, 0.02 * kMicronsPerInch)
            << spaced;
    doc.setDocumentMargin(0);
    doc.setTextWidth(576);
    (void)doc.size(); // lays the document out
    const int age = static_cast<int>(doc.begin().text().indexOf(QStringLiteral("Age")));
    const QTextLine line = doc.begin().layout()->lineForTextPosition(age);
    ASSERT_TRUE(line.isValid());
    EXPECT_NEAR(line.cursorToX(age), 96.0, 1.0);
}

TEST(Rtf, LargeParametersAreKeptInRange)
{
    // Parameters past the 16-bit range used to overflow: a huge raise came out lowered and a
    // huge line spacing was dropped.
    struct Case {
        const char* rtf;
        int raise;   // of the character "x"
        int spacing; // of its paragraph
    } cases[] = {
        {"{\\rtf1 \\up2147483647 x\\par}", 327670, 0},
        {"{\\rtf1 \\dn2147483647 x\\par}", -327670, 0},
        {"{\\rtf1 \\up-2147483647 x\\par}", -327670, 0},
        {"{\\rtf1 \\up99999999999 x\\par}", 60, 0}, // past int: taken as no parameter
        {"{\\rtf1 \\sl2147483647 x\\par}", 0, (32767 + 6) / 12},
        {"{\\rtf1 \\sl360 x\\par}", 0, 30},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        RtfToDocument(QString::fromLatin1(c.rtf), doc);
        ASSERT_EQ(doc.toPlainText(), QStringLiteral("x")) << c.rtf;
        EXPECT_EQ(charAt(doc, 0).intProperty(kRtfRaiseProperty), c.raise) << c.rtf;
        EXPECT_EQ(doc.begin().blockFormat().intProperty(kRtfLineSpacingProperty), c.spacing) << c.rtf;
    }
}
