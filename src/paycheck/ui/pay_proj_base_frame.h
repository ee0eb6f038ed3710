// The base of the pay projection's input frame and result pages: the paycheck data, the person
// whose paycheck is projected and the scenario (which of the person's six paychecks). The first
// scenario set initialises a page; later ones change it.
#pragma once

#include "core/ui/base_frame.h"
#include "paycheck/pay_calc_data.h"

#include <array>
#include <functional>

namespace qarn::paycheck::ui {

// A page asks for a setup page by name, with details for opening it.
using TSetupEvent = std::function<void(QObject* aSender, const QString& aSetupName, const QString& aInitDetails)>;

class TframePayProjBase : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    TframePayProjBase(QWidget* aOwner, TdmPayCalc& aDMPayCalc);

    TPaycheckIllustrationType ActiveScenario() const { return FActiveScenario; }
    void SetActiveScenario(TPaycheckIllustrationType aValue);
    TClientSpouse ActivePerson = TClientSpouse::csClient;

    TPaycheck& GetActivePaycheck() { return FdmPayCalcs.Paycheck(ActivePerson, FActiveScenario); }
    TEmployer* GetActiveEmployer() { return GetActivePaycheck().Employer(); }
    bool GetActiveHasTSARoth();
    bool GetActiveHas457();
    bool GetActiveHas457Roth();
    QString GetActiveTSAName();
    QString GetActiveTSARothName() { return GetActiveTSAName() + QStringLiteral(" Roth"); }
    QString GetActive457Name();
    QString GetActive457RothName() { return GetActive457Name() + QStringLiteral(" Roth"); }
    bool GetIsProposedScenario() const;
    // A proposed scenario whose plan lets the employee choose a contribution.
    bool GetShowTSAContrib(const TEmployer& aEmployer) const;
    bool GetShow457Contrib(const TEmployer& aEmployer) const;
    // The active paycheck's methods: TSA, TSA Roth, 457, 457 Roth.
    std::array<TEEContribMethod, 4> GetPlanContribMethods();
    // Writes the active person's paycheck of aScenario into the projection's client person.
    void AssignPaycheck(TPaycheckIllustrationType aScenario, TPaycheck& aPaycheck);

protected:
    virtual void ActiveScenarioChanged() {}
    virtual void InitActiveScenario() {}

    TdmPayCalc& FdmPayCalcs;

private:
    TPaycheckIllustrationType FActiveScenario = TPaycheckIllustrationType::pitCurrent;
    bool FActiveScenarioSet = false;
};

} // namespace qarn::paycheck::ui
