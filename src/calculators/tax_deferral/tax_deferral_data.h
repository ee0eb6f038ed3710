// The tax deferral calculator's stored inputs: one TaxDeferralInfo row per client as a live
// dataset over the whole table (a new row gets the defaults).
#pragma once

#include <memory>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::calculators::tax_deferral {

class TdmTaxDefer {
public:
    explicit TdmTaxDefer(db::TDBAccess& aAccess);
    ~TdmTaxDefer();
    TdmTaxDefer(const TdmTaxDefer&) = delete;
    TdmTaxDefer& operator=(const TdmTaxDefer&) = delete;

    void OpenTables();
    // Moves to the client's row (appending one with the defaults); empty numbers read as 0.
    void LoadClient(int aClientID);
    void SaveClient();
    bool DataChanged() const;
    db::TDBDataset& SourceDataset() const { return *dsq_; }

private:
    void newRecord(db::TDBDataset& ds);

    db::TDBAccess& access_;
    std::unique_ptr<db::TDBDataset> dsq_;
    int loadingClientID_ = 0;
};

} // namespace qarn::calculators::tax_deferral
