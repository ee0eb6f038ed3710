// Checks of produced PDFs through the command-line tools (pdftotext, pdfinfo, qpdf).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qarn::report {
class PageArchive;
}

namespace qarn::report::testing {

// Prints the archive on a PDF-file printer; the printed file's bytes, empty when printing failed.
QByteArray PrintArchiveToPdfFile(const PageArchive& archive, const QString& documentName);

// Writes the PDF to a temporary file and runs the tool on it; returns standard output.
QString RunPdfTool(const QString& program, const QStringList& argsBeforeFile, const QByteArray& pdf, const QStringList& argsAfterFile = {});
QString PdfText(const QByteArray& pdf);
QString PdfInfo(const QByteArray& pdf);
// "portrait" or "landscape" for each page, from pdfinfo's page sizes.
QStringList PdfPageOrientations(const QByteArray& pdf);
int PdfPageCount(const QByteArray& pdf);
// Distinct image objects the document embeds (pdfimages).
int PdfImageObjects(const QByteArray& pdf);
// The value of one pdfinfo line ("Title", "Encrypted", ...).
QString PdfInfoValue(const QString& info, const QString& key);

} // namespace qarn::report::testing
