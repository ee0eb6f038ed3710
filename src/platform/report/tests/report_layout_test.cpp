// Layout rules of production reports: bands split at the page end, objects below a stretched
// one move down, child headings repeat, columns across and inside a child's region, groups,
// new-page settings, and footers that know whether their section goes on.
#include "core/date_time.h"
#include "platform/report/band_layout.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/report_component.h"
#include "platform/report/report_generator.h"
#include "platform/report/text_measurer.h"
#include "support/sample_reports.h"

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;
using qarn::core::Variant;

namespace {

constexpr double kIn = kMicronsPerInch;
// The fixed-pitch measurer: 10-point text is 1/12 inch a character, 1/6 inch a line.
constexpr double kLine = kIn / 6.0;

PageArchive generate(Report& report, const PipelineRegistry* pipelines = nullptr)
{
    static FixedPitchTextMeasurer measurer;
    report.setTextMeasurer(&measurer);
    PageArchive archive;
    ReportGenerator generator(pipelines);
    EXPECT_TRUE(generator.generate(report, archive));
    return archive;
}

QStringList allTexts(const PageArchive& archive)
{
    QStringList texts;
    for (int i = 0; i < archive.pageCount(); ++i)
        texts << PageTexts(archive.page(i));
    return texts;
}

int pageOf(const PageArchive& archive, const QString& text)
{
    for (int i = 0; i < archive.pageCount(); ++i)
        if (FindText(archive.page(i), text))
            return i;
    return -1;
}

// Nothing but the footer's own items may reach below the footer's top.
void expectNothingBelow(const PageArchive& archive, double footerTop, const QString& footerText)
{
    for (int i = 0; i < archive.pageCount(); ++i)
        for (const DisplayItem& item : archive.page(i).items)
            if (item.text != footerText)
                EXPECT_LE(item.rect.bottom(), footerTop + 1.0) << "page " << i + 1 << ": " << item.text.left(30).toStdString();
}

std::unique_ptr<JitPipeline> rows(const QString& name, int count)
{
    auto p = std::make_unique<JitPipeline>(name, count);
    p->addField(QStringLiteral("N"), FieldKind::Number, [](int rec) { return Variant(rec + 1); });
    p->addField(QStringLiteral("Name"), FieldKind::Text, [](int rec) { return Variant(QStringLiteral("row%1").arg(rec + 1)); });
    return p;
}

} // namespace

// An 80-paragraph memo or rich text continues over the following pages and keeps off the
// footer; what follows it still prints. A keep-together band moves whole instead.
TEST(ReportLayout, StretchingMemoAndRichTextContinueOnTheNextPages)
{
    QString rtf = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 ");
    QStringList paragraphs;
    for (int i = 1; i <= 80; ++i)
        paragraphs << QStringLiteral("Paragraph %1 of the memo.").arg(i);
    rtf += paragraphs.join(QStringLiteral("\\par ")) + QStringLiteral("\\par}");
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "rich text" : "memo");
        Report report;
        ReportBand& detail = report.addBand(BandKind::Detail);
        detail.height = 0.2 * kIn;
        ReportComponent& memo = detail.add(rich ? ComponentClass::RichText : ComponentClass::Memo, QStringLiteral("mmo"));
        memo.width = 6 * kIn;
        memo.height = 0.2 * kIn;
        memo.stretch = true;
        if (rich)
            memo.richText = rtf;
        else
            memo.lines = paragraphs;
        AddLabel(report.addBand(BandKind::Summary), QStringLiteral("end"), QStringLiteral("After the memo"), 0, 0);
        ReportBand& footer = report.addBand(BandKind::Footer);
        footer.height = 0.5 * kIn;
        AddLabel(footer, QStringLiteral("foot"), QStringLiteral("Footer"), 0, 0);

        const PageArchive archive = generate(report);
        ASSERT_GE(archive.pageCount(), 2);
        const double footerTop = report.pageBottom();
        expectNothingBelow(archive, footerTop, QStringLiteral("Footer"));
        EXPECT_GE(pageOf(archive, QStringLiteral("After the memo")), 1);
        if (!rich) {
            const QStringList texts = allTexts(archive);
            for (const QString& p : paragraphs)
                EXPECT_EQ(texts.count(p), 1) << p.toStdString();
            EXPECT_EQ(pageOf(archive, QStringLiteral("Paragraph 80 of the memo.")), 1);
            continue;
        }
        // The parts of the rich text follow each other without a gap or an overlap.
        double printed = 0;
        for (int i = 0; i < archive.pageCount(); ++i)
            for (const DisplayItem& item : archive.page(i).items)
                if (item.kind == DisplayItem::Kind::RichText) {
                    EXPECT_NEAR(item.offset, printed, 1.0) << "page " << i + 1;
                    printed += item.rect.height();
                }
        EXPECT_GT(printed, footerTop);
    }

    // Keep together: 4 inches left on the page, the 10-line band moves whole to the next page.
    Report kept;
    ReportBand& spacer = kept.addBand(BandKind::Title);
    spacer.height = 6.5 * kIn;
    ReportBand& detail = kept.addBand(BandKind::Detail);
    detail.keepTogether = true;
    ReportComponent& memo = detail.add(ComponentClass::Memo, QStringLiteral("mmo"));
    memo.width = 6 * kIn;
    memo.stretch = true;
    for (int i = 1; i <= 30; ++i)
        memo.lines << QStringLiteral("Kept line %1").arg(i);
    const PageArchive keptArchive = generate(kept);
    ASSERT_EQ(keptArchive.pageCount(), 2);
    EXPECT_EQ(pageOf(keptArchive, QStringLiteral("Kept line 1")), 1);
    EXPECT_NEAR(FindText(keptArchive.page(1), QStringLiteral("Kept line 1"))->rect.top(), kept.page.marginTop, 1.0);
}

