// "Select Scenarios": generates and calculates every claiming scenario in the background with a
// progress bar and Stop, lists them with their lifetime income, and lets the adviser pick up to
// five for the comparison (by ticking, through the quick-select menu or the instant selects);
// the focused scenario shows as a description, a yearly bar chart and a month-by-month grid.
#pragma once

#include "socialsecurity/ui/ss_banded_grid.h"
#include "socialsecurity/ui/ss_page_base.h"

class QCheckBox;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTableWidget;
class QSplitter;
class QTimer;
class QToolButton;
class QTreeView;
QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace qarn::clients {
class TCalculateForm;
}

namespace qarn::socialsecurity {

// The month-by-month grid of one scenario: the date band and one band per person.
class TframeScenarioGrid : public TSSBandedGrid {
    Q_OBJECT
public:
    explicit TframeScenarioGrid(QWidget* parent = nullptr);
    void UpdateControls(TSSScenario* aScenario, const TSocialSecurityData& aData);
};

class TfrmSSCalcScenarios : public TfrmBaseSS {
    Q_OBJECT
public:
    QARN_SS_PAGE(TfrmSSCalcScenarios)
    // List columns.
    enum Column {
        gclCompare,
        gclClientActions,
        gclSpouseActions,
        gclTotalIncome,
        gclTimeValue,
        gclLumpSum,
        gclIncomeStartDate,
        gclScenarioID,
        gclScenarioIndex,
        gclClientAge,
        gclSpouseAge,
        gclStrategy,
        ColumnCount
    };

    TfrmSSCalcScenarios(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    ~TfrmSSCalcScenarios() override;

    bool HasDataChanged() const override { return FDataChanged; }
    bool PageEnabled() const override;
    void LoadClient(core::MemIni& aIni) override;
    void SaveClient(core::MemIni& aIni) override;
    void ActivatePage() override;
    void DeactivatePage() override;
    void FlagCalcChanged() override;
    void UpdateControls() override;
    bool GetGraphic(const QString& aImageName, const QSize& aSize, const std::vector<TSSScenario*>& aList, int aIndex,
                    QByteArray& aPicture) override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& aCapture) override;

    bool AssignIDs();
    void DoneCalculating();
    // Stops the background run (the Stop button).
    void StopCalculating();
    // The scenarios of the data shown, calculated now if the page has not run them yet (it runs
    // them when it is opened, and a print may come first), with their progress shown; false when
    // the adviser stopped the run or it failed.
    bool CalculateNow();
    // Ticks or unticks Compare of a list record (as the adviser does); false when refused.
    bool SetCompare(int aScenarioIndex, bool aTicked);
    void PickQuickSelect(TSSQuickSelectType aType, bool aDown);
    void ClearCompareScenarios();
    void SetGroupBy(int aGroup);
    void SetInstantSelect(TSSQuickSelectType aType, bool aTicked);
    void FocusScenario(int aScenarioIndex);

