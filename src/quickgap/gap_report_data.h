// The gap analysis report's data: before a print it builds the person, income, investment and
// balance rows and the plan tables into its print records, and answers the report templates'
// pipelines (the household and its settings, the retirement years, the rows, the notations, the
// defined-benefit and defined-contribution tables) from them and from the projection.
#pragma once

#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "quickgap/ga_print_data.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::engine {
class TDBAccount;
class TRetireCalcs;
class TRetirePerson;
class TRetireValuesTimePeriods;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
}
namespace qarn::socialsecurity {
class TSSAnnualEarnings;
}
namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::quickgap {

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
    void createDBPipelines(report::JitPipeline* aPersons);
    // A cost record's person, year and option from the two pipelines' record indexes.
    bool costIndexes(int aYearRec, int aOptionRec, core::TClientSpouse& aCS, int& aYear, int& aOption);
    void addRetireIncome();
    void addRetireInvestments();
    void addRetireBalances();
    void addNotations();
    QString retireNeedText() const;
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