// Objects below a stretching memo move down by its growth; one beside it stays; a named
// shift-relative-to object moves even when it is not below.
TEST(ReportLayout, ObjectsBelowAStretchedMemoShiftByItsGrowth)
{
    Report report;
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 1.0 * kIn;
    ReportComponent& memo = detail.add(ComponentClass::Memo, QStringLiteral("mmoNotes"));
    memo.width = 2 * kIn;
    memo.height = 0.2 * kIn;
    memo.stretch = true;
    memo.lines = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four"), QStringLiteral("five")};
    AddLabel(detail, QStringLiteral("below"), QStringLiteral("Below"), 0.5, 0.3, 1);
    AddLabel(detail, QStringLiteral("beside"), QStringLiteral("Beside"), 3, 0.3, 1);
    AddLabel(detail, QStringLiteral("named"), QStringLiteral("Named"), 5, 0.1, 1).shiftRelativeTo = QStringLiteral("MMONOTES");
    AddLabel(detail, QStringLiteral("chained"), QStringLiteral("Chained"), 0.5, 0.6, 1);
    AddLabel(report.addBand(BandKind::Summary), QStringLiteral("after"), QStringLiteral("After"), 0, 0);

    const ArchivePage page = generate(report).page(0);
    const double top = report.page.marginTop;
    const double growth = 5 * kLine - 0.2 * kIn;
    EXPECT_NEAR(FindText(page, QStringLiteral("Below"))->rect.top(), top + 0.3 * kIn + growth, 1.0);
    EXPECT_NEAR(FindText(page, QStringLiteral("Chained"))->rect.top(), top + 0.6 * kIn + growth, 1.0);
    EXPECT_NEAR(FindText(page, QStringLiteral("Beside"))->rect.top(), top + 0.3 * kIn, 1.0);
    EXPECT_NEAR(FindText(page, QStringLiteral("Named"))->rect.top(), top + 0.1 * kIn + growth, 1.0);
    // The band grows by the growth, so the summary follows below it.
    EXPECT_NEAR(FindText(page, QStringLiteral("After"))->rect.top(), top + 1.0 * kIn + growth, 1.0);
}

// A 90-row child table prints its column headings at the top of every page it continues on.
TEST(ReportLayout, ChildHeaderRepeatsOnEveryPageTheChildContinuesOn)
{
    auto years = rows(QStringLiteral("plYears"), 90);
    Report report;
    ReportBand& detail = report.addBand(BandKind::Detail);
    AddLabel(detail, QStringLiteral("intro"), QStringLiteral("Intro"), 0, 0);
    ReportComponent& child = detail.add(ComponentClass::SubReport, QStringLiteral("subYears"));
    child.top = 0.3 * kIn;
    Report& table = *child.subReport();
    table.pipeline = years.get();
    ReportBand& header = table.addBand(BandKind::Header);
    header.height = 0.3 * kIn;
    AddLabel(header, QStringLiteral("hdr"), QStringLiteral("Year"), 0, 0.05);
    ReportBand& rowBand = table.addBand(BandKind::Detail);
    rowBand.height = 0.2 * kIn;
    AddDBText(rowBand, QStringLiteral("n"), QStringLiteral("N"), 0, 0);

    const PageArchive archive = generate(report);
    ASSERT_EQ(archive.pageCount(), 2);
    for (int i = 0; i < archive.pageCount(); ++i)
        EXPECT_EQ(PageTexts(archive.page(i)).count(QStringLiteral("Year")), 1) << "page " << i + 1;
    const ArchivePage second = archive.page(1);
    EXPECT_NEAR(FindText(second, QStringLiteral("Year"))->rect.top(), report.page.marginTop + 0.05 * kIn, 1.0);
    const DisplayItem* firstRow = nullptr;
    for (const DisplayItem& item : second.items)
        if (item.text != QLatin1String("Year")) {
            firstRow = &item;
            break;
        }
    ASSERT_NE(firstRow, nullptr);
    EXPECT_NEAR(firstRow->rect.top(), report.page.marginTop + 0.3 * kIn, 1.0);
}

