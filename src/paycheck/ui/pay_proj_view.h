// The Paycheck window's "Account Projections" view: the input column on the left, one tab per
// registered result page, and the Quick Change bar at the bottom. It projects the active
// person's workplace accounts from one of the person's paycheck scenarios, loads and saves the
// projection inputs of the person's row, recalculates after every edit and prints.
#pragma once

#include "core/ui/base_form.h"
#include "paycheck/pay_calc_data.h"
#include "paycheck/ui/pay_proj_base_frame.h"

#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QSplitter;
class QWidget;

namespace qarn::core {
class TQARNReportGraphics;
}
namespace qarn::paycheck {
class TdmPayProjPrint;
}

namespace qarn::paycheck::ui {

class TframePayProjBaseCalc;
class TframePayProjInput;
class TframePayProjQuickChange;

class TfrmPaycheckProjections : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmPaycheckProjections(QWidget* aOwner = nullptr);
    ~TfrmPaycheckProjections() override;

    std::function<void(QObject*)> OnDataChanged;
    TSetupEvent OnEditSetup;

    TdmPayCalc* PayCalcs() const { return FdmPayCalcs; }
    void SetPayCalcs(TdmPayCalc* aCalcs);
    TClientSpouse ActivePerson() const { return FActivePerson; }
    void SetActivePerson(TClientSpouse aValue);
    TPaycheckIllustrationType ActiveScenario() const { return FActiveScenario; }
    void SetActiveScenario(TPaycheckIllustrationType aValue);
    bool Allow1040Scenarios() const;
    void SetAllow1040Scenarios(bool aValue);

    void AfterCreate() override;
    void LoadClient(bool aResetPlans);
    void ActivateClient() { LoadClient(false); }
    void SaveClient();
    void UpdateCalcs();
    void EmployerFileChanged();
    void SetupDataChanged(bool aDataChanged);
    void SkinChanged();
    void PreparePrint();
    void GetGraphics(core::TQARNReportGraphics& aGraphics);
    bool HasCostToWaitTab() const;
    void FitInputWidth();

    TdmPayProjPrint* PrintData() const { return FdmProjPrint.get(); }
    TframePayProjInput* InputFrame() const { return FframeInput; }
    TframePayProjQuickChange* QuickChange() const { return FframeQuickChange; }
    QTabWidget* Pages() const { return pgctrlCalcPages; }
    QWidget* Footer() const { return pnlFooter; }
    const std::vector<TframePayProjBaseCalc*>& CalcPages() const { return FCalcPages; }
    // The page of a tab, created when missing.
    TframePayProjBaseCalc* CalcPage(int aIndex, bool aCreate);
    void UpdateCalcPage(int aIndex);

protected:
    void showEvent(QShowEvent* aEvent) override;
    void hideEvent(QHideEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TPaycheck& activePaycheck();
    void CreateInputFrame();
    void CreateQuickChangeFooter();
    void BuildPageTabs();
    TframePayProjBaseCalc* CreateCalcPage(int aIndex);
    void InputDataChanged(bool aNotify);

    TdmPayCalc* FdmPayCalcs = nullptr;
    std::unique_ptr<TdmPayProjPrint> FdmProjPrint;
    TframePayProjInput* FframeInput = nullptr;
    TframePayProjQuickChange* FframeQuickChange = nullptr;
    std::vector<TframePayProjBaseCalc*> FCalcPages;
    TClientSpouse FActivePerson = TClientSpouse::csClient;
    TPaycheckIllustrationType FActiveScenario = TPaycheckIllustrationType::pitCurrent;
    bool FShowing = false;
    bool FOtherActsLoaded = false;
    TClientSpouse FOtherActsPerson = TClientSpouse::csClient;
    bool FUpdatePending = false;
    QSplitter* cxSplitter1 = nullptr;
    QSplitter* cxSplitter2 = nullptr;
    QTabWidget* pgctrlCalcPages = nullptr;
    QWidget* pnlFooter = nullptr;
};

} // namespace qarn::paycheck::ui