    bool Calculating() const;
    bool CalcsFlagged() const { return FFlagCalcsChanged; }
    QWidget* ProgressPanel() const { return pnlProgress_; }
    QProgressBar* ProgressBar() const { return progress_; }
    QLabel* ProgressCaption() const { return lblProgress_; }
    QPushButton* StopButton() const { return btnStop_; }
    QTreeView* ScenarioList() const { return lstScenarios_; }
    QStandardItemModel* ScenarioModel() const { return mdlScenarios_; }
    QTableWidget* CompareList() const { return lstCompare_; }
    QGroupBox* ListGroup() const { return grpList_; }
    QGroupBox* CompareGroup() const { return grpCompare_; }
    QGroupBox* ErrorGroup() const { return grpErrors_; }
    QLabel* ErrorText() const { return lblErrors_; }
    QGroupBox* DescriptionGroup() const { return grpDescrip_; }
    QLabel* Description() const { return lblDescrip_; }
    QChartView* Chart() const { return chart_; }
    TframeScenarioGrid* DetailGrid() const { return grid_; }
    QMenu* QuickSelectMenu() const { return mnuQuickSelect_; }
    void UpdateQuickSelectMenu();
    QComboBox* GroupBy() const { return icbGroupBy_; }
    const std::vector<int>& InstantSelects() const { return FInstantSelects; }
    QSplitter* Splitter() const { return split_; }
    // The list panel's width in pixels.
    int ScenarioPanelWidth() const;
    TSSScenario* ActiveScenario() const { return FActiveScenario; }
    int CompareCount() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    clients::TCalculateForm* owningForm() const;
    void ApplyPanelWidth();
    void StartCalculation();
    void tmrCalculatingTimer();
    void UpdateCalcProgress();
    void ShowProgress(bool aOn);
    void LoadScenarios();
    void LoadScenarioRow(QList<QStandardItem*>& aRow, int aIndex);
    QStandardItem* RecordOf(int aScenarioIndex) const;
    void ToggleScenario(int aScenarioIndex);
    void AddCompareScenario(int aScenarioIndex);
    void RemoveCompareRow(int aScenarioIndex);
    void SelectionChanged();
    void StoreScenarioIDs();
    void ShowFocusedScenario();
    void DisplayScenario(TSSScenario* aScenario);
    void UpdateChart(TSSScenario* aScenario, QChart* aChart, bool aPrinting);
    void UpdateInstantSelectItems();
    void CreateInstantSelects();
    void ApplyGrouping();
    void UpdateGridColumns();
    void FillGroupByItems();
    void LoadPageSettings();
    void SavePageSettings();
    void UpdateAxisButtons();
    void FitCompareHeight();

    bool FLoading = false;
    TSSScenario* FActiveScenario = nullptr;
    TSSLeftAxisType FChartVertAxis = TSSLeftAxisType::sslatAverage;
    TBottomAxisType FChartHorzAxis = TBottomAxisType::batAges;
    bool FDataChanged = false;
    bool FFlagCalcsChanged = true;
    bool FStopped = false;
    bool FFilling = false;
    std::vector<int> FInstantSelects;
    // Kept as stored: the filters restrict nothing yet, the adviser's choices are not lost.
    bool FFilterEnabled = false, FFiltersExpanded = false;
    int FFilterClientMin = 62, FFilterSpouseMin = 62;
    int FScenarioPanelWidth = 0;
    bool FScenarioPanelWidthStored = false;
    bool FPanelWidthScheduled = false, FPanelWidthApplied = false;
    QSplitter* split_ = nullptr;
    std::vector<QCheckBox*> FInstantSelectItems;

    QStackedWidget* stack_ = nullptr;
    QWidget* pnlProgress_ = nullptr;
    QWidget* pnlMain_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* btnStop_ = nullptr;
    QLabel* lblStopped_ = nullptr;
    QPushButton* btnRestart_ = nullptr;
    QGroupBox* grpErrors_ = nullptr;
    QLabel* lblErrors_ = nullptr;
    QGroupBox* grpList_ = nullptr;
    QTreeView* lstScenarios_ = nullptr;
    QStandardItemModel* mdlScenarios_ = nullptr;
    QGroupBox* grpCompare_ = nullptr;
    QTableWidget* lstCompare_ = nullptr;
    QToolButton* btnQuickSelect_ = nullptr;
    QMenu* mnuQuickSelect_ = nullptr;
    QPushButton* btnClear_ = nullptr;
    QGroupBox* grpDescrip_ = nullptr;
    QLabel* lblDescrip_ = nullptr;
    QTabWidget* tabCalcs_ = nullptr;
    QChartView* chart_ = nullptr;
    TframeScenarioGrid* grid_ = nullptr;
    QCheckBox* chkIncomeStartDate_ = nullptr;
    QCheckBox* chkShortDescrip_ = nullptr;
    QComboBox* icbGroupBy_ = nullptr;
    QRadioButton* rbAnnual_ = nullptr;
    QRadioButton* rbAverage_ = nullptr;
    QRadioButton* rbAges_ = nullptr;
    QRadioButton* rbCalendar_ = nullptr;
    QGroupBox* grpInstant_ = nullptr;
    QDockWidget* FdpnlDisplayOptions = nullptr;
    QDockWidget* FdpnlInstantSelect = nullptr;
    QTimer* tmrCalculating_ = nullptr;
};

} // namespace qarn::socialsecurity
