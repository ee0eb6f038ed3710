// The setup page "Projection's Chart Options" of the "Paycheck" category: whether the projection
// chart carries the note with the share of income the accounts pay, how the account series are
// coloured (an array between two end colours with the primary account highlighted, or one colour
// per account kind and for each other account), and the colour of the cost-of-waiting bars.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace qarn::core {
class TColorButton;
}
namespace qarn::settings {
class TPayProjSetup;
}

namespace qarn::paycheck::ui {

class TfrmSetupPayProj : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPayProj)
    static QString ClassCalculatorName() { return QStringLiteral("Paycheck:Projection's Chart Options"); }
    explicit TfrmSetupPayProj(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QCheckBox* RetirePercentBox() const { return lcbProjectRetirePercent; }
    QRadioButton* UseColorArray() const { return lrbUseColorArray; }
    QRadioButton* CustomizeColors() const { return lrbCustomizeColors; }
    QGroupBox* ArrayGroup() const { return grpArray; }
    QGroupBox* CustomGroup() const { return grpCustom; }
    core::TColorButton* ArrayLo() const { return ccbColorArrayLo; }
    core::TColorButton* ArrayHi() const { return ccbColorArrayHi; }
    QComboBox* HighlightOption() const { return icbHighlightOption; }
    core::TColorButton* HighlightColor() const { return ccbColorArrayHighlight; }
    QPushButton* ArrayDefaults() const { return btnAssignArrayDefaults; }
    QCheckBox* UseDefaultColors() const { return lcbUseDefaultCustomColors; }
    QSpinBox* OtherColorCount() const { return spnOtherActColorCount; }
    QTableWidget* CustomColors() const { return tvwCustomColors; }
    QPushButton* CustomDefaults() const { return btnAssignCustomDefaults; }
    QCheckBox* UseCustomCTWColor() const { return lcbUseCustomCTWColor; }
    core::TColorButton* CTWColor() const { return ccbCTWSeries; }
    // The colour of a grid row.
    int RowColor(int aRow) const;

private:
    void LoadArrayColors();
    void LoadCustomColors();
    void SetRowCount(int aRows);
    void setRow(int aRow, int aColor);
    void UpdateEnabling();

    settings::TPayProjSetup& FSetup;
    int FLoading = 0;
    QCheckBox* lcbProjectRetirePercent = nullptr;
    QRadioButton* lrbUseColorArray = nullptr;
    QRadioButton* lrbCustomizeColors = nullptr;
    QGroupBox* grpArray = nullptr;
    QGroupBox* grpCustom = nullptr;
    core::TColorButton* ccbColorArrayLo = nullptr;
    core::TColorButton* ccbColorArrayHi = nullptr;
    QComboBox* icbHighlightOption = nullptr;
    core::TColorButton* ccbColorArrayHighlight = nullptr;
    QPushButton* btnAssignArrayDefaults = nullptr;
    QCheckBox* lcbUseDefaultCustomColors = nullptr;
    QSpinBox* spnOtherActColorCount = nullptr;
    QTableWidget* tvwCustomColors = nullptr;
    QPushButton* btnAssignCustomDefaults = nullptr;
    QCheckBox* lcbUseCustomCTWColor = nullptr;
    core::TColorButton* ccbCTWSeries = nullptr;
};

} // namespace qarn::paycheck::ui
