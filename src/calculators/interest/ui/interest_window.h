// The "Interest Calculator" working window: an accumulation, distribution, loan or
// accumulation followed by distribution, with one value solved from the others, its year grid
// and chart, and the hypothetical-return illustration beside it.
#pragma once

#include "calculators/calculator_window/ui/calculator_window.h"
#include "calculators/interest/int_calc_class.h"
#include "calculators/interest/interest_run.h"
#include "core/variant.h"

#include <memory>

class QAction;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QPoint;
class QSlider;
class QTableWidgetItem;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
QT_BEGIN_NAMESPACE
class QAbstractSeries;
class QAreaSeries;
class QChart;
class QLineSeries;
QT_END_NAMESPACE

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::report {
class JitPipeline;
}
namespace qarn::settings {
class TIntCalcSetup;
}
namespace qarn::calculators::hypothetical_return {
class TframeHypotheticalReturn;
}

namespace qarn::calculators::interest {

class TdmInterestCalc;

class TfrmChildInterest : public TCalculatorWindow {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1057;
    explicit TfrmChildInterest(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmChildInterest() override;

    void LoadClient(bool& aContinue) override;
    void SaveClient() override;
    bool DataChanged() const override;

    QString ReportType() const override;
    QString CoverTitle() const override;
    QString GetReportCaption() const override { return QStringLiteral("Interest Calculator"); }
    QString DefaultReportIds() override { return QStringLiteral("1166,1167,1169,1172,1402,1403"); }
    bool PrintAvailable() const override;
    bool PreparePrint() override;
    // "InterestCalcChart": the chart with the printing colours.
    void GetReportGraphics(core::TQARNReportGraphics& aGraphics) override;
    std::vector<report::DataPipeline*> ReportPipelines() override;

    TIntCalcClass& Calc1() { return FCalc1; }
    TIntCalcClass& DistCalc() { return FDistCalc; }
    TdmInterestCalc& DataModule() const { return *FdmIntCalc; }
    hypothetical_return::TframeHypotheticalReturn& HypotheticalReturn() const { return *FframeHypotheticalReturn; }
    QLabel* ResultLabel() const { return result_; }
    QLabel* DistResultLabel() const { return distResult_; }
    QLabel* ErrorHeading() const { return errorHeading_; }
    QTableWidget* Grid() const { return grid_; }
    QComboBox* CalcFieldCombo() const { return calcField_; }
    QChart* Chart() const { return chart_; }
    QTableWidget* DistGrid() const { return distGrid_; }
    QTabWidget* ResultTabs() const { return results_; }
    // Account 2 beside account 1 (not for accumulation & distribution): the inputs hide, account
    // 2 starts as a copy of account 1, and the grid edits of either can be compared.
    void ShowSecondAccount(bool aOn);
    bool SecondAccountShown() const { return FTwoAccounts; }
    TIntCalcClass& Calc2() { return FCalc2; }
    QCheckBox* CarryBox() const { return carry_; }
    QLabel* Footnote() const { return footnote_; }
    QGraphicsSimpleTextItem* DistributionMarker() const { return markerText_; }
    QAbstractSeries* ShownSeries(int aIndex) const;
    // Chooses a line or an area for series 1 or 2 (stored in the settings) and redraws.
    void SetSeriesArea(int aSeries, bool aArea);
    void SetSeriesTransparency(int aSeries, int aPosition);
    QMenu* SeriesMenu() const { return seriesMenu_; }
    // The Configure button's menu; its "Grid Columns" group lays the grids' columns out.
    QMenu* ConfigMenu() const;
    TIntGridColumDisplay ColumnDisplay() const { return FColumnDisplay; }
    void SetColumnDisplay(TIntGridColumDisplay aDisplay);
    QAction* BestFitAction() const { return bestFit_; }
    // "Calculate Cursor Line (Ctrl-F10)": takes the value being typed and calculates.
    QAction* CalculateLineAction() const { return calcLine_; }
    QWidget* Footer() const { return footer_; }
    // Writes the grid into a file (the format by its extension).
    bool ExportGrid(QTableWidget* aGrid, const QString& aFileName);
    // Writes an input into the row and recalculates, as leaving its editor does.
    void SetInput(const char* aField, const core::Variant& aValue);
    void Refresh();

protected:
    QString CaptureCaption() const override { return QStringLiteral("Interest Calculator"); }
    QString CatalogueDescription() const override;
    void NameReport(QString& aReportName) const override;

private:
    void buildLayout();
    void loadEditors();
    void editorChanged(QWidget* editor);
    void recalc();
    void updateLayout();
    void updateGrids();
    void updateChart();
    void setField(const char* name, const core::Variant& value);
    QByteArray drawPicture(const QString& aName);
    TIntCalcGridDisplayType displayType() const;
    void gridItemChanged(QTableWidgetItem* aItem);
    void recalcFromGrid();
    void rebuildSeries();
    void applyTransparency();
    void updateMarker();
    void updateFootnote();
    void updateSeriesMenu();
    void gridContextMenu(QTableWidget* aGrid, const QPoint& aPos);
    void layoutColumns(QTableWidget* aGrid, int aColumnsBefore);
    void spreadColumns(QTableWidget* aGrid);
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void calculateCursorLine();

    struct TGridColumn {
        int Account = 0; // 1 or 2; 0 for the year, 3 for the gain
        int Item = -1;   // TIntCalcGridItem, or -1 for a read-only column
    };
    std::vector<TGridColumn> gridColumns_;
    bool FTwoAccounts = false;
    QWidget* inputArea_ = nullptr;
    QCheckBox* carry_ = nullptr;
    QCheckBox* fullPage_ = nullptr;
    QLabel* footnote_ = nullptr;
    QToolButton* seriesButton_ = nullptr;
    QMenu* seriesMenu_ = nullptr;
    QAction* seriesType_[4] = {};
    QSlider* transparency_[2] = {};
    QAbstractSeries* areas_[3] = {};
    QAreaSeries* areaSeries_[3] = {};
    QLineSeries* marker_ = nullptr;
    QGraphicsSimpleTextItem* markerText_ = nullptr;
    double markerX_ = 0;

    clients::TdmMaster& master_;
    settings::TIntCalcSetup& FSetupIntCalc;
    int FLoading = 0;
    TIntCalcClass FCalc1, FCalc2, FDistCalc;
    std::unique_ptr<TdmInterestCalc> FdmIntCalc;
    hypothetical_return::TframeHypotheticalReturn* FframeHypotheticalReturn = nullptr;
    std::unique_ptr<report::JitPipeline> FPictures;
    bool FErrorShown = false;

    QComboBox* type_ = nullptr;
    QComboBox* calcField_ = nullptr;
    QGroupBox* inputGroup_ = nullptr;
    QFormLayout* form_ = nullptr;
    QDoubleSpinBox* presentValue_ = nullptr;
    QDoubleSpinBox* rate_ = nullptr;
    QDoubleSpinBox* years_ = nullptr;
    QSpinBox* perYear_ = nullptr;
    QComboBox* depositType_ = nullptr;
    QDoubleSpinBox* amount_ = nullptr;
    QDoubleSpinBox* percentOfIncome_ = nullptr;
    QDoubleSpinBox* increase_ = nullptr;
    QComboBox* timing_ = nullptr;
    QDoubleSpinBox* taxRate_ = nullptr;
    QDoubleSpinBox* futureValue_ = nullptr;
    QGroupBox* distGroup_ = nullptr;
    QFormLayout* distForm_ = nullptr;
    QLabel* distStart_ = nullptr;
    QDoubleSpinBox* distRate_ = nullptr;
    QDoubleSpinBox* distYears_ = nullptr;
    QSpinBox* distPerYear_ = nullptr;
    QComboBox* distType_ = nullptr;
    QDoubleSpinBox* distAmount_ = nullptr;
    QDoubleSpinBox* distIncrease_ = nullptr;
    QComboBox* distTiming_ = nullptr;
    QDoubleSpinBox* distTaxRate_ = nullptr;
    QDoubleSpinBox* distFutureValue_ = nullptr;
    QComboBox* distCalcField_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* result_ = nullptr;
    QLabel* distResultCaption_ = nullptr;
    QLabel* distResult_ = nullptr;
    QWidget* errorPanel_ = nullptr;
    QLabel* errorHeading_ = nullptr;
    QLabel* errorText_ = nullptr;
    QTabWidget* results_ = nullptr;
    QToolButton* config_ = nullptr;
    QAction* includeTax_ = nullptr;
    QAction* display_[3] = {};
    QAction* columnDisplay_[2] = {}; // by TIntGridColumDisplay
    QAction* bestFit_ = nullptr;
    QAction* calcLine_ = nullptr;
    QWidget* footer_ = nullptr;
    TIntGridColumDisplay FColumnDisplay = TIntGridColumDisplay::igcdFullWidth;
    QTableWidget* grid_ = nullptr;
    QTableWidget* distGrid_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* srsActBalance_ = nullptr;
    QLineSeries* srsAccumDep_ = nullptr;
    QLineSeries* srsDistValue_ = nullptr;
};

clients::TCalculateFormClass InterestCalculatorClass();
void RegisterInterestCalculator();

} // namespace qarn::calculators::interest
