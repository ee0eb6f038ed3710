// Tagged text to rich text: variables, each tag's effect, nesting and malformed tags.
#include "reports/rtf_text_preparer.h"

#include "core/format.h"
#include "platform/report/rtf_reader.h"
#include "platform/report/rtf_writer.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using namespace qarn::reports;

namespace {

struct Rendered {
    QString rtf;
    std::unique_ptr<QTextDocument> doc = std::make_unique<QTextDocument>();
    QTextCharFormat at(int position) const
    {
        QTextCursor c(doc.get());
        c.setPosition(position + 1);
        return c.charFormat();
    }
    QString text() const { return doc->toPlainText(); }
};

Rendered render(TRTFTextPreparrer& preparer, const QString& text)
{
    Rendered r;
    r.rtf = preparer.Process(text, true);
    qarn::report::RtfToDocument(r.rtf, *r.doc);
    return r;
}

Rendered render(const QString& text)
{
    TRTFTextPreparrer preparer;
    return render(preparer, text);
}

QColor tagColor() { return QColor(0x3C, 0x55, 0x67); } // 6772028, red in the low byte

} // namespace

TEST(RtfTextPreparer, VariablesAndPlainTexts)
{
    TRTFTextPreparrer preparer;
    preparer.Vars().Set(QStringLiteral("%BrokerDealer%"), QStringLiteral("Acme <Bold>Securities</Bold>"));
    EXPECT_EQ(preparer.Process(QStringLiteral("By %brokerdealer%."), false), QStringLiteral("By Acme <Bold>Securities</Bold>."));
    preparer.Vars().CaseSensative = true;
    EXPECT_EQ(preparer.ProcessVars(QStringLiteral("%brokerdealer%")), QStringLiteral("%brokerdealer%"));
    EXPECT_EQ(TRTFTextPreparrer::ProcessRTFText(QStringLiteral("No tags here")), QStringLiteral("No tags here"));
    EXPECT_EQ(TRTFTextPreparrer::ProcessRTFText(QStringLiteral("Open <Bold and no end")), QStringLiteral("Open <Bold and no end"));
    EXPECT_EQ(TRTFTextPreparrer::ProcessRTFText(QStringLiteral("<Bold>never closed")), QStringLiteral("<Bold>never closed"));
    EXPECT_EQ(TRTFTextPreparrer::ProcessRTFText(QStringLiteral("<Unknown>x</Unknown>")), QStringLiteral("<Unknown>x</Unknown>"));
}

TEST(RtfTextPreparer, DefaultFontAloneGivesRtfWithoutTheTag)
{
    TRTFTextPreparrer preparer;
    const Rendered r = render(preparer, QStringLiteral("<DefaultFont Size=12 Color=255>Text"));
    ASSERT_TRUE(qarn::report::IsRtf(r.rtf));
    EXPECT_EQ(r.text(), QStringLiteral("Text"));
    EXPECT_DOUBLE_EQ(r.doc->defaultFont().pointSizeF(), 12.0);
    EXPECT_EQ(r.at(0).foreground().color(), QColor(255, 0, 0));
    // The default format holds for the next text of the same preparer.
    const Rendered next = render(preparer, QStringLiteral("<Bold>B</Bold>"));
    EXPECT_DOUBLE_EQ(next.doc->defaultFont().pointSizeF(), 12.0);
}

TEST(RtfTextPreparer, DefaultFontVariableWithQuotedName)
{
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    TRTFTextPreparrer preparer;
    preparer.Vars().Set(QStringLiteral("%DefaultFont%"),
                        qarn::core::Format(QStringLiteral("DefaultFont \"Name=%s\" Size=%d"), {installed, 14}));
    const Rendered r = render(preparer, QStringLiteral("<%DefaultFont%>Disclaimer"));
    EXPECT_EQ(r.text(), QStringLiteral("Disclaimer"));
    EXPECT_DOUBLE_EQ(r.doc->defaultFont().pointSizeF(), 14.0);
    EXPECT_EQ(r.doc->defaultFont().family(), installed);
}

