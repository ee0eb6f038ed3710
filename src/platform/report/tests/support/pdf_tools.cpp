// PDF checks through poppler-utils and qpdf.
#include "support/pdf_tools.h"

#include "platform/report/printer_output.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace qarn::report::testing {

QString RunPdfTool(const QString& program, const QStringList& before, const QByteArray& pdf, const QStringList& after)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("check.pdf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    QProcess process;
    process.start(program, QStringList(before) << path << after);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray PrintArchiveToPdfFile(const PageArchive& archive, const QString& documentName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (!PrintArchive(archive, printer, documentName))
            return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PdfText(const QByteArray& pdf)
{
    return RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf, {QStringLiteral("-")});
}

QString PdfInfo(const QByteArray& pdf) { return RunPdfTool(QStringLiteral("pdfinfo"), {}, pdf); }

QStringList PdfPageOrientations(const QByteArray& pdf)
{
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"),
                                    {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999")}, pdf);
    QStringList result;
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        result << (m.captured(1).toDouble() > m.captured(2).toDouble() ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    }
    return result;
}

int PdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(PdfInfo(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace qarn::report::testing

namespace qarn::report::testing {

int PdfImageObjects(const QByteArray& pdf)
{
    // "page num type width height color comp bpc enc interp object ID ..."
    const QStringList lines = RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list")}, pdf).split(QLatin1Char('\n'));
    QSet<QString> objects;
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].simplified().split(QLatin1Char(' '));
        if (columns.size() > 11)
            objects.insert(columns[10] + QLatin1Char(' ') + columns[11]);
    }
    return static_cast<int>(objects.size());
}

QString PdfInfoValue(const QString& info, const QString& key)
{
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

} // namespace qarn::report::testing
