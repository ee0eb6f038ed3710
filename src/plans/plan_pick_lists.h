// The plan pick lists that plan editors share: the catalogue's United States plans chosen by the
// adviser's plan settings, joined with his visible custom plans, federal plans left out.
#pragma once

#include "core/date_time.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace qarn::core {
class StringList;
}

namespace qarn::plans {

class TPensionManager;

// The setup page that chooses which catalogue plans the lists offer.
inline QString PlanListSetupName() { return QStringLiteral("Gap Analysis:Retirement Plans"); }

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

// The adviser's plan-list choices of the "PENSION_CONFIG" settings (defaults without settings).
TPlanPickSettings PlanPickSettingsFromConfig();

// Who rebuilds the program's plan pick lists (the client data store installs itself); pages that
// change what the lists offer call RebuildPlanPickLists. Nothing happens without one.
void SetPlanPickListsRebuild(std::function<void()> aRebuild);
void RebuildPlanPickLists();

// aCustomPlans: names with their plan ids attached (the custom plans store's visible plans).
TPlanPickLists BuildPensionPlanPickLists(TPensionManager& aManager, const TPlanPickSettings& aSettings,
                                         const core::StringList& aCustomPlans);

} // namespace qarn::plans
