// Writes a plan data container byte for byte as the container reader reads it: the directory,
// the plan records (zlib by default) and the small sections, section entries first.
#pragma once

#include "plans/store/data_templates.h"
#include "plans/store/pension_stream_reader.h"
#include "plans/store/plan_catalogue.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace qarn::plans {

class TPensionDataWriter {
public:
    // A second plan with the same id replaces the first.
    void AddPlan(const TPensionPlanAbstract& aPlan) { FPlans[aPlan.PlanID] = aPlan.SaveToStream(); }
    void AddMap(int aOldPlanId, int aNewPlanId) { FMap.push_back({aOldPlanId, aNewPlanId}); }
    void AddDefault(int aStateId, int aPlanId) { FDefaults.push_back({aStateId, aPlanId}); }
    void AddTemplate(const TDataTemplate& aTemplate) { FTemplates.push_back(aTemplate.SaveToStream()); }
    void AddState(const TStateItem& aState) { FStates.push_back(aState.SaveToStream()); }
    void AddGroup(const TPensionPlanGroup& aGroup) { FGroups.push_back(aGroup.SaveToStream()); }
    void AddScriptConst(const TScriptConst& aConst) { FScriptConsts.push_back(aConst.SaveToStream()); }
    int PlanCount() const { return static_cast<int>(FPlans.size()); }

    QByteArray Write(int aMode = 1, const QByteArray& aKey = QByteArray()) const;

private:
    std::map<int, QByteArray> FPlans;
    std::vector<TPlanMap> FMap;
    std::vector<TStatePlan> FDefaults;
    std::vector<QByteArray> FTemplates, FStates, FGroups, FScriptConsts;
};

} // namespace qarn::plans
