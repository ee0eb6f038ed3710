// Generation: records, pages, sections with their own orientation, columns, progress, cancel.
#include "platform/report/report_generator.h"

#include "platform/report/data_pipeline.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/text_measurer.h"
#include "support/sample_reports.h"

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;
using qarn::core::Variant;

namespace {

QStringList pageTexts(const ArchivePage& page)
{
    QStringList texts;
    for (const DisplayItem& item : page.items)
        if (item.kind == DisplayItem::Kind::Text)
            texts << item.text;
    return texts;
}

std::unique_ptr<JitPipeline> numbers(int count)
{
    auto p = std::make_unique<JitPipeline>(QStringLiteral("plNumbers"), count);
    p->addField(QStringLiteral("Value"), FieldKind::Number, [](int rec) { return Variant(rec + 1); });
    return p;
}

} // namespace

TEST(ReportGenerator, DetailWithoutPipelinePrintsOnce)
{
    Report report;
    AddLabel(report.addBand(BandKind::Detail), QStringLiteral("lbl"), QStringLiteral("Once"), 0, 0);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    ASSERT_EQ(archive.pageCount(), 1);
    EXPECT_EQ(pageTexts(archive.page(0)), QStringList{QStringLiteral("Once")});
}

TEST(ReportGenerator, AReportLeavesItsPipelineWhereItFoundItForTheNextReport)
{
    auto pipeline = numbers(3);
    PipelineRegistry registry;
    registry.add(pipeline.get());
    ReportGenerator generator(&registry);
    Report all;
    all.pipelineName = pipeline->name();
    AddDBText(all.addBand(BandKind::Detail), QStringLiteral("txt"), QStringLiteral("Value"), 0, 0).pipelineName = pipeline->name();
    PageArchive first;
    ASSERT_TRUE(generator.generate(all, first));
    EXPECT_EQ(pageTexts(first.page(0)), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(pipeline->recordNo(), 0);
    // A report on no pipeline of its own reads the current record.
    Report lookup;
    AddDBText(lookup.addBand(BandKind::Detail), QStringLiteral("txt"), QStringLiteral("Value"), 0, 0).pipelineName = pipeline->name();
    PageArchive second;
    ASSERT_TRUE(generator.generate(lookup, second));
    EXPECT_EQ(pageTexts(second.page(0)), QStringList{QStringLiteral("1")});
}

TEST(ReportGenerator, RecordsFlowOverPagesWithPageSetDescription)
{
    auto pipeline = numbers(100);
    Report report;
    report.pipeline = pipeline.get();
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 0.25 * kMicronsPerInch; // 42 rows in 10.5 inches
    AddDBText(detail, QStringLiteral("txt"), QStringLiteral("Value"), 0, 0);
    ReportBand& footer = report.addBand(BandKind::Footer);
    footer.height = 0.3 * kMicronsPerInch;
    AddPageSetDesc(footer, 0, 0);
    PageArchive archive;
    std::vector<QString> progress;
    ReportGenerator generator;
    int completed = 0;
    generator.onPage = [&](const PageProgress& p) {
        if (p.complete)
            ++completed;
        else
            progress.push_back(PageProgressText(p));
    };
    ASSERT_TRUE(generator.generate(report, archive));
    // (11 - 0.5 - 0.3) / 0.25 = 40.8 rows per page.
    ASSERT_EQ(archive.pageCount(), 3);
    const QStringList first = pageTexts(archive.page(0));
    EXPECT_EQ(first.first(), QStringLiteral("1"));
    EXPECT_TRUE(first.contains(QStringLiteral("40")));
    EXPECT_FALSE(first.contains(QStringLiteral("41")));
    EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of 3")));
    EXPECT_TRUE(pageTexts(archive.page(2)).contains(QStringLiteral("100")));
    const std::vector<QString> expected{QStringLiteral("Pass 1 of 2: Page 1"),      QStringLiteral("Pass 1 of 2: Page 2"),
                                        QStringLiteral("Pass 1 of 2: Page 3"),      QStringLiteral("Pass 2 of 2: Page 1 of 3"),
                                        QStringLiteral("Pass 2 of 2: Page 2 of 3"), QStringLiteral("Pass 2 of 2: Page 3 of 3")};
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(completed, 6);
}

TEST(ReportGenerator, SectionsKeepTheirOrientationAndFormTheOutline)
{
    Report root;
    root.addBand(BandKind::Detail);
    AddLabel(*AddSection(root, QStringLiteral("Summary"), PageOrientation::Portrait).subReport()->band(BandKind::Detail),
             QStringLiteral("a"), QStringLiteral("Portrait page"), 0, 0);
    AddLabel(*AddSection(root, QStringLiteral("Grid"), PageOrientation::Landscape).subReport()->band(BandKind::Detail), QStringLiteral("b"),
             QStringLiteral("Landscape page"), 0, 0);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(root, archive));
    ASSERT_EQ(archive.pageCount(), 2);
    EXPECT_EQ(archive.pageSetup(0).orientation, PageOrientation::Portrait);
    EXPECT_EQ(archive.pageSetup(1).orientation, PageOrientation::Landscape);
    const std::vector<OutlineEntry> expected{{QStringLiteral("Report"), 0, 0},
                                             {QStringLiteral("Summary"), 0, 1},
                                             {QStringLiteral("Grid"), 1, 1}};
    EXPECT_EQ(archive.outline(), expected);
}

