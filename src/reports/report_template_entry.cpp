// Template files of the templates folder into rows of the reports database.
#include "reports/report_template_entry.h"

#include "core/program_files.h"
#include "platform/report/report.h"
#include "platform/report/template_codec.h"
#include "platform/report/template_render.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>

namespace qarn::reports {

namespace {

QString flagError(const QString& file, const QString& text) { return QStringLiteral("%1: %2").arg(file, text); }

} // namespace

ReportTemplateEntry ReadReportTemplateEntry(const QByteArray& text, const QByteArray& styleSheet, const QString& sourceFile)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EReportTemplateEntryError(
            flagError(sourceFile, QStringLiteral("not JSON (%1 at offset %2).").arg(error.errorString()).arg(error.offset)));
    QJsonObject templ = doc.object();
    const QJsonObject store = templ.value("store").toObject();
    if (store.isEmpty())
        throw EReportTemplateEntryError(flagError(sourceFile, QStringLiteral("the template has no \"store\" block.")));
    templ.remove("store");

    ReportTemplateEntry e;
    e.sourceFile = sourceFile;
    e.reportId = store.value("id").toInt();
    if (e.reportId < 1 || e.reportId >= 1000000)
        throw EReportTemplateEntryError(flagError(sourceFile, QStringLiteral("\"id\" must be a number from 1 to 999999.")));
    e.typeOfReport = store.value("type").toString().trimmed().toUpper();
    if (e.typeOfReport.isEmpty())
        throw EReportTemplateEntryError(flagError(sourceFile, QStringLiteral("\"type\" (the report type) is missing.")));
    e.reportName = store.value("name").toString(templ.value("caption").toString());
    e.category = store.value("category").toString();
    e.isParentReport = store.value("parent").toBool();
    e.parentReportId = store.value("parentid").toInt();
    e.reportOrder = store.value("order").toInt();
    e.params = store.value("params").toString();
    for (const QJsonValue& v : store.value("properties").toArray())
        e.properties << v.toString();
    e.visible = store.value("visible").toBool(true);
    e.fixedOrientation = store.value("fixedorientation").toBool();
    e.groupName = store.value("group").toString();
    e.standalone = store.value("standalone").toBool();
    e.clearParentMargins = store.value("clearparentmargins").toBool();
    const QDateTime revised = QDateTime::fromString(store.value("revised").toString(), Qt::ISODate);
    if (!revised.isValid())
        throw EReportTemplateEntryError(
            flagError(sourceFile, QStringLiteral("\"revised\" must be a date and time (2026-12-17T09:00:00).")));
    e.revisedDate = core::DateTime::fromQDateTime(revised);

    QByteArray stored = QJsonDocument(templ).toJson(QJsonDocument::Indented);
    try {
        if (!styleSheet.isEmpty())
            stored = report::MergeTemplateStyles(stored, styleSheet);
        // Loading proves every binding, style and object before the row is written.
        const auto loaded = report::LoadTemplate(stored);
        const QString orientation = store.value("orientation").toString();
        e.orientation = orientation.isEmpty() ? (loaded->page.orientation == report::PageOrientation::Landscape ? 1 : 0)
                                              : (orientation.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    } catch (const core::EQARNError& ex) {
        throw EReportTemplateEntryError(flagError(sourceFile, ex.message()));
    }
    e.theReport = stored;
    return e;
}

std::vector<ReportTemplateEntry> ReadReportTemplateFolder(const QString& folder, const QString& thumbnailsFolder)
{
    const QDir root(folder);
    if (!root.exists())
        throw EReportTemplateEntryError(QStringLiteral("The templates folder \"%1\" does not exist.").arg(folder));
    QByteArray styleSheet;
    if (root.exists(QLatin1String(report::kStyleSheetFileName))) {
        QFile file(root.filePath(QLatin1String(report::kStyleSheetFileName)));
        if (!file.open(QIODevice::ReadOnly))
            throw EReportTemplateEntryError(QStringLiteral("Unable to read \"%1\".").arg(file.fileName()));
        styleSheet = file.readAll();
    }
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.template.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    std::vector<ReportTemplateEntry> entries;
    std::map<int, QString> ids;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EReportTemplateEntryError(QStringLiteral("Unable to read \"%1\".").arg(path));
        const QString shown = root.relativeFilePath(path);
        ReportTemplateEntry e = ReadReportTemplateEntry(file.readAll(), styleSheet, shown);
        QString iconPath = path;
        iconPath.replace(QRegularExpression(QStringLiteral("\\.template\\.json$")), QStringLiteral(".png"));
        if (!thumbnailsFolder.isEmpty()) {
            const QString made = QDir(thumbnailsFolder).filePath(root.relativeFilePath(iconPath));
            if (QFile::exists(made))
                iconPath = made;
        }
        if (QFile icon(iconPath); icon.open(QIODevice::ReadOnly))
            e.icon = icon.readAll();
        if (auto [pos, added] = ids.emplace(e.reportId, shown); !added)
            throw EReportTemplateEntryError(QStringLiteral("%1 and %2 both have the id %3.").arg(pos->second, shown).arg(e.reportId));
        entries.push_back(std::move(e));
    }
    return entries;
}

QStringList ReportsDatabaseSchema()
{
    return {
        QStringLiteral("create table Reports (\n"
                       "  Report_ID integer not null primary key,\n"
                       "  TheReport blob sub_type binary,\n"
                       "  RevisedDate timestamp,\n"
                       "  ReportName varchar(250) character set UTF8,\n"
                       "  Category varchar(100) character set UTF8,\n"
                       "  TypeOfReport varchar(60) character set UTF8,\n"
                       "  IsParentReport char(1) default 'F' not null,\n"
                       "  ParentReport_ID integer default 0 not null,\n"
                       "  ReportOrder integer default 0 not null,\n"
                       "  Params varchar(1000) character set UTF8,\n"
                       "  Properties blob sub_type text character set UTF8,\n"
                       "  Visible char(1) default 'T' not null,\n"
                       "  Orientation integer default 0 not null,\n"
                       "  Fixed_Orientation char(1) default 'F' not null,\n"
                       "  GroupName varchar(100) character set UTF8,\n"
                       "  Standalone char(1) default 'F' not null,\n"
                       "  ClearParentMargins char(1) default 'F' not null,\n"
                       "  Icon blob sub_type binary,\n"
                       "  ICON_UPDATED timestamp)"),
        QStringLiteral("create index Reports_TypeOfReport on Reports (TypeOfReport, ReportOrder)"),
    };
}

QString ShippedReportsDatabase()
{
#ifdef QARN_BUILT_REPORTS_DATABASE
    return core::ShippedDataFile(QStringLiteral("LKPReports.FDB"), QStringLiteral(QARN_BUILT_REPORTS_DATABASE));
#else
    return core::ShippedDataFile(QStringLiteral("LKPReports.FDB"), {});
#endif
}

} // namespace qarn::reports
