// Developer tool: renders a report template with sample data to PDF and, on request, each page
// to PNG, with the program's report-language functions, the templates folder's shared styles
// and its named pictures.
//   qarn_report_render [--data FILE] [--styles FILE] [--pictures DIR] [--png DIR] [--dpi N]
//                      TEMPLATE OUTPUT.pdf
//   qarn_report_render --thumbnails OUTDIR TEMPLATES_FOLDER
// The second form makes the thumbnail of every template of the folder (its first page with its
// sample data, 204 pixels wide for a portrait letter page) as OUTDIR/<path>.png; the build ships them
// in the reports database for the print centre's hover preview.
#include "core/errors.h"
#include "platform/report/template_render.h"
#include "reports/report_functions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace qarn;

namespace {
// Thumbnails are drawn at twice their size and scaled down smoothly, so small text stays legible.
constexpr double kThumbnailDpi = 24;

int makeThumbnails(const QString& outFolder, const QString& templatesFolder)
{
    const QDir root(QFileInfo(templatesFolder).absoluteFilePath());
    QStringList files;
    QDirIterator it(root.absolutePath(), {QStringLiteral("*.template.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    int made = 0, failed = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : files) {
        QString relative = root.relativeFilePath(path);
        relative.replace(QStringLiteral(".template.json"), QStringLiteral(".png"));
        const QString target = QDir(outFolder).filePath(relative);
        try {
            report::TemplateRenderRequest request;
            request.templateFile = path;
            const report::RenderedTemplate rendered = report::RenderTemplateFile(request);
            const std::vector<QImage> pages = report::RasterisePdf(rendered.pdf, 2 * kThumbnailDpi, 1);
            if (pages.empty())
                throw core::EQARNError(QStringLiteral("no page"));
            const QImage& page = pages.front();
            const QImage thumb = page.scaled(page.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QDir().mkpath(QFileInfo(target).path());
            if (!thumb.save(target, "PNG"))
                throw core::EQARNError(QStringLiteral("cannot write %1").arg(target));
            ++made;
        } catch (const core::EQARNError& e) {
            // A template that cannot be drawn ships without a thumbnail; the build says which.
            std::fprintf(stderr, "%s: %s\n", qPrintable(relative), qPrintable(e.message()));
            QFile::remove(target);
            ++failed;
        }
    }
    std::printf("%d thumbnails, %d without, in %lld ms\n", made, failed, static_cast<long long>(timer.elapsed()));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a report template with sample data."));
    parser.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Sample data (default: NAME.sample.json beside the template)."),
                                  QStringLiteral("file"));
    const QCommandLineOption styles(QStringLiteral("styles"), QStringLiteral("Style sheet (default: styles.json of the templates folder)."),
                                    QStringLiteral("file"));
    const QCommandLineOption pictures(QStringLiteral("pictures"), QStringLiteral("Folder of named pictures."), QStringLiteral("folder"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("Also write page-1.png, page-2.png, ... into the folder."),
                                 QStringLiteral("folder"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("Resolution of the PNG pages (default 96)."), QStringLiteral("n"),
                                 QStringLiteral("96"));
    const QCommandLineOption thumbnails(QStringLiteral("thumbnails"),
                                        QStringLiteral("Write a thumbnail of every template of the folder into this folder."),
                                        QStringLiteral("folder"));
    parser.addOptions({data, styles, pictures, png, dpi, thumbnails});
    parser.addPositionalArgument(QStringLiteral("template"), QStringLiteral("The template file."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF to write."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (parser.isSet(thumbnails)) {
        if (args.size() != 1) {
            std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
            return 2;
        }
        reports::RegisterReportFunctions();
        return makeThumbnails(parser.value(thumbnails), args[0]);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }
    bool dpiOk = false;
    const double resolution = parser.value(dpi).toDouble(&dpiOk);
    if (!dpiOk || resolution < 10 || resolution > 1200) {
        std::fprintf(stderr, "--dpi must be a number from 10 to 1200\n");
        return 2;
    }

    reports::RegisterReportFunctions();
    QElapsedTimer timer;
    timer.start();
    try {
        report::TemplateRenderRequest request;
        request.templateFile = args[0];
        request.sampleDataFile = parser.value(data);
        request.styleSheetFile = parser.value(styles);
        request.picturesFolder = parser.value(pictures);
        const report::RenderedTemplate rendered = report::RenderTemplateFile(request);
        QFile out(args[1]);
        if (!out.open(QIODevice::WriteOnly) || out.write(rendered.pdf) != rendered.pdf.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
            return 1;
        }
        out.close();
        int images = 0;
        if (parser.isSet(png)) {
            const QDir folder(parser.value(png));
            QDir().mkpath(folder.path());
            for (const QImage& page : report::RasterisePdf(rendered.pdf, resolution)) {
                const QString name = folder.filePath(QStringLiteral("page-%1.png").arg(++images));
                if (!page.save(name)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                    return 1;
                }
            }
        }
        std::printf("%d pages, %lld bytes of PDF%s in %lld ms\n", rendered.archive.pageCount(), static_cast<long long>(rendered.pdf.size()),
                    images ? qPrintable(QStringLiteral(", %1 PNG pages").arg(images)) : "", static_cast<long long>(timer.elapsed()));
        if (rendered.sampleDataFile.isEmpty() && rendered.sharedSampleFile.isEmpty())
            std::printf("no sample data: fields print empty\n");
    } catch (const core::EQARNError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
