// PDF from the page archive: pages drawn through QPdfWriter (each page with its own size and
// orientation), then document information, bookmarks from the outline and optional AES
// encryption applied with libqpdf.
#pragma once

#include "core/errors.h"
#include "platform/report/page_archive.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qarn::report {

QARN_DECLARE_ERROR(EPdfError, core::EQARNError);

struct PdfDocumentSettings {
    QString title, subject, author, keywords;
    QString creator = QStringLiteral("QARN");
    int resolution = 600;
    bool bookmarks = true;

    // AES with a 128-bit key. The owner password comes from the deployment's settings; an empty
    // one gives a document anyone may change the protection of.
    bool encrypt = false;
    QString ownerPassword;
    QString userPassword;
    bool allowPrint = true;
    bool allowModify = false;
    bool allowExtract = true;
    bool allowAnnotate = true;
    bool allowFillForms = true;
    bool allowAssemble = true;
    bool allowAccessibility = true;
};

struct PdfRenderCallbacks {
    std::function<void(int page, int pages)> onPage; // page from 1
    std::function<bool()> isCancelled;
};

// How save dialogs name the PDF output and its default extension.
QString PdfDeviceDescription();
QString PdfDefaultExtension();

// An empty result when cancelled; throws EPdfError when the PDF cannot be made.
QByteArray RenderArchiveToPdf(const PageArchive& archive, const PdfDocumentSettings& settings, const PdfRenderCallbacks& callbacks = {});
// Information, bookmarks and protection applied to an existing PDF.
QByteArray ApplyPdfDocumentSettings(const QByteArray& pdf, const std::vector<OutlineEntry>& outline, const PdfDocumentSettings& settings);

} // namespace qarn::report
