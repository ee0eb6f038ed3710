// One person's Quick Gap editors on the person's tab: built in code, bound to the person's
// inputs (read from and written to the PersonInfo row), shown and captioned by the person's plan
// and choices, and copied into the projection's person before each calculation.
#pragma once

#include "quickgap/qg_contrib_menu.h"
#include "quickgap/qg_person_assign.h"
#include "quickgap/qg_person_view.h"
#include "scripting/prompt_custom_values.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QSpinBox;
class QToolButton;
class QWidget;

namespace qarn::clients {
class TdmMaster;
class TPlanPickCombo;
} // namespace qarn::clients

namespace qarn::db {
class TDBDataset;
}

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::socialsecurity {
class TdmSocialSecData;
class TSSScenario;
class TSSScenarios;
} // namespace qarn::socialsecurity

namespace qarn::engine {
class TPensionAccount;
class TRetireAccount;
} // namespace qarn::engine

namespace qarn::scripting {
class TfrmCustomGUIPrompts;
}

namespace qarn::quickgap {

class TQGDateEdit;
class TfrmQGERContrib;
class TfrmQGRaiseCheckNo;

// The balance at retirement of an account the inputs list; another kind of account raises
// "Unable to access retirement account balance from account: %s [%s]".
core::Money RetireBalanceOf(engine::TRetireAccount& aAccount);
// The /debug form of the plan list: a grid of each plan's name and id that typing filters.
void ShowPlanGrid(QComboBox& aCombo);

// The help topic the plan warning's link opens.
inline constexpr int kPlanWarningHelpTopic = 97400;

// "Estimated Balance at Retirement", or "... Balances ..." for more than one account.
QString RetireBalancesCaption(int aCount);
class TfrmQGSSCalcMethod;

class TQGPersonDataFields : public QObject {
    Q_OBJECT
public:
    TQGPersonDataFields(QWidget* aFrame, clients::TdmMaster& aMaster, engine::TRetireCalcs& aRetireCalcs, engine::TRetirePerson& aPerson,
                        QWidget* aParentTab);
    ~TQGPersonDataFields() override;

    void LoadData();
    void SaveData();
    void AssignFromEditors(const TQGAssignContext& aContext);
    void AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName);
    // Appends this person's data-entry errors; true when there is one.
    bool GetDataErrors(QStringList* aMsgs);
    void UpdateControls();
    void AfterCalcUpdateControls();
    // The rows of the accounts' balances at retirement, as the last calculation left them.
    void UpdateRetireBalances();
    // Opens the raise's paycheck or month under the raise editor.
    void ShowRaiseCheckNo();
    TfrmQGRaiseCheckNo* RaiseCheckNoPanel() const { return FfrmRaiseCheckNo; }
    // The employment-history dialog over the person's plan-participation periods and years-of-service
    // inputs; OK takes them back and reports the change.
    void EditPlanHistory();
    // The years-of-service button of the date-of-employment editor: the method menu when the plan
    // takes years through a date, else the employment-history dialog.
    void YOSButtonClicked(QWidget* aEditor);
    QMenu* YOSMenu() const { return FYOSMenu; }
    TfrmQGERContrib* ERContribPanel() const { return FfrmQGERContrib; }
    // Refills the plan list after the visible plans changed; the chosen plan stays offered.
    void RefillPlans();
    bool SelectNextRetirePlan();
    bool SelectPriorRetirePlan();
    // The benefit held from the former Social Security method: whether it can be taken over, taking
    // it over into the value the method asks for, and clearing it.
    bool CanSSValueBeUpdated() const;
    // The client's claiming models of the Social Security analysis ("None" first); the spouse has
    // none. aInvalidate: the projection is invalidated, as the models' persons were recalculated.
    void UpdateSocialSecurityModels(bool aInvalidate = true);
    // The chosen claiming model; null when none is chosen or offered.
    const socialsecurity::TSSScenario* ChosenSSModel() const;
    const socialsecurity::TdmSocialSecData* SSData() const { return FdmSSData; }
    // The contribution settings menu, prepared for one contribution (it then works on that one).
    QMenu* ContribMenu() const { return FContribMenu; }
    void PrepareContribSettingsMenu(TDCContribTime aTime, TDCActType aAct);
    QAction* ContribMenuAction(TQGContribMenuItem aItem) const { return FContribItems[static_cast<std::size_t>(aItem)]; }
    QAction* ContribMenuSection(int aIndex) const { return FContribSections[static_cast<std::size_t>(aIndex)]; }
    void UpdateSSValues();
    void ClearOldSSValue();
    // The plan's custom prompts, shown in their group, and its configuration questions, offered in
    // the plan-configuration menu; their values and answers are kept in the custom-plan data text.
    void ConfigCustomRetirePlanPrompts();
    void LoadCustomData();
    void BuildRetirePlanCustomMenu();
    void SavePensionQuestions();
    void LoadPensionQuestions();
    scripting::TfrmCustomGUIPrompts& CustomPrompts() const { return *FfrmCustomPrompts; }
    QGroupBox* CustomPromptsGroup() const { return lgCustomPrompts; }
    bool CustomPromptsShown() const;
    QMenu* PlanConfigMenu() const { return FPlanConfigMenu; }
    // The menu items made for the plan's questions, in menu order.
    const std::vector<QAction*>& RetireCustomMenu() const { return FRetireCustomMenu; }
    int LastPlanID() const { return FLastPlanID; }

