// Keeps a person's employment history and plan-participation history (periods with a start, an
// end and the part of full time worked) in the client database. Each operation runs in one
// transaction: replacing a history either keeps all its new periods or leaves the old ones.
#pragma once

#include "engine/employment_history.h"

namespace qarn::db {
class TDBAccess;
}

namespace qarn::engine {

enum class THistoryType { htEmployment, htPlan };

class TdmEmploymentHistory {
public:
    explicit TdmEmploymentHistory(db::TDBAccess& aDB) : db_(aDB) {}

    void ClearHistory(int aPersonID, THistoryType aType);
    void ClearEmploymentHistory(int aPersonID) { ClearHistory(aPersonID, THistoryType::htEmployment); }
    void ClearPlanHistory(int aPersonID) { ClearHistory(aPersonID, THistoryType::htPlan); }

    void GetHistory(int aPersonID, THistoryType aType, TEmploymentHistory& aHistory);
    void GetEmploymentHistory(int aPersonID, TEmploymentHistory& aHistory) { GetHistory(aPersonID, THistoryType::htEmployment, aHistory); }
    void GetPlanHistory(int aPersonID, TEmploymentHistory& aHistory) { GetHistory(aPersonID, THistoryType::htPlan, aHistory); }

    bool GetHistoryExists(int aPersonID, THistoryType aType);
    bool GetEmploymentHistoryExists(int aPersonID) { return GetHistoryExists(aPersonID, THistoryType::htEmployment); }
    bool GetPlanHistoryExists(int aPersonID) { return GetHistoryExists(aPersonID, THistoryType::htPlan); }

    void SetHistory(int aPersonID, THistoryType aType, const TEmploymentHistory& aHistory);
    void SetEmploymentHistory(int aPersonID, const TEmploymentHistory& aHistory)
    {
        SetHistory(aPersonID, THistoryType::htEmployment, aHistory);
    }
    void SetPlanHistory(int aPersonID, const TEmploymentHistory& aHistory) { SetHistory(aPersonID, THistoryType::htPlan, aHistory); }

private:
    db::TDBAccess& db_;
};

} // namespace qarn::engine
