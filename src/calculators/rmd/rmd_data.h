// The RMD calculator's stored inputs: one RMDInfo row per client as a live dataset (new rows get
// the defaults, partly from the client's own data), and the list of deposit-increase methods.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::engine {
class TRMDAccount;
}

namespace qarn::calculators::rmd {

class TRMDSetup;

struct TIncreaseMethodRow {
    int INCREASEMETHOD_ID = 0;
    QString INCREASEMETHOD;
};

class TdmRMD {
public:
    // aRMDAct is the window's account (not owned); aMaster answers the active client's data.
    TdmRMD(db::TDBAccess& aAccess, clients::TdmMaster& aMaster, engine::TRMDAccount* aRMDAct);
    ~TdmRMD();
    TdmRMD(const TdmRMD&) = delete;
    TdmRMD& operator=(const TdmRMD&) = delete;

    // Moves to the client's row, appending one with the defaults when there is none.
    void LoadClient(int aClientID);
    db::TDBDataset& dsqRMD() const { return *dsqRMD_; }
    const std::vector<TIncreaseMethodRow>& mdIncreaseMethod() const { return increaseMethods_; }
    // The text shown for a stored method id; empty for an unknown one.
    QString IncreaseMethodText(int aMethodID) const;
    engine::TRMDAccount* RMDAct() const { return FRMDAct; }
    TRMDSetup& RMDConfig() const { return *FRMDConfig; }

private:
    void qryRMDNewRecord(db::TDBDataset& ds);

    db::TDBAccess& access_;
    clients::TdmMaster& master_;
    engine::TRMDAccount* FRMDAct;
    TRMDSetup* FRMDConfig;
    std::unique_ptr<db::TDBDataset> dsqRMD_;
    std::vector<TIncreaseMethodRow> increaseMethods_;
    int loadingClientID_ = 0;
};

} // namespace qarn::calculators::rmd
