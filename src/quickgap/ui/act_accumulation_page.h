// The "Account Accumulation" result page: how each retirement account grows until retirement,
// one accumulation grid per account in the grids window, with a line in place of the grids when
// no account accumulates.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

#include <vector>

class QLabel;
class QTabWidget;

namespace qarn::engine {
class TRetireAccount;
}

namespace qarn::quickgap {

class TfrmRetireAccumGrids;

class TframeActAccumulationValues : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TframeActAccumulationValues(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                TdmDBCalcs* aDBCalcs);
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void Display() override;
    void DeactivatePage() override;

    // The projection's active accounts that accumulate and hold at least one accumulation row;
    // with aRequiresDist only those that also pay out.
    std::vector<engine::TRetireAccount*> GetAccumAccounts(bool aRequiresDist) const;
    TfrmRetireAccumGrids& Grids() const { return *FframeGrids; }
    QTabWidget* Tabs() const { return lgCalcs; }
    QLabel* NoDataLabel() const { return lliNoData; }

protected:
    void hideEvent(QHideEvent* aEvent) override;

private:
    TfrmRetireAccumGrids* FframeGrids = nullptr;
    QTabWidget* lgCalcs = nullptr;
    QLabel* lliNoData = nullptr;
};

} // namespace qarn::quickgap
