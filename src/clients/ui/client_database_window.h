// The "Database" working window: every client file in one grid with the columns the adviser
// chooses, group and employer filters, a new group from the clients shown, and below the grid
// the focused client's details, quick notes and the registered detail frames.
#pragma once

#include "clients/client_database_module.h"
#include "clients/find_panel_search.h"
#include "clients/ui/calculate_form.h"
#include "clients/ui/custom_database_frames.h"
#include "reports/print/report_data_provider.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <array>
#include <memory>
#include <set>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QToolButton;
class QAction;

namespace qarn::db::stored {
class TBaseWords;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::clients {

// The client grid's rows: the data module's client dataset, one column per chosen field.
class TClientGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TClientGridModel(TdmDatabase& aDM, QObject* parent = nullptr) : QAbstractTableModel(parent), FDM(aDM) {}
    void SetFields(const QStringList& aFields);
    const QStringList& Fields() const { return FFields; }
    int FieldColumn(const QString& aField) const;
    void SetEditable(bool aOn) { FEditable = aOn; }
    bool Editable() const { return FEditable; }
    int ClientID(int aRow) const;
    void Reload();
    void RowChanged(int aRow);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(FFields.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    TdmDatabase& FDM;
    QStringList FFields;
    bool FEditable = false;
};

// Rows whose client passes the group and employer filters (all while no filter is on).
class TClientFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetFilter(const std::vector<int>* aIDs);
    bool Filtering() const { return FFiltering; }
    // The find panel's search over the shown columns (source column numbers).
    void SetFind(TFindPanelSearch aFind, std::vector<int> aColumns);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override;

private:
    bool FFiltering = false;
    std::set<int> FIDs;
    TFindPanelSearch FFind;
    std::vector<int> FFindColumns;
};

// A check list over a word list, shown as a button with a drop-down of checkable words.
class TWordCheckCombo;
class TGridFindPanel;

class TfrmChildDataBase : public TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    explicit TfrmChildDataBase(db::TDBAccess& aDB, QWidget* aOwner = nullptr);
    ~TfrmChildDataBase() override;

    TdmDatabase& dmDatabase() const { return *FdmDatabase; }

