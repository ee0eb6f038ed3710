// The gap analysis report's data: before a print it builds the person, income, investment and
// balance rows and the plan tables into its print records, and answers the report templates'
// pipelines (the household and its settings, the retirement years, the rows, the notations, the
// defined-benefit and defined-contribution tables) from them and from the projection.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "quickgap/ga_print_data.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::engine {
class TCashContribDepositInc;
class TCashValueAccount;
class TCustomContribConfig;
class TDBAccount;
class TDCAccount;
class TPensionAccount;
class TRetireAccount;
class TRetireCalcs;
class TRetireNeedBase;
class TSavingsAct;
class TRetirePerson;
class TRetireValuesTimePeriods;
} // namespace qarn::engine
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report
namespace qarn::socialsecurity {
class TSSAnnualEarnings;
}
namespace qarn::plans {
class TBaseRetireFundType;
}
namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::quickgap {

// What the contribution rows of an account print from: its changes, increase settings and
// deposits as the account holds them.
// A participant's age at the end of the current year, by calendar years.
int EndOfYearAge(core::DateTime aDOB);

struct TGapContribRowsInput {
    const engine::TCustomContribConfig* Changes = nullptr;
    // The share of the maximum that goes to the pre-tax account, when the account splits it.
    std::optional<double> PreTaxShare;
    const engine::TCashContribDepositInc* IncInfo = nullptr;
    double Raise = 0;
    QString ValueText;
    bool HasContrib = false;
    int DepPerYear = 0;
    double Value = 0;
    bool IsSavings = false;
    plans::TRetireActDepMethod Method = plans::TRetireActDepMethod::radmPercentOfPay;
    double CashBalanceCOLA = 0;
    const plans::TBaseRetireFundType* LimitType = nullptr;
    // The participant's age at the end of this year (-1: no participant), for the catch-up named.
    int EOYAge = -1;
    bool ShowType = false;
    bool HasLoan = false;
    int LoanPayments = 0;
    core::Money LoanPayment;
};

// The heading of the printed retirement-years table for the values it lists.
QString RetireYearsPeriodsTitle(plans::TRetireGridDisplayValues aValues);

class TdmDBCalcs {
public:
    // The client data store gives the persons' first names and the client row; it may be null
    // (names then read "Client" and "Spouse").
    TdmDBCalcs(engine::TRetireCalcs& aRetireCalcs, clients::TdmMaster* aMaster);
    ~TdmDBCalcs();
    TdmDBCalcs(const TdmDBCalcs&) = delete;
    TdmDBCalcs& operator=(const TdmDBCalcs&) = delete;

    // Builds every printed row and sets the pipelines' record counts for the projection as it is.
    void PreparePrint();
    // The person's defined-benefit options with their values, costs and savings needed, and each
    // option's value at the whole retirement ages up to 70; the projection is as it was afterwards.
    void UpdateOptionsGrid(core::TClientSpouse aCS);
    static TDBActInfo dbActInfo(engine::TDBAccount& aAct, core::TClientSpouse aCS);
    // The report's note on where a percent-of-primary plan's crediting comes from; empty for
    // other plans.
    static QString dbPercentOfPrimaryNote(engine::TDBAccount& aAct);
    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

    void SetMonthsToWait(int aValue) { FMonthsToWait = aValue; }
    plans::TRetireGridDisplayValues GridDisplayValues() const { return FGridDisplayValues; }
    void SetGridDisplayValues(plans::TRetireGridDisplayValues aValue);
    bool RetireYearsChartShowIncomeAboveNeed = false;

    TGAPrintData& PrintData() { return FPrintData; }
    const QString& ReportDisclaimer() const { return FReportDisclaimer; }
    const QStringList& Notations() const { return FNotations; }
    // "Monthly", "Bi-Weekly" ... for the usual pay frequencies; empty for any other.
    static QString PayFrequencyText(int aPerYear);
    QString FirstName(core::TClientSpouse aCS) const;
    clients::TdmMaster* Master() const { return FMaster; }

private:
    void createPipelines();
    void selectPeriods();
    void addPersonInfo(core::TClientSpouse aCS);
    void addSocialSecurityRows(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addRetirePlanInfo(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addAgeAndDateRows(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addDBPlanRows(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addDCPlanRows(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addDCValueTable(engine::TRetirePerson& aPerson, engine::TDCAccount& aAct, TGapDataGroup aG);
    // "Date Entered Plan" or the years completed on a date; answers the row for the history to follow.
    TGAClientReportRecord* addServiceRow(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addEmploymentHistoryRows(engine::TRetirePerson& aPerson, TGapDataGroup aG);
    void addContribInfo(engine::TRetireAccount* aAccount, const TGapContribRowsInput& aIn);
    void addDistributionRows(engine::TCashValueAccount& aAct, TGapDataGroup aG);
    // The plan's own prompts and their values, as its definitions let them print.
    void addCustomPromptRows(engine::TPensionAccount& aAct, TGapDataGroup aG);
    void addSavingsAccountRows(engine::TSavingsAct& aAct);
    void addKnownIncomes();
    void addLumpSums();
    void createDBPipelines(report::JitPipeline* aPersons);
    // A cost record's person, year and option from the two pipelines' record indexes.
    bool costIndexes(int aYearRec, int aOptionRec, core::TClientSpouse& aCS, int& aYear, int& aOption);
    void addRetireIncome();
    void addRetireInvestments();
    void addCustomExpenseRows(engine::TRetireNeedBase& aModel);
    void addRetireBalances();
    void addNotations();
    // The plan rows of added service, added funds and a divorce reduction.
    void addDBAddedServiceRows(engine::TDBAccount& aAct, TGapDataGroup aG);
    // The plan rows of the plan's cash balance: its balance and how it pays out.
    void addDBCashBalanceRows(engine::TDBAccount& aAct, TGapDataGroup aG);
    QString retireNeedText() const;
    // Whether the Retirement Years rows show an amount other than $0 in the field in some year.
    bool retireYearsColumnHasData(const QString& aField) const;
    const socialsecurity::TSSAnnualEarnings& ssEarningsOf(core::TClientSpouse aCS) const;

    engine::TRetireCalcs& FRetireCalcs;
    clients::TdmMaster* FMaster;
    settings::TPensionConfig& FPensionConfig;
    engine::TRetireValuesTimePeriods* FGridMonthlyValues = nullptr;
    QString FReportDisclaimer;
    int FMonthsToWait = 12;
    TGAPrintData FPrintData;
    plans::TRetireGridDisplayValues FGridDisplayValues = plans::TRetireGridDisplayValues::rgdvMonthlyAvgs;
    QStringList FNotations;
    std::vector<int> FNotationPersons;
    int FClientNotationCount = 0;
    int FDBCostYears = 0;
    int FDBCostOptions = 0;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
