// The about box of the File view: program, system, database and support information, the
// command line and the history of program versions that used the client database.
#pragma once

#include "core/date_time.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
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
    void SetReportFileUpdated(core::DateTime aDate);
    // The database whose version history the box lists (none: the history stays empty).
    void SetDatabase(db::TDBAccess* aDB) { FDB = aDB; }
    void LoadVersionHistory();
    QString Value(const QString& aCaption) const;
    QTableWidget* VersionHistory() const { return grdVersions; }

private:
    QWidget* addSection(const QString& caption, bool expanded);
    QLabel* addValue(QWidget* section, const QString& caption);
    db::TDBAccess* FDB = nullptr;
    QVBoxLayout* body_;
    QWidget* history_;
    QPlainTextEdit* memCommandLine;
    QTableWidget* grdVersions;
};

} // namespace qarn::shell
