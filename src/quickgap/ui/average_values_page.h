// The "Average Values" result page: the average monthly income each account provides over all of
// retirement, as horizontal bars beside the shortfall and the total need, or as a pie by account
// or by fixed and flexible income; the client's choice of fixed-income accounts is kept with the
// client.
#pragma once

#include "quickgap/retire_chart_values.h"
#include "quickgap/ui/db_calc_base_frame.h"
#include "quickgap/ui/result_chart_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTableWidget;

namespace qarn::quickgap {

class TfrmDBCalcAverageValues : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcAverageValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                            TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcAverageValues() override;
    void GetCapture(clients::TCaptureList& aCapture) override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aPrinting) override;
    void LoadSettings() override;
    void LoadData() override;
    void SaveData() override;
    bool GetDataChanged() const override { return FDataChanged; }
    bool GetReportGraphic(core::TQARNReportGraphic& aRG) override;
    // The page's picture for its report ("plAvgValuesPictures.Gap_AvgValues").
    std::vector<report::DataPipeline*> ReportPipelines() const override;

    QChart* Chart() const;
    const TAvgValues& Values() const { return FValues; }
    // The labels of the chart's points in order (bars bottom to top, or slices).
    const QStringList& PointNames() const { return FPointNames; }
    QString SubFooter() const;
    QRadioButton* PieButton() const { return lrbChartTypePie; }
    QRadioButton* BarButton() const { return lrbChartTypeBar; }
    QComboBox* PieChartData() const { return icbPieChartData; }
    QComboBox* FixedIncomeMethod() const { return icbFixedIncomeActMethod; }
    QTableWidget* FixedIncomeGrid() const { return tvwFixedIncomeActs; }
    QCheckBox* IncludeShortfall() const { return lcbIncludeShortfallIncomeAsIincomeType; }
    QCheckBox* ShowIncomeByType() const { return lcbShowIncomeByTypeInChartSubFooter; }
    QComboBox* LegendLocation() const { return icbPieLegendAlign; }
    QCheckBox* View3D() const { return lcbView3D; }
    static QString FixedIncomeKey(const engine::TRetireAccount& aAct);

private:
    void applyChartViewOptions();
    void refreshFixedIncomeGrid();
    bool isFixed(const engine::TRetireAccount& aAct) const;
    void addChartPoint(const QString& aName, double aValue, const QColor& aColor, bool aPie);
    void drawChart(bool aPrinting);

    TResultChartFrame FFrame;
    std::unique_ptr<report::JitPipeline> FPictures;
    TAvgValues FValues;
    QStringList FPointNames;
    std::vector<std::pair<double, QColor>> FPoints;
    QString FShortfallMark;
    bool FIncludeValueInName = true;
    bool FDataChanged = false;
    int FLoading = 0;
    QCheckBox* lcbIncludeExcessIncome;
    QCheckBox* lcbView3D;
    QRadioButton* lrbChartTypeBar;
    QRadioButton* lrbChartTypePie;
    QComboBox* icbPieLegendAlign;
    QComboBox* icbPieChartData;
    QCheckBox* lcbShowIncomeByTypeInChartSubFooter;
    QCheckBox* lcbIncludeShortfallIncomeAsIincomeType;
    QGroupBox* lgFixedIncomeMethod;
    QComboBox* icbFixedIncomeActMethod;
    QTableWidget* tvwFixedIncomeActs;
};

} // namespace qarn::quickgap
