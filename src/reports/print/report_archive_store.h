// The client's report archive in the client database (table ReportArchive): writing a printed
// document, the archive list, reading one document back, converting a row of the older format
// to PDF, deleting, and the report log of each print (table ReportLogInfo).
#pragma once

#include "core/date_time.h"
#include "core/errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::reports {

QARN_DECLARE_ERROR(EReportArchiveUpdateError, core::EQARNError);

enum class TReportArchiveType { ratArchive = 0, ratPDF = 1 };

class TClientReportArchive {
public:
    QString Calculator;
    int ArchiveID = 0;
    QByteArray ArchivedReport;
    QString PrintedReports;
    int ClientID = 0;
    core::DateTime DateTime{};
    bool ArchiveLoaded = false;
    int ArchiveType = 1; // as ArchiveType_ID
    void LoadReport(const QByteArray* aStream);
};

class TClientReportArchives {
public:
    TClientReportArchive* Add(int aClientID, int aArchiveID, const QByteArray* aReport, int aArchiveType, const QString& aPrintedReports,
                              const QString& aCalculator, core::DateTime aDateTime);
    TClientReportArchive* ReportByID(int aID) const;
    int Count() const { return static_cast<int>(items_.size()); }
    TClientReportArchive* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TClientReportArchive>> items_;
};

// One row of the archive list.
struct TArchiveListRow {
    int ArchiveID = 0;
    int ClientID = 0;
    QString Calculator;
    core::DateTime PrintDateTime{};
    QString FirstName, LastName;
    int ArchiveType = 1;
};

// The archive rows that still hold a document; only those of the client when clientID > 0 or
// onlyClient (a client id of 0 then lists nothing).
std::vector<TArchiveListRow> ListArchives(db::TDBAccess& access, bool onlyClient, int clientID);
int TotalArchiveCount(db::TDBAccess& access);
// "Listed Reports: %d; Total Reports: %d"
QString ArchiveCountsText(int listed, int total);

// Writes the PDF as a new row (zlib-compressed, type 1) and answers its ReportArchive_Id.
int InsertArchivedPdf(db::TDBAccess& access, int clientID, const QByteArray& pdf, const QString& calculators,
                      const QStringList& reportNames);
// The document of a row, decompressed when the row says so, and its type.
QByteArray LoadArchivedDocument(db::TDBAccess& access, int archiveID, int* archiveType = nullptr);
// Replaces an older row's document by its PDF without counting as a change of the client.
void UpdateArchiveToPDF(db::TDBAccess& access, int archiveID, const QByteArray& pdf);
void DeleteArchive(db::TDBAccess& access, int archiveID);
// Empties the archive row and marks it erased: the row stays (it is counted as printed) but is
// no longer listed. An id of no row changes nothing.
void ClearArchive(db::TDBAccess& access, int archiveID);
void DeleteArchives(db::TDBAccess& access, const std::vector<int>& archiveIDs);
void DeleteAllArchives(db::TDBAccess& access);

// One ReportLogInfo row per report type (case ignored, empty types skipped), in one transaction.
void SaveReportLog(db::TDBAccess& access, int clientID, const QStringList& reportTypes);

} // namespace qarn::reports
