// A printing window whose templates read pipelines of its own: the print road registers them
// with the print centre before it generates, and drops them again for the next window.
#pragma once

#include <vector>

namespace qarn::report {
class DataPipeline;
}

namespace qarn::reports {

class TReportDataProvider {
public:
    virtual ~TReportDataProvider() = default;
    // The pipelines (owned by the window) its templates name; valid while the window lives.
    virtual std::vector<report::DataPipeline*> ReportPipelines() = 0;
};

} // namespace qarn::reports
