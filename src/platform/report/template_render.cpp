// Template file + sample data -> PDF and page images.
#include "platform/report/template_render.h"

#include "platform/report/pdf_output.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_pictures.h"
#include "platform/report/sample_data.h"
#include "platform/report/template_codec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>

#include <algorithm>

namespace qarn::report {

namespace {

QByteArray readFile(const QString& fileName, const char* what)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Unable to open the %1 \"%2\".").arg(QLatin1String(what), fileName));
    return file.readAll();
}

// Grey levels averaged over a 3x3 square.
std::vector<int> softened(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    std::vector<int> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const uchar* line = grey.constScanLine(yy);
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= w)
                        continue;
                    sum += line[xx];
                    ++n;
                }
            }
            out[static_cast<size_t>(y) * w + x] = sum / n;
        }
    return out;
}

} // namespace

QString SampleDataFileFor(const QString& templateFile)
{
    const QFileInfo info(templateFile);
    QString stem = info.fileName();
    for (const char* suffix : {".template.json", ".json"})
        if (stem.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            stem.chop(static_cast<int>(qstrlen(suffix)));
            break;
        }
    return info.dir().filePath(stem + QStringLiteral(".sample.json"));
}

QString FindStyleSheetFor(const QString& templateFile)
{
    QDir dir = QFileInfo(templateFile).absoluteDir();
    for (int level = 0; level <= 4; ++level) {
        if (dir.exists(QLatin1String(kStyleSheetFileName)))
            return dir.filePath(QLatin1String(kStyleSheetFileName));
        if (!dir.cdUp())
            break;
    }
    return {};
}

RenderedTemplate RenderTemplateFile(const TemplateRenderRequest& request)
{
    RenderedTemplate result;
    QByteArray text = readFile(request.templateFile, "report template");
    result.styleSheetFile = request.styleSheetFile.isEmpty() ? FindStyleSheetFor(request.templateFile) : request.styleSheetFile;
    if (!result.styleSheetFile.isEmpty())
        text = MergeTemplateStyles(text, readFile(result.styleSheetFile, "style sheet"));
    result.picturesFolder = request.picturesFolder;
    if (result.picturesFolder.isEmpty() && !result.styleSheetFile.isEmpty()) {
        const QString beside = QFileInfo(result.styleSheetFile).dir().filePath(QStringLiteral("pictures"));
        if (QFileInfo(beside).isDir())
            result.picturesFolder = beside;
    }
    if (!result.picturesFolder.isEmpty())
        ReportPictures::global().loadFolder(result.picturesFolder);

    SampleData data;
    if (!result.styleSheetFile.isEmpty()) {
        const QString shared = QFileInfo(result.styleSheetFile).dir().filePath(QLatin1String(kSharedSampleFileName));
        if (QFileInfo::exists(shared)) {
            result.sharedSampleFile = shared;
            data.loadFile(shared);
        }
    }
    result.sampleDataFile = request.sampleDataFile;
    if (result.sampleDataFile.isEmpty() && QFileInfo::exists(SampleDataFileFor(request.templateFile)))
        result.sampleDataFile = SampleDataFileFor(request.templateFile);
    if (!result.sampleDataFile.isEmpty())
        data.loadFile(result.sampleDataFile);

    auto report = LoadTemplate(text);
    ReportGenerator generator(&data.registry());
    generator.generate(*report, result.archive);
    PdfDocumentSettings settings;
    settings.title = report->caption.isEmpty() ? report->name : report->caption;
    result.pdf = RenderArchiveToPdf(result.archive, settings);
    return result;
}

std::vector<QImage> RasterisePdf(const QByteArray& pdf, double dotsPerInch, int maxPages)
{
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready)
        throw EReportError(QStringLiteral("The PDF cannot be read."));
    std::vector<QImage> pages;
    const int count = maxPages < 0 ? document.pageCount() : std::min(maxPages, document.pageCount());
    for (int i = 0; i < count; ++i) {
        const QSizeF points = document.pagePointSize(i);
        const QSize size(qRound(points.width() * dotsPerInch / 72.0), qRound(points.height() * dotsPerInch / 72.0));
        const QImage drawn = document.render(i, size);
        // Pages come with a transparent background; flatten them on paper white.
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawImage(0, 0, drawn);
        painter.end();
        pages.push_back(page);
    }
    return pages;
}

double PageDifference(const QImage& a, const QImage& b, int threshold)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const std::vector<int> sa = softened(a), sb = softened(b);
    size_t differing = 0;
    for (size_t i = 0; i < sa.size(); ++i)
        if (std::abs(sa[i] - sb[i]) > threshold)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(sa.size());
}

} // namespace qarn::report
