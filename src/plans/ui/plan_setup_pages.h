// Start-up registration of the plan model's setup pages.
#pragma once

namespace qarn::plans {

// "Gap Analysis:Retirement Plans" and "Qualified Plans"; safe to call twice.
void RegisterPlanSetupPages();

} // namespace qarn::plans
