#include "testsupport/report/shipped_template_pdf.h"

#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_pictures.h"
#include "platform/report/sample_data.h"
#include "platform/report/template_codec.h"

#include <QFile>
#include <QProcess>

namespace qarn::testsupport {

namespace {
QByteArray readAll(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("Cannot read %1").arg(file));
    return f.readAll();
}
} // namespace

QByteArray ShippedTemplatePdf(const QString& templatePath, const std::vector<report::DataPipeline*>& pipelines)
{
    const QString folder = QStringLiteral(QARN_SOURCE_DIR "/src/reports/templates/");
    const QByteArray text = report::MergeTemplateStyles(readAll(folder + templatePath), readAll(folder + QStringLiteral("styles.json")));
    report::ReportPictures::global().loadFolder(folder + QStringLiteral("pictures"));
    report::SampleData data;
    data.loadFile(folder + QStringLiteral("sample.json"));
    report::PipelineRegistry registry = data.registry();
    for (report::DataPipeline* p : pipelines)
        registry.add(p);
    auto rpt = report::LoadTemplate(text);
    report::PageArchive archive;
    report::ReportGenerator generator(&registry);
    generator.generate(*rpt, archive);
    return report::RenderArchiveToPdf(archive, report::PdfDocumentSettings{});
}

QString PdfTextOf(const QByteArray& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    if (!p.waitForStarted(10000))
        return {};
    p.write(pdf);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList PdfPageTextsOf(const QByteArray& pdf)
{
    // pdftotext ends every page with a form feed.
    QStringList pages = PdfTextOf(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace qarn::testsupport
