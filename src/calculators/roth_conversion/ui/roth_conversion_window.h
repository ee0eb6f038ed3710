// The "Roth Conversion" working window: one IRA and the conversion plan of the active client,
// recalculated shortly after every change into the comparison of values with its chart, the
// year grid and the questions and answers.
#pragma once

#include "calculators/roth_conversion/roth_analysis_calc.h"
#include "calculators/roth_conversion/roth_conversion_data.h"
#include "calculators/roth_conversion/roth_conversion_report_data.h"
#include "clients/ui/calculate_form.h"
#include "reports/print/report_data_provider.h"

#include <map>
#include <memory>

class QCheckBox;
class QChartView;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
class QRadioButton;
class QToolButton;
class QTreeWidget;

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::core {
class TQARNReportGraphic;
}

namespace qarn::calculators::roth_conversion {

class TSetupRothConversion;
class TRothOverviewReport;

class TfrmCalcRothConversion : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 64200;
    TfrmCalcRothConversion(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmCalcRothConversion() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override { return FDataChanged; }
    // Cleared once the whole client save has committed, not by SaveClient: a failed save keeps it.
    void ClearDataChangeFlag() override { FDataChanged = false; }
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;

    QString ReportType() const override { return QStringLiteral("RothConversion"); }
    QString CoverTitle() const override { return QStringLiteral("Roth Conversion Report"); }
    void GetReportInfo(reports::TQARNCalculatorReports& reports) override;
    core::TQARNReportEnabled GetEnableReport(const QString& reportType, const QString& category, QString& reportName,
                                             const QStringList& properties) override;
    QString DefaultReportIds() override { return QStringLiteral("1312, 1314, 1370"); }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override;
    void GetReportGraphics(core::TQARNReportGraphics& graphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override { return FdmCalcs.Pipelines(); }
    const TdmRothCalcs& ReportData() const { return FdmCalcs; }

    // Recalculates now from the editors (the debounce does it after an edit).
    void UpdateCalcs();
    TRothAnlaysisCalc& Calculation() { return FCalcs; }
    const TRothConversionInputs& Inputs() const { return FInputs; }
    QWidget* Editor(const QString& key) const;
    QTableWidget* ComparisonGrid() const { return comparison_; }
    QTableWidget* YearGrid() const { return years_; }
    QTreeWidget* QnA() const { return qna_; }
    QTabWidget* Tabs() const { return tabs_; }
    QLabel* ErrorMessage() const { return errorMessage_; }
    QChartView* Chart() const { return chart_; }
    TRothOverviewReport& StoryBoard() const { return *FStoryBoard; }
    QLabel* StoryBoardImage() const { return storyImage_; }
    QLabel* StoryBoardNotes() const { return storyNotes_; }
    // Renders the story board at the image's size when the IRA is fully converted and the image
    // is large enough; otherwise the notes say why not.
    void RefreshStoryBoard();
    // The result tabs fill the window: no data entry and no comparison grid.
    void SetFullView(bool aOn);
    bool FullView() const { return FFullView; }
    // The options panel at the right edge, shown or hidden.
    void ShowOptions(bool aOn);
    QWidget* OptionsPanel() const { return optionsPanel_; }
    QCheckBox* Option(const QString& aKey) const;
    QWidget* EntryColumn() const { return entryColumn_; }
    // Refills the year grid by the grid choices.
    void RefreshGrid();
    // Writes the year grid to the file (the format by its extension, as the export dialog does).
    bool ExportYearGrid(const QString& aFileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    int defaultFedTaxTableID() const;
    void loadEditors();
    void readEditors();
    void inputChanged();
    void updateControls();
    void fillChart();
    void fillStoryBoard();
    void buildOptions(QWidget* aRow);
    void optionChanged();
    void exportGrid();
    void copyComparisonGrid();
    void storyBoardGraphic(core::TQARNReportGraphic& aGraphic);

    clients::TdmMaster& master_;
    TSetupRothConversion& FConfig;
    TRothConversionData FdmData;
    TRothConversionInputs FInputs;
    TRothAnlaysisCalc FCalcs;
    TdmRothCalcs FdmCalcs{FCalcs, FConfig};
    int FLoading = 0;
    bool FDataChanged = false;
    QTimer* FDebounce = nullptr;

    std::map<QString, QWidget*> editors_;
    std::map<QString, QWidget*> rows_;
    QDateEdit* dteDOB_ = nullptr;
    QGroupBox* errorGroup_ = nullptr;
    QLabel* errorMessage_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* comparison_ = nullptr;
    QChartView* chart_ = nullptr;
    QTableWidget* years_ = nullptr;
    QTreeWidget* qna_ = nullptr;
    TRothOverviewReport* FStoryBoard = nullptr;
    bool FFullView = false;
    QWidget* entryColumn_ = nullptr;
    QWidget* optionsPanel_ = nullptr;
    QToolButton* optionsToggle_ = nullptr;
    QToolButton* fullViewButton_ = nullptr;
    std::map<QString, QCheckBox*> options_;
    QRadioButton* rbAnnual_ = nullptr;
    QRadioButton* rbMonthly_ = nullptr;
    QWidget* storyPage_ = nullptr;
    QLabel* storyImage_ = nullptr;
    QGroupBox* storyProblem_ = nullptr;
    QLabel* storyNotesHeader_ = nullptr;
    QLabel* storyNotes_ = nullptr;
};

clients::TCalculateFormClass CalcRothConversionClass();
// Adds the window to the program list (once).
void RegisterRothConversion();

} // namespace qarn::calculators::roth_conversion
