// The input column of the account projections: the scenario to project, retirement age and life
// expectancy, pay and raise, the balances and current and planned contributions of the four
// workplace accounts, the rates of return and the cost of living. It writes them into the
// scenario's paycheck, its planned contribution changes and the projected person.
#pragma once

#include "paycheck/ui/pay_proj_base_frame.h"

#include <array>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace qarn::engine {
class TSavingsAct;
}

namespace qarn::paycheck::ui {

class TframePayProjQuickChange;
class TfrmPayProjActs;

// One workplace account's editors and the rows that show them.
struct TPayProjAccountEditors {
    TPaycheckRetireAct Act = TPaycheckRetireAct::praTSAPreTax;
    QGroupBox* Group = nullptr;
    QFormLayout* Form = nullptr;
    QDoubleSpinBox* Balance = nullptr;
    QDoubleSpinBox* ContribDollar = nullptr;
    QDoubleSpinBox* ContribPercent = nullptr;
    QLabel* ContribLabel = nullptr;
    QToolButton* MenuButton = nullptr;
    QLabel* ERContrib = nullptr;      // the plan's own accounts only
    QToolButton* MaxOption = nullptr; // the plan's own accounts only
    QDoubleSpinBox* ChangeYears = nullptr;
    QDoubleSpinBox* FutureDollar = nullptr;
    QDoubleSpinBox* FuturePercent = nullptr;
    QLabel* FutureMax = nullptr;
    QDoubleSpinBox* IncDollar = nullptr;
    QDoubleSpinBox* IncPercent = nullptr;
    QDoubleSpinBox* IncPercentage = nullptr;
    QSpinBox* IncYears = nullptr;
    QDoubleSpinBox* MaxIncDollar = nullptr;
    QDoubleSpinBox* MaxIncPercent = nullptr;
    QDoubleSpinBox* MaxContribDollar = nullptr;
    QDoubleSpinBox* MaxContribPercent = nullptr;
};

class TframePayProjInput : public TframePayProjBase {
    Q_OBJECT
public:
    TframePayProjInput(QWidget* aOwner, TdmPayCalc& aDMPayCalc);
    ~TframePayProjInput() override;

    std::function<void(QObject*)> OnDataChanged;
    std::function<void(QObject*)> OnWidthRequiredChanged;
    std::function<void(QObject*)> OnActiveScenarioChanged;
    TSetupEvent OnEditSetup;

    void AssignToEditors();
    void AssignFromEditors();
    void UpdateCalcs();
    void EmployerFileChanged();
    void StartLoading() { ++FLoading; }
    void EndLoading();
    bool IsLoading() const { return FLoading > 0; }
    // Another paycheck is being shown: the projection is worked out again, nothing was edited.
    bool SwitchingScenario() const { return FSwitchingScenario; }
    bool Allow1040Scenarios() const { return FAllow1040Scenarios; }
    void SetAllow1040Scenarios(bool aValue);
    TframePayProjQuickChange* QuickChangeToolbar() const { return FQuickChangeToolbar; }
    void SetQuickChangeToolbar(TframePayProjQuickChange* aToolbar);
    int GetRequiredWidth() const;
    void Activate();
    void SetupDataChanged(bool) {}
    // The savings accounts' defaults: the accumulation and payout rates of the editors.
    void AssignSavingsActDefaults(engine::TSavingsAct& aAct);
    void ShowOtherAccounts();
    // The open accounts editor's rows into the projection (before the projection is saved), and
    // the editor closed (when the projection is hidden); nothing when it is not open.
    void SaveOtherAccounts();
    void CloseOtherAccounts();

    // The contribution menu of an account's current (false) or future (true) contribution, and
    // the option menu of a plan's maximum contribution (false the primary plan, true the 457).
    QMenu* ContribMenu() const { return dxpumContribConfig; }
    void ShowContribMenu(bool aFuture, TPaycheckRetireAct aAct, QWidget* aBelow = nullptr);
    QMenu* MaxContribMenu() const { return dxpumMaxContribConfig; }
    void ShowMaxContribMenu(bool a457, QWidget* aBelow = nullptr);

