// The template set in tests/data run one after another into one archive, which is then
// published to PDF and to a file printer.
#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/pdf_output.h"
#include "platform/report/printer_output.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/template_codec.h"
#include "support/pdf_tools.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn::report;
using namespace qarn::report::testing;

TEST(TemplateSet, RunsAppendToOneArchiveThatPublishesToPdfAndPrinter)
{
    auto cover = MakeFieldPipeline(QStringLiteral("plCover"), [](const QString& field) {
        return field == QLatin1String("ClientName") ? qarn::core::Variant("Jane and John Doe") : qarn::core::Variant();
    });
    JitPipeline income(QStringLiteral("plIncome"), 60);
    income.addField(QStringLiteral("Year"), FieldKind::Number, [](int rec) { return qarn::core::Variant(2030 + rec); });
    income.addField(QStringLiteral("Income"), FieldKind::Number, [](int rec) { return qarn::core::Variant(41250.5 + rec * 1000); });
    PipelineRegistry pipelines;
    pipelines.add(cover.get());
    pipelines.add(&income);

    PageArchive archive;
    ReportGenerator generator(&pipelines);
    for (const char* name : {"cover.json", "income_table.json", "disclaimer.json"}) {
        Report report;
        LoadTemplateFile(report, QStringLiteral(QARN_TEST_DATA_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(generator.generate(report, archive)) << name;
    }
    // 60 rows of 0.2 inches in 7.5 - 0.4 - 0.3 inches of a landscape page: 34 on the first page.
    ASSERT_EQ(archive.pageCount(), 4);
    const PageArchive reloaded = PageArchive::fromByteArray(archive.toByteArray());
    ASSERT_EQ(reloaded.outline().size(), 3u); // one "Report" entry per run

    const QByteArray pdf = RenderArchiveToPdf(reloaded, {});
    EXPECT_EQ(PdfPageOrientations(pdf), (QStringList{"portrait", "landscape", "landscape", "portrait"}));
    const QString text = PdfText(pdf);
    for (const char* expected : {"Retirement Income Plan", "Jane and John Doe", "$41,251", "$100,251", "2089", "End of projection",
                                 "Important:", "not a guarantee", "Values shown are estimates", "Page 2 of 2"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;

    const QByteArray printedPdf = PrintArchiveToPdfFile(reloaded, QStringLiteral("Template set"));
    EXPECT_EQ(PdfPageCount(printedPdf), 4);
    EXPECT_TRUE(PdfText(printedPdf).contains(QStringLiteral("End of projection")));
}
