// The "Social Security Details" result page: for the person shown, how the Social Security
// estimate came about: the benefit and when it begins, the values at 62, full retirement age and
// 70, the COLA, the estimated earnings history and the AIME and PIA with their notes.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QWidget;

namespace qarn::quickgap {

class TGapSidePanels;

class TfrmSSDetails : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmSSDetails(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced, TdmDBCalcs* aDBCalcs);
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    // The print option goes to the setting the gap report reads.
    void PreparePrint() override;

    QLabel* NoCalcsLine() const { return liNoCalcs; }
    QWidget* SimpleDisplay() const { return lgSimpleDisplay; }
    QTableWidget* WorkHistory() const { return gtvWorkHistory; }
    QCheckBox* IncludeInReport() const { return lcbIncludeInReport; }
    TGapSidePanels& Panels() const { return *FPanels; }
    QString Text(const QString& aItemName) const;

private:
    void FillDetails();

    QLabel* liNoCalcs;
    QWidget* lgSimpleDisplay;
    QLabel* liBenefit;
    QLabel* liBenefitNote;
    QLabel* liAge62Value;
    QLabel* liFRAHeader;
    QLabel* liFRAValue;
    QLabel* liAge70Value;
    QLabel* liCOLA;
    QTableWidget* gtvWorkHistory;
    QLabel* liAIMEValue;
    QLabel* liAIMENote;
    QLabel* liPIAValue;
    QLabel* liPIANote;
    QCheckBox* lcbIncludeInReport;
    TGapSidePanels* FPanels = nullptr;
};

} // namespace qarn::quickgap
