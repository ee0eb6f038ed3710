// A built-in report template generated with a window's own pipelines (and the shared sample
// data for the report definition, adviser and client) into a PDF, and the PDF's text, so that
// a test reads what a printed report says.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::report {
class DataPipeline;
}

namespace qarn::testsupport {

// templatePath is relative to the templates folder ("rmd/rmd_summary.template.json"). The
// given pipelines win over sample pipelines of the same name. Throws what generation throws.
QByteArray ShippedTemplatePdf(const QString& templatePath, const std::vector<report::DataPipeline*>& pipelines);
// pdftotext's reading of the document (layout kept); empty when the tool fails.
QString PdfTextOf(const QByteArray& pdf);
// The same, page by page.
QStringList PdfPageTextsOf(const QByteArray& pdf);

} // namespace qarn::testsupport
