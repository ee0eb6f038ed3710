// The printed comparisons of the "Retirement Solutions" page: per person and comparison chosen for
// printing a title, a description, the chart as a picture and its bars, answered to the report
// templates through pipelines (one of them a detail of the gap report's persons).
#pragma once

#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::quickgap {

class TdmDBCalcs;

struct TSavingsScenario {
    double FMonthlySavings = 0;
    double FShortfallPercent = 0;
    int FScenarioNo = 0;
    plans::TRetireSavingsSolution FScenario = plans::TRetireSavingsSolution::cvWaiting;
    QString FDescrip;
};

class TSavingsScenarios {
public:
    explicit TSavingsScenarios(plans::TRetireSavingsSolution aScenario) : FScenario(aScenario) {}
    TSavingsScenario& Add(const QString& aDescrip, double aShortfallPercent, double aMonthlySavings);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TSavingsScenario& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }

private:
    plans::TRetireSavingsSolution FScenario;
    std::vector<std::unique_ptr<TSavingsScenario>> FItems;
};

struct TRetirementScenario {
    TRetirementScenario(core::TClientSpouse aCS, const QString& aDescription, const QString& aTitle,
                        plans::TRetireSavingsSolution aScenario)
        : FScenario(aScenario), FTitle(aTitle), FDescrip(aDescription), FCS(aCS), FScenarios(aScenario)
    {}
    plans::TRetireSavingsSolution FScenario;
    QString FTitle;
    QString FDescrip;
    core::TClientSpouse FCS;
    QByteArray FPicture; // the chart, encoded as report pictures are
    TSavingsScenarios FScenarios;
};

class TRetirementScenarios {
public:
    TRetirementScenario& Add(core::TClientSpouse aCS, plans::TRetireSavingsSolution aScenario, const QString& aDescription,
                             const QString& aTitle);
    int Count() const { return static_cast<int>(FItems.size()); }
    TRetirementScenario& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    // The first scenario of that comparison (the client's when both printed it), or null.
    TRetirementScenario* GetScenarios(plans::TRetireSavingsSolution aIndex) const;
    // The bar at an index counted across every scenario in order, or null.
    const TSavingsScenario* GetScanrioByIdx(int aIndex) const;
    int GetScenarioCount() const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TRetirementScenario>> FItems;
};

class TdmDBCalcSavingsAnalysis {
public:
    // aGACalcs may be null (the current-description pipeline then stands alone).
    TdmDBCalcSavingsAnalysis(TdmDBCalcs* aGACalcs, clients::TdmMaster* aMaster);
    ~TdmDBCalcSavingsAnalysis();

    void InitPrint() { FChartHeight = 2.0; }
    // Sets the record counts and the page header.
    void BeforePrint(bool aHasSpouse);
    TRetirementScenarios& PrintingOptions() { return FPrintingOptions; }
    QString CurrDescrip(core::TClientSpouse aCS) const { return FCurrDescrip[static_cast<std::size_t>(aCS)]; }
    void SetCurrDescrip(core::TClientSpouse aCS, const QString& aValue) { FCurrDescrip[static_cast<std::size_t>(aCS)] = aValue; }
    double ChartHeight() const { return FChartHeight; }
    const QString& PageHeader() const { return FPageHeader; }

    // Every "<!name!>" replaced by the report variable's value, "N/A" when it has none.
    static QString ReplaceReportVariables(const QString& aText);

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    void createPipelines();
    QString personName(core::TClientSpouse aCS) const;

    TdmDBCalcs* FGACalcs;
    clients::TdmMaster* FMaster;
    TRetirementScenarios FPrintingOptions;
    QString FPageHeader;
    std::array<QString, 2> FCurrDescrip;
    double FChartHeight = 2.0;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
