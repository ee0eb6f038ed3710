#include "shell/bug_report_context.h"

#include <QStringList>

namespace qarn::shell {
namespace {

QString bugReportContextLine(const QString& aLabel, const QString& aValue)
{
    return aLabel.leftJustified(18) + QStringLiteral(": ") + aValue;
}

} // namespace

QString BugReportContextBlock(const TBugReportContext& aContext)
{
    QStringList lines;
    lines << QStringLiteral("Agent information");
    lines << bugReportContextLine(QStringLiteral("  first name"), aContext.FirstName);
    lines << bugReportContextLine(QStringLiteral("  last name"), aContext.LastName);
    lines << bugReportContextLine(QStringLiteral("  phone"), aContext.Phone);
    if (!aContext.EMail.isEmpty())
        lines << bugReportContextLine(QStringLiteral("  email address"), aContext.EMail);
    if (!aContext.RefNo.isEmpty())
        lines << bugReportContextLine(QStringLiteral("  reference number"), aContext.RefNo);
    lines << bugReportContextLine(QStringLiteral("active client file"),
                                  QStringLiteral("%1 [%2]").arg(aContext.ClientName).arg(aContext.ClientID));
    lines << bugReportContextLine(QStringLiteral("db conn. info"), aContext.ConnectionInfo);
    lines << bugReportContextLine(QStringLiteral("UI toolkit"), aContext.UILibraryVersion); // "Qt" and its version
    lines << QString();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace qarn::shell
