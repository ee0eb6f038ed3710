#include "plans/ui/plan_setup_pages.h"

#include "plans/ui/setup_pension_plans_page.h"
#include "plans/ui/setup_qualified_plans_page.h"

namespace qarn::plans {

void RegisterPlanSetupPages()
{
    settings::RegisterSetupForm(TfrmSetupPensionPlans::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupQualifiedPlans::ClassInfo());
}

} // namespace qarn::plans