    QComboBox* ScenarioBox() const { return icbScenario; }
    QSpinBox* RetireAgeEdit() const { return spnRetireAge; }
    QComboBox* RetireMonthBox() const { return icbRetireMonth; }
    QComboBox* LifeExpectMethodBox() const { return icbLifeExpectMethod; }
    QDoubleSpinBox* LifeExpectAddYearsEdit() const { return curLifeExpectAddYears; }
    QDoubleSpinBox* LifeExpectAgeEdit() const { return curLifeExpectAge; }
    QDoubleSpinBox* LifeExpectPercentileEdit() const { return curLifeExpectPercentile; }
    QDoubleSpinBox* IncomeEdit() const { return curIncome; }
    QLabel* IncomeLabel() const { return lblIncome; }
    QDoubleSpinBox* AnnualRaiseEdit() const { return curAnnualRaise; }
    QDoubleSpinBox* AccumROREdit() const { return curAccumROR; }
    QDoubleSpinBox* PayoutROREdit() const { return curPayoutROR; }
    QDoubleSpinBox* COLAEdit() const { return curCOLA; }
    QLabel* OtherBalancesLabel() const { return lblOtherBalances; }
    QToolButton* OtherBalancesButton() const { return btnActBalances; }
    TPayProjAccountEditors& Account(TPaycheckRetireAct aAct) { return FAccounts[static_cast<std::size_t>(aAct)]; }
    TfrmPayProjActs* OtherAccountsEditor() const { return FfrmPayProjActs; }
    bool IsRowShown(QWidget* aEditor) const;

protected:
    void ActiveScenarioChanged() override;
    void InitActiveScenario() override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    QDoubleSpinBox* makeMoney(QWidget* aParent, double aMax, int aDecimals);
    QDoubleSpinBox* makePercent(QWidget* aParent, double aMax, int aDecimals);
    void watch(QDoubleSpinBox* aEditor);
    void watch(QSpinBox* aEditor);
    void buildAccount(TPaycheckRetireAct aAct, QVBoxLayout* aInto);
    bool accountPresent(TPaycheckRetireAct aAct);
    plans::TRetireActDepMethod currentMethod(TPaycheckRetireAct aAct);
    bool planAllowsElective(TPaycheckRetireAct aAct);
    bool editableScenario() const;
    void NotifyDataChanged(bool aReloadToolbar);
    void UpdateControls();
    void UpdateLabels();
    void ConfigCtrls();
    void LoadScenarioData();
    void UpdateScenarioList();
    void scenarioChosen();
    void quickChangeChanged();
    void contribMenuClicked(int aItem);
    void fillContribMenu();
    void fillMaxContribMenu();
    void setRowShown(QWidget* aEditor, bool aShown);
    void restartWidthCheck();
    static void setValue(QDoubleSpinBox* aEditor, double aValue);
    static void setValue(QSpinBox* aEditor, int aValue);

    int FLoading = 0;
    bool FSwitchingScenario = false;
    bool FDataLoaded = false;
    bool FAllow1040Scenarios = false, FAllow1040ScenarioAssigned = false;
    bool FContribTime = false;
    TPaycheckRetireAct FActType = TPaycheckRetireAct::praTSAPreTax;
    bool FQuickMaxConfig457 = false;
    bool FOtherActsDataChanged = false;
    int FLastWidth = -100;
    TfrmPayProjActs* FfrmPayProjActs = nullptr;
    TframePayProjQuickChange* FQuickChangeToolbar = nullptr;
    std::array<TPayProjAccountEditors, 4> FAccounts;
    QTimer* tmrCheckWidthChanged = nullptr;
    QScrollArea* FScroll = nullptr;

    QComboBox* icbScenario = nullptr;
    QLabel* lblDOB = nullptr;
    QSpinBox* spnRetireAge = nullptr;
    QComboBox* icbRetireMonth = nullptr;
    QComboBox* icbLifeExpectMethod = nullptr;
    QDoubleSpinBox* curLifeExpectAddYears = nullptr;
    QDoubleSpinBox* curLifeExpectAge = nullptr;
    QDoubleSpinBox* curLifeExpectPercentile = nullptr;
    QFormLayout* FPersonalForm = nullptr;
    QFormLayout* FIncomeForm = nullptr;
    QDoubleSpinBox* curIncome = nullptr;
    QLabel* lblIncome = nullptr;
    QDoubleSpinBox* curAnnualRaise = nullptr;
    QLabel* lblNetTHP = nullptr;
    QDoubleSpinBox* curAccumROR = nullptr;
    QGroupBox* FFour57Group = nullptr;
    QLabel* lblOtherBalances = nullptr;
    QToolButton* btnActBalances = nullptr;
    QDoubleSpinBox* curPayoutROR = nullptr;
    QDoubleSpinBox* curCOLA = nullptr;
    QMenu* dxpumContribConfig = nullptr;
    QMenu* dxpumMaxContribConfig = nullptr;
};

} // namespace qarn::paycheck::ui
