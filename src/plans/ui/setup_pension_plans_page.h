// The setup page "Gap Analysis:Retirement Plans": which catalogue plans the program's plan lists
// offer (all, or chosen plans, states and the private, generic and federal groups), the default
// plan, plan names with their ids, and the plan grid's category column.
#pragma once

#include "plans/store/plan_catalogue.h"
#include "settings/ui/setup_base.h"

#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::plans {

class TfrmSetupPensionPlans : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupPensionPlans)
    static constexpr int kHelpContext = 37900;
    static QString ClassCalculatorName();

    explicit TfrmSetupPensionPlans(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    // The marking actions of the buttons and the plan menu.
    void SelectAll();
    void Invert();
    void ClearAll();
    void MarkDBPlans();
    // The "Specific Plan IDs:" box: its positive integers are marked, every other plan unmarked.
    void MarkSpecificPlanIDs(const QString& aCommaList);
    void CopyPlanListToClipboard() const;

    // Plan rows: column 0 "Visible" (check; data Qt::UserRole the plan id), 1 "State", 2 "Plan
    // Name", 3 "Category". State rows: column 0 "Visible" (data: the state id), 1 "State Name".
    QTableWidget* PlanGrid() const { return tblvwPlans; }
    QTableWidget* StateGrid() const { return tblvwStates; }
    QCheckBox* ShowAllPlans() const { return lcbShowAllPlans; }
    QCheckBox* ShowPrivatePlans() const { return lcbShowPrivatePlans; }
    QCheckBox* ShowGenericPlans() const { return lcbShowGenericPlans; }
    QCheckBox* ShowFedPlans() const { return lcbShowFedPlans; }
    QCheckBox* AppendPlanNameWithID() const { return lcbAppendPlanNameWithID; }
    QComboBox* DefaultPension() const { return comDefaultPension; }
    QLabel* VisibleCount() const { return lblVisibleCount; }
    QPushButton* SelectPlansButton() const { return btnSelectPlans; }
    QAction* ShowCategoryColumnAction() const { return dxbbShowPlanCategoryColumn; }
    void SetPlanVisible(int aRow, bool aVisible);
    bool PlanVisible(int aRow) const;
    int PlanRow(int aPlanID) const;
    // Refills the default-plan combo at once (edits refill it through the event queue).
    void RefillDefaultPlans();

private:
    settings::TPensionConfig* config() const;
    void fillPlanRows();
    void fillStateRows();
    void markPlans(const std::function<bool(const TPensionPlanAbstract& entry, bool current)>& rule);
    QList<int> markedPlanIDs() const;
    QList<int> markedStateIDs() const;
    bool stateShown(int aStateID) const;
    void updateEnabled();
    void updateVisibleCount();
    void planMarksEdited();
    void groupBoxClicked();

    settings::TPensionConfig* FPensionConfig = nullptr;
    TPensionPlanAbstracts FPensionAbstracts;
    int FDefaultPensionPlanID = -1;
    int FLoading = 0;
    QString FHoldPlanIDs;

    QCheckBox* lcbShowAllPlans;
    QGroupBox* lgRetirePlansToDisplay;
    QCheckBox *lcbShowPrivatePlans, *lcbShowGenericPlans, *lcbShowFedPlans;
    QTabWidget* grdPlans;
    QTableWidget *tblvwPlans, *tblvwStates;
    QLabel* lblVisibleCount;
    QPushButton *btnSelectAll, *btnInvert, *btnClearAll, *btnSelectPlans;
    QMenu* pumPlans;
    QLineEdit* beiPlanIds;
    QAction* beiPlanIdsAction;
    QComboBox* comDefaultPension;
    QCheckBox* lcbAppendPlanNameWithID;
    QToolButton* btnConfig;
    QAction* dxbbShowPlanCategoryColumn;
    QLabel* lliStatus;
};

} // namespace qarn::plans
