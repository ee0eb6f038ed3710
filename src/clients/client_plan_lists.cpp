// The plan pick lists of the client data store and the ellipsis button of their editors.
#include "clients/client_data_store.h"
#include "clients/progress_sink.h"
#include "core/string_list.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_manager.h"
#include "plans/store/plan_identity.h"

namespace qarn::clients {

void TdmMaster::UpdatePensionPlanList()
{
    TBusyCursor busy;
    core::StringList custom;
    plans::TdmCustomPensionPlans(db_, [this] { return agentID_; }).GetPlanList(custom, true);
    // Built aside first, so a failing catalogue leaves the previous lists in place.
    planLists_ = plans::BuildPensionPlanPickLists(plans::PensionManager(), plans::PlanPickSettingsFromConfig(), custom);
    if (OnPensionPlanListChanged)
        OnPensionPlanListChanged();
}

const std::vector<plans::TPlanPickItem>& TdmMaster::PlanPickList(TPlanPickList aList) const
{
    switch (aList) {
    case TPlanPickList::PensionPlansWithFed: return planLists_.PensionPlansWithFed;
    case TPlanPickList::DBPlansNoFed: return planLists_.DBPlansNoFed;
    case TPlanPickList::DBPlansWithFed: return planLists_.DBPlansWithFed;
    case TPlanPickList::PensionPlansNoFed: break;
    }
    return planLists_.PensionPlansNoFed;
}

void TdmMaster::PlanPickEllipsisClick(TPlanPickList aList, bool aImageCombo, const QVariant& aEditValue)
{
    const bool general = aList == TPlanPickList::PensionPlansNoFed || aList == TPlanPickList::PensionPlansWithFed;
    const int type = aEditValue.userType();
    const bool isInt = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt;
    const qlonglong id = isInt ? aEditValue.toLongLong() : 0;
    if (general && aImageCombo && id >= plans::FIRST_CUSTOM_PLAN_ID && id <= plans::LAST_CUSTOM_PLAN_ID) {
        if (OnEditCustomRetirePlan)
            OnEditCustomRetirePlan(static_cast<int>(id));
        return;
    }
    if (OnShowSetup)
        OnShowSetup(plans::PlanListSetupName(), QString());
}

} // namespace qarn::clients
