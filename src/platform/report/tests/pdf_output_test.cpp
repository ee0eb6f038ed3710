// PDF output checked with the command-line tools: text, pages, orientation per page, bookmarks,
// document information and AES encryption; and the file printer.
#include "platform/report/pdf_output.h"

#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/printer_output.h"
#include "platform/report/printer_setup.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_pictures.h"
#include "support/pdf_tools.h"
#include "support/sample_reports.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;

namespace {

// Three sections: portrait, landscape (two pages), portrait; a page footer with "x of y".
PageArchive mixedArchive()
{
    Report root;
    const PageOrientation orientations[] = {PageOrientation::Portrait, PageOrientation::Landscape, PageOrientation::Portrait};
    const char* names[] = {"Cover", "Projection", "Disclaimer"};
    for (int i = 0; i < 3; ++i) {
        Report& section = *AddSection(root, QLatin1String(names[i]), orientations[i]).subReport();
        if (i == 2)
            ApplyPaperName(section.page, QStringLiteral("Legal"));
        ReportBand& detail = *section.band(BandKind::Detail);
        AddLabel(detail, QStringLiteral("lblTitle"), QStringLiteral("Section %1").arg(QLatin1String(names[i])), 0, 0);
        if (i == 1)
            detail.height = 6.0 * kMicronsPerInch; // taller than one landscape page: two detail pages
        if (i == 1) {
            ReportComponent& second = detail.add(ComponentClass::Label, QStringLiteral("lbl2"));
            second.caption = QStringLiteral("Bottom text");
            second.top = 5.5 * kMicronsPerInch;
            second.width = 2 * kMicronsPerInch;
            second.height = 0.2 * kMicronsPerInch;
            section.maxRecords = 2;
            static JitPipeline twoRecords(QStringLiteral("plTwo"), 2);
            section.pipeline = &twoRecords;
        }
        ReportBand& footer = section.addBand(BandKind::Footer);
        footer.height = 0.3 * kMicronsPerInch;
        AddPageSetDesc(footer, 0, 0);
    }
    PageArchive archive;
    ReportGenerator generator;
    EXPECT_TRUE(generator.generate(root, archive));
    return archive;
}

PdfDocumentSettings documentSettings()
{
    PdfDocumentSettings s;
    s.title = QStringLiteral("LIN Retirement Gap report for Jane Doe");
    s.subject = QStringLiteral("LIN  Report");
    s.author = QStringLiteral("Agent Smith");
    s.keywords = QStringLiteral("Quick Gap");
    return s;
}

} // namespace

TEST(PdfOutput, PagesOrientationsTextInformationAndBookmarks)
{
    const PageArchive archive = mixedArchive();
    ASSERT_EQ(archive.pageCount(), 4);
    const QByteArray pdf = RenderArchiveToPdf(archive, documentSettings());
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(pdf), 4);
    EXPECT_EQ(PdfPageOrientations(pdf), (QStringList{"portrait", "landscape", "landscape", "portrait"}));
    const QString lastPage = RunPdfTool(QStringLiteral("pdfinfo"),
                                        {QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-l"), QStringLiteral("4")}, pdf);
    EXPECT_TRUE(lastPage.contains(QStringLiteral("612 x 1008 pts"))) << lastPage.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Section Cover")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bottom text")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 4 of 4")));
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Title")) == QStringLiteral("LIN Retirement Gap report for Jane Doe"))
        << info.toStdString();
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Subject")) == QStringLiteral("LIN  Report"));
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Author")) == QStringLiteral("Agent Smith"));
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Keywords")) == QStringLiteral("Quick Gap"));
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Encrypted")) == QStringLiteral("no"));
    const QString outline = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines")}, pdf);
    for (const char* title : {"\"title\": \"Report\"", "\"title\": \"Cover\"", "\"title\": \"Projection\"", "\"title\": \"Disclaimer\""})
        EXPECT_TRUE(outline.contains(QLatin1String(title))) << title;
    EXPECT_TRUE(outline.contains(QStringLiteral("\"destpageposfrom1\": 4")));
}

