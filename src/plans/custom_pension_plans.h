// The adviser's own plans: rows of CustomPlanInfo in the client database (name, visibility,
// settings text) and the defined-contribution plan built from a row's settings.
#pragma once

#include "core/errors.h"
#include "plans/store/plan_identity.h"
#include "plans/vocabulary/vocabulary.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::core {
class MemIni;
class StringList;
} // namespace qarn::core
namespace qarn::db {
class TDBAccess;
}

namespace qarn::plans {

class TPensionPlan;
class TDCPlan;

// The bytes CustomPlanInfo.CustomPlanName holds; a longer name is cut between whole characters.
inline constexpr int kCustomPlanNameBytes = 50;

// Deleting a plan that persons, employment periods or employers still name.
QARN_DECLARE_ERROR(ECustomPlanInUse, core::EQARNError);

class TdmCustomPensionPlans {
public:
    // aAgentID answers the logged-in agent (0: none, stored as no agent).
    TdmCustomPensionPlans(db::TDBAccess& aAccess, std::function<int()> aAgentID);

    void GetPlanList(core::StringList& aPlans, bool aOnlyVisible);
    QString GetPlanName(int aPlanID);
    bool PlanNameExists(const QString& aPlanName);
    TPensionPlanType GetPlanType(int aPlanID);
    int CreatePlan(const QString& aPlanName, bool aVisible, const QString& aData);
    void UpdatePlan(int aPlanID, bool aVisible, const QString& aData);
    void RenamePlan(int aPlanID, const QString& aNewName);
    // Refuses (ECustomPlanInUse) while a person, an employment period or an employer names the
    // plan, so no stored id is left pointing at nothing.
    void DeletePlan(int aPlanID);
    // How many rows name the plan.
    int PlanUseCount(int aPlanID);
    bool LoadPlan(int aPlanID, QString& aPlanName, QString& aData, bool& aVisible);
    std::unique_ptr<TPensionPlan> LoadPlan(int aPlanID);
    std::unique_ptr<TDCPlan> LoadDCPlan(int aPlanID);
    static std::unique_ptr<TPensionPlan> LoadPlanFromData(const QString& aData);
    static bool FlagPlanForOldYOSRequirements(const core::MemIni& aIF, EnumSet<TERContribType> aContribTypes, QString& aMsg);

private:
    db::TDBAccess& FAccess;
    std::function<int()> FAgentID;
};

// The program's store over the shared database access; the agent provider is set at login.
TdmCustomPensionPlans& GetCustomPensionPlansDM();
void SetCustomPlansAgentProvider(std::function<int()> aAgentID);

} // namespace qarn::plans
