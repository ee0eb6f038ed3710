// The client pension data of one Quick Gap window: the client's PensionInfo row (found or created
// with its defaults), its page-settings text and the distribution manager's date-based priorities,
// and on save the persons' custom plan values and chosen defined-benefit option; the persons'
// plan-participation histories are read and written through it.
#pragma once

#include "core/mem_ini.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "quickgap/other_acts_edits.h"

#include <memory>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::engine {
class TdmEmploymentHistory;
class TdmOtherActs;
class TEmploymentHistory;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

// The only input mode the window offers.
enum class TGapInputMode { gimStandard };

class TdmFedPenData {
public:
    TdmFedPenData(clients::TdmMaster& aMaster, bool aAdvanced, engine::TRetireCalcs& aRetireCalcs);
    ~TdmFedPenData();
    TdmFedPenData(const TdmFedPenData&) = delete;
    TdmFedPenData& operator=(const TdmFedPenData&) = delete;

    void LoadClient();
    void SaveClient();
    // True while the PensionInfo row has unposted edits or other accounts' edits wait for the save.
    bool GetDataChanged() const;
    TGapInputMode InputMode() const { return TGapInputMode::gimStandard; }
    int MonthsToWait() const;
    void SetMonthsToWait(int aValue);

    db::TDBDataset& dsqPension() const { return *dsqPension_; }
    // The result pages' per-client data.
    core::MemIni& Settings() { return FSettings; }
    clients::TdmMaster& Master() const { return master_; }
    bool Advanced() const { return FAdvanced; }
    // The client's savings, known incomes and lump sums; their editors load through it.
    engine::TdmOtherActs& OtherActs() const { return *FOtherActs; }
    // What the editors changed of them, written by SaveClient.
    TOtherActsEdits& OtherActsEdits() { return FOtherActsEdits; }
    // The edits are saved (or declined): none are pending any more.
    void ClearOtherActsEdits() { FOtherActsEdits.Clear(); }
    // A person's plan-participation periods; the write leaves unchanged periods untouched.
    void GetPlanHistory(int aPersonID, engine::TEmploymentHistory& aHistory);
    void SetPlanHistory(int aPersonID, const engine::TEmploymentHistory& aHistory);

private:
    clients::TdmMaster& master_;
    bool FAdvanced;
    engine::TRetireCalcs& FRetireCalcs;
    std::unique_ptr<db::TDBDataset> dsqPension_;
    core::MemIni FSettings;
    std::unique_ptr<engine::TdmOtherActs> FOtherActs;
    TOtherActsEdits FOtherActsEdits;
    std::unique_ptr<engine::TdmEmploymentHistory> FdmEmplHist;
};

} // namespace qarn::quickgap
