// The setup page "Gap Analysis:Pension Max": the colours of the pension maximization charts, what
// the feature and its side fund are called, the grid's cash-flow values, the report switch and
// the custom disclaimer.
#pragma once

#include "settings/ui/setup_base.h"

#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace qarn::core {
class TColorButton;
}

namespace qarn::settings {

class TVodoredEduConfig;
struct TPMChartColors;

class TfrmSetupVodoredEdu : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupVodoredEdu)
    static constexpr int kHelpContext = 56000;
    static QString ClassCalculatorName() { return QStringLiteral("Gap Analysis:Pension Max"); }
    explicit TfrmSetupVodoredEdu(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // The colour button captioned so ("Pension Pre-Tax", "Primary Option", ...); null when absent.
    core::TColorButton* ColorButton(const QString& aCaption) const;
    QComboBox* NameCombo() const { return icbVodoredEduName; }
    QComboBox* SideFundNameCombo() const { return icbSideFundName; }
    QComboBox* GridDisplayCombo() const { return icbGridCashFlowIncomeType; }
    QCheckBox* AlwaysAllowReports() const { return chkAlwaysAllowReports; }
    QCheckBox* UseCustomDisclaimer() const { return chkUseCustomDisclaimer; }
    QLineEdit* DisclaimerHeader() const { return txtDisclaimerHeader; }
    QTextEdit* Disclaimer() const { return memDisclaimer; }
    QPushButton* AssignDefaultColors() const { return btnAssignDefault; }
    QPushButton* AssignDefaultDisclaimer() const { return btnAssignDefaultDisclaimer; }
    QTabWidget* Tabs() const { return FTabs; }
    bool Changed() const { return FChanged; }

private:
    void showColors(const TPMChartColors& aColors);
    void updateDisclaimerItems();
    void markChanged();

    TVodoredEduConfig& FConfig;
    bool FLoading = false;
    bool FChanged = false;
    QTabWidget* FTabs = nullptr;
    std::map<QString, core::TColorButton*> FColorButtons;
    std::vector<std::pair<int TPMChartColors::*, core::TColorButton*>> FColorFields;
    QPushButton* btnAssignDefault = nullptr;
    QComboBox* icbVodoredEduName = nullptr;
    QComboBox* icbSideFundName = nullptr;
    QComboBox* icbGridCashFlowIncomeType = nullptr;
    QCheckBox* chkAlwaysAllowReports = nullptr;
    QCheckBox* chkUseCustomDisclaimer = nullptr;
    QLineEdit* txtDisclaimerHeader = nullptr;
    QTextEdit* memDisclaimer = nullptr;
    QPushButton* btnAssignDefaultDisclaimer = nullptr;
};

} // namespace qarn::settings