TEST(ReportGenerator, OutlineNodesCanBeRenamedOrRefused)
{
    Report root;
    AddSection(root, QStringLiteral("Kept"), PageOrientation::Portrait);
    AddSection(root, QStringLiteral("Dropped"), PageOrientation::Portrait);
    ReportGenerator generator;
    generator.onOutlineNode = [](OutlineNodeRequest& r) {
        if (r.isRoot)
            r.caption = QStringLiteral("Client Reports");
        r.accept = r.caption != QLatin1String("Dropped");
    };
    PageArchive archive;
    ASSERT_TRUE(generator.generate(root, archive));
    ASSERT_EQ(archive.outline().size(), 2u);
    EXPECT_EQ(archive.outline()[0].title, QStringLiteral("Client Reports"));
    EXPECT_EQ(archive.outline()[1].title, QStringLiteral("Kept"));

    // Without the top-level entry the sections are the top level.
    generator.onOutlineNode = [](OutlineNodeRequest& r) { r.accept = !r.isRoot; };
    PageArchive flat;
    ASSERT_TRUE(generator.generate(root, flat));
    const std::vector<OutlineEntry> expected{{QStringLiteral("Kept"), 0, 0}, {QStringLiteral("Dropped"), 1, 0}};
    EXPECT_EQ(flat.outline(), expected);
}

TEST(ReportGenerator, MasterDetailChildPrintsMatchingRowsOnly)
{
    MemoryRowSource masters({QStringLiteral("Id"), QStringLiteral("Name")});
    masters.addRow({1, QStringLiteral("Client")});
    masters.addRow({2, QStringLiteral("Spouse")});
    MemoryRowSource details({QStringLiteral("Owner"), QStringLiteral("Account")});
    details.addRow({1, QStringLiteral("IRA")});
    details.addRow({2, QStringLiteral("401k")});
    details.addRow({1, QStringLiteral("Roth")});
    DBPipeline master(QStringLiteral("plMaster"), &masters);
    DBPipeline detail(QStringLiteral("plDetail"), &details);
    detail.setMasterLink(&master, QStringLiteral("Id"), QStringLiteral("Owner"));

    Report report;
    report.pipeline = &master;
    ReportBand& band = report.addBand(BandKind::Detail);
    band.height = 0.25 * kMicronsPerInch;
    AddDBText(band, QStringLiteral("name"), QStringLiteral("Name"), 0, 0);
    ReportComponent& child = band.add(ComponentClass::SubReport, QStringLiteral("subAccounts"));
    child.top = 0.25 * kMicronsPerInch;
    child.subReport()->pipeline = &detail;
    ReportBand& childDetail = child.subReport()->addBand(BandKind::Detail);
    childDetail.height = 0.2 * kMicronsPerInch;
    AddDBText(childDetail, QStringLiteral("acct"), QStringLiteral("Account"), 0.5, 0);

    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    EXPECT_EQ(pageTexts(archive.page(0)), (QStringList{QStringLiteral("Client"), QStringLiteral("IRA"), QStringLiteral("Roth"),
                                                       QStringLiteral("Spouse"), QStringLiteral("401k")}));
}

TEST(ReportGenerator, OpenCountAndRecordLimit)
{
    JitPipeline open(QStringLiteral("plOpen"));
    open.setOpenCount([](int rec) { return rec >= 7; });
    open.addField(QStringLiteral("N"), FieldKind::Number, [](int rec) { return Variant(rec); });
    Report report;
    report.pipeline = &open;
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 0.2 * kMicronsPerInch;
    AddDBText(detail, QStringLiteral("n"), QStringLiteral("N"), 0, 0);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    EXPECT_EQ(pageTexts(archive.page(0)).size(), 7);
    EXPECT_EQ(open.recordCount(), 7);

    report.maxRecords = 3;
    PageArchive limited;
    ASSERT_TRUE(generator.generate(report, limited));
    EXPECT_EQ(pageTexts(limited.page(0)).size(), 3);
}

