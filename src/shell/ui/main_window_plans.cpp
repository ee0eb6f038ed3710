// The main window's custom plan command: the editor opens on the requested plan, and the open
// working windows hear about any plan it changed.
#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"
#include "core/diagnostic_log.h"
#include "plans/custom_pension_plans.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "shell/ui/main_window.h"

namespace qarn::shell {

void TfrmMaster::EditCustomRetirePlan(int aPlanID)
{
    core::DiagnosticLogger::instance().send(QStringLiteral("EditCustomRetirePlan"));
    int planID = aPlanID;
    if (planID < 0) {
        const auto forms = GetCalculatorForms(false);
        clients::TCalculateForm* active = forms.empty() ? nullptr : ActiveCalculator();
        planID = active ? active->PensionPlanID() : -1;
    }
    bool modified = false;
    {
        plans::TfrmCustomPensionPlans editor(plans::GetCustomPensionPlansDM(), this);
        editor.LoadPensionPlan(planID);
        editor.ShowModal();
        modified = editor.ModifiedPlan();
    }
    if (!modified)
        return;
    clients::dmMaster().UpdatePensionPlanList();
    for (clients::TCalculateForm* form : GetCalculatorForms(false))
        form->CustomPlansChanged();
}

} // namespace qarn::shell
