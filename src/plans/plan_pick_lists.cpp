#include "plans/plan_pick_lists.h"

#include "core/string_list.h"
#include "plans/pension_manager.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

namespace qarn::plans {

namespace {
std::function<void()>& rebuildHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void SetPlanPickListsRebuild(std::function<void()> aRebuild) { rebuildHook() = std::move(aRebuild); }

void RebuildPlanPickLists()
{
    if (rebuildHook())
        rebuildHook()();
}

TPlanPickSettings PlanPickSettingsFromConfig()
{
    TPlanPickSettings result;
    if (settings::TConfig* config = settings::Config())
        if (auto* pension = config->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"))) {
            result.ShowAllPlans = pension->ShowAllPlans;
            result.ShowPlanIDS = pension->ShowPlanIDS();
            result.ShowStateIDs = pension->ShowStateIDs();
            result.AppendPlanNameWithID = pension->AppendPlanNameWithID;
        }
    return result;
}

TPlanPickLists BuildPensionPlanPickLists(TPensionManager& aManager, const TPlanPickSettings& aSettings,
                                         const core::StringList& aCustomPlans)
{
    TPensionPlanAbstracts entries;
    aManager.GetPensionPlans(entries, TPensionPlanCountries{TPensionPlanCountry::ppcUS}, aSettings.ShowAllPlans, false,
                             aSettings.ShowStateIDs, aSettings.ShowPlanIDS);
    for (int i = 0; i < aCustomPlans.Count(); ++i)
        entries.Add(PlanIdFromObject(aCustomPlans.Objects(i)), aCustomPlans[i], true, TPensionPlanCountry::ppcUS,
                    TPensionPlanCategory::ppcPrivate, 0, TPensionPlanType::pptDC, 0, 0, 0, QString());
    entries.Sort();
    TPlanPickLists lists;
    for (int i = 0; i < entries.Count(); ++i) {
        const TPensionPlanAbstract& e = *entries.Items(i);
        if (e.Category == TPensionPlanCategory::pccFederal)
            continue;
        TPlanPickItem item;
        item.PlanID = e.PlanID;
        item.Text = aSettings.AppendPlanNameWithID && e.PlanID < FIRST_CUSTOM_PLAN_ID
                        ? QStringLiteral("%1 [%2]").arg(e.PlanName).arg(e.PlanID)
                        : e.PlanName;
        item.IsDB = e.PlanType == TPensionPlanType::pptDB;
        item.Updated = e.UpdateDateTime;
        lists.PensionPlansNoFed.push_back(item);
        lists.PensionPlansWithFed.push_back(item);
        if (item.IsDB) {
            lists.DBPlansNoFed.push_back(item);
            lists.DBPlansWithFed.push_back(item);
        }
    }
    return lists;
}

} // namespace qarn::plans
