// A 50-page report from template to encrypted PDF: a cover with a logo picture, a table of 2,000
// rows (portrait) and ten charts (landscape), with page footers "Page x of y". The charts come as
// the program's windows hand them over (recorded vector drawing), and as bitmaps for a template
// that asks for them.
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
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace qarn::report;

namespace {

QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "report_pdf_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return application;
}

double in(double inches) { return inches * kMicronsPerInch; }

void drawChart(QPainter& p, int seed)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::gray, 1));
    for (int x = 60; x < 900; x += 80)
        p.drawLine(x, 20, x, 520);
    for (int series = 0; series < 3; ++series) {
        p.setPen(QPen(QColor::fromHsv((seed * 40 + series * 110) % 360, 200, 200), 3));
        QPointF last(60, 500);
        for (int x = 60; x < 880; x += 10) {
            const QPointF next(x, 500 - 400 * (0.5 + 0.45 * std::sin((x + seed * 37 + series * 90) / 90.0)));
            p.drawLine(last, next);
            last = next;
        }
    }
}

QByteArray chartPng(int seed)
{
    QImage image(900, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    drawChart(p, seed);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// As the program's windows hand their charts to a report: recorded drawing, kept as vectors.
QByteArray chartVector(int seed)
{
    return RecordVectorPicture(QSize(900, 560), [seed](QPainter& p) {
        p.fillRect(QRect(0, 0, 900, 560), Qt::white);
        drawChart(p, seed);
    });
}

ReportComponent& text(ReportBand& band, ComponentClass cls, const QString& name, double l, double t, double w)
{
    ReportComponent& c = band.add(cls, name);
    c.left = in(l);
    c.top = in(t);
    c.width = in(w);
    c.height = in(0.18);
    c.font.size = 8;
    return c;
}

void footer(Report& r)
{
    ReportBand& f = r.addBand(BandKind::Footer);
    f.height = in(0.3);
    text(f, ComponentClass::SystemVariable, "sysPage", 0, 0.05, 2).variable = SystemVariableKind::PageSetDesc;
}

QByteArray benchmarkTemplate()
{
    Report root;
    root.name = QStringLiteral("rptBenchmark");
    ReportBand& detail = root.addBand(BandKind::Detail);
    auto section = [&](const QString& caption, PageOrientation orientation) -> Report& {
        ReportComponent& s = detail.add(ComponentClass::SubReport, QStringLiteral("sec") + caption);
        s.behavior = SubReportBehavior::Section;
        Report& r = *s.subReport();
        r.caption = caption;
        r.page.orientation = orientation;
        footer(r);
        return r;
    };
    Report& cover = section(QStringLiteral("Cover"), PageOrientation::Portrait);
    ReportBand& coverBand = cover.addBand(BandKind::Detail);
    coverBand.height = in(3);
    text(coverBand, ComponentClass::Label, "lblTitle", 1, 1, 6).caption = QStringLiteral("Retirement Income Plan");
    ReportComponent& logo = coverBand.add(ComponentClass::Image, QStringLiteral("imgLogo"));
    logo.left = in(1);
    logo.top = in(1.5);
    logo.width = in(2);
    logo.height = in(1.2);
    logo.imageData = chartPng(99);

    Report& table = section(QStringLiteral("Projection"), PageOrientation::Portrait);
    table.pipelineName = QStringLiteral("plRows");
    ReportBand& header = table.addBand(BandKind::Header);
    header.height = in(0.3);
    const char* columns[] = {"Year", "Age", "Income", "Expenses", "Balance"};
    for (int i = 0; i < 5; ++i) {
        ReportComponent& h = text(header, ComponentClass::Label, QStringLiteral("hdr%1").arg(i), i * 1.5, 0.05, 1.4);
        h.caption = QLatin1String(columns[i]);
        h.font.bold = true;
    }
    ReportBand& rows = table.addBand(BandKind::Detail);
    rows.height = in(0.19);
    for (int i = 0; i < 5; ++i) {
        ReportComponent& t = text(rows, ComponentClass::DBText, QStringLiteral("txt%1").arg(i), i * 1.5, 0, 1.4);
        t.fieldName = QLatin1String(columns[i]);
        if (i >= 2) {
            t.displayFormat = QStringLiteral("$,0");
            t.alignment = TextAlignment::Right;
        }
    }
    Report& charts = section(QStringLiteral("Charts"), PageOrientation::Landscape);
    charts.pipelineName = QStringLiteral("plCharts");
    ReportBand& chartBand = charts.addBand(BandKind::Detail);
    chartBand.height = in(7.5);
    ReportComponent& chart = chartBand.add(ComponentClass::DBImage, QStringLiteral("imgChart"));
    chart.fieldName = QStringLiteral("Chart");
    chart.left = in(0.5);
    chart.top = in(0.25);
    chart.width = in(9);
    chart.height = in(6.5);
    return SaveTemplate(root);
}

void BM_ReportToEncryptedPdf(benchmark::State& state)
{
    app();
    const QByteArray templ = benchmarkTemplate();
    std::vector<QByteArray> pictures;
    const bool bitmaps = state.range(0) != 0;
    for (int i = 0; i < 10; ++i)
        pictures.push_back(bitmaps ? chartPng(i) : chartVector(i));
    JitPipeline rows(QStringLiteral("plRows"), 2000);
    const char* names[] = {"Year", "Age", "Income", "Expenses", "Balance"};
    for (int c = 0; c < 5; ++c)
        rows.addField(QLatin1String(names[c]), FieldKind::Number, [c](int rec) {
            const double values[] = {2026.0 + rec, 45.0 + rec % 50, 52000.0 + rec * 13.7, 48000.0 + rec * 11.1, 250000.0 + rec * 977.3};
            return qarn::core::Variant(values[c]);
        });
    JitPipeline charts(QStringLiteral("plCharts"), 10);
    charts.addPictureField(QStringLiteral("Chart"), [&](int rec) { return pictures[static_cast<size_t>(rec)]; });
    PipelineRegistry pipelines;
    pipelines.add(&rows);
    pipelines.add(&charts);

    PdfDocumentSettings settings;
    settings.title = QStringLiteral("Benchmark report");
    settings.subject = QStringLiteral("LIN  Report");
    settings.encrypt = true;
    settings.ownerPassword = QStringLiteral("benchmark-owner");
    qint64 size = 0;
    int pages = 0;
    for (auto _ : state) {
        auto report = LoadTemplate(templ);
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
}

} // namespace

BENCHMARK(BM_ReportToEncryptedPdf)->ArgName("bitmapCharts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
