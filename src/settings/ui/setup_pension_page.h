// The setup page "Gap Analysis:Calculator": the payout methods offered to accounts with cash
// balances, indexing of contribution limits, the Quick Gap COLA and prompt switches and RMDs from
// 401(k) Roth accounts.
#pragma once

#include "plans/vocabulary/vocabulary.h"
#include "settings/ui/setup_base.h"

class QCheckBox;
class QGroupBox;
class QListWidget;

namespace qarn::settings {

class TPensionConfig;

class TfrmSetupPension : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPension)
    static constexpr int kHelpContext = 1151;
    static QString ClassCalculatorName() { return QStringLiteral("Gap Analysis:Calculator"); }
    explicit TfrmSetupPension(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // The checked methods; all listed methods when none is checked.
    plans::TRetirePayoutMethodSet RetirePayoutMethods() const;

    QCheckBox* RMDfrom401kRoth() const { return lcbRMDfrom401kRoth; }
    QCheckBox* IndexAnnualLimits() const { return lcbIndexAnnualLimits; }
    QCheckBox* QGShowBothCOLAs() const { return lcbQGShowBothCOLAs; }
    QCheckBox* DBAlwaysShowAddFundsYOSPrompts() const { return lcbQuickGapDBAlwaysShowAddFundsYOSPrompts; }
    QCheckBox* AlwaysShowCashActPayoutStartMethod() const { return lcbQuickGapAlwaysShowCashActPayoutStartMethod; }
    QListWidget* PayoutMethods() const { return clbxPayoutMethods; }
    QGroupBox* PayoutMethodWarning() const { return lgPayoutMethodWarning; }

private:
    void updateDependents();
    void clbxPayoutMethodsEditValueChanged();

    TPensionConfig& FConfig;
    bool FLoading = false;
    QCheckBox* lcbRMDfrom401kRoth = nullptr;
    QCheckBox* lcbIndexAnnualLimits = nullptr;
    QCheckBox* lcbQGShowBothCOLAs = nullptr;
    QCheckBox* lcbQuickGapDBAlwaysShowAddFundsYOSPrompts = nullptr;
    QCheckBox* lcbQuickGapAlwaysShowCashActPayoutStartMethod = nullptr;
    // Not offered, but kept and stored like the visible boxes.
    QCheckBox* lcbGapAnalysisHideTabesNotEnabled = nullptr;
    QListWidget* clbxPayoutMethods = nullptr;
    QGroupBox* lgPayoutMethodWarning = nullptr;
};

} // namespace qarn::settings
