// Report support classes: prompt columns, printer settings in the registry, thumbnails, font
// settings, report variables and the PDF filter.
#include "core/mem_ini.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_hive.h"
#include "reports/pdf_file_filter.h"
#include "reports/report_font_setting.h"
#include "reports/report_icons.h"
#include "reports/report_printer_settings.h"
#include "reports/report_prompts.h"
#include "reports/report_variables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::reports;

TEST(ReportPrompts, LinesAndTwoColumnRowCount)
{
    TQARNReportPromptList list;
    const TQARNReportPrompt* header = list.Add(7, QStringLiteral("Client"));
    EXPECT_TRUE(header->IsHeader);
    EXPECT_EQ(header->Header, QStringLiteral("Client"));
    EXPECT_EQ(header->ID, 7);
    const TQARNReportPrompt* section = list.Add(true, QStringLiteral("Age"), QStringLiteral("62"));
    EXPECT_EQ(section->IndentedPrompt, QStringLiteral("Age"));
    EXPECT_TRUE(section->IsData);
    EXPECT_FALSE(section->IsSubPrompt);
    const TQARNReportPrompt* plain = list.Add(false, QStringLiteral("Plan"), QStringLiteral("FERS"));
    EXPECT_EQ(plain->Prompt, QStringLiteral("Plan"));
    EXPECT_TRUE(plain->IsSubPrompt);
    EXPECT_TRUE(plain->ShowBottomLine);
    const TQARNReportPrompt* note = list.AddNotation(false, QStringLiteral("Note"));
    EXPECT_TRUE(note->IsNotation);
    EXPECT_EQ(note->Header, QStringLiteral("Note"));

    struct Case {
        int lines;
        std::vector<int> sectionLines;
        int expected;
    } cases[] = {
        {5, {}, 5}, {8, {}, 4}, {8, {4, 5, 6}, 8}, {9, {5}, 6}, {0, {}, 0},
    };
    for (const Case& c : cases) {
        TQARNReportPromptList l;
        for (int i = 0; i < c.lines; ++i)
            l.Add(std::find(c.sectionLines.begin(), c.sectionLines.end(), i) != c.sectionLines.end(), "p", "v");
        EXPECT_EQ(l.TwoClmRowCount(), c.expected) << c.lines;
    }
}

class PrinterSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { qarn::platform::SetRegistryFolders(dir_.filePath("user"), dir_.filePath("machine")); }
    void TearDown() override { qarn::platform::SetRegistryFolders({}, {}); }
    void store(const QString& name, const QString& value)
    {
        qarn::platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kPrinterSettingsKey, true));
        reg.WriteString(name, value);
    }
    QStringList storedNames()
    {
        qarn::platform::TRegistry reg;
        return reg.OpenKeyReadOnly(kPrinterSettingsKey) ? reg.GetValueNames() : QStringList();
    }
    QTemporaryDir dir_;
};

TEST_F(PrinterSettingsTest, SaveAndLoadRoundTripWithAwkwardTexts)
{
    TReportPrinterSettingsList list;
    list.DefaultPrinterName = QStringLiteral("Office, 2nd floor 100%");
    list.DefaultPrinterSettings = QStringLiteral("Duplex%3D1");
    list.Add(QStringLiteral("1152"), true, QStringLiteral("Tray 2, legal 50%"));
    list.Add(QStringLiteral("Growth.rtm"), false, QStringLiteral("a b"));
    EXPECT_EQ(list.Add(QStringLiteral("GROWTH.RTM"), false, QStringLiteral("a b")), list.Items(1));
    list.SaveSettings(true, true);

    TReportPrinterSettingsList loaded;
    loaded.LoadSettings(true, true);
    EXPECT_EQ(loaded.DefaultPrinterName, list.DefaultPrinterName);
    EXPECT_EQ(loaded.DefaultPrinterSettings, list.DefaultPrinterSettings);
    ASSERT_EQ(loaded.Count(), 2);
    ASSERT_NE(loaded.ByID(QStringLiteral("growth.rtm")), nullptr);
    EXPECT_FALSE(loaded.ByID(QStringLiteral("growth.rtm"))->Active);
    EXPECT_EQ(loaded.ByID(QStringLiteral("1152"))->PrinterSettings, QStringLiteral("Tray 2, legal 50%"));
    EXPECT_TRUE(loaded.ByID(QStringLiteral("1152"))->Active);

    list.SaveSettings(true, false);
    EXPECT_EQ(storedNames(), QStringList{QStringLiteral("Default")});
}

