// Start-up registration of the plan model's setup pages.
#pragma once

namespace qarn::plans {

// "Gap Analysis:Retirement Plans" and "Qualified Plans"; safe to call twice.
void RegisterPlanSetupPages();
// Makes the plan windows' pictures (":/plans/...") available; safe to call often.
void InitPlanResources();

} // namespace qarn::plans
