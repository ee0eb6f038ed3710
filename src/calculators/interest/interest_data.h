// The interest calculator's stored row (one InterestCalcInfo row per client) and what its
// reports read: the configuration texts, the caption/value rows of the inputs and the result,
// and the rows of account 1 (and 2) and of the distribution phase.
#pragma once

#include "calculators/interest/int_calc_class.h"
#include "reports/report_row_models.h"

#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::calculators::interest {

class TdmInterestCalc {
public:
    TdmInterestCalc(db::TDBAccess& aAccess, TIntCalcClass& aCalc1, TIntCalcClass& aCalc2, TIntCalcClass& aDistCalc);
    ~TdmInterestCalc();
    TdmInterestCalc(const TdmInterestCalc&) = delete;
    TdmInterestCalc& operator=(const TdmInterestCalc&) = delete;

    // Opens the client's row (appending and posting one with the defaults); empty numbers become 0.
    void LoadClient(int aClientID);
    db::TDBDataset& dsqInterest() const { return *dsq_; }

    // Set by the window before printing.
    TIntCalcTypeOfFund CalcType = TIntCalcTypeOfFund::tofFutureValue;
    TIntCalcCalculateInterestField CalcField = TIntCalcCalculateInterestField::cifFutureValue;
    TIntCalcDistCalcOption DistCalcField = TIntCalcDistCalcOption::icdcoPayment;
    TIntCalcGridDisplayType GridDisplayType = TIntCalcGridDisplayType::gdtAnnual;
    bool UseTaxRate = false;
    bool Show2ndAct = false;
    double PaycheckValue = 0;
    double PercentOfPaycheck = 0;

    void PreparePrint();
    const reports::TPromptItems& InputData() const { return FInputData; }
    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

private:
    void buildInputRows();
    const TIntCalcDeposits& rowsOf(const TIntCalcClass& aCalc) const;

    db::TDBAccess& access_;
    TIntCalcClass& FCalc1;
    TIntCalcClass& FCalc2;
    TIntCalcClass& FDistCalc;
    int FClient_ID = -1;
    std::unique_ptr<db::TDBDataset> dsq_;
    reports::TPromptItems FInputData;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
};

} // namespace qarn::calculators::interest
