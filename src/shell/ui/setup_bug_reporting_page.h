// The setup page "System:Bug Reporting": whether bug reports are kept and for how long, what
// happens when one occurs (not sent, asked first, sent at once), and the viewer of saved ones.
#pragma once

#include "settings/ui/setup_base.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qarn::shell {

class TfrmSetupSystemBugReporting : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupSystemBugReporting)
    static QString ClassCalculatorName() { return QStringLiteral("System:Bug Reporting"); }
    static bool ClassRequiresDB() { return false; }

    explicit TfrmSetupSystemBugReporting(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    QCheckBox* SaveBox() const { return save_; }
    QSpinBox* DaysEdit() const { return days_; }
    QComboBox* ActionCombo() const { return action_; }
    QPushButton* ViewButton() const { return view_; }
    // "&View Bug Report Log" (unset: the viewer, modal over the dimmed backdrop).
    std::function<void(QWidget* owner)> OnViewBugReports;

private:
    QCheckBox* save_;
    QLabel* daysLabel_;
    QSpinBox* days_;
    QComboBox* action_;
    QPushButton* view_;
};

void RegisterBugReportingSetupPage();

} // namespace qarn::shell
