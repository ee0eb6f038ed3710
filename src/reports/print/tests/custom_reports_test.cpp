#include "reports/print/custom_reports.h"

#include "core/command_line.h"
#include "support/print_fixture.h"
#include "testsupport/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;
using namespace qarn::reports::testing;

namespace {

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class CustomReportLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testsupport::TempPath(QStringLiteral("custom"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        core::SetCmdLineParams({QStringLiteral("/CustomReports:") + folder});
        for (const char* name : {"Extra.json", "Letter.json", "Cover.json"})
            writeFile(folder + QLatin1Char('/') + QLatin1String(name), PageTemplate(QLatin1String(name)));
        writeFile(folder + QStringLiteral("/Extra.png"), "png");
        writeFile(testsupport::TempPath(QStringLiteral("outside.json")), PageTemplate(QStringLiteral("outside")));
        entry = reports.Add(&window, QStringLiteral("GAP"), QStringLiteral("Retirement Gap"));
        TQARNReportCategory* gap = entry->Categories().Add(QStringLiteral("Gap Reports"));
        for (const char* id : {"101", "102", "103"})
            gap->Reports().Add()->ReportID = QLatin1String(id);
        entry->Categories().Add(QStringLiteral("Letters"));
    }
    void TearDown() override { core::SetCmdLineParams({}); }
    QStringList ids(const QString& category)
    {
        QStringList out;
        const TQARNReportCategory* c = entry->Categories().ByName(category);
        for (int i = 0; c && i < c->Reports().Count(); ++i)
            out << c->Reports().Items(i)->ReportID;
        return out;
    }
    QString folder;
    TFixtureWindow window;
    TQARNCalculatorReports reports;
    TQARNCalculatorReport* entry = nullptr;
};

} // namespace

TEST_F(CustomReportLists, ListsAddRemoveAndPlaceReports)
{
    writeFile(folder + QStringLiteral("/LKPReports.INI"),
              "[*]\r\nCount=1\r\n[*_1]\r\nFile=Letter.json\r\nName=Generic Letter\r\n"
              "[GAP]\r\nCount=5\r\n"
              "[GAP_1]\r\nFile=Extra.json\r\nName=Extra Analysis\r\nCATEGORY=Gap Reports\r\nIndex=0\r\n"
              "Params=a%3Db\r\nOrientation=7\r\n"
              "[GAP_2]\r\nRemoveReport=102\r\n"
              "[GAP_3]\r\nFile=Missing.json\r\nName=Not there\r\nCATEGORY=Gap Reports\r\n"
              "[GAP_4]\r\nFile=../outside.json\r\nName=Escapes\r\nCATEGORY=Gap Reports\r\n"
              "[GAP_5]\r\nFile=Extra.json\r\nName=New Home\r\nCATEGORY=Planning\r\nIndex=abc\r\n"
              "[CATEGORIES]\r\nCOUNT=1\r\n[CATEGORY_1]\r\nNAME=planning\r\nIndex=0\r\n");
    // A second list beside the first is read too.
    writeFile(folder + QStringLiteral("/LKPReportsMore.ini"),
              "[GAP]\r\nCount=1\r\n[GAP_1]\r\nFile=Letter.json\r\nReplaceReport=103\r\nName=Replaced\r\n");
    TQARNReportIcons icons;
    TCalculatorReport cover;
    window.renamed.insert(QStringLiteral("New Home"), QStringLiteral("New Home for Two"));
    TQARNCustomReports::LoadCustomReportList(*entry, &cover, &icons);

    EXPECT_EQ(entry->Categories().Items(0)->Name, QStringLiteral("Planning"));
    EXPECT_EQ(ids(QStringLiteral("Planning")), QStringList{"Extra.json"});
    EXPECT_EQ(entry->Categories().ByName(QStringLiteral("Planning"))->Reports().Items(0)->Caption, QStringLiteral("New Home for Two"))
        << "the window's name";
    EXPECT_EQ(ids(QStringLiteral("Gap Reports")), (QStringList{"Extra.json", "101", "Letter.json", "Letter.json"}));
    EXPECT_EQ(ids(QStringLiteral("Letters")), QStringList{"Letter.json"});
    const TCalculatorReport* extra = entry->Categories().ByName(QStringLiteral("Gap Reports"))->Reports().Items(0);
    EXPECT_EQ(extra->Caption, QStringLiteral("Extra Analysis"));
    EXPECT_EQ(extra->Params, QStringLiteral("a=b"));
    EXPECT_EQ(extra->Orientation, report::PageOrientation::Portrait);
    EXPECT_EQ(extra->ReportSource, TQARNReportSource::trsFileReport);
    EXPECT_EQ(extra->SectionName, QStringLiteral("GAP_1"));
    EXPECT_TRUE(icons.GetHasReportID(QStringLiteral("Extra.json")));
    EXPECT_EQ(entry->GetReportByID(QStringLiteral("103")), nullptr) << "replaced in place under its new id";
    EXPECT_EQ(cover.ReportID, QString());
}

TEST_F(CustomReportLists, FolderExclusionAndCover)
{
    writeFile(folder + QStringLiteral("/LKPReports.INI"), "[*]\r\nExclude_GAP=1\r\nCount=1\r\n[*_1]\r\nFile=Letter.json\r\n"
                                                          "[ReplaceCover]\r\nFileName=Cover.json\r\nRequired=1\r\nOrientation=1\r\n");
    TCalculatorReport cover;
    TQARNCustomReports::LoadCustomReportList(*entry, &cover, nullptr);
    EXPECT_EQ(ids(QStringLiteral("Letters")), QStringList{});
    EXPECT_EQ(cover.ReportID, QStringLiteral("Cover.json"));
    EXPECT_TRUE(cover.Required);
    EXPECT_EQ(cover.Orientation, report::PageOrientation::Landscape);
    EXPECT_EQ(cover.ReportSource, TQARNReportSource::trsFileReport);

    EXPECT_TRUE(TQARNCustomReports::TemplateFileName(QStringLiteral("../outside.json")).isEmpty());
    EXPECT_TRUE(TQARNCustomReports::TemplateFileName(testsupport::TempPath(QStringLiteral("outside.json"))).isEmpty());
    core::SetCmdLineParams({QStringLiteral("/CustomReports:") + folder + QStringLiteral("/nowhere")});
    EXPECT_TRUE(TQARNCustomReports::CustomSupportPath().endsWith(QStringLiteral("/Reports/")));
}
