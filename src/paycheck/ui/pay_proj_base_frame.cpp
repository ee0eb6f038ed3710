#include "paycheck/ui/pay_proj_base_frame.h"

#include "engine/projection/retire_calcs.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/pay_projection_base.h"

namespace qarn::paycheck::ui {

TframePayProjBase::TframePayProjBase(QWidget* aOwner, TdmPayCalc& aDMPayCalc) : core::TQARNBaseFrame(aOwner), FdmPayCalcs(aDMPayCalc) {}

void TframePayProjBase::SetActiveScenario(TPaycheckIllustrationType aValue)
{
    if (FActiveScenarioSet && aValue == FActiveScenario)
        return;
    FActiveScenario = aValue;
    if (FActiveScenarioSet) {
        ActiveScenarioChanged();
    } else {
        FActiveScenarioSet = true;
        InitActiveScenario();
    }
}

bool TframePayProjBase::GetActiveHasTSARoth()
{
    const TEmployer* e = GetActiveEmployer();
    return e && payproj::GetHasTSARoth(*e);
}

bool TframePayProjBase::GetActiveHas457()
{
    const TEmployer* e = GetActiveEmployer();
    return e && payproj::GetHas457(*e);
}

bool TframePayProjBase::GetActiveHas457Roth()
{
    const TEmployer* e = GetActiveEmployer();
    return e && payproj::GetHas457Roth(*e);
}

QString TframePayProjBase::GetActiveTSAName()
{
    const TEmployer* e = GetActiveEmployer();
    return e ? payproj::GetTSAName(*e) : QString();
}

QString TframePayProjBase::GetActive457Name()
{
    const TEmployer* e = GetActiveEmployer();
    return e ? e->Four57().FundName() : QString();
}

bool TframePayProjBase::GetIsProposedScenario() const { return payproj::GetIsProposedScenario(FActiveScenario); }

bool TframePayProjBase::GetShowTSAContrib(const TEmployer& aEmployer) const
{
    return GetIsProposedScenario() && aEmployer.TSA().AllowEEElectiveContrib();
}

bool TframePayProjBase::GetShow457Contrib(const TEmployer& aEmployer) const
{
    return GetIsProposedScenario() && aEmployer.Four57().AllowEEElectiveContrib();
}

std::array<TEEContribMethod, 4> TframePayProjBase::GetPlanContribMethods()
{
    TPaycheck& p = GetActivePaycheck();
    return {p.TSAContribMethod(), p.RothTSAContribMethod(), p.Four57ContribMethod(), p.Roth457ContribMethod()};
}

void TframePayProjBase::AssignPaycheck(TPaycheckIllustrationType aScenario, TPaycheck& aPaycheck)
{
    payproj::AssignPaycheckToClient(aScenario, false, aPaycheck, FdmPayCalcs.RetireCalcs().Client());
}

} // namespace qarn::paycheck::ui