// A band that runs past the page end with nothing but blank space left starts no blank page.
TEST(ReportLayout, ABandsBlankRestStartsNoPage)
{
    Report report;
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = report.pageBottom() - report.page.marginTop + 0.3 * kIn;
    ReportComponent& memo = detail.add(ComponentClass::Memo, QStringLiteral("mmoShort"));
    memo.width = 3 * kIn;
    memo.height = 0.2 * kIn;
    memo.stretch = true;
    memo.lines = {QStringLiteral("Short")};
    AddLabel(report.addBand(BandKind::Footer), QStringLiteral("foot"), QStringLiteral("Foot"), 0, 0);
    EXPECT_EQ(generate(report).pageCount(), 1);
    // What follows it starts the next page.
    ReportBand& summary = report.addBand(BandKind::Summary);
    summary.height = 0.3 * kIn;
    AddLabel(summary, QStringLiteral("end"), QStringLiteral("End"), 0, 0);
    const PageArchive archive = generate(report);
    ASSERT_EQ(archive.pageCount(), 2);
    EXPECT_EQ(pageOf(archive, QStringLiteral("End")), 1);
}

// A footnote that does not fit below the last rows takes the last row along to the next page
// instead of standing there alone; one that fits, or a band without the setting, stays as it is.
TEST(ReportLayout, AFootnoteNeverStandsAloneOnAPage)
{
    struct Case {
        int rowsBeyondAPage; // 0: the rows fill the first page exactly
        bool keepWithPrevious;
        int footnotePage;
        int lastRowPage;
    };
    const Case cases[] = {{0, true, 1, 1}, {0, false, 1, 0}, {-3, true, 0, 0}};
    for (const Case& c : cases) {
        Report report;
        const int perPage = static_cast<int>((report.pageBottom() - report.page.marginTop) / (0.2 * kIn));
        const int count = perPage + c.rowsBeyondAPage;
        auto records = rows(QStringLiteral("plRows"), count);
        report.pipeline = records.get();
        ReportBand& detail = report.addBand(BandKind::Detail);
        detail.height = 0.2 * kIn;
        AddDBText(detail, QStringLiteral("name"), QStringLiteral("Name"), 0, 0);
        ReportBand& summary = report.addBand(BandKind::Summary);
        summary.height = 0.4 * kIn;
        summary.keepWithPrevious = c.keepWithPrevious;
        AddLabel(summary, QStringLiteral("footnote"), QStringLiteral("* Rates of return are hypothetical."), 0, 0, 4);
        const PageArchive archive = generate(report);
        const std::string label = std::to_string(count) + (c.keepWithPrevious ? " kept" : " not kept");
        EXPECT_EQ(archive.pageCount(), c.footnotePage + 1) << label;
        EXPECT_EQ(pageOf(archive, QStringLiteral("* Rates of return are hypothetical.")), c.footnotePage) << label;
        const QString last = QStringLiteral("row%1").arg(count);
        EXPECT_EQ(pageOf(archive, last), c.lastRowPage) << label;
        EXPECT_EQ(allTexts(archive).count(last), 1) << label << ": printed once";
        if (c.lastRowPage == 1)
            EXPECT_NEAR(FindText(archive.page(1), last)->rect.top(), report.page.marginTop, 1.0) << label;
    }
}

