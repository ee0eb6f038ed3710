// The "RMD Calculator" working window: the RMD inputs of the active client, recalculated on every
// change into the year grid and the summary of ages and this year's distribution.
#pragma once

#include "calculators/calculator_window/ui/calculator_window.h"
#include "calculators/rmd/rmd_calc_view.h"
#include "calculators/rmd/rmd_report_data.h"
#include "core/variant.h"
#include "engine/required_minimum_distributions.h"

#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
QT_END_NAMESPACE

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::calculators::rmd {

class TdmRMD;

class TfrmRMDCalculator : public TCalculatorWindow {
    Q_OBJECT
public:
    // The "Config" panel at the right edge with the year-number choices.
    QWidget* ConfigPanel() const { return configPanel_; }
    static constexpr int kHelpContext = 1141;
    // The store gives the active client and the database the RMD row lives in.
    explicit TfrmRMDCalculator(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmRMDCalculator() override;

    void LoadClient(bool& aContinue) override;
    void BeforeSave() override;
    void SaveClient() override;
    void CancelDataChanges() override;
    bool DataChanged() const override;
    bool DatasetEditing() const;

    QString ReportType() const override { return QStringLiteral("RMD"); }
    QString CoverTitle() const override { return QStringLiteral("Required Minimum Distribution Report"); }
    QString GetReportCaption() const override { return QStringLiteral("Required Minimum Distribution"); }
    QString DefaultReportIds() override { return QStringLiteral("1300, 1301"); }
    // Builds the input and summary rows and prepares the report data.
    bool PreparePrint() override;
    // "imgRMDChart" (the chart as shown), "imgRMD_Balances" (balances only), "imgRMD_Dist"
    // (distributions only); other names are left alone.
    void GetReportGraphics(core::TQARNReportGraphics& aGraphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override { return FReportData->Pipelines(); }
    TRMDReportData& ReportData() const { return *FReportData; }

    engine::TRMDAccount& RMDAccount() { return FRMDAccount; }
    TdmRMD& DataModule() const { return *FdmRMD; }
    QTableWidget* Grid() const { return grid_; }
    // The grid's pop-up menu ("Apply Best Fit").
    QMenu* GridMenu() const { return gridMenu_; }
    const QStringList& GridBandCaptions() const { return gridBandCaptions_; }
    const std::vector<int>& GridBands() const { return gridBands_; }
    QChart* Chart() const { return chart_; }
    // Recomputes from the stored row and refreshes every display.
    void UpdateCalcs();

protected:
    QString CaptureCaption() const override { return QStringLiteral("RMD"); }
    QString CatalogueDescription() const override { return QStringLiteral("Required Minimum Distribution"); }

private:
    void buildLayout();
    void loadEditors();
    void inputChanged(QWidget* editor);
    void configureInputs();
    void updateDisplay();
    void fillGrid(const std::vector<TRMDDetailRow>& rows);
    void updateSummary();
    void yearChoiceClicked();
    void setField(const char* name, const core::Variant& value);
    void buildChart(QTabWidget* pages);
    void fillChart();
    void configureChartLines();
    // 0: balances only, 1: distributions only, 2: as the chart buttons say.
    void showChartLines(int aMode);
    void updateAxes();
    void addGroupPrompts(const QString& aHeader, QGroupBox* aGroup);
    void buildPrintRows();
    QByteArray drawPicture(const QString& aName);

    clients::TdmMaster& master_;
    int FLoading = 0;
    std::vector<core::Variant> rowValues() const;
    std::vector<core::Variant> FLoadedRow; // the row as loaded or saved last
    engine::TRMDAccount FRMDAccount;
    std::unique_ptr<TdmRMD> FdmRMD;

    QDateEdit* dtedbDOB_ = nullptr;
    QDoubleSpinBox* dbcurLifeExpectancy_ = nullptr;
    QToolButton* lifeExpRefresh_ = nullptr;
    QSpinBox* retireAge_ = nullptr;
    QCheckBox* hasBene_ = nullptr;
    QGroupBox* beneGroup_ = nullptr;
    QDateEdit* benesDOB_ = nullptr;
    QCheckBox* beneIsSpouse_ = nullptr;
    QCheckBox* showBeneDist_ = nullptr;
    QDoubleSpinBox* beneLifeExp_ = nullptr;
    QToolButton* beneLifeExpRefresh_ = nullptr;
    QCheckBox* is403b_ = nullptr;
    QDoubleSpinBox* dec1986_ = nullptr;
    QLabel* actValueLabel_ = nullptr;
    QDoubleSpinBox* actValue_ = nullptr;
    QDoubleSpinBox* ytd_ = nullptr;
    QSpinBox* depPerYear_ = nullptr;
    QDoubleSpinBox* depValue_ = nullptr;
    QDoubleSpinBox* preRate_ = nullptr;
    QDoubleSpinBox* postRate_ = nullptr;
    QComboBox* incMethod_ = nullptr;
    QLabel* incValueLabel_ = nullptr;
    QDoubleSpinBox* incValue_ = nullptr;
    QRadioButton* yearCalendar_ = nullptr;
    QWidget* configPanel_ = nullptr;
    QRadioButton* yearSequential_ = nullptr;
    QCheckBox* fractionalAges_ = nullptr;

    QLabel* clientAge_ = nullptr;
    QLabel* clientLifeAge_ = nullptr;
    QLabel* beneRowCaption_ = nullptr;
    QLabel* beneAge_ = nullptr;
    QLabel* beneLifeAge_ = nullptr;
    QLabel* currentRMDCaption_ = nullptr;
    QLabel* currentRMD_ = nullptr;
    QLabel* remainingRMDCaption_ = nullptr;
    QLabel* remainingRMD_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QMenu* gridMenu_ = nullptr;
    std::vector<int> gridBands_;
    QStringList gridBandCaptions_;
    QGroupBox* clientGroup_ = nullptr;
    QGroupBox* actGroup_ = nullptr;

    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* srsValue_ = nullptr;
    QLineSeries* srsDist_ = nullptr;
    std::vector<QScatterSeries*> markSeries_;
    QCategoryAxis* axisBottom_ = nullptr;
    QCategoryAxis* axisLeft_ = nullptr;
    QRadioButton* showBalance_ = nullptr;
    QRadioButton* showDist_ = nullptr;
    QRadioButton* showBoth_ = nullptr;
    TRMDChartMarks marks_;
    std::unique_ptr<TRMDReportData> FReportData;
};

// The window's class entry for the program list.
clients::TCalculateFormClass RMDCalculatorClass();
// Adds the window to the program list (once).
void RegisterRMDCalculator();

} // namespace qarn::calculators::rmd
