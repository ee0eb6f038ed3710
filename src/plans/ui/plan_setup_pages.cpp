#include "plans/ui/plan_setup_pages.h"

#include "plans/ui/setup_pension_plans_page.h"
#include "plans/ui/setup_qualified_plans_page.h"

#include <QtGlobal>

static void initPlansUiResources() { Q_INIT_RESOURCE(plans_ui); }

namespace qarn::plans {

void InitPlanResources()
{
    static const bool done = (initPlansUiResources(), true);
    (void)done;
}

void RegisterPlanSetupPages()
{
    InitPlanResources();
    settings::RegisterSetupForm(TfrmSetupPensionPlans::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupQualifiedPlans::ClassInfo());
}

} // namespace qarn::plans
