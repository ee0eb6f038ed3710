// The "Option Values at Various Ages" result page: for a person with a defined-benefit plan, the
// benefit of the plan's options at the plan's key dates and whole years before and after the
// planned retirement date, as a grouped grid and a stacked bar chart of the monthly income.
#pragma once

#include "quickgap/db_option_ages_print.h"
#include "quickgap/option_values_at_ages.h"
#include "quickgap/ui/db_calc_base_frame.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

class QChart;
class QChartView;
class QBarSet;

namespace qarn::quickgap {

class TfrmDBCalcDBOptionAtAges : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcDBOptionAtAges(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                             TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcDBOptionAtAges() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void GetCapture(clients::TCaptureList& aCapture) override;
    void LoadSettings() override;
    void SetDirty(bool aValue) override;
    // Copies the grid of every person with a defined-benefit plan into the print data.
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) override;
    // The chart of the person being printed, for the picture "imgLive_DBIncomeAtAges".
    bool GetReportGraphic(core::TQARNReportGraphic& aRG) override;
    std::vector<report::DataPipeline*> ReportPipelines() const override { return FdmDBOptionAtAges.Pipelines(); }
    TdmDBOptionAtAges& PrintData() { return FdmDBOptionAtAges; }

    // Recomputes the values at the dates for aCS and refills the grid and the chart.
    void UpdateDisplayValues(TClientSpouse aCS);
    TDBOptionDisplayGridData& GridData() { return FGridDS; }
    const TRetirementAgeResult& Result() const { return FResult; }
    QTableWidget* Grid() const { return grdInfo; }
    QChart* Chart() const { return chrtIncomeAtAges; }
    QWidget* NoAnalysis() const { return lgNoAnalysis; }
    QTabWidget* Tabs() const { return lgTabs; }
    QRadioButton* MonthlyButton() const { return lrbDisplayValuesMonthly; }
    QRadioButton* AnnualButton() const { return lrbDisplayValuesAnnual; }
    QRadioButton* MonthlyAndAnnualButton() const { return lrbDisplayValuesMonthlyAndAnnual; }
    QCheckBox* ShowCalcValuesBox() const { return lcbShowPrimaryOptionCalcValues; }
    QWidget* PenaltyOptions() const { return lgPenaltyOptions; }
    QSpinBox* YearsBefore() const { return spnYearsBeforeRetire; }
    QSpinBox* YearsAfter() const { return spnYearsAfterRetire; }
    // The grid's rows as "header" texts, group rows included as "[group]".
    QStringList RowTexts() const;
    // Folds every group of the grid away (its caption row stays) or opens them all again.
    void ExpandAllGroups(bool aExpand);
    // Folds the group under the caption row aRow away, or opens it again.
    void SetGroupExpanded(int aRow, bool aExpand);
    bool GroupExpanded(int aRow) const;
    TDBPlanGridData GetDisplayValuesChoice();

private:
    void ApplyDisplayOptions();
    void fillGrid();
    void fillChart();
    bool isGroupRow(int aRow) const;

    TDBOptionDisplayGridData FGridDS;
    TdmDBOptionAtAges FdmDBOptionAtAges;
    TClientSpouse FShownCS = TClientSpouse::csClient;
    TRetirementAgeResult FResult;
    int FLoading = 0;
    QStringList FFootnotes;

    QWidget* lgNoAnalysis;
    QTabWidget* lgTabs;
    QTableWidget* grdInfo;
    QWidget* lgFootnote;
    QLabel* lliFootnoteCaption;
    QLabel* lgFootnotes;
    QChartView* chartView;
    QChart* chrtIncomeAtAges;

    QRadioButton* lrbDisplayValuesMonthly;
    QRadioButton* lrbDisplayValuesAnnual;
    QRadioButton* lrbDisplayValuesMonthlyAndAnnual;
    QCheckBox* lcbShowKeyDBPlanYears;
    QSpinBox* spnYearsBeforeRetire;
    QSpinBox* spnYearsAfterRetire;
    QCheckBox* lcbShowDate;
    QCheckBox* lcbShowPrimaryOptionCalcValues;
    QWidget* lgPenaltyOptions;
    QCheckBox* lcbShowPenaltyDollar;
    QCheckBox* lcbShowPenaltyPercent;
    QCheckBox* lcbDBPenaltyOnlyIfValue;
    QCheckBox* lcbShowPensionComparisons;
    QCheckBox* lcbShowSurvivorBenefitOptions;
    QCheckBox* lcbChartShowChangeInIncome;
    QCheckBox* lcbChartUseSelectedDBOption;
    QCheckBox* lcbChartDisplayMonthlyIncome;
    QCheckBox* lcbChartIncludeInReport;
};

} // namespace qarn::quickgap