// A child table starts at its own place in the band, beside the band's other objects; what
// lies below it prints after its last row, also when it runs onto the next page.
TEST(ReportLayout, ObjectsBelowAChildPrintAfterItAtItsPlace)
{
    for (const int count : {4, 70}) {
        SCOPED_TRACE(count);
        auto accounts = rows(QStringLiteral("plAccounts"), count);
        Report report;
        ReportBand& summary = report.addBand(BandKind::Summary);
        summary.height = 1.5 * kIn;
        AddLabel(summary, QStringLiteral("caption"), QStringLiteral("Accounts"), 0, 0);
        AddLabel(summary, QStringLiteral("side"), QStringLiteral("Side note"), 4, 0.4, 2);
        ReportComponent& child = summary.add(ComponentClass::SubReport, QStringLiteral("subAccounts"));
        child.top = 0.3 * kIn;
        child.width = 3 * kIn;
        child.height = 0.5 * kIn;
        Report& table = *child.subReport();
        table.pipeline = accounts.get();
        ReportBand& rowBand = table.addBand(BandKind::Detail);
        rowBand.height = 0.2 * kIn;
        AddDBText(rowBand, QStringLiteral("name"), QStringLiteral("Name"), 0, 0);
        AddLabel(summary, QStringLiteral("note"), QStringLiteral("Note"), 0, 1.0, 3).shiftRelativeTo = QStringLiteral("subAccounts");
        AddLabel(summary, QStringLiteral("below"), QStringLiteral("Below"), 0.5, 1.3, 1);
        AddLabel(report.addBand(BandKind::Footer), QStringLiteral("foot"), QStringLiteral("Foot"), 0, 0);

        const PageArchive archive = generate(report);
        const double top = report.page.marginTop;
        const ArchivePage first = archive.page(0);
        EXPECT_NEAR(FindText(first, QStringLiteral("row1"))->rect.top(), top + 0.3 * kIn, 1.0);
        EXPECT_NEAR(FindText(first, QStringLiteral("Side note"))->rect.top(), top + 0.4 * kIn, 1.0);
        const QString last = QStringLiteral("row%1").arg(count);
        const int lastPage = pageOf(archive, last);
        ASSERT_GE(lastPage, 0);
        EXPECT_EQ(lastPage, count > 40 ? 1 : 0);
        const double lastBottom = FindText(archive.page(lastPage), last)->rect.top() + 0.2 * kIn;
        // The note keeps its gap of 0.2 inch below the child's bottom; the label below it follows.
        const double grown = std::max(lastBottom, lastPage == 0 ? top + 0.8 * kIn : 0.0);
        EXPECT_EQ(pageOf(archive, QStringLiteral("Note")), lastPage);
        EXPECT_NEAR(FindText(archive.page(lastPage), QStringLiteral("Note"))->rect.top(), grown + 0.2 * kIn, 1.0);
        EXPECT_NEAR(FindText(archive.page(lastPage), QStringLiteral("Below"))->rect.top(), grown + 0.5 * kIn, 1.0);
        expectNothingBelow(archive, report.pageBottom(), QStringLiteral("Foot"));
    }
}

// Across then down: cells fill a row from the left; a child's columns stay inside the child's
// region, below what printed above it, and what follows prints below the longest column.
TEST(ReportLayout, ColumnsAcrossThenDownAndInsideTheChildsRegion)
{
    auto cells = rows(QStringLiteral("plCells"), 7);
    Report grid;
    grid.pipeline = cells.get();
    grid.columns = 3;
    grid.columnTraversal = ColumnTraversal::AcrossThenDown;
    grid.columnPositions = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4")};
    ReportBand& cell = grid.addBand(BandKind::Detail);
    cell.height = 0.5 * kIn;
    AddDBText(cell, QStringLiteral("n"), QStringLiteral("N"), 0, 0);
    AddLabel(grid.addBand(BandKind::Summary), QStringLiteral("end"), QStringLiteral("End"), 0, 0);
    const ArchivePage page = generate(grid).page(0);
    const double left = grid.page.marginLeft, top = grid.page.marginTop;
    for (int n = 1; n <= 7; ++n) {
        const DisplayItem* item = FindText(page, QString::number(n));
        ASSERT_NE(item, nullptr) << n;
        EXPECT_NEAR(item->rect.left(), left + ((n - 1) % 3) * 2 * kIn, 1.0) << n;
        EXPECT_NEAR(item->rect.top(), top + ((n - 1) / 3) * 0.5 * kIn, 1.0) << n;
    }
    EXPECT_NEAR(FindText(page, QStringLiteral("End"))->rect.top(), top + 1.5 * kIn, 1.0);

    // Down then across inside a child that starts 2 inches down: 17 rows fit a column there.
    auto items = rows(QStringLiteral("plItems"), 30);
    Report master;
    ReportBand& detail = master.addBand(BandKind::Detail);
    AddLabel(detail, QStringLiteral("intro"), QStringLiteral("Intro"), 0, 0);
    ReportComponent& child = detail.add(ComponentClass::SubReport, QStringLiteral("subItems"));
    child.top = 2 * kIn;
    Report& list = *child.subReport();
    list.pipeline = items.get();
    list.columns = 2;
    list.columnWidth = 3;
    ReportBand& row = list.addBand(BandKind::Detail);
    row.height = 0.5 * kIn;
    AddDBText(row, QStringLiteral("n"), QStringLiteral("N"), 0, 0);
    AddLabel(list.addBand(BandKind::Summary), QStringLiteral("end"), QStringLiteral("End of list"), 0, 0);
    const ArchivePage listPage = generate(master).page(0);
    const double regionTop = master.page.marginTop + 2 * kIn;
    EXPECT_NEAR(FindText(listPage, QStringLiteral("1"))->rect.top(), regionTop, 1.0);
    const DisplayItem* secondColumn = FindText(listPage, QStringLiteral("18"));
    ASSERT_NE(secondColumn, nullptr);
    EXPECT_NEAR(secondColumn->rect.top(), regionTop, 1.0);
    EXPECT_NEAR(secondColumn->rect.left(), master.page.marginLeft + 3 * kIn, 1.0);
    EXPECT_NEAR(FindText(listPage, QStringLiteral("End of list"))->rect.top(), regionTop + 17 * 0.5 * kIn, 1.0);
}

