#include "reports/print/print_counts.h"

#include "reports/print/child_report_items.h"
#include "support/print_fixture.h"
#include "testsupport/db/test_databases.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::reports;

TEST(ChildReportItems, PageDescriptions)
{
    struct Case {
        std::vector<int> pages;
        const char* text;
    };
    for (const Case& c : {Case{{4, 2, 7}, "2 - 7"}, Case{{3}, "3"}, Case{{}, "pending"}}) {
        TChildReportItem item;
        for (int p : c.pages)
            item.UpdatePages(p);
        EXPECT_EQ(item.PageDescrip(), QLatin1String(c.text));
    }
    TChildReportItems items;
    items.Add(core::Variant(QStringLiteral("12")), nullptr, "A", "", false);
    items.Add(core::Variant(QStringLiteral("13")), nullptr, "B", "Cat", true);
    EXPECT_EQ(items.IndexOfReportID(core::Variant(QStringLiteral("13"))), 1);
    EXPECT_EQ(items.TOCCount(), 1);
    EXPECT_EQ(items.TOCItems(0)->ReportName, QStringLiteral("B"));
}

TEST(PrintCounts, PreviewCountsMoveOnceAndReachTheEventLog)
{
    TQARNCalculatorREportCountLog print, preview;
    preview.Add("GAP", "1206", "101");
    preview.Add("gap", "1206", "101");
    preview.Add("SS", "", "7");
    print.Add("GAP", "1206", "102");
    print.Add(preview);
    preview.Clear();
    ASSERT_EQ(print.Count(), 2);
    EXPECT_EQ(print.FindByReportType("Gap", "1206")->FindByReportID("101")->PrintCount, 1) << "merged once, not by count";
    EXPECT_EQ(print.FindByReportType("SS", "")->Count(), 1);

    auto db = testsupport::OpenClientDatabase(QStringLiteral("counts.fdb"));
    WritePrintEventLog(*db, print);
    EXPECT_TRUE(print.IsEmpty());
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from PrintEventLog where Version_ID = 1"), 2);
    EXPECT_EQ(testsupport::QueryInt(*db, "select sum(PrintCount) from PrintEventLogReports"), 3);
    EXPECT_EQ(testsupport::QueryText(*db, "select CoverID from PrintEventLog where ReportType = 'GAP'"), QStringLiteral("1206"));
    WritePrintEventLog(*db, print);
    EXPECT_EQ(testsupport::QueryInt(*db, "select count(*) from PrintEventLog"), 2) << "an empty log writes nothing";
}
