// Build step: makes the reports database from the template files of the templates folder, so
// the program ships it ready to open. A template that does not load fails the build, naming
// the file.
#include "core/errors.h"
#include "db/db_connection.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/support_database_file.h"
#include "reports/report_template_entry.h"

#include <QCoreApplication>

#include <cstdio>

using namespace qarn;
using namespace qarn::db;

namespace {

void fill(TDBConnection& conn, const std::vector<reports::ReportTemplateEntry>& entries)
{
    TDBTransaction tx(conn, false);
    for (const QString& sql : reports::ReportsDatabaseSchema())
        TDBStatement(conn, &tx, sql).Execute();
    tx.Commit(); // tables before rows

    TDBStatement insert(conn, &tx,
                        QStringLiteral("insert into Reports (Report_ID, TheReport, RevisedDate, ReportName, Category, TypeOfReport,\n"
                                       "  IsParentReport, ParentReport_ID, ReportOrder, Params, Properties, Visible, Orientation,\n"
                                       "  Fixed_Orientation, GroupName, Standalone, ClearParentMargins, Icon, ICON_UPDATED)\n"
                                       "values (:Report_ID, :TheReport, :RevisedDate, :ReportName, :Category, :TypeOfReport,\n"
                                       "  :IsParentReport, :ParentReport_ID, :ReportOrder, :Params, :Properties, :Visible, :Orientation,\n"
                                       "  :Fixed_Orientation, :GroupName, :Standalone, :ClearParentMargins, :Icon, :ICON_UPDATED)"));
    auto flag = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    for (const auto& e : entries) {
        insert.ParamByName(QStringLiteral("Report_ID")).SetAsInteger(e.reportId);
        insert.ParamByName(QStringLiteral("TheReport")).SetAsBytes(e.theReport);
        insert.ParamByName(QStringLiteral("RevisedDate")).SetAsDateTime(e.revisedDate);
        insert.ParamByName(QStringLiteral("ReportName")).SetAsString(e.reportName);
        insert.ParamByName(QStringLiteral("Category")).SetAsString(e.category);
        insert.ParamByName(QStringLiteral("TypeOfReport")).SetAsString(e.typeOfReport);
        insert.ParamByName(QStringLiteral("IsParentReport")).SetAsString(flag(e.isParentReport));
        insert.ParamByName(QStringLiteral("ParentReport_ID")).SetAsInteger(e.parentReportId);
        insert.ParamByName(QStringLiteral("ReportOrder")).SetAsInteger(e.reportOrder);
        insert.ParamByName(QStringLiteral("Params")).SetAsString(e.params);
        insert.ParamByName(QStringLiteral("Properties")).SetAsBytes(e.properties.join(QStringLiteral("\r\n")).toUtf8());
        insert.ParamByName(QStringLiteral("Visible")).SetAsString(flag(e.visible));
        insert.ParamByName(QStringLiteral("Orientation")).SetAsInteger(e.orientation);
        insert.ParamByName(QStringLiteral("Fixed_Orientation")).SetAsString(flag(e.fixedOrientation));
        insert.ParamByName(QStringLiteral("GroupName")).SetAsString(e.groupName);
        insert.ParamByName(QStringLiteral("Standalone")).SetAsString(flag(e.standalone));
        insert.ParamByName(QStringLiteral("ClearParentMargins")).SetAsString(flag(e.clearParentMargins));
        if (e.icon.isEmpty()) {
            insert.ParamByName(QStringLiteral("Icon")).SetNull();
            insert.ParamByName(QStringLiteral("ICON_UPDATED")).SetNull();
        } else {
            insert.ParamByName(QStringLiteral("Icon")).SetAsBytes(e.icon);
            insert.ParamByName(QStringLiteral("ICON_UPDATED")).SetAsDateTime(e.revisedDate);
        }
        insert.Execute();
    }
    tx.Commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <output.fdb> <templates folder> [thumbnails folder]\n", argv[0]);
        return 2;
    }
    std::vector<reports::ReportTemplateEntry> entries;
    try {
        entries = reports::ReadReportTemplateFolder(QString::fromLocal8Bit(argv[2]),
                                                    argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    } catch (const core::EQARNError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const int result = BuildSupportDatabaseFile(QString::fromLocal8Bit(argv[1]), [&](TDBConnection& conn) {
        fill(conn, entries);
        return true;
    });
    if (result == 0)
        std::printf("%d report templates\n", static_cast<int>(entries.size()));
    return result;
}
