// The plan pick lists that plan editors share: the catalogue's United States plans chosen by the
// adviser's plan settings, joined with his visible custom plans, federal plans left out.
#pragma once

#include "core/date_time.h"

#include <QList>
#include <QString>
#include <vector>

namespace qarn::core {
class StringList;
}

namespace qarn::plans {

class TPensionManager;

struct TPlanPickItem {
    int PlanID = 0;
    QString Text;
    bool IsDB = false;
    core::DateTime Updated;
};

struct TPlanPickSettings {
    bool ShowAllPlans = true;
    QList<int> ShowPlanIDS;
    QList<int> ShowStateIDs;
    bool AppendPlanNameWithID = false;
};

struct TPlanPickLists {
    std::vector<TPlanPickItem> PensionPlansNoFed, PensionPlansWithFed, DBPlansNoFed, DBPlansWithFed;
};

// aCustomPlans: names with their plan ids attached (the custom plans store's visible plans).
TPlanPickLists BuildPensionPlanPickLists(TPensionManager& aManager, const TPlanPickSettings& aSettings,
                                         const core::StringList& aCustomPlans);

} // namespace qarn::plans
