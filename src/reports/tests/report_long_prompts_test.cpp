// The 1040 estimate's rows beside its six value columns: a prompt longer than the room left of
// the columns prints whole, on as many lines as it needs, instead of losing its end.
#include "platform/report/template_render.h"
#include "platform/report/text_measurer.h"
#include "reports/report_functions.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qarn;

namespace {

// A row of the estimate's values that prints its prompt indented.
QJsonObject indentedRow(const QJsonObject& aLike, const QString& aPrompt)
{
    QJsonObject row = aLike;
    row[QStringLiteral("IndentPrompt")] = aPrompt;
    return row;
}

// The texts the page prints for the prompt: the lines that, read one after the other, make it up.
QStringList printedLines(const report::ArchivePage& aPage, const QString& aPrompt)
{
    for (std::size_t i = 0; i < aPage.items.size(); ++i) {
        QStringList lines;
        QString read;
        for (std::size_t j = i; j < aPage.items.size(); ++j) {
            const report::DisplayItem& item = aPage.items[j];
            if (item.kind != report::DisplayItem::Kind::Text)
                continue;
            const QString next = read.isEmpty() ? item.text.trimmed() : read + QLatin1Char(' ') + item.text.trimmed();
            if (!aPrompt.startsWith(next))
                break;
            read = next;
            lines << item.text;
            const qreal width = report::QtTextMeasurer::shared().textWidth(item.font, item.text);
            if (width > item.rect.width())
                lines.back() += QStringLiteral(" [cut]");
            if (read == aPrompt)
                return lines;
        }
    }
    return {};
}

TEST(ReportLongPrompts, The1040EstimatePrintsItsLongPromptsWhole)
{
    reports::RegisterReportFunctions();
    const QString templateFile = QStringLiteral(QARN_TEMPLATES_DIR "/paycheck/fed_1040_estimate.template.json");
    QFile in(report::SampleDataFileFor(templateFile));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QJsonObject sample = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject pipelines = sample.value(QStringLiteral("pipelines")).toObject();
    QJsonArray rows = pipelines.value(QStringLiteral("pl1040Calcs")).toArray();
    const QStringList prompts{QStringLiteral("Calculated state and local taxes included in Schedule-A value"),
                              QStringLiteral("Credit for Qualified Retirement Savings Contributions")};
    int stateRow = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].toObject().value(QStringLiteral("IndentPrompt")).toString() == prompts[0])
            stateRow = i;
    ASSERT_GE(stateRow, 0);
    rows.insert(stateRow + 1, indentedRow(rows[stateRow].toObject(), prompts[1]));
    pipelines[QStringLiteral("pl1040Calcs")] = rows;
    sample[QStringLiteral("pipelines")] = pipelines;
    QTemporaryDir dir;
    QFile out(QDir(dir.path()).filePath(QStringLiteral("long_prompts.sample.json")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(sample).toJson());
    out.close();

    report::TemplateRenderRequest request;
    request.templateFile = templateFile;
    request.sampleDataFile = out.fileName();
    const report::RenderedTemplate rendered = report::RenderTemplateFile(request);
    ASSERT_GE(rendered.archive.pageCount(), 1);
    const report::ArchivePage page = rendered.archive.page(0);
    for (const QString& prompt : prompts) {
        const QStringList lines = printedLines(page, prompt);
        EXPECT_FALSE(lines.isEmpty()) << "not printed whole: " << qPrintable(prompt);
        EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QLatin1String("[cut]"))) << qPrintable(lines.join(QLatin1Char('|')));
    }
}

} // namespace
