// A 200-page report of the shape production reports have: a group header per household group,
// per person a heading and a child table of 30 projection years whose headings repeat on each
// page, a picture behind every page and a footer "Page x of y"; template to encrypted PDF.
// Counters: pages, PDF bytes, and the bytes of the one page picture (embedded once).
#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_pictures.h"
#include "platform/report/template_codec.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace qarn::report;
using qarn::core::Variant;

namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "report_layout_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return application;
}

// A page background that does not compress away (about 40 KB).
QByteArray backgroundPng()
{
    QImage image(220, 160, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(225 + (seed >> 16) % 30, 232 + (seed >> 8) % 23, 240 + seed % 15));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const char* const kTemplate = R"T({"format": "qarn-report-template", "version": 2, "name": "rptHouseholds",
  "page": {"width": 8.5, "height": 11, "margins": [0.75, 0.6, 0.75, 0.6]}, "pipeline": "plPeople",
  "styles": {"Data": {"font": {"name": "Arial", "size": 8}}, "Head": {"font": {"name": "Arial", "size": 8, "bold": true}}},
  "groups": [{"name": "grpHousehold", "break": "plPeople.Household", "reprintheader": true,
    "header": {"height": 0.35, "objects": [
      {"class": "Label", "name": "lblHousehold", "style": "Head", "width": 7, "height": 0.25, "backcolor": "#dce6f1",
       "bind": {"text": "'Household ' + plPeople.Household"}}]},
    "footer": {"height": 0.1, "objects": [{"class": "Line", "name": "lnEnd", "width": 7, "position": "top"}]}}],
  "bands": [
    {"kind": "pagestyle", "height": 9.8, "objects": [
      {"class": "Image", "name": "imgBack", "picture": "resource:BenchBackground", "left": 4.5, "top": 0, "width": 2.5,
       "height": 1.8, "keepaspect": false}]},
    {"kind": "header", "height": 0.4, "objects": [
      {"class": "Label", "name": "lblTitle", "caption": "Household projections", "style": "Head", "width": 4, "height": 0.25,
       "font": {"size": 12}}]},
    {"kind": "detail", "height": 0.55, "objects": [
      {"class": "DBText", "name": "txtName", "field": "Name", "style": "Head", "width": 4, "height": 0.2},
      {"class": "SubReport", "name": "subYears", "behavior": "child", "top": 0.25, "width": 7, "height": 0.3, "report": {
        "name": "rptYears", "pipeline": "plYears",
        "bands": [{"kind": "detail", "height": 0.18, "objects": [
          {"class": "Table", "name": "tbl", "pipeline": "plYears", "gap": 0.1,
           "header": {"height": 0.22, "style": "Head"}, "detail": {"height": 0.18, "style": "Data"},
           "columns": [
             {"caption": "Year", "field": "Year", "width": 0.7},
             {"caption": "Age", "field": "Age", "width": 0.5, "align": "right"},
             {"caption": "Income", "field": "Income", "width": 1.4, "format": "$,0", "align": "right"},
             {"caption": "Expenses", "field": "Expenses", "width": 1.4, "format": "$,0", "align": "right"},
             {"caption": "Balance", "field": "Balance", "width": 1.6, "format": "$,0", "align": "right"}]}]}]}}]},
    {"kind": "footer", "height": 0.3, "objects": [
      {"class": "SystemVariable", "name": "sysPage", "variable": "pagesetdesc", "left": 5, "top": 0.05, "width": 2,
       "height": 0.18, "align": "right", "style": "Data"}]}]})T";

void BM_HouseholdReportToEncryptedPdf(benchmark::State& state)
{
    app();
    const int people = static_cast<int>(state.range(0));
    const QByteArray background = backgroundPng();
    ReportPictures::global().add(QStringLiteral("BenchBackground"), background);
    JitPipeline peopleRows(QStringLiteral("plPeople"), people);
    peopleRows.addField(QStringLiteral("Name"), FieldKind::Text, [](int rec) { return Variant(QStringLiteral("Person %1").arg(rec + 1)); });
    peopleRows.addField(QStringLiteral("Household"), FieldKind::Number, [](int rec) { return Variant(rec / 4 + 1); });
    // Each person's 30 years, from the person the master pipeline is on.
    JitPipeline years(QStringLiteral("plYears"), 30);
    const char* names[] = {"Year", "Age", "Income", "Expenses", "Balance"};
    for (int c = 0; c < 5; ++c)
        years.addField(QLatin1String(names[c]), FieldKind::Number, [c, &peopleRows](int rec) {
            const int p = peopleRows.recordNo();
            const double values[] = {2026.0 + rec, 50.0 + p % 20 + rec, 50000.0 + p * 97.0 + rec * 1250.5,
                                     45000.0 + p * 81.0 + rec * 1333.25, 300000.0 + p * 1000.0 + rec * 4200.0};
            return Variant(values[c]);
        });
    PipelineRegistry pipelines;
    pipelines.add(&peopleRows);
    pipelines.add(&years);
    PdfDocumentSettings settings;
    settings.title = QStringLiteral("Benchmark households");
    settings.encrypt = true;
    settings.ownerPassword = QStringLiteral("benchmark-owner");
    qint64 size = 0;
    int pages = 0;
    for (auto _ : state) {
        auto report = LoadTemplate(QByteArray(kTemplate));
        PageArchive archive;
        ReportGenerator generator(&pipelines);
        generator.generate(*report, archive);
        const QByteArray pdf = RenderArchiveToPdf(archive, settings);
        size = pdf.size();
        pages = archive.pageCount();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(size);
    state.counters["picture_bytes"] = static_cast<double>(background.size());
}

} // namespace

// About 100 and 200 pages: the PDF grows by the text of the added pages, not by a picture a page.
BENCHMARK(BM_HouseholdReportToEncryptedPdf)->Arg(140)->Arg(280)->Unit(benchmark::kMillisecond)->Iterations(3);
