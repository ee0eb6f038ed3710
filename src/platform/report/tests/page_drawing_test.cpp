// Drawing regressions: a page with a header line, rich text, a memo and a shape is rendered
// through PDF and pdftoppm, and known places of the picture are checked.
#include "platform/report/page_archive.h"
#include "platform/report/page_painter.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "support/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::report;

namespace {

constexpr double kPageIn = kMicronsPerInch;

Report& samplePage(Report& root)
{
    ReportComponent& s = root.addBand(BandKind::Detail).add(ComponentClass::SubReport, QStringLiteral("secPage"));
    s.behavior = SubReportBehavior::Section;
    Report& r = *s.subReport();
    r.page.marginLeft = r.page.marginTop = 0.5 * kPageIn;
    ReportBand& header = r.addBand(BandKind::Header);
    header.height = 0.5 * kPageIn;
    ReportComponent& title = header.add(ComponentClass::Label, QStringLiteral("lblTitle"));
    title.caption = QStringLiteral("Header Title");
    title.width = 7.5 * kPageIn;
    title.height = 0.3 * kPageIn;
    title.alignment = TextAlignment::Center;
    title.font.size = 14;
    ReportComponent& line = header.add(ComponentClass::Line, QStringLiteral("lnHeader"));
    line.top = 0.4 * kPageIn;
    line.width = 7.5 * kPageIn;
    line.penWidth = 2;
    ReportBand& detail = r.addBand(BandKind::Detail);
    detail.height = 3 * kPageIn;
    ReportComponent& rich = detail.add(ComponentClass::RichText, QStringLiteral("rtText"));
    rich.width = 7 * kPageIn;
    rich.height = 1 * kPageIn;
    rich.richText = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red200\\green0\\blue0;}"
                                   "\\pard\\f0\\fs48 Plain \\cf1\\b RED BOLD\\b0\\cf0  text\\par}");
    ReportComponent& shape = detail.add(ComponentClass::Shape, QStringLiteral("shpDot"));
    shape.shape = ShapeKind::Ellipse;
    shape.left = 5 * kPageIn;
    shape.top = 1.5 * kPageIn;
    shape.width = shape.height = 1 * kPageIn;
    shape.brushColor = QColor(40, 160, 80);
    return r;
}

QImage rasterise(const QByteArray& pdf, int dpi)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.pdf")));
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), file.fileName(), dir.filePath(QStringLiteral("page"))});
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

} // namespace

TEST(PageDrawing, ShapesLinesAndRichTextLandWhereTheTemplateSays)
{
    Report root;
    samplePage(root);
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(root, archive));
    const int dpi = 40;
    const QImage image = rasterise(RenderArchiveToPdf(archive, {}), dpi);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), static_cast<int>(8.5 * dpi));
    auto pixel = [&](double xIn, double yIn) {
        return image.pixelColor(static_cast<int>(xIn * dpi), static_cast<int>(yIn * dpi)).name().toStdString();
    };
    // Ellipse centre: page margin 0.5 + 5.5 across, 0.5 + 0.5 (header) + 2 down.
    EXPECT_EQ(pixel(6.0, 3.0), "#28a050");
    // Outside the ellipse's corner stays white.
    EXPECT_EQ(pixel(5.55, 2.55), "#ffffff");
    // The 2-point header line at 0.9 inches.
    EXPECT_EQ(pixel(2.0, 0.9), "#000000");
    EXPECT_EQ(pixel(7.5, 1.2), "#ffffff");
    EXPECT_EQ(pixel(2.0, 1.6), "#ffffff");
    // Some red of the rich text's bold run in its first line.
    bool red = false;
    for (int x = 0; x < image.width(); ++x)
        for (int y = static_cast<int>(1.0 * dpi); y < static_cast<int>(1.5 * dpi); ++y) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
        }
    EXPECT_TRUE(red);
}

// Justified memo lines run from edge to edge; the last line of each paragraph stays ragged.
TEST(PageDrawing, JustifiedTextFillsItsLinesButTheLast)
{
    Report report;
    ReportBand& detail = report.addBand(BandKind::Detail);
    ReportComponent& memo = detail.add(ComponentClass::Memo, QStringLiteral("mmoNote"));
    memo.width = 3 * kPageIn;
    memo.height = 0.2 * kPageIn;
    memo.stretch = true;
    memo.alignment = TextAlignment::Justify;
    memo.lines = {QStringLiteral("The projection assumes the rates of return entered for each account and the inflation "
                                 "rate of the plan, compounded monthly over the years shown in the table."),
                  QStringLiteral("Short last.")};
    PageArchive archive;
    ReportGenerator generator;
    ASSERT_TRUE(generator.generate(report, archive));
    const ArchivePage page = archive.page(0);
    ASSERT_GE(page.items.size(), 3u);
    for (size_t i = 0; i < page.items.size(); ++i) {
        const bool last = i + 2 == page.items.size() || i + 1 == page.items.size();
        EXPECT_EQ(static_cast<TextAlignment>(page.items[i].align), last ? TextAlignment::Left : TextAlignment::Justify)
            << page.items[i].text.toStdString();
    }
    const int dpi = 100;
    QImage image(static_cast<int>(8.5 * dpi), static_cast<int>(11 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintArchivePage(page, painter, dpi);
    }
    auto rightmostInk = [&](const DisplayItem& item) {
        const QRectF r(MicronsToPixels(item.rect.left(), dpi), MicronsToPixels(item.rect.top(), dpi),
                       MicronsToPixels(item.rect.width(), dpi), MicronsToPixels(item.rect.height(), dpi));
        int right = -1;
        for (int y = static_cast<int>(r.top()); y < static_cast<int>(r.bottom()); ++y)
            for (int x = static_cast<int>(r.left()); x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    right = std::max(right, x);
        return right - r.left();
    };
    EXPECT_GT(rightmostInk(page.items.front()), 2.9 * dpi);
    EXPECT_LT(rightmostInk(page.items.back()), 1.5 * dpi);
}
