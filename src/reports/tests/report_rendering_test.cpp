// Drawing checks: templates rendered with their sample data and drawn from the PDF match the
// page images kept beside the tests, within a tolerance that font hinting does not exceed;
// and the render tool works from a shell. QARN_UPDATE_GOLDEN=1 rewrites the kept images.
#include "platform/report/template_render.h"
#include "reports/report_functions.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;

namespace {

constexpr double kDpi = 40;
// Share of pixels that may differ after softening; a line of text moved or lost is several
// times this much at this resolution.
constexpr double kTolerance = 0.004;

QString goldenDir() { return QStringLiteral(QARN_TEST_DATA_DIR "/golden"); }

struct Golden {
    const char* name;
    QString templateFile;
    int pages;
};

} // namespace

TEST(ReportRendering, PagesMatchTheKeptImages)
{
    reports::RegisterReportFunctions();
    const QString templates = QStringLiteral(QARN_TEMPLATES_DIR);
    const Golden goldens[] = {
        {"cover_portrait", templates + QStringLiteral("/common/cover_portrait.template.json"), 1},
        {"disclaimer_landscape", templates + QStringLiteral("/common/disclaimer_landscape.template.json"), 1},
        // Header, groups kept together, a table, a child table with a note below it, a picture
        // on every page and a footer that says whether the report goes on.
        {"projection", goldenDir() + QStringLiteral("/projection.template.json"), 3},
    };
    const bool update = qEnvironmentVariableIntValue("QARN_UPDATE_GOLDEN") == 1;
    QTemporaryDir failures;
    failures.setAutoRemove(false);
    bool anyFailed = false;
    for (const Golden& g : goldens) {
        SCOPED_TRACE(g.name);
        report::TemplateRenderRequest request;
        request.templateFile = g.templateFile;
        request.styleSheetFile = templates + QStringLiteral("/styles.json");
        const report::RenderedTemplate rendered = report::RenderTemplateFile(request);
        const std::vector<QImage> pages = report::RasterisePdf(rendered.pdf, kDpi);
        ASSERT_EQ(static_cast<int>(pages.size()), g.pages);
        for (size_t i = 0; i < pages.size(); ++i) {
            const QString file = QStringLiteral("%1/%2-%3.png").arg(goldenDir(), QLatin1String(g.name)).arg(i + 1);
            if (update) {
                EXPECT_TRUE(pages[i].save(file));
                continue;
            }
            const QImage kept(file);
            ASSERT_FALSE(kept.isNull()) << "no kept image " << file.toStdString();
            const double difference = report::PageDifference(pages[i], kept);
            if (difference > kTolerance) {
                anyFailed = true;
                pages[i].save(QDir(failures.path()).filePath(QFileInfo(file).fileName()));
            }
            EXPECT_LE(difference, kTolerance) << file.toStdString();
        }
    }
    if (anyFailed)
        ADD_FAILURE() << "the pages drawn are in " << failures.path().toStdString();
    else
        failures.remove();
}

TEST(ReportRendering, PageDifferenceIgnoresASmallShiftButNotAMovedLine)
{
    QImage page(340, 440, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage shifted = page, moved = page;
    auto bar = [](QImage& image, int x, int y) {
        for (int yy = y; yy < y + 5; ++yy)
            for (int xx = x; xx < x + 280; ++xx)
                image.setPixel(xx, yy, qRgb(40, 40, 40));
    };
    bar(page, 30, 100);
    bar(shifted, 31, 100); // a glyph edge one pixel aside
    bar(moved, 30, 112);   // a line of text one line lower
    EXPECT_LE(report::PageDifference(page, shifted), kTolerance);
    EXPECT_GT(report::PageDifference(page, moved), kTolerance);
    EXPECT_EQ(report::PageDifference(page, page.scaled(170, 220)), 1.0);
}

TEST(ReportRendering, TheRenderToolWritesPdfAndPagesAndReportsBadTemplates)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(QStringLiteral(QARN_REPORT_RENDER),
               {QStringLiteral("--png"), dir.filePath(QStringLiteral("pages")), QStringLiteral("--dpi"), QStringLiteral("30"),
                QStringLiteral(QARN_TEMPLATES_DIR "/common/cover_landscape.template.json"), dir.filePath(QStringLiteral("cover.pdf"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardOutput()).startsWith(QStringLiteral("1 pages")));
    QFile pdf(dir.filePath(QStringLiteral("cover.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    const QImage page(dir.filePath(QStringLiteral("pages/page-1.png")));
    EXPECT_EQ(page.size(), QSize(330, 255)); // landscape Letter at 30 dpi

    QFile bad(dir.filePath(QStringLiteral("bad.template.json")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "qarn-report-template", "version": 2, "bands": [{"kind": "detail", "objects": [
        {"class": "Label", "name": "lblX", "bind": {"text": "plNowhere.Field"}}]}]})");
    bad.close();
    tool.start(QStringLiteral(QARN_REPORT_RENDER), {bad.fileName(), dir.filePath(QStringLiteral("bad.pdf"))});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 1);
    const QString error = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("lblX")) && error.contains(QStringLiteral("plNowhere"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bad.pdf"))));
}