TEST(PdfOutput, EncryptionWithOwnerPasswordForbidsChanges)
{
    PdfDocumentSettings settings = documentSettings();
    settings.encrypt = true;
    settings.ownerPassword = QStringLiteral("test-owner-pw");
    const QByteArray pdf = RenderArchiveToPdf(mixedArchive(), settings);
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(
        PdfInfoValue(info, QStringLiteral("Encrypted")).contains(QStringLiteral("print:yes copy:yes change:no addNotes:yes algorithm:AES")))
        << info.toStdString();
    EXPECT_TRUE(PdfInfoValue(info, QStringLiteral("Title")) == QStringLiteral("LIN Retirement Gap report for Jane Doe"));
    const QString withOwner = RunPdfTool(QStringLiteral("qpdf"),
                                         {QStringLiteral("--password=test-owner-pw"), QStringLiteral("--show-encryption")}, pdf);
    EXPECT_TRUE(withOwner.contains(QStringLiteral("R = 4")));
    EXPECT_TRUE(withOwner.contains(QStringLiteral("Supplied password is owner password"))) << withOwner.toStdString();
    const QString withoutPassword = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption")}, pdf);
    EXPECT_TRUE(withoutPassword.contains(QStringLiteral("Supplied password is user password")));
    EXPECT_TRUE(withoutPassword.contains(QStringLiteral("modify other: not allowed")));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Section Disclaimer")));
}

TEST(PdfOutput, CancelledRenderingGivesNoDocument)
{
    PdfRenderCallbacks callbacks;
    int pages = 0;
    callbacks.onPage = [&](int, int) { ++pages; };
    callbacks.isCancelled = [&] { return pages >= 2; };
    EXPECT_TRUE(RenderArchiveToPdf(mixedArchive(), documentSettings(), callbacks).isEmpty());
}

TEST(PrinterOutput, FilePrinterAndPdfReprintKeepPageLayouts)
{
    QTemporaryDir dir;
    const PageArchive archive = mixedArchive();
    const QByteArray printedPdf = PrintArchiveToPdfFile(archive, QStringLiteral("Printed report"));
    ASSERT_FALSE(printedPdf.isEmpty());
    EXPECT_EQ(PdfPageOrientations(printedPdf), (QStringList{"portrait", "landscape", "landscape", "portrait"}));
    EXPECT_TRUE(PdfText(printedPdf).contains(QStringLiteral("Section Projection")));

    PdfDocumentSettings settings = documentSettings();
    settings.encrypt = true;
    settings.ownerPassword = QStringLiteral("test-owner-pw");
    const QByteArray pdf = RenderArchiveToPdf(archive, settings);
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("reprinted.pdf")));
        ASSERT_TRUE(PrintPdf(pdf, printer, QStringLiteral("Reprint")));
    }
    QFile reprinted(dir.filePath(QStringLiteral("reprinted.pdf")));
    ASSERT_TRUE(reprinted.open(QIODevice::ReadOnly));
    const QByteArray job = reprinted.readAll();
    EXPECT_EQ(PdfPageOrientations(job), (QStringList{"portrait", "landscape", "landscape", "portrait"}));
    // The reprint is the document itself: text stays text, no page becomes a picture.
    EXPECT_EQ(job, pdf);
    EXPECT_TRUE(PdfText(job).contains(QStringLiteral("Section Projection")));
    EXPECT_EQ(PdfImageObjects(job), 0);
}

