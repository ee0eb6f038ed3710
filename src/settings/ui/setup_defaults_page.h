// The setup page "Default Values": the values new clients, calculations and rows start from
// (birth dates, retirement, inflation, pay, paycheck filing, life expectancy, Social Security,
// the payout method of cash-balance accounts, taxes and rates of return).
#pragma once

#include "plans/vocabulary/vocabulary.h"
#include "settings/ui/setup_base.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QBoxLayout;
class QFormLayout;
class QScrollArea;
class QVBoxLayout;
class QSpinBox;

namespace qarn::settings {

class TDefaultSetup;
class TPensionConfig;

// The filing statuses of the active year of the federal income-tax table. The tax tables sit
// above the settings, so the shell installs the source; without one the status item is disabled.
void SetFederalFilingStatusSource(std::function<QStringList()> aSource);

class TfrmSetupDefaults : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupDefaults)
    static constexpr int kHelpContext = 45000;
    static QString ClassCalculatorName() { return QStringLiteral("Default Values"); }
    explicit TfrmSetupDefaults(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;
    void ActivatePage() override;

    QDateEdit* DateOfBirth() const { return deDOB; }
    QDateEdit* ChildDOB() const { return deChildDOB; }
    QComboBox* RetireMonth() const { return icbRetireMonth; }
    QComboBox* FederalStatus() const { return cbFedStatus; }
    QComboBox* LifeExpectMethod() const { return icbLifeExpectMethod; }
    QComboBox* PayoutMethod() const { return icbPayoutMethod; }
    QDoubleSpinBox* LifeExpectAge() const { return curLifeExpectAge; }
    QDoubleSpinBox* LifeExpectAddYears() const { return curLifeExpectAddYears; }
    QDoubleSpinBox* LifeExpectPercent() const { return curLifeExpectPercent; }
    QDoubleSpinBox* Inflation() const { return curInflation; }
    QSpinBox* RetireAge() const { return spnRetireAge; }
    // The row of the editor is shown (the life-expectancy rows follow the method).
    bool RowShown(QWidget* aEditor) const;
    // Clears "Date of Birth" (its clear button).
    void ClearDateOfBirth();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeColumns();
    void icbLifeExpectMethodPropertiesChange();
    void updateLifeExpectItems();
    void loadPayoutMethodItems(plans::TRetirePayoutMethodSet aMethods);

    TDefaultSetup& FDefaultConfig;
    TPensionConfig& FPensionConfig;
    bool FLoading = false;
    plans::TRetirePayoutMethodSet FLastRetirePayoutMethod;
    QScrollArea* FScroll = nullptr;
    QBoxLayout* FColumns = nullptr;
    QVBoxLayout* FLeft = nullptr;
    QVBoxLayout* FRight = nullptr;
    QFormLayout* FGapForm = nullptr; // holds the life-expectancy rows

    QDateEdit* deDOB = nullptr;
    QDoubleSpinBox* curInflation = nullptr;
    QSpinBox* spnRetireAge = nullptr;
    QComboBox* icbRetireMonth = nullptr;
    QComboBox* icbGender = nullptr;
    QDateEdit* deChildDOB = nullptr;
    QDoubleSpinBox* curRaises = nullptr;
    QCheckBox* chkFedUsePre2020W4 = nullptr;
    QComboBox* cbFedStatus = nullptr;
    QCheckBox* chkFedMultipleJobs = nullptr;
    QComboBox* icbLifeExpectMethod = nullptr;
    QDoubleSpinBox* curLifeExpectAge = nullptr;
    QDoubleSpinBox* curLifeExpectAddYears = nullptr;
    QDoubleSpinBox* curLifeExpectPercent = nullptr;
    QSpinBox* spnPayPerYear = nullptr;
    QDoubleSpinBox* curPercentOfIncome = nullptr;
    QComboBox* icbPayoutMethod = nullptr;
    QComboBox* icbDBFASMethod = nullptr;
    QCheckBox* chkAnnuallyIncAddSavings = nullptr;
    QDoubleSpinBox* curFed1040Deduct = nullptr;
    QComboBox* icbGapTaxMethod = nullptr;
    QDoubleSpinBox* curGapFlatTax = nullptr;
    QCheckBox* chkQuickGapUsesFlatTax = nullptr;
    QComboBox* icbSSStartMethod = nullptr;
    QDoubleSpinBox* curSSStartAge = nullptr;
    QComboBox* icbSSValueMethod = nullptr;
    QSpinBox* spnSSPercentOfCalc = nullptr;
    QCheckBox* lcbSSUseHistoricalMinRaises = nullptr;
    QDoubleSpinBox* curSSHistoricalMinRaises = nullptr;
    QDoubleSpinBox* curPreRetireRate = nullptr;
    QDoubleSpinBox* curRetireRate = nullptr;
    QDoubleSpinBox* curPayoutPercent = nullptr;
};

} // namespace qarn::settings