    TClientSpouse CS() const { return FCS; }
    const TQGPersonInputs& Inputs() const { return FInputs; }
    bool DataLoaded() const { return FDataLoaded; }
    // The person's row went away: nothing of it is saved until a row is loaded again.
    void UnloadData();
    bool HasSpouse() const { return FHasSpouse; }
    void SetHasSpouse(bool aValue) { FHasSpouse = aValue; }
    void SetAllowSocialSecurity(bool aValue);
    void SetViewSettings(bool aAlwaysShowAddFundsYOS, bool aAlwaysShowCashPayoutStart);
    // The date of birth put back into the accepted range.
    DateTime DOB();
    void SetDOB(DateTime aValue);
    void SetSpousesDOB(DateTime aValue);
    const TQGPersonView& View() const { return FView; }
    TQGPlanFacts PlanFacts() const { return PlanFactsOf(FPerson); }
    engine::TRetirePerson& Person() const { return FPerson; }
    // The editor of the base name (e.g. "curPaycheckIncome"), for tests and focus handling.
    QWidget* Editor(const QString& aBaseName) const;
    // The visible caption of the row holding the editor.
    QString Caption(const QString& aBaseName) const;
    bool RowShown(const QString& aBaseName) const;

    std::function<void(TQGPersonDataFields* aSender, bool aUpdateCSPrompts)> OnDataChanged;
    // aKind 0: the date of birth changed; 1: the partner's birth date changed.
    std::function<void(TQGPersonDataFields* aSender, int aKind)> OnDOBChanged;
    std::function<DateTime()> GetSpousesDOB;
    std::function<void(TQGPersonDataFields* aSender)> OnRetirePlanChanged;
    // Ctrl+Enter in the plan editor: a setup page to open, or a custom plan to edit.
    std::function<void(TQGPersonDataFields* aSender, const QString& aSetupName, const QString& aInitDetails)> OnEditSetup;
    std::function<void(TQGPersonDataFields* aSender, int aPlanID)> OnEditCustomRetirePlan;
    // The custom-prompt panel was set up for a plan: the window gives its editors their look.
    std::function<void(scripting::TfrmCustomGUIPrompts* aPanel)> OnConfigCustomPrompts;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void createEditors();
    void createMenus();
    QFormLayout* addGroup(QFormLayout* aParent, const QString& aName, const QString& aTitle, QGroupBox** aBox = nullptr);
    void addRow(QFormLayout* aForm, const QString& aCaption, QWidget* aEditor);
    void pushToEditors();
    // Shows the plan's warning for the date of employment under the dates, or hides it.
    void updateDOEPlanWarning();
    void pullFromEditors();
    void editorExit();
    void editValueChanged(bool aUpdateCSPrompts);
    void doDataChanged(bool aUpdateCSPrompts);
    void retirePlanChanged(bool aForce);
    void checkDOERange();
    void setRow(QWidget* aEditor, bool aVisible);
    void setCaption(QWidget* aEditor, const QString& aCaption);
    void setErrorLook(QWidget* aEditor, bool aError);
    void updateMenus();
    void updateSSMethods();
    void popupYOSMenu(QWidget* aEditor);
    void keepPlanOffered();
    // The plan's own employer contribution becomes the entered one.
    void seedERContrib();
    void popupERContrib();
    void attachYOSEditor(TQGDateEdit* aEditor);
    // One contribution's row: percent, dollars, the "Maximum" caption and the settings button.
    QWidget* contribRow(TDCContribTime aTime, TDCActType aAct, const char* aPercent, const char* aDollar, const char* aMax,
                        const char* aButton, QDoubleSpinBox*& aPercentEdit, QDoubleSpinBox*& aDollarEdit, QLabel*& aMaxLabel);
    void contribMenuClick(TQGContribMenuItem aItem, bool aChecked);
    void popupContribMenu(TDCContribTime aTime, TDCActType aAct, QWidget* aUnder);
    void planEditorCtrlEnter();
    void fillProfitSharingClasses();
    TQGSaveContext saveContext() const;
    engine::TPensionAccount* planAccount() const;
    void customPromptsChanged();
    void updateCustomPromptVisibility();
    void customSubmenuShown(QMenu* aMenu, int aQuestionID);
    void customAnswerClicked(QAction* aButton);
    void customCheckClicked(QAction* aButton, bool aChecked);

