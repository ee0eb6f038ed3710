// The hypothetical-return illustration's texts by kind and the three pipelines its report
// templates read: the inputs of both instances, and the year rows of each.
#pragma once

#include "calculators/hypothetical_return/hypothetical_return_class.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::calculators::hypothetical_return {

QString HypotheticalTitle(THypotheticalCalcType aKind);
QString HypotheticalDisclaimer(THypotheticalCalcType aKind);
// "Accumulation", "Payout" or "Accumulation": the name the report data module takes by kind.
QString HypotheticalModuleName(THypotheticalCalcType aKind);

class THypotheticalReturnReport {
public:
    THypotheticalReturnReport(THypotheticalReturnClass& aValues, THypotheticalReturnClass& aValuesDist);
    ~THypotheticalReturnReport();
    THypotheticalReturnReport(const THypotheticalReturnReport&) = delete;
    THypotheticalReturnReport& operator=(const THypotheticalReturnReport&) = delete;

    bool ShowAge = false;
    // Record counts from the instances' last calculations.
    void UpdateCounts();
    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

private:
    THypotheticalReturnClass& values_;
    THypotheticalReturnClass& dist_;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
};

} // namespace qarn::calculators::hypothetical_return