// Group headers and footers at each break (the footer shows the group's last record), a group
// that is kept together, a group header reprinted on a new page, and new pages asked for by
// groups, bands and child reports.
TEST(ReportLayout, GroupBandsAndNewPageSettings)
{
    JitPipeline accounts(QStringLiteral("plAccounts"), 12);
    accounts.addField(QStringLiteral("Owner"), FieldKind::Text, [](int rec) {
        return Variant(rec < 5 ? QStringLiteral("Client") : rec < 9 ? QStringLiteral("Spouse") : QStringLiteral("Joint"));
    });
    accounts.addField(QStringLiteral("Name"), FieldKind::Text, [](int rec) { return Variant(QStringLiteral("acct%1").arg(rec + 1)); });
    PipelineRegistry pipelines;
    pipelines.add(&accounts);
    auto groupedTemplate = [](const char* groupOptions, double titleHeight) {
        return TemplateFromJson(QByteArray(R"({"name": "rptAccounts", "pipeline": "plAccounts",
            "groups": [{"name": "Owner", "break": "plAccounts.Owner", )") +
                                groupOptions + R"(
                "header": {"height": 0.3, "objects": [{"class": "Label", "name": "lblOwner", "width": 2, "height": 0.2,
                                                      "bind": {"text": "'Owner: ' + plAccounts.Owner"}}]},
                "footer": {"height": 0.3, "objects": [{"class": "Label", "name": "lblLast", "width": 2, "height": 0.2,
                                                      "bind": {"text": "'Last: ' + plAccounts.Name"}}]}}],
            "bands": [{"kind": "title", "height": )" +
                                QByteArray::number(titleHeight) + R"(},
                      {"kind": "detail", "height": 0.5, "objects": [
                          {"class": "DBText", "name": "txtName", "field": "Name", "width": 2, "height": 0.2}]}]})");
    };

    auto plain = groupedTemplate(R"("reprintheader": false,)", 0);
    const QStringList texts = allTexts(generate(*plain, &pipelines));
    const QStringList expected{"Owner: Client", "acct1",         "acct2",  "acct3",  "acct4",  "acct5",
                               "Last: acct5",   "Owner: Spouse", "acct6",  "acct7",  "acct8",  "acct9",
                               "Last: acct9",   "Owner: Joint",  "acct10", "acct11", "acct12", "Last: acct12"};
    EXPECT_EQ(texts, expected);

    auto paged = groupedTemplate(R"("newpage": true,)", 0);
    const PageArchive pagedArchive = generate(*paged, &pipelines);
    ASSERT_EQ(pagedArchive.pageCount(), 3);
    EXPECT_EQ(PageTexts(pagedArchive.page(1)).first(), QStringLiteral("Owner: Spouse"));

    // 10.5 inches a page; after an 8-inch title the Client group (3.1 inches) does not fit.
    auto kept = groupedTemplate(R"("keeptogether": true,)", 8.0);
    const PageArchive keptArchive = generate(*kept, &pipelines);
    EXPECT_EQ(PageTexts(keptArchive.page(0)), QStringList());
    EXPECT_EQ(PageTexts(keptArchive.page(1)).first(), QStringLiteral("Owner: Client"));

    // Without keep-together the Client group starts under the title and continues on page 2,
    // whose top repeats its header.
    auto reprinted = groupedTemplate(R"("reprintheader": true,)", 8.0);
    const PageArchive reprintArchive = generate(*reprinted, &pipelines);
    EXPECT_EQ(PageTexts(reprintArchive.page(0)).first(), QStringLiteral("Owner: Client"));
    EXPECT_EQ(PageTexts(reprintArchive.page(1)).first(), QStringLiteral("Owner: Client"));
    EXPECT_EQ(PageTexts(reprintArchive.page(1)).count(QStringLiteral("Owner: Client")), 1);

    // A reprinted header prints the child report it holds too (a grid's column headings).
    JitPipeline headings(QStringLiteral("plHeadings"), 2);
    headings.addField(QStringLiteral("Caption"), FieldKind::Text,
                      [](int rec) { return Variant(QStringLiteral("Heading%1").arg(rec + 1)); });
    pipelines.add(&headings);
    auto withChild = TemplateFromJson(R"({"name": "rptAccounts", "pipeline": "plAccounts",
        "groups": [{"name": "Owner", "break": "'all'", "reprintheader": true,
            "header": {"height": 0.2, "objects": [{"class": "SubReport", "name": "subHeadings", "width": 7, "height": 0.2,
                "report": {"name": "rptHeadings", "pipeline": "plHeadings", "bands": [{"kind": "detail", "height": 0.2, "objects": [
                    {"class": "DBText", "name": "txtHeading", "field": "Caption", "width": 2, "height": 0.2}]}]}}]}}],
        "bands": [{"kind": "title", "height": 8.0},
                  {"kind": "detail", "height": 0.5, "objects": [
                      {"class": "DBText", "name": "txtName", "field": "Name", "width": 2, "height": 0.2}]}]})");
    const PageArchive childArchive = generate(*withChild, &pipelines);
    ASSERT_GE(childArchive.pageCount(), 2);
    for (int page : {0, 1})
        EXPECT_EQ(PageTexts(childArchive.page(page)).mid(0, 2), (QStringList{"Heading1", "Heading2"})) << page;
    EXPECT_EQ(PageTexts(childArchive.page(1)).count(QStringLiteral("Heading1")), 1);

    // A summary band and a child report that ask for a new page get one.
    Report report;
    AddLabel(report.addBand(BandKind::Detail), QStringLiteral("first"), QStringLiteral("First"), 0, 0);
    ReportComponent& child = report.band(BandKind::Detail)->add(ComponentClass::SubReport, QStringLiteral("subNext"));
    child.top = 0.3 * kIn;
    child.newPage = true;
    AddLabel(child.subReport()->addBand(BandKind::Detail), QStringLiteral("child"), QStringLiteral("Child"), 0, 0);
    ReportBand& summary = report.addBand(BandKind::Summary);
    summary.newPage = true;
    AddLabel(summary, QStringLiteral("sum"), QStringLiteral("Summary"), 0, 0);
    const PageArchive archive = generate(report);
    ASSERT_EQ(archive.pageCount(), 3);
    EXPECT_EQ(PageTexts(archive.page(1)), QStringList{QStringLiteral("Child")});
    EXPECT_EQ(PageTexts(archive.page(2)), QStringList{QStringLiteral("Summary")});
}

