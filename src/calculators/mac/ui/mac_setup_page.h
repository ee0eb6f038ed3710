// The setup page "MAC": whether the MAC reports carry signature blocks.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;

namespace qarn::calculators::mac {

class TfrmSetupMEA : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupMEA)
    static QString ClassCalculatorName() { return QStringLiteral("MAC"); }
    explicit TfrmSetupMEA(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;
    QCheckBox* IncludeSignatureBlocks() const { return FIncludeSignatureBlocks; }

private:
    QCheckBox* FIncludeSignatureBlocks = nullptr;
};

} // namespace qarn::calculators::mac
