#include "batch/bp_report_layout.h"

#include "core/ini_text_escape.h"
#include "core/mem_ini.h"

#include <QRegularExpression>

namespace qarn::batch {

namespace {

QString fileSafe(QString text)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    text.replace(unsafe, QStringLiteral("_"));
    return text;
}

} // namespace

QString TBPOutputOptions::FileNameFor(const QString& aFirstName, const QString& aLastName, int aClientID, core::DateTime aDate) const
{
    QString name = FileNamePattern.isEmpty() ? QStringLiteral("%LastName%, %FirstName%") : FileNamePattern;
    name.replace(QStringLiteral("%FirstName%"), aFirstName.trimmed(), Qt::CaseInsensitive);
    name.replace(QStringLiteral("%LastName%"), aLastName.trimmed(), Qt::CaseInsensitive);
    name.replace(QStringLiteral("%ClientID%"), QString::number(aClientID), Qt::CaseInsensitive);
    name.replace(QStringLiteral("%Date%"), core::DateToInvariantString(aDate.datePart()).left(10), Qt::CaseInsensitive);
    name = fileSafe(name).trimmed();
    // A name of dots alone would name the folder or its parent.
    static const QRegularExpression onlyDots(QStringLiteral("^\\.*$"));
    if (onlyDots.match(name).hasMatch())
        name = QStringLiteral("Client %1").arg(aClientID);
    return name + QStringLiteral(".pdf");
}

void TBPReportLayout::LoadSettings(core::MemIni& aINIFile)
{
    const QString s = QString::fromLatin1(kSection);
    Reports.Reports.clear();
    const int count = aINIFile.ReadInteger(s, QStringLiteral("ReportCount"), 0);
    for (int i = 0; i < count; ++i) {
        const QString name = core::URLDecodeText(aINIFile.ReadString(s, QStringLiteral("Report%1").arg(i), QString()));
        if (name.isEmpty())
            continue;
        Reports.Reports.push_back({name, aINIFile.ReadBool(s, QStringLiteral("ReportSelected%1").arg(i), true)});
    }
    const TBPOutputOptions defaults;
    Output.OutputFolder = core::URLDecodeText(aINIFile.ReadString(s, QStringLiteral("OutputFolder"), QString()));
    Output.FileNamePattern = core::URLDecodeText(
        aINIFile.ReadString(s, QStringLiteral("FileNamePattern"), core::URLEncodeText(defaults.FileNamePattern)));
    Output.OneFilePerClient = aINIFile.ReadBool(s, QStringLiteral("OneFilePerClient"), defaults.OneFilePerClient);
    Selection.SkipReportedWithinMonths = std::max(0, aINIFile.ReadInteger(s, QStringLiteral("SkipReportedWithinMonths"), 0));
}

void TBPReportLayout::SaveSettings(core::MemIni& aINIFile)
{
    const QString s = QString::fromLatin1(kSection);
    aINIFile.EraseSection(s);
    aINIFile.WriteInteger(s, QStringLiteral("ReportCount"), static_cast<int>(Reports.Reports.size()));
    for (std::size_t i = 0; i < Reports.Reports.size(); ++i) {
        aINIFile.WriteString(s, QStringLiteral("Report%1").arg(i), core::URLEncodeText(Reports.Reports[i].Name));
        aINIFile.WriteBool(s, QStringLiteral("ReportSelected%1").arg(i), Reports.Reports[i].Selected);
    }
    aINIFile.WriteString(s, QStringLiteral("OutputFolder"), core::URLEncodeText(Output.OutputFolder));
    aINIFile.WriteString(s, QStringLiteral("FileNamePattern"), core::URLEncodeText(Output.FileNamePattern));
    aINIFile.WriteBool(s, QStringLiteral("OneFilePerClient"), Output.OneFilePerClient);
    aINIFile.WriteInteger(s, QStringLiteral("SkipReportedWithinMonths"), Selection.SkipReportedWithinMonths);
}

void TBPReportLayout::Assign(const TBPReportLayout& aLayout)
{
    TQARNConfigItem::Assign(aLayout);
    Reports = aLayout.Reports;
    Output = aLayout.Output;
    Selection = aLayout.Selection;
}

} // namespace qarn::batch
