// The about box of the File view: program, system, database and support information, the
// command line and the history of program versions that used the client database.
#pragma once

#include "core/date_time.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QScreen;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace qarn::db {
class TDBAccess;
}

namespace qarn::shell {

class TfrmAboutQARN : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAboutQARN(QWidget* parent = nullptr);
    void UpdateControls();
    void SetDBInfo(const QString& aConnection, const QString& aText);
    void SetPensionFileUpdated(core::DateTime aDate);
    void SetTaxFileUpdated(core::DateTime aDate);
    // The tax year of the built-in tables, with the states and cities still on an earlier year.
    void SetTaxSetLabel(const QString& aLabel);
    void SetReportFileUpdated(core::DateTime aDate);
    // The database whose version history the box lists (none: the history stays empty).
    void SetDatabase(db::TDBAccess* aDB) { FDB = aDB; }
    void LoadVersionHistory();
    QString Value(const QString& aCaption) const;
    QTableWidget* VersionHistory() const { return grdVersions; }
    // The last-write date of a plan-data file in use (0: the built-in data); its age shows in
    // debug mode.
    void SetPensionFileDate(core::DateTime aDate) { FPensionFileDate = aDate; }
    // "View Latest Changes": the program folder's Readme.txt in place of the information.
    void ShowReadme();
    void HideReadme();
    // "View Pension Plan Updates": the built-in state, regional and private plans with their dates.
    void ShowPlanUpdates();
    QTableWidget* PlanUpdates() const { return grdPlanUpdates; }
    QWidget* ReadmeGroup() const { return readmeGroup_; }
    QWidget* PlanUpdatesGroup() const { return planUpdatesGroup_; }
    QWidget* MainPart() const { return main_; }
    // The system information's list of monitors, one entry per screen with its size and density.
    QWidget* Monitors() const { return monitors_; }
    static QString ReadmeFile();

private:
    QWidget* addSection(const QString& caption, bool expanded);
    QLabel* addValue(QWidget* section, const QString& caption);
    void setRowVisible(QWidget* section, const QString& caption, bool visible);
    void fillMonitors(const QList<QScreen*>& aScreens);
    db::TDBAccess* FDB = nullptr;
    core::DateTime FPensionFileDate;
    QWidget* main_ = nullptr;
    QWidget* readmeGroup_ = nullptr;
    QPlainTextEdit* memReadme = nullptr;
    QToolButton* readmeButton_ = nullptr;
    QWidget* planUpdatesGroup_ = nullptr;
    QWidget* monitors_ = nullptr;
    QTableWidget* grdPlanUpdates = nullptr;
    QVBoxLayout* body_;
    QWidget* history_;
    QPlainTextEdit* memCommandLine;
    QTableWidget* grdVersions;
};

} // namespace qarn::shell
