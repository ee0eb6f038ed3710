// Sample data for rendering a template outside the program: pipelines read from a JSON file
//   {"pipelines": {"plIncome": [{"Year": 2026, "Income": 52000.5}, ...],
//                  "plReportDef": {"TitleFontColor": 6772028},
//                  "plYears": {"records": [...], "repeat": 20, "master": "plPlans",
//                              "masterfield": "Plan_ID", "detailfield": "Plan_ID"}}}
// An array gives one record per element, an object without "records" one record. Numbers,
// booleans and texts become those kinds; a text "resource:NAME" is a picture field drawn from
// the named pictures; "date:2026-05-01" is a date.
#pragma once

#include "platform/report/data_pipeline.h"
#include "platform/report/report_generator.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::report {

class SampleData {
public:
    SampleData();
    ~SampleData();
    SampleData(const SampleData&) = delete;
    SampleData& operator=(const SampleData&) = delete;

    // Throws EReportError naming the pipeline or the text that is not sample data.
    void load(const QByteArray& json);
    void loadFile(const QString& fileName);

    const PipelineRegistry& registry() const { return registry_; }
    int pipelineCount() const { return static_cast<int>(pipelines_.size()); }

private:
    struct Sample;
    void addPipeline(const QString& name, const QJsonValue& value);
    std::vector<std::unique_ptr<Sample>> pipelines_;
    PipelineRegistry registry_;
};

} // namespace qarn::report
