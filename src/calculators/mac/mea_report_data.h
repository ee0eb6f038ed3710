// The MAC reports' data: the stored row, the worksheet and overview columns, the inputs list,
// the employment and 457 histories, the settings and a record of single values and texts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class QString;

namespace qarn::report {
class DataPipeline;
class DBPipeline;
class JitPipeline;
class MemoryRowSource;
} // namespace qarn::report

namespace qarn::calculators::mac {

class TdmMEA;
class TMEAInfoRow;
class TMEAPrintItems;
class TMEASetup;

class TMEAReportData {
public:
    TMEAReportData(TdmMEA& aCalc, TMEAInfoRow& aRow, TMEASetup& aSetup);
    ~TMEAReportData();
    TMEAReportData(const TMEAReportData&) = delete;
    TMEAReportData& operator=(const TMEAReportData&) = delete;

    // The name of the client's retirement plan.
    std::function<QString()> PensionPlanName;
    // Takes the row as it is now and sets every record count from the last calculation.
    void Prepare();
    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline& Values() const { return *plMEAValues; }

private:
    std::unique_ptr<report::JitPipeline> printItemsPipeline(const char* aName, const TMEAPrintItems& aItems) const;

    TdmMEA& calc_;
    TMEAInfoRow& row_;
    TMEASetup& setup_;
    std::unique_ptr<report::MemoryRowSource> rowSource_;
    std::unique_ptr<report::DBPipeline> plMEA;
    std::unique_ptr<report::JitPipeline> plMEACalcsLeftColumn, plMEACalcsRightColumn, plMEAOverviewLeftColumn, plMEAOverviewRightColumn,
        plMEAInputs, plMEAEmployHistory, plMEA457HistoricContrib, plMEAConfig, plMEAValues;
};

} // namespace qarn::calculators::mac