TEST(ReportGenerator, EndlessPipelineStopsAtThePageLimit)
{
    JitPipeline endless(QStringLiteral("plEndless"));
    endless.setOpenCount([](int) { return false; });
    Report report;
    report.pipeline = &endless;
    report.addBand(BandKind::Detail).height = kMicronsPerInch;
    ReportGenerator generator;
    generator.maxPages = 5;
    PageArchive archive;
    EXPECT_THROW(generator.generate(report, archive), EReportError);
    EXPECT_TRUE(archive.isEmpty());
}

TEST(ReportGenerator, CancelLeavesTheArchiveAsItWas)
{
    auto pipeline = numbers(500);
    Report report;
    report.pipeline = pipeline.get();
    report.addBand(BandKind::Detail).height = 0.5 * kMicronsPerInch;
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    const int before = archive.pageCount();
    int pages = 0;
    generator.onPage = [&](const PageProgress& p) { pages += p.complete ? 0 : 1; };
    generator.isCancelled = [&] { return pages >= 3; };
    EXPECT_FALSE(generator.generate(report, archive));
    EXPECT_EQ(archive.pageCount(), before);
}

TEST(ReportGenerator, ColumnsFillDownThenAcross)
{
    auto pipeline = numbers(100);
    Report report;
    report.pipeline = pipeline.get();
    report.columns = 2;
    report.columnWidth = 3.5;
    report.columnPositions = {QStringLiteral("0"), QStringLiteral("4")};
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 0.5 * kMicronsPerInch; // 21 per column
    AddDBText(detail, QStringLiteral("n"), QStringLiteral("Value"), 0, 0);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    ASSERT_EQ(archive.pageCount(), 3);
    const ArchivePage page = archive.page(0);
    ASSERT_EQ(page.items.size(), 42u);
    EXPECT_DOUBLE_EQ(page.items[21].rect.left(), report.page.marginLeft + 4 * kMicronsPerInch);
    EXPECT_DOUBLE_EQ(page.items[21].rect.top(), report.page.marginTop);
    EXPECT_EQ(page.items[21].text, QStringLiteral("22"));
}

TEST(ReportGenerator, StretchingMemoGrowsItsBand)
{
    FixedPitchTextMeasurer measurer;
    Report report;
    report.setTextMeasurer(&measurer);
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 0.2 * kMicronsPerInch;
    ReportComponent& memo = detail.add(ComponentClass::Memo, QStringLiteral("mmo"));
    memo.width = 1.0 * kMicronsPerInch; // 12 characters of 10 points
    memo.height = detail.height;
    memo.stretch = true;
    memo.lines = {QStringLiteral("one two three four five six")};
    AddLabel(report.addBand(BandKind::Summary), QStringLiteral("after"), QStringLiteral("After"), 0, 0);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    const ArchivePage page = archive.page(0);
    ASSERT_EQ(pageTexts(page),
              (QStringList{QStringLiteral("one two"), QStringLiteral("three four"), QStringLiteral("five six"), QStringLiteral("After")}));
    const double lineHeight = measurer.lineHeight(memo.font);
    EXPECT_NEAR(page.items[3].rect.top(), report.page.marginTop + 3 * lineHeight, 0.01);
}

TEST(ReportGenerator, SectionsInsideASectionFollowItAndNestInTheOutline)
{
    Report root;
    Report& parent = *AddSection(root, QStringLiteral("Parent"), PageOrientation::Portrait).subReport();
    AddLabel(*parent.band(BandKind::Detail), QStringLiteral("p"), QStringLiteral("Parent page"), 0, 0);
    AddSection(parent, QStringLiteral("Child A"), PageOrientation::Landscape);
    AddSection(parent, QStringLiteral("Child B"), PageOrientation::Portrait);
    AddSection(root, QStringLiteral("After"), PageOrientation::Landscape);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(root, archive));
    ASSERT_EQ(archive.pageCount(), 4);
    EXPECT_EQ(pageTexts(archive.page(0)), QStringList{QStringLiteral("Parent page")});
    EXPECT_EQ(archive.pageSetup(1).orientation, PageOrientation::Landscape);
    EXPECT_EQ(archive.pageSetup(2).orientation, PageOrientation::Portrait);
    EXPECT_EQ(archive.pageSetup(3).orientation, PageOrientation::Landscape);
    const std::vector<OutlineEntry> expected{{QStringLiteral("Report"), 0, 0},
                                             {QStringLiteral("Parent"), 0, 1},
                                             {QStringLiteral("Child A"), 1, 2},
                                             {QStringLiteral("Child B"), 2, 2},
                                             {QStringLiteral("After"), 3, 1}};
    EXPECT_EQ(archive.outline(), expected);
}
