// "Net-Taxable Solver": the taxable pay per paycheck that withholds a given federal or state
// amount, worked on a copy of the active paycheck; nothing goes back to the window.
#pragma once

#include "paycheck/paycheck.h"
#include "paycheck/paycheck_net_taxable_solver.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace qarn::paycheck::ui {

class TfrmPaycheckNetTaxableSolver : public QDialog {
    Q_OBJECT
public:
    TfrmPaycheckNetTaxableSolver(QWidget* aOwner, TPaycheckConfig* aConfig);
    ~TfrmPaycheckNetTaxableSolver() override;

    // The dialog's own paycheck; the host copies the active paycheck into it before Init.
    TPaycheck& Paycheck() { return *FPaycheck; }
    void Init();
    void Solve();
    const TNetTaxableRange& Result() const { return FResult; }

    QRadioButton* FederalButton() const { return rbFederal_; }
    QRadioButton* StateButton() const { return rbState_; }
    QComboBox* YearBox() const { return icbYear_; }
    QComboBox* StatusBox() const { return icbStatus_; }
    QSpinBox* AllowBox() const { return spnAllow_; }
    QSpinBox* AddAllowBox() const { return spnAddAllow_; }
    QSpinBox* PayPerYearBox() const { return spnPayPerYear_; }
    QCheckBox* RoundedBox() const { return chkRounded_; }
    QDoubleSpinBox* WithholdingBox() const { return curWithholding_; }
    QLabel* ErrorText() const { return lblError_; }
    QWidget* ErrorLine() const { return errorLine_; }
    QLabel* LowValue() const { return lblLow_; }
    QLabel* HighValue() const { return lblHigh_; }

private:
    bool stateChosen() const;
    tax::TTaxTable* chosenTable() const;
    void listYears();
    void listStatuses();
    void loadPrompts();
    void updateVisibility();
    void updateRounding();

    std::unique_ptr<TPaycheck> FPaycheck;
    TNetTaxableRange FResult;
    int FLoading = 0;
    QFormLayout* form_ = nullptr;
    QRadioButton* rbFederal_ = nullptr;
    QRadioButton* rbState_ = nullptr;
    QComboBox* icbYear_ = nullptr;
    QComboBox* icbStatus_ = nullptr;
    QSpinBox* spnAllow_ = nullptr;
    QSpinBox* spnAddAllow_ = nullptr;
    QSpinBox* spnPayPerYear_ = nullptr;
    QCheckBox* chkRounded_ = nullptr;
    QDoubleSpinBox* curWithholding_ = nullptr;
    QWidget* errorLine_ = nullptr;
    QLabel* lblError_ = nullptr;
    QLabel* lblLow_ = nullptr;
    QLabel* lblHigh_ = nullptr;
};

// "Paycheck W-4 Conversion": whether the new W-4 is filled in for multiple jobs or a working
// spouse.
class TfrmPayFedW4Convert : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPayFedW4Convert(QWidget* aOwner);
    bool FedW4MultiJobs() const;
    QCheckBox* MultiJobsBox() const { return chkMultiJobs_; }

private:
    QCheckBox* chkMultiJobs_ = nullptr;
};

} // namespace qarn::paycheck::ui
