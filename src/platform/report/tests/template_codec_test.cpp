// Templates: written as JSON and read back to the same template; bad texts refused.
#include "platform/report/template_codec.h"

#include "platform/report/report.h"
#include "support/sample_reports.h"
#include "testsupport/hostile_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;

TEST(TemplateCodec, RoundTripKeepsEveryObjectAndFindsThemByName)
{
    Report report;
    report.name = QStringLiteral("rptGap");
    report.page.orientation = PageOrientation::Landscape;
    report.pipelineName = QStringLiteral("plRows");
    report.columns = 2;
    report.columnWidth = 3.25;
    report.columnPositions = {QStringLiteral("0"), QStringLiteral("3.5")};
    ReportBand& header = report.addBand(BandKind::Header);
    header.height = 0.5 * kMicronsPerInch;
    ReportComponent& title = AddLabel(header, QStringLiteral("lblTitle"), QStringLiteral("Retirement Gap"), 0.5, 0.1);
    title.font.bold = true;
    title.font.color = QColor(0x3c, 0x55, 0x67);
    title.alignment = TextAlignment::Center;
    ReportComponent& image = header.add(ComponentClass::Image, QStringLiteral("imgLogo"));
    image.imageData = SamplePng(4, 4, Qt::red);
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.dynamicHeight = true;
    AddDBText(detail, QStringLiteral("txtValue"), QStringLiteral("Value"), 1, 0).displayFormat = QStringLiteral("$,0");
    ReportComponent& sub = detail.add(ComponentClass::SubReport, QStringLiteral("subNotes"));
    sub.subReport()->name = QStringLiteral("Notes");
    ReportComponent& memo = sub.subReport()->addBand(BandKind::Detail).add(ComponentClass::Memo, QStringLiteral("mmoNote"));
    memo.lines = {QStringLiteral("first"), QStringLiteral("second")};
    AddPageSetDesc(report.addBand(BandKind::Footer), 0, 0);

    const QByteArray text = SaveTemplate(report);
    auto loaded = LoadTemplate(text);
    EXPECT_EQ(SaveTemplate(*loaded).toStdString(), text.toStdString());
    EXPECT_EQ(loaded->page.orientation, PageOrientation::Landscape);
    ASSERT_NE(loaded->findUserObject(QStringLiteral("MMONOTE")), nullptr);
    EXPECT_EQ(loaded->findUserObject(QStringLiteral("mmoNote"))->lines.size(), 2);
    EXPECT_EQ(loaded->findUserObject(QStringLiteral("imgLogo"))->imageData, image.imageData);
    EXPECT_NEAR(loaded->findUserObject(QStringLiteral("lblTitle"))->left, 0.5 * kMicronsPerInch, 1e-6);
    EXPECT_EQ(loaded->findUserObject(QStringLiteral("lblTitle"))->font, title.font);
}

TEST(TemplateCodec, RefusesTextsThatAreNotTemplates)
{
    Report report;
    EXPECT_THROW(LoadTemplate(report, QByteArray("{\"bands\": []}")), ETemplateError);
    EXPECT_THROW(LoadTemplate(report, QByteArray("not json")), ETemplateError);
    EXPECT_THROW(LoadTemplate(report, QByteArray(R"({"format":"qarn-report-template","version":1,
        "bands":[{"kind":"detail","objects":[{"class":"Gizmo"}]}]})")),
                 ETemplateError);
    LoadTemplate(report, QByteArray());
    EXPECT_TRUE(report.bands().empty());
}

// A template file far beyond any template's size is refused unread.
TEST(TemplateCodec, RefusesAFileLargerThanTheCap)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("huge.template.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxTemplateFileSize + 1)); // sparse: costs no disk
    f.close();
    Report report;
    try {
        LoadTemplateFile(report, f.fileName());
        FAIL();
    } catch (const ETemplateError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("is larger than 16 MB"))) << e.message().toStdString();
    }
}

// A template path that is a pipe, a device or a folder is refused by what it is, unread.
TEST(TemplateCodec, RefusesWhatIsNotAFile)
{
    QTemporaryDir dir;
    for (const auto& f : qarn::testsupport::MakeHostileFiles(dir.path(), "odd.template.json")) {
        Report report;
        try {
            LoadTemplateFile(report, f.path);
            ADD_FAILURE() << f.path.toStdString();
        } catch (const ETemplateError& e) {
            EXPECT_EQ(e.message(), "The report template \"" + f.path + "\" is " + f.kind + ", not a file.");
        }
    }
}

// Templates may give the page as it prints: a page wider than tall is the paper turned.
TEST(TemplateCodec, APageWiderThanTallPrintsLandscapeOnUprightPaper)
{
    for (const char* orientation : {"", ", \"orientation\": \"landscape\"", ", \"orientation\": \"portrait\""}) {
        SCOPED_TRACE(orientation);
        const QByteArray text = QByteArray(R"({"format": "qarn-report-template", "version": 2,
            "page": {"width": 11, "height": 8.5)") +
                                orientation + "}}";
        Report report;
        LoadTemplate(report, text);
        EXPECT_EQ(report.page.orientation, PageOrientation::Landscape);
        EXPECT_NEAR(report.page.paperWidth, 8.5 * kMicronsPerInch, 1e-6);
        EXPECT_NEAR(report.page.pageWidth(), 11 * kMicronsPerInch, 1e-6);
    }
}
