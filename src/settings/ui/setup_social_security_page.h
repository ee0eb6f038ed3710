// The setup page "Social Security Timing": the COLA method of benefits, how often claiming
// scenarios are generated, the highest-income option of the report and the additional analysis
// (time value of money or lump-sum investment) with its rate.
#pragma once

#include "settings/ui/setup_base.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace qarn::settings {

class TSetupSocialSecurity;

class TfrmSetupSS : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupSS)
    static QString ClassCalculatorName() { return QStringLiteral("Social Security Timing"); }
    explicit TfrmSetupSS(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* COLAMethod() const { return icbSSCOLAMethod_; }
    QDoubleSpinBox* CustomCOLA() const { return curCustomCOLA_; }
    QWidget* CustomCOLARow() const { return liCustomCOLA_; }
    QWidget* CalculatedCOLARow() const { return lgCalcCOLA_; }
    QLabel* CalculatedCOLA() const { return lliDefaultSSInflation_; }
    QComboBox* ScenarioFrequency() const { return icbScenarioFrequency_; }
    QCheckBox* AlwaysReportHighIncome() const { return chkAlwaysReportHighIncomeSource_; }
    QRadioButton* NoAnalysis() const { return rbtnNone_; }
    QRadioButton* TimeValue() const { return rbtnTimeValue_; }
    QRadioButton* LumpSum() const { return rbtnLumpSum_; }
    QGroupBox* TimeValueGroup() const { return lgTimeValue_; }
    QGroupBox* LumpSumGroup() const { return lgLumpSum_; }
    QDoubleSpinBox* RetireCOLA() const { return txtRetireCOLA_; }
    QDoubleSpinBox* RetireROR() const { return txtRetireROR_; }
    void Refresh();

private:
    TSetupSocialSecurity& FConfig;
    int FLoading = 0;
    QComboBox* icbSSCOLAMethod_ = nullptr;
    QWidget* liCustomCOLA_ = nullptr;
    QDoubleSpinBox* curCustomCOLA_ = nullptr;
    QWidget* lgCalcCOLA_ = nullptr;
    QLabel* lliDefaultSSInflation_ = nullptr;
    QComboBox* icbScenarioFrequency_ = nullptr;
    QCheckBox* chkAlwaysReportHighIncomeSource_ = nullptr;
    QRadioButton* rbtnNone_ = nullptr;
    QRadioButton* rbtnTimeValue_ = nullptr;
    QRadioButton* rbtnLumpSum_ = nullptr;
    QGroupBox* lgTimeValue_ = nullptr;
    QGroupBox* lgLumpSum_ = nullptr;
    QDoubleSpinBox* txtRetireCOLA_ = nullptr;
    QDoubleSpinBox* txtRetireROR_ = nullptr;
    QSpinBox* spnTimeValueAge_ = nullptr;
    QSpinBox* spnLumpSumAge_ = nullptr;
};

// The registered "Social Security Timing" settings; without a registry one program-wide default
// object, so that the window and this page always share one.
TSetupSocialSecurity& SocialSecurityTiming();

// Registers the page; aAverageCOLA answers the Social Security estimate's average COLA (percent)
// over 10, 20 or 30 years, which the page shows for the average methods.
void RegisterSocialSecuritySetupPage(std::function<double(int aYears)> aAverageCOLA);

} // namespace qarn::settings
