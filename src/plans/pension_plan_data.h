// The plan cache and loader: plan objects by id, shared from the cache (built-in plans) or as a
// fresh copy for one owner (built-in or custom), and the plan model's front-door functions.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "plans/pension_plan.h"
#include "plans/store/plan_catalogue.h"
#include "plans/vocabulary/vocabulary.h"
#include "platform/script/script_host_objects.h"

#include <QList>

#include <memory>
#include <vector>

namespace qarn::core {
class MemIni;
}
namespace qarn::scripting {
class TCustomCalcLookupTable;
class TCustomCalcLookupTables;
} // namespace qarn::scripting

namespace qarn::plans {

class TPensionManager;

enum TRetireIncomeCaptionKind { ritNeed = 0, ritSource = 1 };

class TPensionPlanData : public script::TatHostObject<TPensionPlanData> {
public:
    // aManage: the cached plan (owned by the cache; nil when it cannot be had), else a new plan the
    // caller owns (failures reach the caller).
    TPensionPlan* GetPensionPlan(int aPlanID);
    std::unique_ptr<TPensionPlan> GetFreshPensionPlan(int aPlanID) { return LoadPensionPlanData(aPlanID); }
    std::unique_ptr<TPensionPlan> LoadPensionPlanData(int aPlanID);
    std::unique_ptr<TPensionPlan> CreatePlanWithData(int aPlanID, const core::MemIni& aSourceIF);
    TPensionPlanType GetPensionPlanType(int aPlanID);
    double GetEmployeePercent(int aPlanID, core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                              double aContribDate, double aContribAge, double aYOS);
    double GetEmployeeContrib(int aPlanID, core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                              double aContribDate, double aContribAge, double aYOS);
    static QString GetStateName(int aID);
    static void SaveLookupTable(core::MemIni& aIF, const QString& aSection, const scripting::TCustomCalcLookupTable& aTable);
    static void LoadLookupTable(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTable& aTable);
    static void SaveLookupTables(core::MemIni& aIF, const QString& aSection, const scripting::TCustomCalcLookupTables& aTables);
    static void LoadLookupTables(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTables& aTables);
    int CachedCount() const { return FPensionPlans.Count(); }

private:
    int FindPlanIndex(int aPlanID);
    int LoadPlan(int aPlanID);
    TPensionPlans FPensionPlans;
};

TPensionPlanData& PensionPlanData();

bool IsCustomPlanID(int aPlanID);
bool GetIsFederalPlan(int aPlanID);
bool GetIsCSRSOffset(int aPlanID);
bool GetFERTransferDateValid(core::DateTime aDate);
QString GetPensionPlanDOEWarningMsg(const TPensionPlan* aPlan, core::DateTime aDOE);
QString GetLifeExpectMethodDescrip(TLifeExpectMethod aLifeExpectMethod, double aOffset);
TPensionPlanType GetPensionPlanTypeByID(int aPlanID);
bool GetPensionPlanIDExists(int aPlanID, bool aFilter);
QString GetPensionPlanName(int aPlanID);
bool GetPensionPlanNameExists(const QString& aName);
int GetMappedPensionPlanID(int aPlanID);
void GetPensionPlans(TPensionPlanAbstracts& aPlans, TPensionPlanCountries aCountries, bool aShowAll, const QList<int>& aPlanIDs,
                     const QList<int>& aStateIDs, bool aLoadData);
void SetPensionDataSource(bool aUseFile);
bool PensionSourceIsFile();
void SetPensionDataFileName(const QString& aFileName);
QString GetPensionDataFileName();
core::DateTime GetPensionDataLastUpdated();
void DisconnectPensionData();
TPensionManager& GetPensionManager();
// The payout methods of the set (all when empty) as (text, ordinal) pairs for a combo box.
std::vector<std::pair<QString, int>> LoadPayoutMethodItems(TRetirePayoutMethodSet aMethods);

} // namespace qarn::plans
