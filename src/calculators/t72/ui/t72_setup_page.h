// The setup page "72(t)": whether the report describes the calculation methods.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;

namespace qarn::calculators::t72 {

class Tfrm72tSetup : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(Tfrm72tSetup)
    static QString ClassCalculatorName() { return QStringLiteral("72(t)"); }
    explicit Tfrm72tSetup(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QCheckBox* ShowCalcExplain() const { return FShowCalcExplain; }

private:
    QCheckBox* FShowCalcExplain = nullptr;
};

} // namespace qarn::calculators::t72
