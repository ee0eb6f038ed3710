// The report archive windows: the viewer frame of one archived document (PDF view, save,
// print; documents of the older page-archive format are turned into PDF when shown), the
// archive window that lists, views and deletes archived documents, and the typed confirmation
// before mass deletion.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qarn::db {
class TDBAccess;
}
namespace qarn::report {
class ReportPdfPreview;
}

namespace qarn::reports {

class TframeReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit TframeReportViewer(QWidget* parent = nullptr);
    void Clear();
    void LoadFromStream(const QByteArray& pdf);
    // aIsPDF false: the stream is a page archive, rendered to PDF and handed to OnUpdateArchiveToPDF.
    void LoadFromStream(int aArchiveID, const QString& aClientName, const QByteArray& aStream, bool aIsPDF, const QString& aCategoryName,
                        const QString& aDescription);
    const QByteArray& Pdf() const { return FstmPDF; }
    report::ReportPdfPreview* Viewer() const { return viewer_; }
    QPushButton* SaveButton() const { return save_; }
    std::function<void(int archiveID, const QByteArray& pdf)> OnUpdateArchiveToPDF;
    // The file a save goes to (unset: a save dialog); empty cancels.
    std::function<QString(const QString& proposed)> ChooseFileName;
    void btnSaveClick();

private:
    void updateControls();
    report::ReportPdfPreview* viewer_;
    QPushButton* save_;
    QPushButton* print_;
    QByteArray FstmPDF;
    QString FClientName, FCategoryName, FDescription;
};

class TfrmDeleteAllArchive : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDeleteAllArchive(QWidget* parent = nullptr);
    void SetRecordCount(int n);
    QLineEdit* Editor() const { return editor_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLabel* message_;
    QLineEdit* editor_;
    QPushButton* ok_;
};

class TfrmArchiveViewer : public QWidget {
    Q_OBJECT
public:
    TfrmArchiveViewer(db::TDBAccess& access, QWidget* parent = nullptr);
    // The active client (0: none) and its name source.
    std::function<int()> ActiveClientID;
    void LoadArchiveList();
    void FocusLatestOfActiveClient();
    // The list: without the active-client box its rows sit under groups by last name, then first name.
    QTreeWidget* Grid() const { return grid_; }
    // The archive rows of the list in display order (group rows left out).
    std::vector<QTreeWidgetItem*> ArchiveRows() const;
    static int ArchiveIDOf(const QTreeWidgetItem* row);
    TframeReportViewer* Viewer() const { return viewer_; }
    QCheckBox* ActiveClientOnly() const { return activeOnly_; }
    QLabel* CountsLabel() const { return counts_; }
    int ShownArchiveID() const { return FPrintedArchiveID; }
    void DeleteFocused();
    void DeleteListed();
    void DeleteAll();
    // Confirms a mass deletion of n rows (unset: the typed-confirmation dialog).
    std::function<bool(int n)> ConfirmDelete;

private:
    void showFocused();
    int focusedArchiveID() const;
    QTreeWidgetItem* groupRow(QTreeWidgetItem* parent, const QString& caption, const QString& value);
    bool confirm(int n);
    db::TDBAccess& FAccess;
    QTreeWidget* grid_;
    QCheckBox* activeOnly_;
    QCheckBox* showTime_;
    QToolButton* delete_;
    QLabel* counts_;
    TframeReportViewer* viewer_;
    int FLoading = 0;
    int FPrintedArchiveID = 0;
};

} // namespace qarn::reports