    // Working-window protocol.
    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    void CancelDataChanges() override;
    bool DataChanged() const override;
    void SetupDataChanged(const core::TSetupChangedDataSet& changed) override;
    bool ShowClientHeader() const override { return false; }
    QColor ContextColor() const override { return QColor(128, 0, 128); }
    QString ReportType() const override { return QStringLiteral("DAT"); }
    QString CoverTitle() const override { return QStringLiteral("Client Data Report"); }
    bool ShowClientInfoOnCover() const override { return false; }
    // The letters print their wording from the phrase books, so they can go out in Spanish too.
    const std::vector<int>& LanguageIDs() override { return FLanguageIDs; }
    void GetReportInfo(reports::TQARNCalculatorReports& reports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                             const QStringList& properties) override;
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override { return true; }
    void BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                     core::TQARNReportInfoProc getReportInfo) override;
    void GetReportGraphics(core::TQARNReportGraphics&) override {}
    // "plDBClientInfo" over the clients shown and the three birthday lists.
    std::vector<report::DataPipeline*> ReportPipelines() override;

    // For tests and the shell.
    QTableView* Grid() const { return grdData; }
    TClientGridModel* GridModel() const { return FModel; }
    TClientFilterModel* FilterModel() const { return FFilter; }
    QTabWidget* BottomTabs() const { return FBottomTabs; }
    QTabWidget* PersonTabs() const { return FPersonTabs; }
    QCheckBox* HasSpouseBox() const { return chkHasSpouse; }
    QString RecordCountText() const;
    const TCustomDatabaseFrames& CustomEditors() const { return FCustomEditors; }
    TWordCheckCombo* ContactTypeEditor() const { return FContactType; }
    TWordCheckCombo* KeywordsEditor() const { return FKeywords; }
    QComboBox* StatusEditor() const { return FStatus; }
    // The grid's find panel (Ctrl+F on the grid).
    void ShowFindPanel();
    void SetFindText(const QString& aText);
    void ApplyFindPanel();
    TGridFindPanel* FindPanel() const { return FFindPanel; }
    // Client ids of the grid's rows, in display order.
    std::vector<int> ShownClientIDs() const;
    // Focuses the grid row of the client.
    bool FocusClient(int aClientID);

    // Filters: the group and employer check lists as the menus show them.
    QMenu* GroupFilterMenu() const { return FGroupMenu; }
    QMenu* EmployerFilterMenu() const { return FEmployerMenu; }
    void FillFilterMenus();
    void ApplyClientFilters();
    void ClearClientFilters();
    QAction* ClearFiltersAction() const { return actClearFilters; }
    QAction* CreateGroupAction() const { return actCreateGroup; }
    void CreateGroupFromShown();
    // The grid's popup; built anew each time it opens.
    QMenu* BuildGridMenu();
    void AddGridColumn(const QString& aField, bool aBestFit);
    void RemoveGridColumn(const QString& aField);
    void BestFitColumns();
    void SetAllowGridEditing(bool aOn);
    void SetAllowMultipleLines(bool aOn);
    void ApplyProperCaseToRow();
    void LoadWordLists();
    // The word-list edit button of a category editor: the setup window on "Word Lists".
    void EditWordList(const QString& aListName);

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    QWidget* buildDetails();
    QWidget* buildPersonEditors(TClientSpouse aCS);
    QWidget* buildNotes();
    void createCustomEditors();
    void loadGridSettings();
    void saveGridSettings();
    void updateRecordCount();
    void updateClientDetails();
    void updateSpouseDisplay();
    void refreshPersonEditors();
    void refreshNotes();
    void fillFilterMenu(QMenu* menu, QAction* noFilter, const TIDNames& items);
    std::vector<int> checkedIDs(QMenu* menu) const;
    void gridCurrentChanged();
    void setClientField(const QString& aField, const QString& aText);
    void setPersonField(TClientSpouse aCS, const QString& aField, const core::Variant& aValue);
    void personRetireInputsChanged(TClientSpouse aCS);
    void writeWordIDs(const QString& aField, const std::vector<int>& aIDs);
    void onNoteCellChanged(int row, int column);
    void editNoteTypes(int row);

    void updateReportPipelineCounts();

    db::TDBAccess& FDB;
    std::unique_ptr<TdmDatabase> FdmDatabase;
    std::vector<std::unique_ptr<report::JitPipeline>> FReportPipelines;
    std::vector<int> FLanguageIDs{16, 13}; // English, Spanish
    std::vector<int> FFilteredClientIDs;
    TCustomDatabaseFrames FCustomEditors;
    bool FUpdatingWordList = false;
    int FLoading = 1;
    bool FAllowMultipleLines = true;

    TClientGridModel* FModel;
    TClientFilterModel* FFilter;
    TGridFindPanel* FFindPanel;
    QTableView* grdData;
    QLabel* lblRecordCount;
    QTabWidget* FBottomTabs;
    QTabWidget* FPersonTabs;
    QMenu *FGroupMenu, *FEmployerMenu;
    QAction *actNoGroupFilter, *actNoEmployerFilter, *actClearFilters, *actCreateGroup;
    QTimer* tmrCustomEditors;

    QLineEdit *edtLastName, *edtFirstName, *edtSpouseName, *edtCity, *edtZip, *edtHomePhone, *edtFax;
    QCheckBox* chkHasSpouse;
    QPlainTextEdit* memAddress;
    QString FAddressAtFocus;
    QComboBox* dbimgState;
    TWordCheckCombo *FContactType, *FKeywords;
    QComboBox* FStatus;
    struct PersonEditors {
        QComboBox* Salutation = nullptr;
        QLineEdit* DearName = nullptr;
        QComboBox* Gender = nullptr;
        QDateEdit* DOB = nullptr;
        QLineEdit* Email = nullptr;
        QDateEdit* DOE = nullptr;
        QSpinBox* RetireAge = nullptr;
        QComboBox* RetireMonth = nullptr;
        QLineEdit* WorkPhone = nullptr;
        QLineEdit* CellPhone = nullptr;
    };
    std::array<PersonEditors, 2> FPersons;
    QTableWidget* grdClientNotes;
    bool FFillingNotes = false;
};

class TWordCheckCombo : public QWidget {
    Q_OBJECT
public:
    explicit TWordCheckCombo(QWidget* parent = nullptr);
    void SetWords(const db::stored::TBaseWords* aWords);
    void SetCheckedIDs(const std::vector<int>& aIDs);
    std::vector<int> CheckedIDs() const;
    QString Text() const;
    void SetItemChecked(int aID, bool aChecked);
    QMenu* Menu() const { return FMenu; }
    QToolButton* EditButton() const { return FEdit; }

signals:
    void checksChanged();

private:
    void updateText();
    QToolButton* FButton;
    QToolButton* FEdit;
    QMenu* FMenu;
};

TCalculateFormClass ChildDataBaseClass();
void RegisterClientDatabaseWindow();

} // namespace qarn::clients
