// The "Account Accumulation" result page: how each retirement account grows until retirement,
// stacked in a chart and one accumulation grid per account in the grids window, with a line in
// place of both when no account accumulates; its report prints every account's rows.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QTabWidget;

namespace qarn::engine {
class TRetireAccount;
}

namespace qarn::quickgap {

class TdmRetireAccumActs;
class TframeRetireAccumChart;
class TfrmRetireAccumGrids;
class TGapSidePanels;

class TframeActAccumulationValues : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TframeActAccumulationValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                TdmDBCalcs* aDBCalcs);
    ~TframeActAccumulationValues() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void GetCapture(clients::TCaptureList& aCapture) override;
    void Display() override;
    void DeactivatePage() override;
    void LoadSettings() override;
    void SkinChanged() override;
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) override;
    std::vector<report::DataPipeline*> ReportPipelines() const override;
    // Offered while some account qualifies (with a distribution for the "Chart" template).
    bool ShowReport(const QStringList& aProperties) override;

    // The projection's active accounts that accumulate and hold at least one accumulation row;
    // with aRequiresDist only those that also pay out.
    std::vector<engine::TRetireAccount*> GetAccumAccounts(bool aRequiresDist) const;
    TfrmRetireAccumGrids& Grids() const { return *FframeGrids; }
    TframeRetireAccumChart& AccumChart() const { return *FframeChart; }
    TdmRetireAccumActs& ReportData() const { return *FdmAccumActs; }
    QCheckBox* ShowBalancesUntilSecondRetire() const { return lcbShowBalancesUntilSecondRetire1; }
    TGapSidePanels& Panels() const { return *FPanels; }
    QTabWidget* Tabs() const { return lgCalcs; }
    QLabel* NoDataLabel() const { return lliNoData; }

protected:
    void hideEvent(QHideEvent* aEvent) override;

private:
    TfrmRetireAccumGrids* FframeGrids = nullptr;
    TframeRetireAccumChart* FframeChart = nullptr;
    std::unique_ptr<TdmRetireAccumActs> FdmAccumActs;
    TGapSidePanels* FPanels = nullptr;
    QCheckBox* lcbShowBalancesUntilSecondRetire1 = nullptr;
    int FLoading = 0;
    QTabWidget* lgCalcs = nullptr;
    QLabel* lliNoData = nullptr;
};

} // namespace qarn::quickgap