// A footer shows "Continued..." only while its section goes on, and the section's own page
// index and count.
TEST(ReportLayout, FooterKnowsWhetherItsSectionContinues)
{
    auto root = TemplateFromJson(R"({"name": "rptRoot", "bands": [{"kind": "detail", "height": 0, "objects": [
        {"class": "SubReport", "name": "secLong", "behavior": "section", "report": {"name": "Long",
            "bands": [{"kind": "detail", "height": 25},
                      {"kind": "footer", "height": 0.5, "objects": [
                          {"class": "SystemVariable", "name": "sysSection", "variable": "sectionpagesetdesc", "width": 2, "height": 0.2},
                          {"class": "Label", "name": "lblContinued", "caption": "Continued...", "left": 5, "width": 2, "height": 0.2,
                           "bind": {"visible": "Page.Continues"}}]}]}},
        {"class": "SubReport", "name": "secShort", "behavior": "section", "report": {"name": "Short",
            "bands": [{"kind": "detail", "height": 1},
                      {"kind": "footer", "height": 0.5, "objects": [
                          {"class": "SystemVariable", "name": "sysSection", "variable": "sectionpagesetdesc", "width": 2, "height": 0.2},
                          {"class": "Label", "name": "lblContinued", "caption": "Continued...", "left": 5, "width": 2, "height": 0.2,
                           "bind": {"visible": "Page.Continues"}}]}]}}]}]})");
    const PageArchive archive = generate(*root);
    ASSERT_EQ(archive.pageCount(), 4);
    const std::vector<QStringList> expected{{"Page 1 of 3", "Continued..."},
                                            {"Page 2 of 3", "Continued..."},
                                            {"Page 3 of 3"},
                                            {"Page 1 of 1"}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PageTexts(archive.page(i)), expected[static_cast<size_t>(i)]) << "page " << i + 1;
}

