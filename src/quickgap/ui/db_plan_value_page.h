// The "DB Account Income" result page: for a person with a defined-benefit plan, the total the
// plan pays through the chosen life expectancy and 5 and 10 years beyond it, and the balance that
// would be needed at retirement to pay the same income at 3, 4 and 5 percent.
#pragma once

#include "quickgap/ui/db_calc_base_frame.h"

#include <array>
#include <memory>

class QLabel;
class QWidget;

namespace qarn::quickgap {

class TdmDBCalcDBPlanValue;

class TfrmDBCalcDBPlanValue : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmDBCalcDBPlanValue(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                          TdmDBCalcs* aDBCalcs);
    ~TfrmDBCalcDBPlanValue() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) override;
    std::vector<report::DataPipeline*> ReportPipelines() const override;

    TdmDBCalcDBPlanValue& Calcs() const { return *FdmCalcs; }
    QWidget* ValueGroup() const { return lgLifetimePayout; }
    QLabel* ErrorMessage() const { return lgErrorMsg; }
    // The text of a label by its object name ("lliTotalDist", "lliRetireBalanceB3" ...).
    QString Text(const QString& aItemName) const;

private:
    struct TValueLabels {
        int YearsBeyond = 0;
        QLabel* AgeA = nullptr;
        QLabel* AgeB = nullptr;
        QLabel* Total = nullptr;
        std::array<QLabel*, 3> Balance{};
    };

    std::unique_ptr<TdmDBCalcDBPlanValue> FdmCalcs;
    std::array<QLabel*, 3> FRORItems{};
    std::array<TValueLabels, 3> FValues;
    QLabel* lgErrorMsg;
    QWidget* lgLifetimePayout;
    QLabel* lliTitle;
    QLabel* lliTotalDist;
    QLabel* lliTotalDistFootnote;
    QLabel* lliRetireDistCaption;
    QLabel* lliRetireDistDescrip;
    QLabel* liActBalancesNote;
    QLabel* liCalcNotes;
};

} // namespace qarn::quickgap
