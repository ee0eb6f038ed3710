// The setup page "Debt Minimizer": which qualified plan type the Debt Analyzer talks about.
#pragma once

#include "settings/ui/setup_base.h"

class QComboBox;

namespace qarn::calculators::debt_minimizer {

class TTSetupDebtMinimizer : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TTSetupDebtMinimizer)
    static constexpr int kHelpContext = 1152;
    static QString ClassCalculatorName() { return QStringLiteral("Debt Minimizer"); }

    explicit TTSetupDebtMinimizer(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QComboBox* PlanType() const { return FPlanType; }

private:
    QComboBox* FPlanType = nullptr;
};

} // namespace qarn::calculators::debt_minimizer
