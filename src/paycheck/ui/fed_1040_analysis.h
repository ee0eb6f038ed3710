// The 1040 analysis view of the Paycheck window: its input side (the year-to-date figures and
// the return's other items) and, in turns, its analysis side (a current and a proposed paycheck
// beside their 1040 estimates). The analysis side is costly to build, so it is built step by step
// in idle time once the view shows, or all at once when the adviser asks for it first.
#pragma once

#include "core/ui/base_form.h"
#include "paycheck/pay_calc_data.h"
#include "settings/pay_setup.h"

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace qarn::paycheck::ui {

class Tframe1040Input;
class Tframe1040Values;
class TframePayCalcs;

class Tfrm1040Analysis : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit Tfrm1040Analysis(QWidget* aOwner);
    ~Tfrm1040Analysis() override;

    std::function<void(QObject*)> OnDataChanged;
    std::function<void(QObject*)> OnStateChanged;

    TdmPayCalc* dmPayCalcs() const { return FdmPayCalcs; }
    void SetdmPayCalcs(TdmPayCalc* aValue);
    void ShowInput();
    void ShowCalcs();
    void RefreshDisplay();
    void EmployerFileChanged() { RefreshDisplay(); }
    void AssignPaycheckToEditors();
    void UpdateTaxPrompts();
    void ContribSolver();
    // The next open building step (all of them with aAll); answers whether the side is finished.
    bool CreateNextCalcFrame(bool aAll);

    bool ShowingInput() const;
    bool ShowingCalcs() const { return !ShowingInput(); }
    TClientSpouse ActivePerson() const;
    TPaycheckIllustrationType ActiveScenario() const;
    void SetActiveScenario(TPaycheckIllustrationType aValue) { FActiveScenario = aValue; }
    bool AllowContribSolver() const;
    settings::TPaycheckTaxDisplayMethod TaxDisplayMethod() const;
    bool FinishedLoadingCalcFrames() const { return FFinishedLoadingCalcFrames; }

    Tframe1040Input* InputFrame() const { return Fframe1040Input; }
    TframePayCalcs* ComparisonFrame() const { return FframePayCalcs; }
    Tframe1040Values* ValuesFrame() const { return Fframe1040Values; }
    QPushButton* ShowAnalysisButton() const { return FShowCalcsButton; }
    QPushButton* ShowInputButton() const { return FShowInputButton; }

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    void queueNextStep();
    void sizeFrames();
    void fitInputPanel();
    void syncScenario();
    void inputDataChanged();
    void calcsDataChanged();
    void setRefund(Money aValue);
    void getActiveScenario(TPaycheckIllustrationType aOffered, TPaycheckIllustrationType& aScenario);

    TdmPayCalc* FdmPayCalcs = nullptr;
    settings::TPaySetup& FPaySetup;
    Tframe1040Input* Fframe1040Input = nullptr;
    TframePayCalcs* FframePayCalcs = nullptr;
    Tframe1040Values* Fframe1040Values = nullptr;
    TPaycheckIllustrationType FActiveScenario = TPaycheckIllustrationType::pitCurrent;
    bool FFinishedLoadingCalcFrames = false;
    bool FUpdatedPaycheckWidth = false, FUpdated1040Width = false;
    bool FDestroying = false;
    bool FStepQueued = false;
    bool FBuilding = false;
    QWidget* FInputPanel = nullptr;
    QScrollArea* FInputScroll = nullptr;
    QWidget* FFooter = nullptr;
    QWidget* FAnalysisPanel = nullptr;
    QWidget* FAnalysisHeader = nullptr;
    QWidget* FCalcArea = nullptr;
    QPushButton* FShowCalcsButton = nullptr;
    QPushButton* FShowInputButton = nullptr;
};

} // namespace qarn::paycheck::ui