TEST(RtfTextPreparer, StylesColoursAndOverlaps)
{
    const Rendered upper = render(QStringLiteral("a <BOLD>b</BOLD> c"));
    const Rendered lower = render(QStringLiteral("a <bold>b</bold> c"));
    EXPECT_EQ(upper.rtf, lower.rtf);
    EXPECT_EQ(upper.text(), QStringLiteral("a b c"));
    EXPECT_TRUE(upper.at(2).font().bold());
    EXPECT_FALSE(upper.at(0).font().bold());

    const Rendered color = render(QStringLiteral("<Color>x</Color><Color 255>y</Color>"));
    EXPECT_EQ(color.at(0).foreground().color(), tagColor());
    EXPECT_EQ(color.at(1).foreground().color(), QColor(255, 0, 0));

    // Bold is processed after Underline, so the shared text ends bold and not underlined.
    const Rendered overlap = render(QStringLiteral("<Underline><Bold>x</Bold>y</Underline>"));
    EXPECT_TRUE(overlap.at(0).font().bold());
    EXPECT_FALSE(overlap.at(0).font().underline());
    EXPECT_TRUE(overlap.at(1).font().underline());

    const Rendered bu = render(QStringLiteral("<BoldUnderline COLOR=16711680>x</BoldUnderline>"));
    EXPECT_TRUE(bu.at(0).font().bold());
    EXPECT_TRUE(bu.at(0).font().underline());
    EXPECT_EQ(bu.at(0).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(render(QStringLiteral("<Highlight>h</Highlight>")).at(0).foreground().color(), tagColor());
}

TEST(RtfTextPreparer, NestedBoldRangesAllEndBold)
{
    const Rendered r = render(QStringLiteral("<Bold>a<Bold>b</Bold>c</Bold>"));
    EXPECT_EQ(r.text(), QStringLiteral("abc"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(r.at(i).font().bold()) << i;
}

TEST(RtfTextPreparer, FontSizes)
{
    struct Case {
        const char* size;
        double expected;
    } cases[] = {
        // Ignored sizes leave the base size of 10.
        {"+2", 12}, {"+20", 22}, {"5", 10}, {"12", 12}, {"-3", 7}, {"abc", 10}, {"31", 10},
    };
    for (const Case& c : cases) {
        const Rendered r = render(QStringLiteral("<Font Size=%1>x</Font>").arg(QLatin1String(c.size)));
        EXPECT_DOUBLE_EQ(r.at(0).fontPointSize(), c.expected) << c.size;
    }
    const Rendered quoted = render(QStringLiteral("<Font Name=\"No Such Font\" Color=65280>x</Font>"));
    EXPECT_EQ(quoted.at(0).foreground().color(), QColor(0, 255, 0));
}

TEST(RtfTextPreparer, ParagraphTagsSupAndBullets)
{
    const Rendered r = render(QStringLiteral("<Indent FirstLine=10 Left=20 Right=5><LineSpacing Value=1.5>First\n"
                                             "<Bullet>one\ntwo</Bullet>\nx<Sup>2</Sup>"));
    EXPECT_EQ(r.text(), QStringLiteral("First\none\ntwo\nx2"));
    const QTextBlockFormat first = r.doc->begin().blockFormat();
    // Points of the tags, in the document's screen pixels.
    const double px = qarn::report::kRtfPixelsPerPoint;
    EXPECT_DOUBLE_EQ(first.leftMargin(), 30.0 * px);
    EXPECT_DOUBLE_EQ(first.textIndent(), -20.0 * px);
    EXPECT_DOUBLE_EQ(first.rightMargin(), 5.0 * px);
    EXPECT_EQ(first.intProperty(qarn::report::kRtfLineSpacingProperty), 30);
    const QTextBlock one = r.doc->begin().next();
    EXPECT_NE(one.textList(), nullptr);
    EXPECT_NE(one.next().textList(), nullptr);
    EXPECT_EQ(one.next().next().textList(), nullptr);
    const int supAt = static_cast<int>(r.text().size()) - 1;
    // Raised by 10 * 20 div 3 = 66 twips; RTF keeps half points, so 3.5 points come back.
    EXPECT_EQ(r.at(supAt).intProperty(qarn::report::kRtfRaiseProperty), 70);
    EXPECT_DOUBLE_EQ(r.at(supAt).fontPointSize(), 6.5);
}

// Values out of range are ignored one by one: a negative line spacing is single spacing, a first
// line indent beyond 100 points leaves the other indents in force; an underline takes its colour.
TEST(RtfTextPreparer, OutOfRangeParagraphValuesAndUnderlineColour)
{
    const Rendered r = render(QStringLiteral("<Indent FirstLine=150 Left=20><LineSpacing Value=-2>First\n<Underline 255>u</Underline>"));
    EXPECT_EQ(r.text(), QStringLiteral("First\nu"));
    const QTextBlockFormat first = r.doc->begin().blockFormat();
    const double px = qarn::report::kRtfPixelsPerPoint;
    EXPECT_DOUBLE_EQ(first.leftMargin(), 20.0 * px);
    EXPECT_DOUBLE_EQ(first.textIndent(), -20.0 * px);
    EXPECT_EQ(first.intProperty(qarn::report::kRtfLineSpacingProperty), 20);
    const QTextCharFormat u = r.at(static_cast<int>(r.text().size()) - 1);
    EXPECT_TRUE(u.fontUnderline());
    EXPECT_FALSE(u.font().bold());
    EXPECT_EQ(u.foreground().color(), QColor(255, 0, 0));
}
