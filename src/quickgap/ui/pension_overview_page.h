// The required first result page: the household's values at retirement (dates, the need met,
// the additional savings needed) and the first retirement years year by year.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

class QLabel;
class QTableWidget;

namespace qarn::quickgap {

class TfrmPensionOverview : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                        TdmDBCalcs* aDBCalcs = nullptr);
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;

    // The value shown in a row of the summary, by its caption; empty when there is none.
    QString SummaryValue(const QString& aCaption) const;
    QTableWidget* YearsGrid() const { return grdYears_; }
    int UpdateCount() const { return updates_; }
    // The funding level reruns the projection a dozen times; the page shows the other values at once
    // and fills it in once the events of the edit are done. False while it is still to come.
    bool FundingShown() const { return fundingShown_; }

private:
    QTableWidget* grdSummary_;
    QTableWidget* grdYears_;
    QLabel* lblMessages_;
    int updates_ = 0;
    bool fundingShown_ = false;
    void showFunding(int aUpdate);
};

} // namespace qarn::quickgap
