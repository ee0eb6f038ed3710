// The "Retirement Solutions" result page: for the comparison picked, one bar per value of the
// varied factor with the additional monthly savings it would need; clicking a bar adopts the value.
#pragma once

#include "quickgap/savings_analysis_print.h"
#include "quickgap/savings_solutions.h"
#include "quickgap/ui/db_calc_base_frame.h"

#include <array>
#include <optional>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QRect;
class QSpinBox;

namespace qarn::core {
class TDepthChart;
}

namespace qarn::quickgap {

class TfrmDBCalcSavingsAnalysis : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcSavingsAnalysis(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                              TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcSavingsAnalysis() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void LoadSettings() override;
    // Draws every comparison chosen for printing, for the client and the spouse, into the print data.
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) override;
    void AfterPrint() override;
    // "Gap_SavingsAnalysis" or "Gap_SavingsAnalysis_" and a comparison's short name: that
    // comparison's chart for the person shown.
    bool GetReportGraphic(core::TQARNReportGraphic& aRG) override;
    // The one-chart report prints only when the settings allow it.
    bool ShowReport(const QStringList& aProperties) override;
    std::vector<report::DataPipeline*> ReportPipelines() const override { return FdmPrint.Pipelines(); }
    TdmDBCalcSavingsAnalysis& PrintData() { return FdmPrint; }
    // A description template with its "%" tags filled for the person; aBelow places the chart.
    QString ExpandDescription(const QString& aTemplate, TClientSpouse aPerson, bool aBelow) const;

    TRetireSavingsSolution GetActiveComparison();
    void SetActiveComparison(TRetireSavingsSolution aValue);
    void RefreshComparisonList();
    void UpdateSavingsChart(bool aPrinting);
    // Adopts the value behind bar aIndex of the comparison shown.
    void BarClick(int aIndex);

    const TSavingsScenarioResult& Scenario() const { return FScenario; }
    QComboBox* ComparisonCombo() const { return icbComparison; }
    QChart* Chart() const { return chrtSavingsNeeded; }
    QLabel* AddSavingsNote() const { return lliAddSavingsNote; }
    QString FootText() const { return FFootText; }
    QCheckBox* PrintItem(TRetireSavingsSolution aSolution) const { return FPrintItems[static_cast<std::size_t>(aSolution)]; }
    QCheckBox* View3DBox() const { return lcbView3D; }
    // The bars with depth, shown in the flat chart's place while "View 3-D" is checked.
    core::TDepthChart* DepthChart() const { return FDepth; }

private:
    TClientSpouse chartPerson() const { return FcsPrinting.value_or(WorkingWith()); }
    // The chart's look follows "View 3-D": the flat chart or its bars drawn with depth.
    void applyView3D();
    // The chart shown into a report picture's painter, with depth while "View 3-D" is checked.
    void drawChart(QPainter& aPainter, const QRect& aRect);

    TSavingsScenarioResult FScenario;
    TdmDBCalcSavingsAnalysis FdmPrint;
    // While printing, the person whose charts are drawn.
    std::optional<TClientSpouse> FcsPrinting;
    QString FFootText;
    int FLoading = 0;
    bool FColorEachBarDifferently = false;
    QComboBox* icbComparison;
    QChartView* chartView;
    QChart* chrtSavingsNeeded;
    QLabel* lliAddSavingsNote;
    core::TDepthChart* FDepth;
    QCheckBox* lcbView3D;
    QCheckBox* lcbViewEachDifferentColor;
    QSpinBox* spnDBMaxOptions;
    QWidget* lgDBOptions;
    std::array<QCheckBox*, 10> FPrintItems{};
};

} // namespace qarn::quickgap
