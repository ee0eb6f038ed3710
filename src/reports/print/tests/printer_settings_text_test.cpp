#include "reports/print/printer_settings_text.h"

#include <gtest/gtest.h>

using namespace qarn::reports;

TEST(PrinterSettingsText, StoredFormRoundTripsAndRejectsWhatItCannotUse)
{
    const QStringList installed{"Office, 2nd floor", "PDF"};
    const QString stored = FormatPrinterSettings("Office, 2nd floor", "Legal", 0);
    TParsedPrinterSettings out;
    ASSERT_TRUE(ParsePrinterSettings(stored, installed, "PDF", "Letter", out));
    EXPECT_EQ(out.PrinterName, QStringLiteral("Office, 2nd floor"));
    EXPECT_EQ(out.PaperName, QStringLiteral("Legal"));
    EXPECT_EQ(out.Orientation, 0);
    for (const QString& bad : {FormatPrinterSettings("PDF", "A4", 2), FormatPrinterSettings("Gone", "A4", 1), QString(),
                               QStringLiteral(",A4,1"), QStringLiteral("PDF,,1"), QStringLiteral("P%ZZ,A4,1")}) {
        EXPECT_FALSE(ParsePrinterSettings(bad, installed, "PDF", "Letter", out)) << bad.toStdString();
        EXPECT_EQ(out.PrinterName, QStringLiteral("PDF"));
        EXPECT_EQ(out.Orientation, 1);
    }
}
