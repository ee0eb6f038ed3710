// The "Accounts at Retirement" result page: the estimated balance of every account on the date
// of the first retirement, as a bar or a pie chart, with the total in the subtitle.
#pragma once

#include "core/ui/chart_value_labels.h"
#include "quickgap/retire_chart_values.h"
#include "quickgap/ui/db_calc_base_frame.h"
#include "quickgap/ui/result_chart_frame.h"

#include <QPointer>

class QCheckBox;
class QRadioButton;

namespace qarn::core {
class TChartDepth;
}

namespace qarn::quickgap {

class TfrmAccountValuesAtRetirement : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmAccountValuesAtRetirement(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                  TdmDBCalcs* aDBCalcs);
    ~TfrmAccountValuesAtRetirement() override;
    void GetCapture(clients::TCaptureList& aCapture) override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aPrinting) override;
    void LoadSettings() override;
    bool GetReportGraphic(core::TQARNReportGraphic& aRG) override;
    // The page's picture for its report ("plAccountValuesPictures.Gap_AccountValues").
    std::vector<report::DataPipeline*> ReportPipelines() const override;

    QChart* Chart() const;
    const TAccountValuesAtRetirement& Values() const { return FValues; }
    bool BarChart() const;
    QCheckBox* EachDiffColor() const { return lcbEachDiffColor; }
    QCheckBox* View3D() const { return lcbView3D; }
    // The depth drawn on the chart while "View 3-D" is on; nil while it is off.
    core::TChartDepth* DepthChart() const;
    // The balances written over the bars of one colour; nullptr for the pie.
    core::TChartValueLabels* ValueLabels() const { return FValueLabels; }
    void SetChartType(bool aBar);

private:
    void applyDisplayOptions();
    int legendAlign() const;

    TResultChartFrame FFrame;
    QPointer<core::TChartValueLabels> FValueLabels; // goes with its chart
    std::unique_ptr<report::JitPipeline> FPictures;
    TAccountValuesAtRetirement FValues;
    int FLoading = 0;
    QRadioButton* lrbChartTypeBar;
    QRadioButton* lrbChartTypePie;
    QCheckBox* lcbEachDiffColor;
    QCheckBox* lcbView3D;
    QRadioButton* FLegend[4]{}; // left, right, top, bottom
};

} // namespace qarn::quickgap