// A data text's display format applies to numbers as a number mask and to dates as a date pattern.
// A one-line text in a box lower than its font is drawn in a line as tall as the font from the
// box's top, so its descenders are not cut off; a taller box keeps its height.
TEST(ReportLayout, AOneLineTextIsDrawnAtLeastAsTallAsItsFont)
{
    Report report;
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 1.0 * kIn;
    AddLabel(detail, QStringLiteral("low"), QStringLiteral("88y 9m"), 0, 0, 1, 0.1);
    AddLabel(detail, QStringLiteral("tall"), QStringLiteral("$1,113,281"), 0, 0.5, 1, 0.3);
    const ArchivePage page = generate(report).page(0);
    const DisplayItem* low = FindText(page, QStringLiteral("88y 9m"));
    ASSERT_NE(low, nullptr);
    EXPECT_NEAR(low->rect.top(), report.page.marginTop, 1.0);
    EXPECT_GE(low->rect.height(), kLine - 1.0);
    const DisplayItem* tall = FindText(page, QStringLiteral("$1,113,281"));
    ASSERT_NE(tall, nullptr);
    EXPECT_NEAR(tall->rect.height(), 0.3 * kIn, 1.0);
}

// A one-line text longer than its box ends in "..." within the box, whatever its alignment; one
// that fits, or a box that grows with its text, prints whole.
TEST(ReportLayout, AOneLineTextTooLongForItsBoxEndsInDots)
{
    struct Case {
        const char* text;
        TextAlignment align;
        bool autoSize;
        const char* printed;
    };
    // 1.5 inches hold 18 characters of the fixed-pitch font.
    const Case cases[] = {
        {"Konstantinos-Evangelos Papadopoulou", TextAlignment::Right, false, "Konstantinos-Ev..."},
        {"Social Security Earnings Test", TextAlignment::Left, false, "Social Security..."},
        {"Konstantinos-Evangelos", TextAlignment::Center, false, "Konstantinos-Ev..."},
        {"Exactly eighteen..", TextAlignment::Right, false, "Exactly eighteen.."},
        {"Konstantinos-Evangelos", TextAlignment::Left, true, "Konstantinos-Evangelos"},
    };
    for (const Case& c : cases) {
        Report report;
        ReportBand& detail = report.addBand(BandKind::Detail);
        detail.height = 1.0 * kIn;
        ReportComponent& label = AddLabel(detail, QStringLiteral("lbl"), QString::fromLatin1(c.text), 1, 0, 1.5, 0.2);
        label.alignment = c.align;
        label.autoSize = c.autoSize;
        const ArchivePage page = generate(report).page(0);
        const DisplayItem* item = FindText(page, QString::fromLatin1(c.printed));
        ASSERT_NE(item, nullptr) << c.text << ": " << PageTexts(page).join(QLatin1Char('|')).toStdString();
        if (!c.autoSize) {
            FixedPitchTextMeasurer measurer;
            EXPECT_LE(measurer.textWidth(label.font, item->text), item->rect.width() + 1.0) << c.text;
        }
    }
}

// A text that must print whole takes a smaller font before it is shortened: the largest in which
// it fits on one line, or on the lines its box is high enough for, wrapped at blanks and after
// hyphens; too long even so, it ends in "..." at the smallest size.
TEST(ReportLayout, AShrinkingTextTakesTheLargestFontItFitsIn)
{
    struct Case {
        const char* text;
        double height; // inches
        double size;   // points printed
        std::vector<const char*> printed;
    };
    // 1.5 inches hold 180 / size characters of the fixed-pitch font, a line is 1.2 times the size.
    const std::string unbroken(70, 'X');
    const Case cases[] = {
        {"Ann Lee", 0.2, 10, {"Ann Lee"}},
        {"Maximiliano Bartholomewsk", 0.2, 7, {"Maximiliano Bartholomewsk"}},
        {"Konstantinos Evangelos Papadopoulou", 0.3, 8, {"Konstantinos Evangelos", "Papadopoulou"}},
        // A hyphenated name wraps after its hyphen, not between letters.
        {"Bartholomew-Christopherso", 0.3, 9, {"Bartholomew-", "Christopherso"}},
        {unbroken.c_str(), 0.2, 6, {"XXXXXXXXXXXXXXXXXXXXXXXXXXX..."}},
    };
    for (const Case& c : cases) {
        Report report;
        ReportBand& detail = report.addBand(BandKind::Detail);
        detail.height = 1.0 * kIn;
        ReportComponent& label = AddLabel(detail, QStringLiteral("lbl"), QString::fromLatin1(c.text), 1, 0, 1.5, c.height);
        label.alignment = TextAlignment::Right;
        label.shrinkToFit = true;
        const ArchivePage page = generate(report).page(0);
        ASSERT_EQ(PageTexts(page).size(), c.printed.size()) << c.text << ": " << PageTexts(page).join(QLatin1Char('|')).toStdString();
        for (const char* line : c.printed) {
            const DisplayItem* item = FindText(page, QString::fromLatin1(line));
            ASSERT_NE(item, nullptr) << c.text << ": " << PageTexts(page).join(QLatin1Char('|')).toStdString();
            EXPECT_DOUBLE_EQ(item->font.size, c.size) << c.text;
            EXPECT_LE(FixedPitchTextMeasurer().textWidth(item->font, item->text), item->rect.width() + 1.0) << c.text;
            EXPECT_LE(item->rect.bottom(), report.page.marginTop + c.height * kIn + 1.0) << c.text;
        }
    }
}

