#include "reports/print/ui/printing_setup_pages.h"

#include "reports/print/program_settings.h"
#include "reports/print/ui/custom_theme_page.h"
#include "reports/print/ui/print_files_dir.h"
#include "reports/print/ui/print_progress_dialog.h"
#include "reports/print/ui/report_archive_viewer.h"
#include "reports/print/ui/report_sort_order_editor.h"
#include "settings/register_settings_classes.h"
#include "settings/reports_setup.h"
#include "testsupport/keyboard_walk.h"
#include "testsupport/test_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;

namespace {
class PrintingSetupPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::registerSettingsClasses();
        reports = ProgramSettings<settings::TReportsSetup>();
        archive = ProgramSettings<settings::TReportArchiveSetup>();
        ASSERT_NE(reports, nullptr);
        ASSERT_NE(archive, nullptr);
    }
    settings::TReportsSetup* reports = nullptr;
    settings::TReportArchiveSetup* archive = nullptr;
};
// The print centre's small dialogs by keyboard: Tab goes through every field in the order they show.
TEST(PrintDialogs, TabGoesThroughEveryFieldInOrder)
{
    TfrmPrintFilesDir picker;
    picker.IncludeFileTypes = true;
    TfrmDeleteAllArchive deleteAll;
    TfrmQARNPrintSort sort;
    TppQARNCancelDialog cancel;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&picker, &deleteAll, &sort, &cancel}) {
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TabOrderReport(dialog), "") << dialog->metaObject()->className();
        dialog->hide();
    }
}

} // namespace

TEST_F(PrintingSetupPages, ArchivingKeepsThePreviewTickWhenDisabled)
{
    archive->AlwaysPrintToArchive = true;
    archive->ArchivePreviewedReports = true;
    TfrmSetupReportsArchive page;
    page.LoadSettings();
    page.resize(500, 300);
    page.show();
    EXPECT_GE(page.ArchivePreviewed()->x(), page.AlwaysArchive()->x() + 20) << "indented under the box it depends on";
    page.AlwaysArchive()->click();
    EXPECT_FALSE(page.ArchivePreviewed()->isEnabled());
    page.SaveSettings();
    EXPECT_FALSE(archive->AlwaysPrintToArchive);
    EXPECT_TRUE(archive->ArchivePreviewedReports);
}

TEST_F(PrintingSetupPages, FileNamingAndFolder)
{
    reports->DefaultFileNameMethod = settings::TReportDefaultFileNaming::rdfnFirstLast;
    reports->ReportDefaultLocation = settings::TReportDefaultLocation::rdlLastPath;
    reports->DefaultReportPath = QStringLiteral("/tmp/reports");
    TfrmSetupReportFileAndDir page;
    page.LoadSettings();
    EXPECT_FALSE(page.UseImportID()->isEnabled());
    EXPECT_FALSE(page.FolderBox()->isEnabled());
    page.NamingItem(1)->click();
    EXPECT_TRUE(page.UseImportID()->isEnabled());
    page.SaveSettings();
    EXPECT_EQ(reports->DefaultFileNameMethod, settings::TReportDefaultFileNaming::rdfnLastFirstID);
    EXPECT_EQ(reports->DefaultReportPath, QStringLiteral("/tmp/reports")) << "saved although disabled";
}

TEST_F(PrintingSetupPages, DisclaimerEnablingAndTags)
{
    reports->DisclaimerPageInclusion = settings::TDisclaimerPageOption::dpoOptional;
    reports->UseDefaultPageDisclaimer = false;
    reports->CustomPageDisclaimerText = QStringLiteral("\r\n  Plain words here \r\n");
    TfrmSetupReportDisclaimer page;
    page.LoadSettings();
    EXPECT_EQ(page.Text()->toPlainText(), QStringLiteral("Plain words here"));
    EXPECT_TRUE(page.Text()->isEnabled());

    QTextCursor c = page.Text()->textCursor();
    c.setPosition(6);
    c.setPosition(11, QTextCursor::KeepAnchor);
    page.Text()->setTextCursor(c);
    page.WrapSelection(QStringLiteral("<BOLD>"), QStringLiteral("</BOLD>"));
    EXPECT_EQ(page.Text()->toPlainText(), QStringLiteral("Plain <BOLD>words</BOLD> here"));
    page.SetMenuPoint({-1, -1});
    page.InsertTag(QStringLiteral("<SUP>"));
    EXPECT_EQ(page.Text()->toPlainText(), QStringLiteral("Plain <BOLD>words</BOLD> here"));

    page.UseDefault()->setChecked(true);
    EXPECT_FALSE(page.Text()->isEnabled());
    EXPECT_FALSE(page.RestoreDefault()->isEnabled());
    page.Inclusion()->setCurrentIndex(2);
    EXPECT_FALSE(page.Location()->isEnabled());
    EXPECT_FALSE(page.UseDefault()->isEnabled());
    page.SaveSettings();
    EXPECT_EQ(reports->DisclaimerPageInclusion, settings::TDisclaimerPageOption::dpoDoNotShow);
    EXPECT_EQ(reports->CustomPageDisclaimerText, QStringLiteral("Plain <BOLD>words</BOLD> here")) << "kept stored";
}

