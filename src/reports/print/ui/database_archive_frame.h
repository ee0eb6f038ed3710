// "Report Viewer" of the client-database window: the archived reports of the focused client,
// the one chosen shown in the viewer frame (older page-archive rows become PDF once), and
// deleting an archived report.
#pragma once

#include "reports/print/report_archive_store.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTableWidget;

namespace qarn::reports {

class TframeReportViewer;

class TframeDatabaseArchiveViewer : public QWidget {
    Q_OBJECT
public:
    static QString Caption() { return QStringLiteral("Report Viewer"); }
    static int SortOrder() { return 20; }

    TframeDatabaseArchiveViewer(db::TDBAccess& access, QWidget* parent = nullptr);
    // The focused client of the database window.
    std::function<int()> ActiveClientID;
    std::function<QString()> ActiveClientName;

    void UpdateDisplay();
    void UpdateViewedArchive();
    void DeleteArchivedReport();
    QTableWidget* Grid() const { return grid_; }
    TframeReportViewer* Viewer() const { return FfrmViewer; }
    const TClientReportArchives& Archives() const { return FArchiveReports; }

private:
    void updateArchiveToPDF(int archiveID, const QByteArray& pdf);
    db::TDBAccess& FAccess;
    int FClientID = -1;
    QString FClientName;
    TClientReportArchives FArchiveReports;
    TframeReportViewer* FfrmViewer;
    int FLastArchiveID = -1;
    QTableWidget* grid_;
    QPushButton* delete_;
};

// Asks before an archived report is deleted: it cannot be brought back.
bool ConfirmArchivedReportDeletion();

} // namespace qarn::reports
