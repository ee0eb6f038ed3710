// A built-in report template as the templates folder keeps it: the template text with a
// "store" block that gives the row of the reports database it becomes (id, report type,
// category, order, radio group and the other offering attributes). The build step reads every
// template file through this; the stored template is the text without the block and with the
// shared styles merged in, so a row needs nothing beside it.
#pragma once

#include "core/date_time.h"
#include "core/errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::reports {

QARN_DECLARE_ERROR(EReportTemplateEntryError, core::EQARNError);

struct ReportTemplateEntry {
    int reportId = 0;
    QString reportName; // the caption, which may carry a braced tag
    QString category;
    QString typeOfReport; // the report type of the working window, upper case
    bool isParentReport = false;
    int parentReportId = 0;
    int reportOrder = 0;
    QString params;
    QStringList properties;
    bool visible = true;
    int orientation = 0; // 0 portrait, 1 landscape
    bool fixedOrientation = false;
    QString groupName;
    bool standalone = false;
    bool clearParentMargins = false;
    core::DateTime revisedDate;
    QByteArray theReport; // the template as stored
    QByteArray icon;      // thumbnail ("name.png" beside "name.template.json"); empty when none
    QString sourceFile;
};

// The entry of one template text; styleSheet may be empty. Throws EReportTemplateEntryError
// naming the file when the block is missing or wrong or the template does not load.
ReportTemplateEntry ReadReportTemplateEntry(const QByteArray& text, const QByteArray& styleSheet, const QString& sourceFile);

// Every "*.template.json" below the folder, in path order, with the folder's style sheet;
// throws on the first bad file and on two templates with one id. A template's thumbnail is the
// PNG of its name (".png" for ".template.json") in the thumbnails folder, at the same place as
// below the templates folder, or else beside the template.
std::vector<ReportTemplateEntry> ReadReportTemplateFolder(const QString& folder, const QString& thumbnailsFolder = {});

// The reports database: the Reports table the template store reads, as statements.
QStringList ReportsDatabaseSchema();
// The reports database file (LKPReports.FDB) the installation ships ("data/" beside the
// program, else the one the build made); empty when there is none.
QString ShippedReportsDatabase();

} // namespace qarn::reports