TEST_F(PrintingSetupPages, CustomColourThemeAssignsFromALookAndSavesOnlyOnOK)
{
    EXPECT_FALSE(TfrmSetupCustomThemeColor::ClassInfo()->ClassSetupVisible()) << "opened by name, not listed";
    settings::TReportDefs& defs = reports->ReportDefs();
    defs.CustomReportDefActive = false;
    const settings::TReportDef before = defs.CustomReportDef();
    {
        // "Blue" and then Cancel: nothing stored.
        TfrmSetupCustomThemeColor page;
        page.LoadSettings();
        EXPECT_FALSE(page.ColorGroup()->isEnabled());
        page.ActiveBox()->click();
        EXPECT_TRUE(page.ColorGroup()->isEnabled());
        page.AssignFromTheme(settings::TReportDefType::rdtBlue);
    }
    EXPECT_EQ(defs.CustomReportDef().TitleFontColor, before.TitleFontColor);
    EXPECT_FALSE(defs.CustomReportDefActive);

    TfrmSetupCustomThemeColor page;
    page.LoadSettings();
    page.ActiveBox()->click();
    page.AssignFromTheme(settings::TReportDefType::rdtBlue);
    const settings::TReportDef blue = defs.ReportDefs(static_cast<int>(settings::TReportDefType::rdtBlue));
    page.Box(QStringLiteral("Grid Alt-Row Back"))->SetColor(QColor(0x12, 0x34, 0x56));
    page.Offset(QStringLiteral("Content Bottom"))->setValue(0.9); // held to 0.5
    page.SaveSettings();
    EXPECT_TRUE(defs.CustomReportDefActive);
    EXPECT_EQ(defs.CustomReportDef().TitleFontColor, blue.TitleFontColor);
    EXPECT_EQ(defs.CustomReportDef().HorzLineColor, blue.HorzLineColor);
    EXPECT_EQ(defs.CustomReportDef().GridAltRowBackColor, 0x563412) << "stored as blue, green, red";
    EXPECT_FLOAT_EQ(defs.CustomReportDef().ContentBtmOffset, 0.5f);
    EXPECT_FLOAT_EQ(defs.CustomReportDef().TitleBottomOffset, blue.TitleBottomOffset);
    defs.CustomReportDef() = before;
    defs.CustomReportDefActive = false;
}

TEST(PrintFilesDir, FolderAndFileTypes)
{
    const QString folder = testsupport::TempPath(QStringLiteral("many/pdfs"));
    QDir().mkpath(folder);
    TfrmPrintFilesDir picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Print File Directory"));
    picker.SetFilter(QStringLiteral("PDF Document (*.pdf)|*.pdf|"));
    ASSERT_EQ(picker.FileTypes()->count(), 1);
    EXPECT_EQ(picker.FileTypes()->itemText(0), QStringLiteral("PDF Document (*.pdf)"));
    picker.SetFilter(QStringLiteral("Text|*.txt|Adobe PDF|*.pdf|Dangling"));
    EXPECT_EQ(picker.FileTypes()->count(), 2) << "a description without a bar after it is not listed";
    EXPECT_EQ(picker.FileTypes()->itemText(0), QStringLiteral("Adobe PDF")) << "sorted";
    EXPECT_EQ(picker.FilterIndex(), 0);
    picker.SetDirectory(folder);
    EXPECT_EQ(picker.Directory(), QDir(folder).absolutePath());
    picker.show();
    EXPECT_FALSE(picker.FileTypes()->isVisibleTo(&picker)) << "the file type only when asked";
    picker.hide();
    picker.IncludeFileTypes = true;
    picker.show();
    EXPECT_TRUE(picker.FileTypes()->isVisibleTo(&picker));
}