TEST(PrinterOutput, PdfJobsCarryThePrintersChoicesAndRefuseWhatIsNoPdf)
{
    QPrinter printer;
    printer.setCopyCount(2);
    printer.setCollateCopies(false);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    printer.setPageSize(QPageSize(QPageSize::Legal));
    const std::vector<std::pair<QString, QString>> expected{
        {"copies", "2"},        {"collate", "false"}, {"sides", "one-sided"},   {"print-color-mode", "monochrome"},
        {"page-ranges", "2-3"}, {"media", "Legal"},   {"fit-to-page", "false"}, {"orientation-requested", "3"}};
    EXPECT_EQ(CupsJobOptions(printer), expected);

    QString error;
    EXPECT_FALSE(PrintPdf(QByteArray("not a document"), printer, QStringLiteral("Bad"), &error));
    EXPECT_EQ(error, QStringLiteral("The document is not a PDF."));
}

// A background on every page and a chart: the PDF holds the background once and the chart as
// vectors (no image at all), so its size follows what is on the pages, not pages times pictures.
TEST(PdfOutput, OneImagePerDistinctPictureAndChartsAsVectors)
{
    const QByteArray background = NoisePng(300, 200);
    const QByteArray chart = RecordVectorPicture(QSize(600, 400), [](QPainter& p) {
        p.setPen(QPen(Qt::blue, 3));
        p.drawLine(20, 380, 580, 40);
        p.setFont(QFont(QStringLiteral("Arial"), 14));
        p.drawText(QPointF(40, 40), QStringLiteral("Balance by year"));
    });
    ASSERT_TRUE(IsVectorPicture(chart));
    Report report;
    ReportBand& style = report.addBand(BandKind::PageStyle);
    ReportComponent& back = style.add(ComponentClass::Image, QStringLiteral("imgBack"));
    back.width = 8.5 * kMicronsPerInch;
    back.height = 11 * kMicronsPerInch;
    back.imageData = background;
    back.keepAspect = false;
    static JitPipeline pages(QStringLiteral("plPages"), 50);
    report.pipeline = &pages;
    ReportBand& detail = report.addBand(BandKind::Detail);
    detail.height = 10.5 * kMicronsPerInch;
    ReportComponent& graph = detail.add(ComponentClass::Image, QStringLiteral("imgChart"));
    graph.width = 6 * kMicronsPerInch;
    graph.height = 4 * kMicronsPerInch;
    graph.imageData = chart;
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    ASSERT_EQ(archive.pageCount(), 50);
    EXPECT_EQ(archive.pictureCount(), 2);
    EXPECT_LT(archive.toByteArray().size(), background.size() + chart.size() + 20000);

    const QByteArray pdf = RenderArchiveToPdf(archive, {});
    EXPECT_EQ(PdfImageObjects(pdf), 1);
    EXPECT_LT(pdf.size(), 4 * background.size() + 200000) << pdf.size();
    EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Balance by year")), 50);
    // Printing the archive embeds the background once too.
    EXPECT_EQ(PdfImageObjects(PrintArchiveToPdfFile(archive, QStringLiteral("Pictures"))), 1);
}

TEST(PrinterSetup, TextRoundTripAndApplyingToAFilePrinter)
{
    PrinterSetup setup;
    setup.printerName = QStringLiteral("Office; 2nd=floor");
    setup.copies = 3;
    setup.paperName = QStringLiteral("Legal");
    setup.orientation = PageOrientation::Landscape;
    setup.duplex = 1;
    setup.color = false;
    EXPECT_EQ(PrinterSetup::fromText(setup.toText()), setup);
    EXPECT_EQ(PrinterSetup::fromText(QStringLiteral("Copies=x;Bogus;Orientation=7")), PrinterSetup());

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    setup.applyTo(printer); // the printer is not installed: the file printer stays
    const PrinterSetup applied = PrinterSetup::fromPrinter(printer);
    EXPECT_TRUE(applied.printerName.isEmpty());
    EXPECT_EQ(applied.copies, 3);
    EXPECT_EQ(applied.orientation, PageOrientation::Landscape);
    EXPECT_FALSE(applied.color);
}
