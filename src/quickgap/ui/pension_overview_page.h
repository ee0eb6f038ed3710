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
    TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced);
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;

    // The value shown in a row of the summary, by its caption; empty when there is none.
    QString SummaryValue(const QString& aCaption) const;
    QTableWidget* YearsGrid() const { return grdYears_; }
    int UpdateCount() const { return updates_; }

private:
    QTableWidget* grdSummary_;
    QTableWidget* grdYears_;
    QLabel* lblMessages_;
    int updates_ = 0;
};

} // namespace qarn::quickgap
