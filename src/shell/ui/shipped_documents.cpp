#include "shell/ui/shipped_documents.h"

#include "core/diagnostic_log.h"
#include "core/private_files.h"
#include "shell/ui/support_backstage_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

namespace qarn::shell {

namespace {

QString readHelpResource(const QString& aName)
{
    QFile source(QStringLiteral(":/help/") + aName);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(source.readAll());
}

// What lies between <body> and </body>, without the topic's "Contents" link and with the
// links to other topics left as their text.
QString helpTopicBody(const QString& aHtml)
{
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    QString text = body.match(aHtml).captured(1);
    static const QRegularExpression contents(QStringLiteral("<p><a href=\"index\\.html\">Contents</a></p>"));
    text.remove(contents);
    static const QRegularExpression link(QStringLiteral("<a href=\"[^\"]*\">(.*?)</a>"), QRegularExpression::DotMatchesEverythingOption);
    text.replace(link, QStringLiteral("\\1"));
    return text;
}

void installDocument(const QString& aFile, bool (*aWrite)(const QString&, QString&))
{
    if (QFileInfo::exists(aFile))
        return;
    QString error;
    if (!aWrite(aFile, error))
        core::DiagnosticLogger::instance().send(QStringLiteral("Document not written: ") + aFile, error);
}

} // namespace

QString GettingStartedGuideHtml() { return readHelpResource(QStringLiteral("getting_started.html")); }

QString UserManualHtml()
{
    const QString guide = GettingStartedGuideHtml();
    const QString index = readHelpResource(QStringLiteral("index.html"));
    if (guide.isEmpty() || index.isEmpty())
        return {};
    QString html = QStringLiteral("<html><head><title>Larkspur Income Navigator User Manual</title></head>"
                                  "<body style=\"font-family: sans-serif; font-size: 10pt;\">"
                                  "<h1 style=\"color: #1f3c88; font-size: 28pt;\">Larkspur Income Navigator</h1>"
                                  "<h2 style=\"color: #1f3c88;\">User Manual</h2>"
                                  "<p>This manual holds the getting-started guide and the topics of the program's help, "
                                  "as the help shows them (press F1 in any window).</p>");
    html += QStringLiteral("<div style=\"page-break-before: always;\">") + helpTopicBody(guide) + QStringLiteral("</div>");
    static const QRegularExpression topic(QStringLiteral("<li><a href=\"([a-z_]+\\.html)\">"));
    for (auto it = topic.globalMatch(index); it.hasNext();) {
        const QString page = readHelpResource(it.next().captured(1));
        if (!page.isEmpty())
            html += QStringLiteral("<div style=\"page-break-before: always;\">") + helpTopicBody(page) + QStringLiteral("</div>");
    }
    return html + QStringLiteral("</body></html>");
}

bool WriteHtmlPdf(const QString& aHtml, const QString& aTitle, const QString& aFile, QString& aError)
{
    if (aHtml.isEmpty()) {
        aError = QStringLiteral("The text of \"%1\" is missing from the program.").arg(aTitle);
        return false;
    }
    // The adviser's documents folders are the adviser's own, whatever the umask lets others do.
    if (!core::MakePrivatePath(QFileInfo(aFile).absolutePath())) {
        aError = QStringLiteral("Unable to create the folder of %1.").arg(aFile);
        return false;
    }
    QSaveFile out(aFile);
    if (!out.open(QIODevice::WriteOnly)) {
        aError = out.errorString();
        return false;
    }
    {
        QPdfWriter writer(&out);
        writer.setTitle(aTitle);
        writer.setCreator(QStringLiteral("Larkspur Income Navigator"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        writer.setResolution(300);
        // Printing adds the document's own 2 cm margin inside the page margins.
        QTextDocument doc;
        doc.setHtml(aHtml);
        doc.print(&writer);
    }
    if (!out.commit()) {
        aError = out.errorString();
        return false;
    }
    return true;
}

bool WriteGettingStartedGuide(const QString& aFile, QString& aError)
{
    return WriteHtmlPdf(GettingStartedGuideHtml(), QStringLiteral("Getting Started with Larkspur Income Navigator"), aFile, aError);
}

bool WriteUserManual(const QString& aFile, QString& aError)
{
    return WriteHtmlPdf(UserManualHtml(), QStringLiteral("Larkspur Income Navigator User Manual"), aFile, aError);
}

void InstallShippedDocuments()
{
    installDocument(TframeQARNSupport::GettingStartedFile(), &WriteGettingStartedGuide);
    installDocument(TframeQARNSupport::UserManualFile(), &WriteUserManual);
}

} // namespace qarn::shell
