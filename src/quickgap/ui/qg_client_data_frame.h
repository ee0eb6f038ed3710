// The left-hand input frame of the Quick Gap window: inflation, the retirement income need,
// whether the spouse is included, and one tab of editors per person; it copies them into the
// projection and gathers the persons' data-entry errors.
#pragma once

#include "core/ui/base_frame.h"
#include "quickgap/qg_household_inputs.h"
#include "quickgap/ui/qg_person_data_fields.h"

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace qarn::quickgap {

class TdmFedPenData;
class TfrmQGIncomeNeedMethod;
class TRetirePlanMenuMgr;

class TframeQGClientData : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    TframeQGClientData(QWidget* aOwner, TdmFedPenData& aData, engine::TRetireCalcs& aRetireCalcs);
    ~TframeQGClientData() override;

    void LoadData();
    void SaveData();
    void AssignFromEditors();
    void AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName);
    void UpdateControls(bool aUpdateCS);
    bool GetDataErrors(QStringList* aMsgs);
    void AfterLoaded();
    void AfterCalcUpdateControls();
    void ScrollNextPensionPlan();
    void ScrollPriorPensionPlan();

    bool HasSpouse() const;
    // The Social Security benefits held from the former method, of the client and the included spouse.
    bool CanSSValueBeUpdated() const;
    void UpdateSSValues();
    void ClearOldSSValue();
    // Checks or clears "Include Spouse in Illustration" as a click does.
    void SetIncludeSpouse(bool aValue);
    TClientSpouse ClientSpouseShowing() const;
    void ShowPerson(TClientSpouse aCS);
    void SetSingleInflation(bool aValue);
    bool SingleInflation() const { return FUseSingleInflation; }
    TQGPersonDataFields& Person(TClientSpouse aCS) const { return aCS == TClientSpouse::csClient ? *FClient : *FSpouse; }
    const TQGHouseholdInputs& Household() const { return FHousehold; }
    // The household editors, for tests and the window's focus.
    QDoubleSpinBox* InflationEditor() const { return curInflation; }
    QDoubleSpinBox* NeedPercentEditor() const { return curNeedPercent; }
    QDoubleSpinBox* NeedDollarEditor() const { return curNeedDollar; }
    QLineEdit* NeedBothEditor() const { return edtNeedBoth; }
    TfrmQGIncomeNeedMethod* NeedMethod() const { return FfrmNeedMethod; }
    QCheckBox* IncludeSpouseCheck() const { return chkIncludeSpouse; }

    std::function<void(QObject* aSender, bool aUpdateCSPrompts)> OnDataChanged;
    std::function<void()> OnClientSpouseFocusChanged;
    std::function<void()> OnRetirePlanChanged;
    std::function<void(QObject* aSender, const QString& aSetupName, const QString& aInitDetails)> OnEditSetup;
    std::function<void(QObject* aSender, int aPlanID)> OnEditCustomRetirePlan;
    // The adviser changed which plans the plan lists show.
    std::function<void()> OnPlanVisibilityChanged;
    // The visible-plans menu of the plan editors, built on its first showing.
    QMenu* VisiblePlansMenu() const { return dxpumVisiblePlans; }
    TRetirePlanMenuMgr* PlanVisibleMgr() const { return FPlanVisibleMgr; }
    void PrepareVisiblePlansMenu();
    void VisiblePlansMenuClosed();
    // The plan lists follow the visible plans.
    void RefillPlanLists();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void popupNeedMethod(QWidget* aBelow);
    void loadPerson(TQGPersonDataFields& aPerson);
    void pullHousehold();
    void pushHousehold();
    void doDataChanged(bool aUpdateCS);
    void includeSpouseClick();
    // Takes back the spouse row that ticking "Include Spouse" added, with what it changed of the
    // client's inputs.
    void dropAddedSpouse();
    void refreshNeedBoth();
    TQGAssignContext assignContext(TClientSpouse aCS) const;

    TdmFedPenData& FData;
    engine::TRetireCalcs& FRetireCalcs;
    TQGPersonDataFields* FClient = nullptr;
    TQGPersonDataFields* FSpouse = nullptr;
    TfrmQGIncomeNeedMethod* FfrmNeedMethod = nullptr;
    TQGHouseholdInputs FHousehold;
    int FLockCount = 0;
    bool FUseSingleInflation = true;
    // A spouse row added by ticking "Include Spouse": the spouse's inputs as they came, and the
    // client's inputs from before. Unticked while nothing was entered for that spouse, the row
    // goes again and the client is as it was.
    struct TAddedSpouse {
        TQGPersonInputs Spouse;
        DateTime ClientsSpouseDOB;     // the client's input
        DateTime ProjectionSpousesDOB; // the projection's client person's
    };
    std::optional<TAddedSpouse> FAddedSpouse;

    QFormLayout* FForm = nullptr;
    QGroupBox* lgInflation = nullptr;
    QDoubleSpinBox* curInflationPreRetire = nullptr;
    QDoubleSpinBox* curInflationRetire = nullptr;
    QDoubleSpinBox* curInflation = nullptr;
    QCheckBox* chkIncludeSpouse = nullptr;
    QDoubleSpinBox* curNeedPercent = nullptr;
    QDoubleSpinBox* curNeedDollar = nullptr;
    QLineEdit* edtNeedBoth = nullptr;
    QWidget* FNeedPercentRow = nullptr;
    QWidget* FNeedDollarRow = nullptr;
    QWidget* FNeedBothRow = nullptr;
    QTabWidget* lgClientSpouse = nullptr;
    QMenu* dxpumVisiblePlans = nullptr;
    TRetirePlanMenuMgr* FPlanVisibleMgr = nullptr;
};

} // namespace qarn::quickgap
