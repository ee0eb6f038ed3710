// The custom plan editor: the adviser's own defined-contribution plans, one at a time, with their
// fund type, limits, employer contributions, Roth matching and account rules, stored as settings
// text in the custom plans store.
#pragma once

#include "core/ui/base_form.h"

#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace qarn::core {
class MemIni;
}

namespace qarn::plans {

class TdmCustomPensionPlans;

class TfrmCustomPensionPlans : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmCustomPensionPlans(TdmCustomPensionPlans& aStore, QWidget* aOwner = nullptr);

    static QString ClassDescription() { return QStringLiteral("Create and Edit Defined Contribution Retirement Plans"); }
    void LoadPensionPlan(int aPlanID);
    bool ModifiedPlan() const { return FModifiedPlan; }
    bool DataChanged() const { return FDataChanged; }
    int PlanID() const { return FPlanID; }

    // The actions of the ribbon; each answers whether it did its work.
    bool NewPlan();
    bool RenamePlan();
    bool DeletePlan();
    bool Save();

    // The window's questions; tests answer them without dialogs.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& value)> OnAskName;
    // Answers QMessageBox::StandardButton values.
    std::function<int(const QString& caption, const QString& text, int buttons)> OnAsk;

    QComboBox* PlanCombo() const { return cboPlan; }
    QComboBox* FundTypeCombo() const { return cboFundType; }
    QCheckBox* VisibleCheck() const { return chkVisible; }
    QDoubleSpinBox* MatchPercent() const { return spnMatchPercent; }
    QDoubleSpinBox* MatchMaxPercent() const { return spnMatchMax; }
    QDoubleSpinBox* SalaryPercent() const { return spnPercent; }
    QComboBox* TierMethod() const { return cboTierMethod; }
    QTableWidget* TierGrid() const { return grdTiers; }
    QComboBox* ProfitSharingMethod() const { return cboProfitSharing; }
    QTableWidget* ClassGrid() const { return grdClasses; }
    // The safe-harbor presets: 0 "3% of Salary", 1 "100% of first 3% plus 50% between 3% and 5%",
    // 2 "100% of first 1% plus 50% between 1% and 6%".
    void ApplySafeHarbor(int aPreset);
    QTabWidget* Tabs() const { return tabs; }
    QLabel* NoteLabel() const { return lblNote; }
    QCheckBox* StandardLimits() const { return chkStandardLimits; }
    QCheckBox* HasRoth() const { return chkHasRoth; }

    QString SaveSettingsToText() const;
    bool LoadSettingsFromText(bool aVisible, const QString& aText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void fillPlanCombo(int aSelectID);
    void loadPlan();
    void planSelected();
    void changed();
    void updateControls();
    int ask(const QString& caption, const QString& text, int buttons);
    std::optional<QString> askFreeName(const QString& current);

    TdmCustomPensionPlans& FStore;
    int FPlanID = -1;
    bool FDataChanged = false;
    bool FModifiedPlan = false;
    int FLoading = 0;

    QComboBox* cboPlan;
    QComboBox* cboFundType;
    QCheckBox* chkVisible;
    QLabel* lblNote;
    QTabWidget* tabs;
    QPushButton *btnNew, *btnRename, *btnDelete, *btnSave;
    // limits
    QCheckBox *chkStandardLimits, *chkIndexLimits, *chkEEAllowed, *chkERAllowed, *chkERHasLimit;
    QSpinBox* spnLimitYear;
    QDoubleSpinBox *spnEELimit, *spnCatchup, *spnERLimit, *spnTotalLimit;
    // employer
    QComboBox *cboDepositTiming, *cboEditableMethods, *cboDollarFreq;
    QCheckBox *chkEREditable, *chkTrueUp;
    QDoubleSpinBox *spnMatchPercent, *spnMatchMax, *spnMatchDollar, *spnPercent, *spnDollar, *spnCondMin, *spnCondER;
    QComboBox* cboTierMethod;
    QComboBox *cboProfitSharing, *cboSSIMethod, *cboSimpleElection;
    QDoubleSpinBox *spnProfitSharing, *spnProfitSharingMax, *spnSSICustom;
    QTableWidget* grdClasses;
    QTableWidget* grdTiers;
    // Roth
    QCheckBox *chkHasRoth, *chkRothIntegrated;
    QDoubleSpinBox *spnRothMatch, *spnRothMax, *spnRothDollar;
    // account
    QDoubleSpinBox *spnQualifyingYears, *spnMandatoryPercent;
    QRadioButton *radElective, *radMandatory;
    QCheckBox *chkPreTax, *chkPreTaxLoans, *chkRothLoans, *chkPreRetireTx;
};

} // namespace qarn::plans
