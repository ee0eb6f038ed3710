// "Scenario Compare": the picked scenarios side by side: their claiming steps, one of four
// comparison charts (cash flow, total incomes, time value, accumulated incomes) and a banded
// grid of yearly or monthly incomes with one band per scenario.
#pragma once

#include "socialsecurity/ui/ss_banded_grid.h"
#include "socialsecurity/ui/ss_page_base.h"

#include <QColor>
#include <QSet>

#include <map>

class QButtonGroup;
class QCheckBox;
class QMenu;
class QToolButton;
class QComboBox;
class QDockWidget;
class QGroupBox;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimer;
class QVBoxLayout;
QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace qarn::settings {
class TSocialSecurityCompareConfig;
}

namespace qarn::socialsecurity {

// The banded yearly or monthly income grid of the picked scenarios.
class TframeScenarioCompare : public TSSBandedGrid {
    Q_OBJECT
public:
    TframeScenarioCompare(QWidget* parent, TSocialSecurityData* aData, settings::TSocialSecurityCompareConfig& aConfig);
    void UpdateControls(const TSSScenarios& aList);
    void UpdateVisibleColumns();
    void CheckForSettingsChanged(const TSSScenarios& aList);
    // Hides or shows one scenario's band (by its save identifier); kept across rebuilds.
    void SetScenarioVisible(int aScenarioID, bool aVisible);
    bool ScenarioVisible(int aScenarioID) const { return !FHiddenIDs.contains(aScenarioID); }
    QToolButton* StarButton() const { return star_; }
    QMenu* BandMenu() const { return bandMenu_; }

private:
    void FillBandMenu();
    TSocialSecurityData* FData;
    QToolButton* star_ = nullptr;
    QMenu* bandMenu_ = nullptr;
    QSet<int> FHiddenIDs;
    std::vector<int> FBandIDs; // the save identifier of each scenario band, in band order
    std::vector<QString> FBandCaptions;
    settings::TSocialSecurityCompareConfig& FConfig;
    bool FMonthly = false;
    int FScenarioCount = 0;
};

// The description group of one scenario: each person's numbered claiming steps.
QGroupBox* AddDescripToGroup(QVBoxLayout* aParent, const TSocialSecurityData& aData, const TSSScenario& aScenario, bool aShowCaption);

class TfrmSSCalcCompare : public TfrmBaseSS {
    Q_OBJECT
public:
    QARN_SS_PAGE(TfrmSSCalcCompare)
    TfrmSSCalcCompare(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    ~TfrmSSCalcCompare() override;

    bool PageEnabled() const override;
    void ActivatePage() override;
    void UpdateControls() override;
    void FlagCalcChanged() override { FPageIsEnabled = false; }
    void FlagSavedScenariosChanged() override { FPageIsEnabled = true; }
    bool GetGraphic(const QString& aImageName, const QSize& aSize, const std::vector<TSSScenario*>& aList, int aIndex,
                    QByteArray& aPicture) override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& aCapture) override;

    // Chart types: 0 cash flow, 1 total incomes, 2 time value, 3 accumulated incomes.
    void SetChartType(int aType);
    int ChartType() const;
    void SetGridMonthly(bool aMonthly);
    void BuildNow();
    QChartView* Chart() const { return chart_; }
    TframeScenarioCompare* Grid() const { return grid_; }
    QWidget* Descriptions() const { return descriptions_; }
    QRadioButton* TimeValueButton() const { return rbTimeValue_; }
    QTabWidget* Tabs() const { return tabs_; }

private:
    // The bar chart shows aScenarios (the saved ones when null); the cash-flow chart the picked
    // scenarios of the grid.
    void UpdateCompareChart(int aType, QChart* aChart, bool aPrinting, const std::vector<TSSScenario*>* aScenarios = nullptr);
    void BuildBarChart(int aType, QChart* aChart, const std::vector<TSSScenario*>& aScenarios);
    void BuildCashFlowChart(int aType, QChart* aChart, bool aPrinting);
    // One colour per picked scenario, by save identifier, the same in both charts.
    std::map<int, QColor> ScenarioColours() const;
    void BuildDescriptions();
    void LoadCompareSettings();
    void StoreCompareSettings();
    void UpdateOptionPanels();

public:
    // A legend item under the mouse (index in the legend) or left by it.
    void LegendHovered(int aIndex, bool aOver);
    int HighlightedLegendItem() const { return FAntClickedIndex; }

private:
    int FLoading = 0;
    bool FPageIsEnabled = false;
    bool FFormWasShown = false;
    QSplitter* splitter_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* descriptions_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QChartView* chart_ = nullptr;
    TframeScenarioCompare* grid_ = nullptr;
    QButtonGroup* chartTypes_ = nullptr;
    QRadioButton* rbTimeValue_ = nullptr;
    QRadioButton* rbAges_ = nullptr;
    QRadioButton* rbCalendar_ = nullptr;
    QRadioButton* rbAnnualIncome_ = nullptr;
    QRadioButton* rbAverage_ = nullptr;
    QComboBox* cmbLineType_ = nullptr;
    QRadioButton* rbGridAnnual_ = nullptr;
    QRadioButton* rbGridMonthly_ = nullptr;
    QCheckBox* chkAges_ = nullptr;
    QCheckBox* chkIncomes_ = nullptr;
    QCheckBox* chkTotal_ = nullptr;
    QCheckBox* chkAccum_ = nullptr;
    QDockWidget* FdpnlChartOptions = nullptr;
    QDockWidget* FdpnlGridOptions = nullptr;
    QTimer* tmrUpdateValues_ = nullptr;
    QTimer* tmrResetChart_ = nullptr;
    int FAntClickedIndex = -1;
    QColor FSavedColor;
};

} // namespace qarn::socialsecurity
