// The global named report variables that templates set while reports are generated and report
// data modules read by name; emptied at the start of every generation run.
#pragma once

#include "core/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

struct TQARNReportVariable {
    QString Name;
    core::Variant Value{core::Variant::Null};
};

class TQARNReportVariables {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNReportVariable* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    // Never empty: an unknown name is added with a Null value.
    TQARNReportVariable* GetByName(const QString& aName);
    TQARNReportVariable* Add(const QString& aName);
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TQARNReportVariable>> items_;
};

TQARNReportVariables& ReportVariables();

} // namespace qarn::reports
