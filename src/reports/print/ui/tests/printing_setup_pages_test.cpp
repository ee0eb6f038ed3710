#include "reports/print/ui/printing_setup_pages.h"

#include "reports/print/program_settings.h"
#include "settings/register_settings_classes.h"
#include "settings/reports_setup.h"

#include <QCheckBox>
#include <QComboBox>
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
} // namespace

TEST_F(PrintingSetupPages, ArchivingKeepsThePreviewTickWhenDisabled)
{
    archive->AlwaysPrintToArchive = true;
    archive->ArchivePreviewedReports = true;
    TfrmSetupReportsArchive page;
    page.LoadSettings();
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
