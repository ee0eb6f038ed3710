// The Roth conversion reports' data: the inputs, the comparison of values, the year grid and the
// questions and answers as pipelines the templates read, built from the window's calculation.
#pragma once

#include "calculators/roth_conversion/roth_analysis_calc.h"
#include "core/variant.h"
#include "reports/report_row_models.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::calculators::roth_conversion {

class TSetupRothConversion;

class TdmRothCalcs {
public:
    static constexpr int kNumQuestions = 9;
    TdmRothCalcs(const TRothAnlaysisCalc& aCalcs, const TSetupRothConversion& aSetup);
    ~TdmRothCalcs();

    // Builds the input and comparison lists and picks the grid rows; call after calculating.
    void PreparePrint();
    // A report whose properties hold "Storyboard" needs the IRA fully converted by the end.
    bool GetEnableReport(const QStringList& aProperties) const;

    const reports::TPromptItems& Prompts() const { return FPrompts; }
    const reports::TGrid4ColumnItems& CompareGrid() const { return F4ciCompareGrid; }
    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline& Pipeline(const QString& aName) const;

private:
    void createPipelines();
    void buildPrompts();
    void buildCompareGrid();
    core::Variant gridValue(const QString& aField, int aRecNo) const;

    const TRothAnlaysisCalc& FCalcs;
    const TSetupRothConversion& FSetupRoth;
    reports::TPromptItems FPrompts;
    reports::TGrid4ColumnItems F4ciCompareGrid;
    const TRothAnalysisTimes* FGridData = nullptr;
    std::unique_ptr<report::JitPipeline> plRothConvertData, plRothConvertCalcs, plRothConvertPrompts, plRothConvertCompareGrid,
        plRothConvertGridNoAct, plRothConvertGridSideAct, plRothConvQnA;
};

// True when the last month leaves no IRA balance on the converted side.
bool FullyConverted(const TRothAnlaysisCalc& aCalcs);

} // namespace qarn::calculators::roth_conversion
