// The "Retirement Solutions" result page: for the comparison picked, one bar per value of the
// varied factor with the additional monthly savings it would need; clicking a bar adopts the value.
#pragma once

#include "quickgap/savings_solutions.h"
#include "quickgap/ui/db_calc_base_frame.h"

#include <array>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace qarn::quickgap {

class TfrmDBCalcSavingsAnalysis : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcSavingsAnalysis(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced, TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcSavingsAnalysis() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void LoadSettings() override;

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

private:
    TSavingsScenarioResult FScenario;
    QString FFootText;
    int FLoading = 0;
    bool FColorEachBarDifferently = false;
    QComboBox* icbComparison;
    QChartView* chartView;
    QChart* chrtSavingsNeeded;
    QLabel* lliAddSavingsNote;
    QCheckBox* lcbViewEachDifferentColor;
    QSpinBox* spnDBMaxOptions;
    QWidget* lgDBOptions;
    std::array<QCheckBox*, 10> FPrintItems{};
};

} // namespace qarn::quickgap
