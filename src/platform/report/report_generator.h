// Generation of a report into the page archive: two passes (the first counts the pages, the
// second draws them), page progress and cancel, sections with their own page setup, detail
// columns, child sub-reports over master-detail pipelines, and the document outline.
#pragma once

#include "core/errors.h"

#include <QString>

#include <functional>
#include <map>

namespace qarn::report {

class DataPipeline;
class PageArchive;
class Report;

QARN_DECLARE_ERROR(EReportError, core::EQARNError);

struct PageProgress {
    int pass = 1;
    int passes = 2;
    int pageNo = 0;        // page number as printed
    int absolutePage = 0;  // from 1, over the whole run
    int pageCount = 0;     // pages of the run; 0 during the first of two passes
    QString pageNoDesc;    // "Page 3"
    bool complete = false; // reported once when a page starts and once when it is complete
};
// "Pass 1 of 2: Page 3", "Pass 2 of 2: Page 3 of 10"; one pass: "Page 3".
QString PageProgressText(const PageProgress& progress);

// Asked for every outline entry: the top-level report ("Report") and each section with a caption.
struct OutlineNodeRequest {
    const Report* report = nullptr;
    bool isRoot = false;
    QString caption;
    bool accept = true;
};

// Pipelines by name for reports and data-aware objects that name theirs.
class PipelineRegistry {
public:
    void add(DataPipeline* pipeline);
    void remove(const QString& name);
    DataPipeline* find(const QString& name) const;
    void clear() { pipelines_.clear(); }

private:
    std::map<QString, DataPipeline*> pipelines_; // lower-case names
};

class ReportGenerator {
public:
    explicit ReportGenerator(const PipelineRegistry* pipelines = nullptr) : pipelines_(pipelines) {}

    bool twoPass = true;
    bool outlineVisible = true;
    // A safety limit for pipelines that never end.
    int maxPages = 20000;

    std::function<void()> onStartJob;
    std::function<void(const PageProgress&)> onPage;
    std::function<void()> onEndJob; // after a run that was not cancelled
    std::function<bool()> isCancelled;
    std::function<void(OutlineNodeRequest&)> onOutlineNode;

    // Appends the report's pages and outline to the archive. False when cancelled: the archive
    // is then left as it was. Throws EReportError when the page limit is exceeded.
    bool generate(Report& report, PageArchive& archive);
    int lastPageCount() const { return lastPageCount_; }

    DataPipeline* resolve(const Report& report) const;
    DataPipeline* resolve(const QString& name) const;

private:
    const PipelineRegistry* pipelines_;
    int lastPageCount_ = 0;
};

} // namespace qarn::report
