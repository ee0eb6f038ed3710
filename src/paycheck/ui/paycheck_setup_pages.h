// The setup pages of the "Paycheck" category: the itemisation lists, the calculator's defaults
// and the report options. All three edit the one "Paycheck" settings object.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qarn::settings {
class TPaySetup;
}

namespace qarn::paycheck::ui {

class TfrmSetupPaycheckLists : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPaycheckLists)
    static QString ClassCalculatorName() { return QStringLiteral("Paycheck:Lists"); }
    explicit TfrmSetupPaycheckLists(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QPlainTextEdit* Sec125List() const { return mem125_; }
    QPlainTextEdit* AfterTaxList() const { return memAfterTax_; }
    QPushButton* Sec125Reset() const { return btn125Reset_; }
    QPushButton* AfterTaxReset() const { return btnAfterTaxReset_; }

private:
    settings::TPaySetup& FSetup;
    QPlainTextEdit* mem125_ = nullptr;
    QPlainTextEdit* memAfterTax_ = nullptr;
    QPushButton* btn125Reset_ = nullptr;
    QPushButton* btnAfterTaxReset_ = nullptr;
};

class TfrmSetupPaycheck : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPaycheck)
    static QString ClassCalculatorName() { return QStringLiteral("Paycheck:Calculator"); }
    explicit TfrmSetupPaycheck(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* InitialCheckCount() const { return icbInitialCheckCount_; }
    QComboBox* InitialCalc() const { return icbInitialCalc_; }
    QRadioButton* FICAPaycheckIncome() const { return rbFICAPaycheck_; }
    QRadioButton* FICAAverage() const { return rbFICAAverage_; }
    QComboBox* Initial1040Ill() const { return icbInitial1040Ill_; }
    QCheckBox* ShowTopBracketAnalysis() const { return chkTopBracket_; }
    QCheckBox* ShowFedBrackets() const { return chkFedBrackets_; }
    QCheckBox* ShowFedBracketTotals() const { return chkFedBracketTotals_; }
    QCheckBox* ShowAnnualContrib() const { return chkAnnualContrib_; }
    QComboBox* HighlightItem() const { return icbHighlight_; }
    QComboBox* W4Option() const { return icbW4Option_; }
    QComboBox* TaxDisplay() const { return icbTaxDisplay_; }
    QComboBox* FICAMedicare() const { return icbFICAMedicare_; }
    QCheckBox* HighlightFederal() const { return chkHighlightFed_; }
    QCheckBox* HighlightState() const { return chkHighlightState_; }

private:
    void updateEnabled();
    settings::TPaySetup& FSetup;
    int FLoading = 0;
    QComboBox* icbInitialCheckCount_ = nullptr;
    QComboBox* icbInitialCalc_ = nullptr;
    QRadioButton* rbFICAPaycheck_ = nullptr;
    QRadioButton* rbFICAAverage_ = nullptr;
    QRadioButton* rbFICAYTD_ = nullptr;
    QComboBox* icbInitial1040Ill_ = nullptr;
    QCheckBox* chkTopBracket_ = nullptr;
    QCheckBox* chkFedBrackets_ = nullptr;
    QCheckBox* chkFedBracketTotals_ = nullptr;
    QCheckBox* chkAnnualContrib_ = nullptr;
    QComboBox* icbHighlight_ = nullptr;
    QComboBox* icbW4Option_ = nullptr;
    QComboBox* icbTaxDisplay_ = nullptr;
    QComboBox* icbFICAMedicare_ = nullptr;
    QCheckBox* chkHighlightFed_ = nullptr;
    QCheckBox* chkHighlightState_ = nullptr;
};

class TfrmSetupPaycheckReporting : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPaycheckReporting)
    static QString ClassCalculatorName() { return QStringLiteral("Paycheck:Reporting"); }
    explicit TfrmSetupPaycheckReporting(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* Withholding() const { return icbWithholding_; }
    QComboBox* ERContrib() const { return icbERContrib_; }
    QComboBox* BoldValues() const { return icbBold_; }
    QCheckBox* QuickMaxOnRight() const { return chkQuickMaxRight_; }
    QCheckBox* ItemizeSec125() const { return chkItemize125_; }
    QCheckBox* ItemizeAfterTax() const { return chkItemizeAfterTax_; }
    QCheckBox* ItemizationTotal() const { return chkItemTotal_; }
    QComboBox* CTWBalanceChart() const { return icbCTWBalance_; }
    QComboBox* CTWIncomeChart() const { return icbCTWIncome_; }

private:
    void updateEnabled();
    settings::TPaySetup& FSetup;
    int FLoading = 0;
    QComboBox* icbWithholding_ = nullptr;
    QComboBox* icbERContrib_ = nullptr;
    QComboBox* icbBold_ = nullptr;
    QCheckBox* chkQuickMaxRight_ = nullptr;
    QCheckBox* chkItemize125_ = nullptr;
    QCheckBox* chkItemizeAfterTax_ = nullptr;
    QCheckBox* chkItemTotal_ = nullptr;
    QComboBox* icbCTWBalance_ = nullptr;
    QComboBox* icbCTWIncome_ = nullptr;
};

void RegisterPaycheckSetupPages();

} // namespace qarn::paycheck::ui
