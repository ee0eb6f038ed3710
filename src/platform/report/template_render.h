// Rendering a template file with sample data, as the developer tool and the drawing checks do:
// the shared style sheet and the named pictures of the templates folder are found from the
// template's place, the report is generated and published as a PDF, and pages can be drawn
// from that PDF into images.
#pragma once

#include "platform/report/page_archive.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace qarn::report {

// The templates folder keeps its shared styles in this file at its top.
inline constexpr const char* kStyleSheetFileName = "styles.json";
// Sample pipelines every template of the folder shares (the report definition, the adviser,
// the client), beside the style sheet; a template's own sample data adds to them.
inline constexpr const char* kSharedSampleFileName = "sample.json";
// Sample data of "name.template.json" is "name.sample.json" beside it.
QString SampleDataFileFor(const QString& templateFile);
// The style sheet of the folder holding the template or of the nearest folder above it (up to
// four levels); empty when there is none.
QString FindStyleSheetFor(const QString& templateFile);

struct TemplateRenderRequest {
    QString templateFile;
    QString sampleDataFile; // empty: the template's own sample data when there is one
    QString styleSheetFile; // empty: found from the template's place
    QString picturesFolder; // empty: "pictures" beside the style sheet
};

struct RenderedTemplate {
    PageArchive archive;
    QByteArray pdf;
    QString styleSheetFile, sharedSampleFile, sampleDataFile, picturesFolder; // what was used; empty when none
};

// Throws the error of the step that failed (template, sample data, generation, PDF).
RenderedTemplate RenderTemplateFile(const TemplateRenderRequest& request);

// Each page of the PDF drawn at the resolution on white; throws EReportError for a text that
// does not load as a PDF.
std::vector<QImage> RasterisePdf(const QByteArray& pdf, double dotsPerInch, int maxPages = -1);

// Share of the pixels of two page images whose grey levels differ by more than the
// threshold after both were softened over a 3-pixel square (so a glyph hinted one pixel
// aside does not count); 1 when the sizes differ.
double PageDifference(const QImage& a, const QImage& b, int threshold = 48);

} // namespace qarn::report
