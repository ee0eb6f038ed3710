// Fonts: the Windows names templates use are drawn with metric-compatible twins, so a text
// takes the width it was sized for (Arial and Helvetica share advance widths, as do Times New
// Roman and Times; Courier New is 0.6 em a character).
#include "platform/report/report_font.h"

#include "platform/report/report_units.h"
#include "platform/report/text_measurer.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace qarn::report;

TEST(ReportFont, WindowsNamesLayOutWithTheWidthsTheyWereSizedFor)
{
    struct Case {
        const char* name;
        const char* family;
        double emWidth; // "Retirement" in em, from the standard font metrics
    };
    // R e t i r e m e n t: Helvetica 722+556+278+222+333+556+833+556+556+278; Times
    // 667+444+278+278+333+444+778+444+500+278; Courier 10 x 600 (thousandths of an em).
    const Case cases[] = {{"Arial", "Liberation Sans", 4.890},
                          {"times new roman", "Liberation Serif", 4.444},
                          {"Courier New", "Liberation Mono", 6.000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFont font;
        font.name = QLatin1String(c.name);
        font.size = 10;
        EXPECT_EQ(ResolvedFontFamily(font.name), QLatin1String(c.family));
        EXPECT_EQ(QFontInfo(font.toQFont()).family(), QLatin1String(c.family));
        const double points = QtTextMeasurer().textWidth(font, QStringLiteral("Retirement")) / kMicronsPerInch * 72.0;
        EXPECT_NEAR(points, c.emWidth * 10, c.emWidth * 10 * 0.01);
    }
    EXPECT_EQ(ResolvedFontFamily(QStringLiteral("Calibri")), QStringLiteral("Carlito"));
    EXPECT_EQ(ResolvedFontFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
}