    clients::TdmMaster& FMaster;
    engine::TRetireCalcs& FRetireCalcs;
    engine::TRetirePerson& FPerson;
    TClientSpouse FCS;
    QWidget* FFrame;
    QWidget* FParentTab;
    db::TDBDataset* FPersonDS = nullptr;
    TQGPersonInputs FInputs;
    TQGPersonView FView;
    TQGViewSettings FSettings;
    int FLockCount = 1;
    bool FDataLoaded = false;
    bool FHasSpouse = false;
    bool FAllowSocialSecurity = true;
    int FPersonID = -1;
    std::vector<std::pair<QWidget*, QFormLayout*>> FRows;

    // Editors by their base names (the person suffix is in the object name).
    QSpinBox* spnPaychecksPerYear = nullptr;
    QDoubleSpinBox* curPaycheckIncome = nullptr;
    QDoubleSpinBox* curAvgRaise = nullptr;
    QSpinBox* spnRaiseCheckNo = nullptr;
    TQGDateEdit* dteDOB = nullptr;
    QSpinBox* spnRetireAge = nullptr;
    QComboBox* icbRetireMonth = nullptr;
    QComboBox* icbLifeExpectMethod = nullptr;
    QDoubleSpinBox* curLifeExpectAddYears = nullptr;
    QDoubleSpinBox* curLifeExpectAge = nullptr;
    QDoubleSpinBox* curLifeExpectProb = nullptr;
    QGroupBox* lgSocialSecurity = nullptr;
    QComboBox* icbSocialSecurityMethod = nullptr;
    QComboBox* icbSocialSecurityModels = nullptr;
    QDoubleSpinBox* curSocialSecurityStartAge = nullptr;
    QToolButton* pueSocialSecurityValueMethod = nullptr;
    TfrmQGSSCalcMethod* FfrmSSValueMethod = nullptr;
    QDoubleSpinBox* curSSFRAValuePresent = nullptr;
    QDoubleSpinBox* curSSFRAValueFRA = nullptr;
    QDoubleSpinBox* curSSSpecificValue = nullptr;
    QGroupBox* lgRetirePlan = nullptr;
    QGroupBox* lgCustomPrompts = nullptr;
    scripting::TfrmCustomGUIPrompts* FfrmCustomPrompts = nullptr;
    // The prompt values a person without a plan account shows: none.
    scripting::TCustomPromptDatas FNoPrompts;
    std::vector<QAction*> FRetireCustomMenu;
    int FLastPlanID = 0;
    clients::TPlanPickCombo* icbRetirePlan = nullptr;
    QToolButton* btnPlanConfig = nullptr;
    QLabel* lliPlanWarningNote = nullptr;
    QLabel* lliDOEPlanWarning = nullptr; // the plan's warning on the date of employment
    QToolButton* btnYOSMethod = nullptr;
    TQGDateEdit* dteDOE = nullptr;
    QDoubleSpinBox* curYOSThroughDate = nullptr;
    TQGDateEdit* dteYOSDate = nullptr;
    QToolButton* btnYOSDateMethod = nullptr;
    QGroupBox* lgYOSForDate = nullptr;
    QGroupBox* lgDBPlanFields = nullptr;
    TQGDateEdit* dteDBSpousesDOB = nullptr;
    QDoubleSpinBox* curDBAddFunds = nullptr;
    QDoubleSpinBox* curDBAddYOSCrediting = nullptr;
    QDoubleSpinBox* curDBAddYOSQualifying = nullptr;
    QGroupBox* lgDCPlanFields = nullptr;
    QGroupBox* lgDCPreTax = nullptr;
    QDoubleSpinBox* curDCPreTaxActBalance = nullptr;
    QLabel* lliDCEEMandaotryContrib = nullptr;
    QDoubleSpinBox* curDCPreTaxElectivePercent = nullptr;
    QDoubleSpinBox* curDCPreTaxElectiveDollar = nullptr;
    QLabel* lliDCPreTaxMaxContrib = nullptr;
    QSpinBox* spnDCPreTaxPercentOfMax = nullptr;
    QDoubleSpinBox* curDCPreTaxYearsBeforeChange = nullptr;
    QDoubleSpinBox* curDCNewPreTaxElectivePercent = nullptr;
    QDoubleSpinBox* curDCNewPreTaxElectiveDollar = nullptr;
    QLabel* lliDCNewPreTaxMaxContrib = nullptr;
    QGroupBox* lgDCRothAct = nullptr;
    QDoubleSpinBox* curDCRothActBalance = nullptr;
    QDoubleSpinBox* curDCRothElectivePercent = nullptr;
    QDoubleSpinBox* curDCRothElectiveDollar = nullptr;
    QLabel* lliDCRothMaxContrib = nullptr;
    QDoubleSpinBox* curDCRothYearsBeforeChange = nullptr;
    QDoubleSpinBox* curDCNewRothElectivePercent = nullptr;
    QDoubleSpinBox* curDCNewRothElectiveDollar = nullptr;
    QLabel* lliDCNewRothMaxContrib = nullptr;
    // The increase rows of each deferral (pre-tax first, then Roth), in the order of TQGIncreaseRows.
    struct TIncreaseEditors {
        QDoubleSpinBox* Percentage = nullptr;
        QDoubleSpinBox* Dollar = nullptr;
        QDoubleSpinBox* Percent = nullptr;
        QSpinBox* Years = nullptr;
        QDoubleSpinBox* MaxIncPercent = nullptr;
        QDoubleSpinBox* MaxIncDollar = nullptr;
        QDoubleSpinBox* MaxPercent = nullptr;
        QDoubleSpinBox* MaxDollar = nullptr;
    };
    TIncreaseEditors FPreTaxInc, FRothInc;
    QDoubleSpinBox* curDCPreRetireROR = nullptr;
    QComboBox* icbDCEEProfitSharingClass = nullptr;
    QToolButton* pueDCERContrib = nullptr;
    TfrmQGERContrib* FfrmQGERContrib = nullptr;
    TfrmQGRaiseCheckNo* FfrmRaiseCheckNo = nullptr;
    QToolButton* btnRaiseCheckNo = nullptr;
    QLabel* flbPlanWarningLink = nullptr;
    QComboBox* icbPayoutAssetAlloc = nullptr;
    QComboBox* icbPayoutTimeHorz = nullptr;
    QLabel* lliMarketResponseNote = nullptr;
    QDoubleSpinBox* curDCPreTaxERContribPercent = nullptr;
    QGroupBox* lgActPayout = nullptr;
    QCheckBox* lcbDBUseForRetireIncome = nullptr;
    QComboBox* icbActPayoutMethod = nullptr;
    QDoubleSpinBox* curActPayoutROR = nullptr;
    QComboBox* icbAnnuityReduceMethod = nullptr;
    QDoubleSpinBox* curAnnuityReduceValue = nullptr;
    QDoubleSpinBox* curActPayoutPercent = nullptr;
    QDoubleSpinBox* curActPreTaxPayoutDollar = nullptr;
    QDoubleSpinBox* curActRothPayoutDollar = nullptr;
    QComboBox* icbActPayoutStartMethod = nullptr;
    QDoubleSpinBox* curActPayoutStartValue = nullptr;
    TQGDateEdit* dteActPayoutStartDate = nullptr;
    QWidget* lgRetireBalances = nullptr;
    QLabel* liRetireBalancesCaption = nullptr;
    QGridLayout* FRetireBalancesGrid = nullptr;
    struct TQGRetireBalanceRow {
        QLabel* Caption = nullptr;
        QLabel* Value = nullptr;
    };
    std::vector<TQGRetireBalanceRow> FRetireBalances;

    QMenu* FContribMenu = nullptr;
    std::array<QAction*, QGContribMenuItemCount> FContribItems{};
    // The separators: contribution method, change contribution, increase method, limit increase.
    std::array<QAction*, 4> FContribSections{};
    TDCContribTime FDCContribTime = TDCContribTime::dcctToday;
    TDCActType FDCActType = TDCActType::dcatPreTax;
    // The elective editors and the contribution each opens the settings menu for.
    struct TContribEditor {
        QWidget* Editor;
        TDCContribTime Time;
        TDCActType Act;
    };
    std::vector<TContribEditor> FContribEditors;
    QMenu* FPlanConfigMenu = nullptr;
    QMenu* FYOSMenu = nullptr;

    // Client only: the Social Security analysis whose stored claiming models are offered.
    socialsecurity::TdmSocialSecData* FdmSSData = nullptr;
    std::unique_ptr<socialsecurity::TSSScenarios> FSSScenarios;
    bool FSSMethodsAssigned = false;
};

} // namespace qarn::quickgap
