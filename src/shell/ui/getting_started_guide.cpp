#include "shell/ui/getting_started_guide.h"

#include "core/diagnostic_log.h"
#include "shell/ui/support_backstage_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace qarn::shell {

QString GettingStartedGuideHtml()
{
    QFile source(QStringLiteral(":/help/getting_started.html"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(source.readAll());
}

bool WriteGettingStartedGuide(const QString& aFile, QString& aError)
{
    const QString html = GettingStartedGuideHtml();
    if (html.isEmpty()) {
        aError = QStringLiteral("The getting-started guide is missing from the program.");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(aFile).absolutePath())) {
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
        writer.setTitle(QStringLiteral("Getting Started with Larkspur Income Navigator"));
        writer.setCreator(QStringLiteral("Larkspur Income Navigator"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                         QPageLayout::Inch));
        writer.setResolution(300);
        // Printing adds the document's own 2 cm margin inside the page margins.
        QTextDocument doc;
        doc.setHtml(html);
        doc.print(&writer);
    }
    if (!out.commit()) {
        aError = out.errorString();
        return false;
    }
    return true;
}

void InstallGettingStartedGuide()
{
    const QString file = TframeQARNSupport::GettingStartedFile();
    if (QFileInfo::exists(file))
        return;
    QString error;
    if (!WriteGettingStartedGuide(file, error))
        core::DiagnosticLogger::instance().send(QStringLiteral("Getting-started page not written"), error);
}

} // namespace qarn::shell