// A page's title and the client's name, boxes side by side: the name takes the room a short
// title leaves, a long title takes room from the name, and the two never run into each other.
TEST(ReportLayout, ATitleAndANameShareTheirLine)
{
    struct Case {
        const char* title;
        const char* name;
        const char* printedTitle;
        const char* printedName;
    };
    // A 3-inch title box and a 2-inch name box: 36 and 24 characters of the fixed-pitch font.
    const Case cases[] = {
        {"Overview", "Konstantinos-Evangelos Papadopoulou", "Overview", "Konstantinos-Evangelos Papadopoulou"},
        {"Social Security Earnings Test and Tax", "Ann Lee", "Social Security Earnings Test and Tax", "Ann Lee"},
        {"Social Security Earnings Test and Taxation", "Konstantinos-Evangelos Papadopoulou", "Social Security Earnings Test and Taxation",
         "Konstantinos-..."},
        {"Paycheck", "Ann Lee", "Paycheck", "Ann Lee"},
    };
    FixedPitchTextMeasurer measurer;
    for (const Case& c : cases) {
        Report report;
        ReportBand& header = report.addBand(BandKind::Detail);
        header.height = 0.5 * kIn;
        ReportComponent& title = AddLabel(header, QStringLiteral("lblTitle"), QString::fromLatin1(c.title), 0, 0, 3, 0.2);
        ReportComponent& name = AddLabel(header, QStringLiteral("txtName"), QString::fromLatin1(c.name), 3, 0, 2, 0.2);
        name.alignment = TextAlignment::Right;
        const ArchivePage page = generate(report).page(0);
        const DisplayItem* t = FindText(page, QString::fromLatin1(c.printedTitle));
        const DisplayItem* n = FindText(page, QString::fromLatin1(c.printedName));
        ASSERT_TRUE(t && n) << c.title << " / " << c.name << ": " << PageTexts(page).join(QLatin1Char('|')).toStdString();
        // Where the texts are drawn: the title from its box's left, the name up to its box's right.
        const double titleEnds = t->rect.left() + measurer.textWidth(title.font, t->text);
        const double nameStarts = n->rect.right() - measurer.textWidth(name.font, n->text);
        EXPECT_LT(titleEnds, nameStarts) << c.title << " / " << c.name;
        EXPECT_LE(measurer.textWidth(title.font, t->text), t->rect.width() + 1.0) << c.title;
        EXPECT_LE(measurer.textWidth(name.font, n->text), n->rect.width() + 1.0) << c.name;
        EXPECT_NEAR(n->rect.right(), report.page.marginLeft + 5 * kIn, 1.0) << "the name stays right-aligned at its box's end";
    }
}

TEST(ReportLayout, DisplayFormatsFormatNumbersAndDates)
{
    JitPipeline p(QStringLiteral("plValues"), 1);
    p.addField(QStringLiteral("When"), FieldKind::Date, [](int) { return Variant(qarn::core::EncodeDate(2031, 2, 28)); });
    p.addField(QStringLiteral("Amount"), FieldKind::Number, [](int) { return Variant(13000.4); });
    p.first();
    ReportComponent c(ComponentClass::DBText, QStringLiteral("txt"));
    c.fieldName = QStringLiteral("When");
    c.displayFormat = QStringLiteral("mmmm, yyyy");
    EXPECT_EQ(DataFieldText(c, &p), QStringLiteral("February, 2031"));
    c.fieldName = QStringLiteral("Amount");
    c.displayFormat = QStringLiteral("$,0");
    EXPECT_EQ(DataFieldText(c, &p), QStringLiteral("$13,000"));
}
