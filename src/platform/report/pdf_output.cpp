// Drawing the archive into a PDF with QPdfWriter.
#include "platform/report/pdf_output.h"

#include "platform/report/page_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace qarn::report {

QString PdfDeviceDescription() { return QStringLiteral("PDF Document"); }
QString PdfDefaultExtension() { return QStringLiteral("pdf"); }

QByteArray RenderArchiveToPdf(const PageArchive& archive, const PdfDocumentSettings& settings, const PdfRenderCallbacks& callbacks)
{
    QByteArray raw;
    {
        QBuffer buffer(&raw);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(settings.resolution);
        writer.setTitle(settings.title);
        writer.setCreator(settings.creator);
        const int pages = archive.pageCount();
        if (pages > 0)
            writer.setPageLayout(archive.pageSetup(0).toPageLayout());
        QPainter painter;
        PictureCache pictures; // one embedded image per distinct picture
        if (!painter.begin(&writer))
            throw EPdfError(QStringLiteral("Unable to create the PDF document."));
        for (int i = 0; i < pages; ++i) {
            if (callbacks.isCancelled && callbacks.isCancelled()) {
                painter.end();
                return {};
            }
            if (i > 0) {
                // A new layout takes effect with the next page.
                writer.setPageLayout(archive.pageSetup(i).toPageLayout());
                writer.newPage();
            }
            PaintArchivePage(archive.page(i), painter, settings.resolution, &pictures);
            if (callbacks.onPage)
                callbacks.onPage(i + 1, pages);
        }
        painter.end();
    }
    return ApplyPdfDocumentSettings(raw, archive.outline(), settings);
}

} // namespace qarn::report
