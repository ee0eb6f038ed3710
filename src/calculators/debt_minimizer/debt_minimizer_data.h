// The debt minimizer's stored inputs and result tables: one LoanInfo row (the account and loan
// terms) and the LoanActInfo rows (the debts) of the client, turned into minimizer inputs; the
// comparison and the recommended actions as in-memory rows; and the report pipelines.
#pragma once

#include "calculators/debt_minimizer/debt_minimizer.h"
#include "core/date_time.h"
#include "reports/report_row_models.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::report {
class DataPipeline;
class JitPipeline;
class DBPipeline;
class MemoryRowSource;
} // namespace qarn::report

namespace qarn::calculators::debt_minimizer {

struct TActTypeRow {
    int ACTTYPE_ID = 0;
    QString NAME;
};

// The one row of mdDMCalcs. A plan whose account history is empty has no future balance.
struct TDMCalcs {
    double TotalDebt = 0, CurrTtlPayment = 0;
    DateTime CurrTimeFrame;
    double CurrTtlInterest = 0;
    std::optional<double> CurrFutureTSABalance;
    DateTime PropTimeFrame;
    double PropTtlInterest = 0;
    std::optional<double> PropFutureTSABalance;
    QString ActBalanceLbl;
    double CurrEndingLoanBalance = 0, PropEndingLoanBalance = 0;
};

struct TDMActionRow {
    QString TimePeriod;
    QString Descrip;
};

// What a debt row's computed fields show.
struct TDebtRowCalc {
    QString NumPeriodsCalc;
    double InterestPaidCalc = 0;
    bool DataOkayCalc = false;
};

struct TDebtMinimizerDislciamer {
    QString FHeading;
    QString FDisclaimer;
};

class TdmDebtMinimizer {
public:
    TdmDebtMinimizer(db::TDBAccess& aAccess, TDebtMinimizer& aDM);
    ~TdmDebtMinimizer();
    TdmDebtMinimizer(const TdmDebtMinimizer&) = delete;
    TdmDebtMinimizer& operator=(const TdmDebtMinimizer&) = delete;

    // Opens the client's loan row (appending one with the defaults) and debt rows.
    void LoadClient(int aClientID);
    void SaveClient();
    bool DataChanged() const;
    db::TDBDataset& dsLoan() const { return *FLoan; }
    db::TDBDataset& dsAccounts() const { return *FAccounts; }
    // Appends a debt row of the client with the defaults (posted when the caller posts it).
    void AppendDebt();
    const std::vector<TActTypeRow>& mdActTypes() const { return FActTypes; }
    // The computed fields of a debt with these values.
    TDebtRowCalc CalcDebtRow(double aBalance, double aAPR, double aPayment);

    // Copies the rows into the minimizer, recalculates and rebuilds the result rows.
    void UpdateCalculations();
    const std::optional<TDMCalcs>& mdDMCalcs() const { return FCalcs; }
    const std::vector<TDMActionRow>& mdDMActions() const { return FActions; }
    QString EstFutureActBalanceLbl() const;
    QString GetPercentCaption() const;

    // Printing: the prompt rows, the disclaimers and the pipelines the templates read.
    void PreparePrint();
    const reports::TPromptItems& Prompts() const { return FPrompts; }
    const std::vector<TDebtMinimizerDislciamer>& Disclaimers() const { return FDisclaimers; }
    std::vector<report::DataPipeline*> Pipelines() const;

private:
    void loanNewRecord(db::TDBDataset& ds);
    void accountNewRecord(db::TDBDataset& ds);
    void accountCalcFields(db::TDBDataset& ds);
    void createPipelines();
    void snapshotRows();

    db::TDBAccess& FAccess;
    TDebtMinimizer& FDM;
    TDebtAccount FScratch;
    int FClientID = 0;
    std::unique_ptr<db::TDBDataset> FLoan, FAccounts;
    std::vector<TActTypeRow> FActTypes;
    std::optional<TDMCalcs> FCalcs;
    std::vector<TDMActionRow> FActions;
    reports::TPromptItems FPrompts;
    std::vector<TDebtMinimizerDislciamer> FDisclaimers;
    std::unique_ptr<report::MemoryRowSource> FLoanRows, FAccountRows, FCalcRows, FActionRows;
    std::unique_ptr<report::DBPipeline> plLoan, plAccounts, plDebtMinCalcs, plDebtMinActions;
    std::unique_ptr<report::JitPipeline> plLoanConfig, plDebtMinDisclaimers, plDebtAnalysisPrompts;
};

} // namespace qarn::calculators::debt_minimizer