TEST_F(PrinterSettingsTest, StoredValuesWithoutFlagAndSkippedNames)
{
    store(QStringLiteral("1206"), QStringLiteral("raw%20text"));
    store(QStringLiteral("1447"), QStringLiteral("0,a+b"));
    store(QStringLiteral("Cover"), QStringLiteral("1,x"));
    store(QStringLiteral("Empty"), QString());
    TReportPrinterSettingsList list;
    list.LoadSettings(false, true);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.ByID(QStringLiteral("1206"))->Active);
    EXPECT_EQ(list.ByID(QStringLiteral("1206"))->PrinterSettings, QStringLiteral("raw%20text"));
    EXPECT_FALSE(list.ByID(QStringLiteral("1447"))->Active);
    EXPECT_EQ(list.ByID(QStringLiteral("1447"))->PrinterSettings, QStringLiteral("a b"));
    list.LoadSettings(false, false);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ReportIcons, SortedByIdWithCaseAndReplacedPictures)
{
    TQARNReportIcons icons;
    const QByteArray png("png-bytes");
    icons.Add(QStringLiteral("b"), &png, qarn::report::PageOrientation::Portrait);
    icons.Add2(QStringLiteral("B"), QStringLiteral("B.rtm"), QStringLiteral("B.png"), nullptr, qarn::report::PageOrientation::Landscape);
    icons.Add(QStringLiteral("a"), &png, qarn::report::PageOrientation::Portrait);
    ASSERT_EQ(icons.Count(), 3);
    EXPECT_EQ(icons.Items(0)->ReportID, QStringLiteral("B"));
    EXPECT_EQ(icons.Items(1)->ReportID, QStringLiteral("a"));
    EXPECT_EQ(icons.GetByID(QStringLiteral("B"))->IconSource, TQARNReportIconSource::trisFile);
    EXPECT_FALSE(icons.GetByID(QStringLiteral("B"))->HasIcon());
    EXPECT_EQ(icons.IndexByID(QStringLiteral("A")), -1);
    icons.Add(QStringLiteral("b"), nullptr, qarn::report::PageOrientation::Portrait);
    EXPECT_FALSE(icons.GetByID(QStringLiteral("b"))->HasIcon());
}

TEST(ReportFontSetting, LoadsDefaultsAndSavesOnlyChanges)
{
    const TQARNReportFontInfo info{QStringLiteral("Font_Header"), QStringLiteral("Arial"), 14, 255, true};
    qarn::core::MemIni ini;
    TQARNReportFont font(QStringLiteral("VodoredEdu_Report"), info);
    EXPECT_TRUE(font.Name.isEmpty());
    font.LoadFromINIFile(ini);
    EXPECT_EQ(font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(font.Size, 14);
    EXPECT_TRUE(font.Bold);
    font.SaveToINIFile(ini);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("VodoredEdu_Report")).isEmpty());
    font.Size = 12;
    font.Name = QStringLiteral("arial");
    font.SaveToINIFile(ini);
    EXPECT_EQ(ini.ReadSection(QStringLiteral("VodoredEdu_Report")),
              (QStringList{QStringLiteral("Font_Header_Name"), QStringLiteral("Font_Header_Size")}));
    TQARNReportFont again(QStringLiteral("VodoredEdu_Report"), info);
    again.LoadFromINIFile(ini);
    EXPECT_EQ(again.Size, 12);
    EXPECT_EQ(again.Color, 255);
}

TEST(ReportVariables, GetByNameAddsOnceAndKeepsAnyValue)
{
    ReportVariables().Clear();
    TQARNReportVariable* v = ReportVariables().GetByName(QStringLiteral("PageCount"));
    EXPECT_TRUE(v->Value.isNull());
    v->Value = qarn::core::Variant(12);
    EXPECT_EQ(ReportVariables().GetByName(QStringLiteral("pagecount")), v);
    EXPECT_EQ(ReportVariables().Count(), 1);
    ReportVariables().Add(QStringLiteral("PageCount"));
    EXPECT_EQ(ReportVariables().Count(), 2);
    ReportVariables().Clear();
}

TEST(PdfFileFilter, NamesTheDeviceAndExtension) { EXPECT_EQ(GetPDFFileFilter(), QStringLiteral("PDF Document (*.pdf)|*.pdf|")); }
