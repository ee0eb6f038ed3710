// The setup page "Qualified Plans": the employer-plan fund types the adviser hides from plan
// choices, at least one of them always left visible.
#pragma once

#include "settings/ui/setup_base.h"

class QListWidget;

namespace qarn::settings {
class TQualifiedPlansSetup;
}

namespace qarn::plans {

class TfrmSetupQualifiedPlans : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupQualifiedPlans)
    static QString ClassCalculatorName() { return QStringLiteral("Qualified Plans"); }

    explicit TfrmSetupQualifiedPlans(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // One item per qualified-plan type; its data (Qt::UserRole) is the fund type's id.
    QListWidget* HiddenPlans() const { return chkHiddenQualifiedPlans; }

private:
    settings::TQualifiedPlansSetup* setup() const;
    void applyLastVisibleRule();

    QListWidget* chkHiddenQualifiedPlans;
    int FLoading = 0;
};

} // namespace qarn::plans
