// The load-client picker: every client file in a grid, narrowed in the database by group and
// employer file and in the grid by the beginning of the last and first name.
#pragma once

#include "clients/client_pickers.h"
#include "clients/find_panel_search.h"
#include "core/ui/base_form.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {

class TGridFindPanel;

class TClientRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        colClientID,
        colFirstName,
        colLastName,
        colSpouseName,
        colAddress,
        colCity,
        colState,
        colZip,
        colHomePhone,
        colCellPhone,
        colLastUpdated,
        colCreated,
        colCount
    };
    using QAbstractTableModel::QAbstractTableModel;
    void SetRows(std::vector<TClientPickRow> aRows);
    const TClientPickRow& Row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : colCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TClientPickRow> rows_;
};

// Rows whose last and first names begin with the search texts and that the find panel's
// search (over the shown columns) accepts.
class TNameFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetSearch(const QString& aLast, const QString& aFirst);
    void SetFind(TFindPanelSearch aFind, std::vector<int> aColumns);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override;

private:
    QString last_, first_;
    TFindPanelSearch find_;
    std::vector<int> findColumns_;
};

class TQARNBaseLoadForm : public core::TQARNBaseForm {
    Q_OBJECT
public:
    using core::TQARNBaseForm::TQARNBaseForm;
    virtual int GetClientID() const = 0;
    virtual void SetClientID(int aID) = 0;
};

class TfrmLoadClient : public TQARNBaseLoadForm {
    Q_OBJECT
public:
    TfrmLoadClient(db::TDBAccess& aDB, QWidget* aOwner = nullptr);
    ~TfrmLoadClient() override;

    // Raises unless exactly one row is selected.
    int GetClientID() const override;
    void SetClientID(int aID) override { FClientID = aID; }
    std::vector<int> ClientIDs() const;

    void LoadClientRows();
    int LoadedCount() const { return rows_->rowCount(); }
    int ShownCount() const { return filter_->rowCount(); }
    QTableView* Grid() const { return grid_; }
    // The find panel (Ctrl+F on the grid): its text is applied a moment after the last keystroke.
    void ShowFindPanel();
    void SetFindText(const QString& aText);
    void ApplyFindPanel();
    bool FindPanelShown() const;
    const QStringList& RecentSearches() const;

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFilterLists();
    void applyNameFilter();
    void updateCaption();
    void applyColumnVisibility();
    void focusClient(int aClientID);

    db::TDBAccess& FDB;
    int FClientID = -1;
    int FLoading = 0;
    TClientRowsModel* rows_;
    TNameFilterModel* filter_;
    QTableView* grid_;
    QComboBox *imgGroups, *imgEmployers;
    QLineEdit *edtLastName, *edtFirstName;
    QPushButton* btnOK;
    QToolButton* btnConfig;
    std::vector<QAction*> columnItems_;
    QAction *persistSorting_, *persistFiltering_;
    TGridFindPanel* findPanel_;
};

} // namespace qarn::clients
