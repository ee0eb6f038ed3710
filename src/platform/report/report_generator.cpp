// The generation passes: page handling, bands, detail records, columns, sections and outline.
#include "platform/report/report_generator.h"

#include "core/clock.h"
#include "core/format.h"
#include "platform/report/band_layout.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/page_archive.h"
#include "platform/report/report.h"
#include "platform/report/report_binding.h"

#include <vector>

namespace qarn::report {

QString PageProgressText(const PageProgress& p)
{
    if (p.passes < 2)
        return p.pageNoDesc;
    if (p.pass == 1)
        return QStringLiteral("Pass 1 of 2: ") + p.pageNoDesc;
    return QStringLiteral("Pass 2 of 2: %1 of %2").arg(p.pageNoDesc).arg(p.pageCount);
}

void PipelineRegistry::add(DataPipeline* pipeline)
{
    if (pipeline)
        pipelines_[pipeline->name().toLower()] = pipeline;
}

void PipelineRegistry::remove(const QString& name) { pipelines_.erase(name.toLower()); }

DataPipeline* PipelineRegistry::find(const QString& name) const
{
    auto it = pipelines_.find(name.toLower());
    return it == pipelines_.end() ? nullptr : it->second;
}

DataPipeline* ReportGenerator::resolve(const Report& report) const
{
    if (report.pipeline)
        return report.pipeline;
    return resolve(report.pipelineName);
}

DataPipeline* ReportGenerator::resolve(const QString& name) const
{
    return name.isEmpty() || !pipelines_ ? nullptr : pipelines_->find(name);
}

namespace {

struct Cancelled {};

constexpr double kGeneratorEps = 0.5; // microns

// Counts of one pass that the next pass prints: pages per page-number group and per section.
struct PassCounts {
    std::vector<int> groups;
    std::vector<int> sections;
};

// The detail area of one report run: its columns and where they start on the current page.
struct Region {
    Report* report = nullptr;
    double x = 0;
    int column = 0;
    double top = 0;    // where the columns start on this page
    double bottom = 0; // lowest point any column reached on this page
    int columns() const { return std::max(1, report->columns); }
    bool across() const { return columns() > 1 && report->columnTraversal == ColumnTraversal::AcrossThenDown; }
};

// A band printed again at the top of every page while its owner goes on: a child's column
// headings, a group header that asks for it.
struct Reprint {
    ReportBand* band;
    double x;
};

class Pass : private PageContext {
public:
    Pass(ReportGenerator& generator, int passNo, int passes, const PassCounts& counts, int totalPages, PageArchive* out)
        : g_(generator), passNo_(passNo), passes_(passes), known_(counts), totalPages_(totalPages), out_(out)
    {}

    void run(Report& root)
    {
        owner_ = &root;
        OutlineNodeRequest request{&root, true, QStringLiteral("Report"), true};
        if (g_.outlineVisible && g_.onOutlineNode)
            g_.onOutlineNode(request);
        rootOutlined_ = g_.outlineVisible && request.accept;
        if (rootOutlined_)
            pending_.push_back(OutlineEntry{request.caption, 0, 0});
        startSegment();
        runReport(root, 0.0, false);
        closePage();
        pending_.clear();
    }

    int pages() const { return absolutePage_; }
    PassCounts counts() const { return {counts_, segments_}; }
    const std::vector<OutlineEntry>& outline() const { return outline_; }

private:
    // PageContext. Before a page is open the values are those of the page that opens next.
    int pageNo() const override { return pageOpen_ ? pageNo_ : pageNo_ + 1; }
    int pageCount() const override
    {
        if (group_ < static_cast<int>(known_.groups.size()))
            return known_.groups[static_cast<size_t>(group_)];
        return totalPages_ > 0 ? totalPages_ : pageNo();
    }
    int sectionPageNo() const override { return pageOpen_ ? segmentPage_ : segmentPage_ + 1; }
    int sectionPageCount() const override
    {
        if (segment_ >= 0 && segment_ < static_cast<int>(known_.sections.size()))
            return known_.sections[static_cast<size_t>(segment_)];
        return sectionPageNo();
    }
    DataPipeline* pipeline(const QString& name, const Report& report) const override
    {
        return name.isEmpty() ? g_.resolve(report) : g_.resolve(name);
    }

    void checkCancel()
    {
        if (g_.isCancelled && g_.isCancelled())
            throw Cancelled{};
    }

    // Pages are counted per stretch of one section: entering or leaving a section starts a new one.
    void startSegment()
    {
        segments_.push_back(0);
        segment_ = static_cast<int>(segments_.size()) - 1;
        segmentPage_ = 0;
    }

    void runReport(Report& r, double xOrigin, bool isSection)
    {
        if (!r.bindings.empty() || !r.calls.empty()) {
            const PrintScope scope(*this, r);
            ApplyBindings(r, scope);
            RunCalls(r.calls, scope, QStringLiteral("Report \"%1\"").arg(r.name));
        }
        if (r.beforePrint)
            r.beforePrint(r);
        Report* savedOwner = owner_;
        const size_t pendingBefore = pending_.size();
        std::vector<Reprint> savedReprints;
        const bool recordsDoneBefore = recordsDone_;
        if (isSection) {
            closePage();
            owner_ = &r;
            recordsDone_ = false;
            // A section's pages repeat none of the bands of the pages around it.
            savedReprints.swap(reprints_);
            startSegment();
            if (r.owner() && r.owner()->resetPageNo) {
                pageNo_ = 0;
                counts_.push_back(0);
                group_ = static_cast<int>(counts_.size()) - 1;
            }
            OutlineNodeRequest request{&r, false, r.caption, !r.caption.isEmpty()};
            if (g_.outlineVisible && g_.onOutlineNode)
                g_.onOutlineNode(request);
            if (g_.outlineVisible && request.accept && !request.caption.isEmpty())
                pending_.push_back(OutlineEntry{request.caption, 0, sectionDepth_ + (rootOutlined_ ? 1 : 0)});
            ++sectionDepth_;
        }
        const bool child = !isSection && r.owner();
        // A report, section or child leaves the pipeline it ran on at the record where it found it,
        // for the bands and reports that read that pipeline after it (a child that lists the
        // persons must not leave the household pipeline past its end).
        DataPipeline* ranOn = g_.resolve(r);
        const int ranFrom = ranOn ? ranOn->recordNo() : 0;
        const double x = isSection || !r.owner() ? r.page.marginLeft : xOrigin;
        printBand(r.band(BandKind::Title), r, x);
        if (child) {
            printBand(r.band(BandKind::Header), r, x);
            if (ReportBand* header = r.band(BandKind::Header))
                reprints_.push_back({header, x});
        }
        printRecords(r, x);
        if (child && r.band(BandKind::Header))
            reprints_.pop_back();
        if (&r == owner_)
            recordsDone_ = true;
        printBand(r.band(BandKind::Summary), r, x);
        if (ranOn)
            ranOn->moveTo(ranFrom);
        if (isSection) {
            --sectionDepth_;
            closePage();
            // A section that printed no page leaves no outline entry.
            if (pending_.size() > pendingBefore)
                pending_.resize(pendingBefore);
            owner_ = savedOwner;
            recordsDone_ = recordsDoneBefore;
            reprints_.swap(savedReprints);
            startSegment();
        }
        if (r.afterPrint)
            r.afterPrint(r);
    }

    QString groupKey(const ReportGroup& group, Report& r)
    {
        if (!group.breakOn)
            return {};
        try {
            const ReportValue v = group.breakOn->evaluate(PrintScope(*this, r));
            return v.isObject() ? QString() : v.value().toString();
        } catch (const EReportError& e) {
            throw EReportError(QStringLiteral("Group \"%1\" of report \"%2\": %3").arg(group.name, r.name, e.message()));
        }
    }

    void printRecords(Report& r, double x)
    {
        ReportBand* detail = r.band(BandKind::Detail);
        Region region;
        region.report = &r;
        region.x = x;
        region.top = region.bottom = y_;
        regions_.push_back(&region);
        DataPipeline* p = g_.resolve(r);
        if (!p) {
            printDetail(detail, r, x, &region);
        } else {
            const size_t n = r.groups.size();
            std::vector<QString> keys(n);
            std::vector<bool> started(n, false);
            p->first();
            skipUnmatched(*p);
            int printed = 0;
            bool first = true;
            while (!p->eof() && (r.maxRecords <= 0 || printed < r.maxRecords)) {
                checkCancel();
                size_t changed = n;
                for (size_t g = 0; g < n; ++g)
                    if (first || groupKey(*r.groups[g], r) != keys[g]) {
                        changed = g;
                        break;
                    }
                for (size_t g = changed; g < n; ++g) {
                    keys[g] = groupKey(*r.groups[g], r);
                    startGroup(r, g, keys, started[g], x, &region, *p);
                    started[g] = true;
                }
                first = false;
                printDetail(detail, r, x, &region);
                ++printed;
                const int here = p->recordNo();
                p->next();
                skipUnmatched(*p);
                if (n == 0)
                    continue;
                size_t ending = n;
                if (p->eof() || (r.maxRecords > 0 && printed >= r.maxRecords)) {
                    ending = 0;
                } else {
                    for (size_t g = 0; g < n; ++g)
                        if (groupKey(*r.groups[g], r) != keys[g]) {
                            ending = g;
                            break;
                        }
                }
                if (ending < n) {
                    // Footers show the last record of their group.
                    const bool atEnd = p->eof();
                    const int next = p->recordNo();
                    p->moveTo(here);
                    for (size_t g = n; g-- > ending;)
                        endGroup(r, *r.groups[g], x, &region);
                    if (atEnd) {
                        while (!p->eof())
                            p->next();
                    } else {
                        p->moveTo(next);
                    }
                }
            }
        }
        flushColumns(&region);
        regions_.pop_back();
    }

    void startGroup(Report& r, size_t level, const std::vector<QString>& keys, bool startedBefore, double x, Region* region,
                    DataPipeline& p)
    {
        ReportGroup& group = *r.groups[level];
        flushColumns(region);
        if (group.newPage && startedBefore)
            breakPageUnlessFresh();
        if (group.keepTogether) {
            ensurePage();
            const double needed = measureGroup(r, level, keys, p);
            if (needed > bottom_ - y_ + kGeneratorEps && y_ > contentTop_ + kGeneratorEps &&
                needed <= bottom_ - contentTop_ + kGeneratorEps) {
                closePage();
                ensurePage();
            }
        }
        printBand(group.header.get(), r, x);
        if (group.reprintHeader)
            reprints_.push_back({group.header.get(), x});
        region->top = region->bottom = y_;
        region->column = 0;
    }

    void endGroup(Report& r, ReportGroup& group, double x, Region* region)
    {
        flushColumns(region);
        if (group.reprintHeader && !reprints_.empty())
            reprints_.pop_back();
        printBand(group.footer.get(), r, x);
        region->top = region->bottom = y_;
    }

    // The height of a group from its first record: header, detail bands and footer (child
    // reports inside the details are not measured). The pipeline is left where it was.
    double measureGroup(Report& r, size_t level, const std::vector<QString>& keys, DataPipeline& p)
    {
        ReportGroup& group = *r.groups[level];
        const int start = p.recordNo();
        double height = 0;
        auto add = [&](ReportBand* band) {
            if (band && (band->visible || !band->bindings.empty())) {
                const PreparedBand prepared = PrepareBand(*band, *this);
                if (prepared.visible)
                    height += prepared.height;
            }
        };
        add(group.header.get());
        ReportBand* detail = r.band(BandKind::Detail);
        const int rows = std::max(1, r.columns);
        int count = 0;
        double rowHeight = 0;
        while (!p.eof()) {
            bool same = true;
            for (size_t g = 0; g <= level && same; ++g)
                same = groupKey(*r.groups[g], r) == keys[g];
            if (!same)
                break;
            if (detail && (detail->visible || !detail->bindings.empty())) {
                const PreparedBand prepared = PrepareBand(*detail, *this);
                if (prepared.visible)
                    rowHeight = std::max(rowHeight, prepared.height);
            }
            // Columns share a row's height.
            if (++count % rows == 0) {
                height += rowHeight;
                rowHeight = 0;
            }
            p.next();
            skipUnmatched(p);
        }
        height += rowHeight;
        add(group.footer.get());
        p.moveTo(start);
        return height;
    }

    static void skipUnmatched(DataPipeline& p)
    {
        while (!p.eof() && !p.matchesMaster())
            p.next();
    }

    void printDetail(ReportBand* detail, Report& r, double x, Region* region)
    {
        if (!detail)
            return;
        std::vector<ReportComponent*> sections;
        for (const auto& c : detail->objects())
            if (c->visible && c->componentClass() == ComponentClass::SubReport && c->behavior == SubReportBehavior::Section)
                sections.push_back(c.get());
        if (sections.empty()) {
            printBand(detail, r, x, region);
            return;
        }
        if (detail->objectCount() > static_cast<int>(sections.size()))
            printBand(detail, r, x);
        for (ReportComponent* s : sections)
            if (Report* sub = s->subReport()) {
                if (s->parentPrinterSetup)
                    sub->page = owner_->page;
                runReport(*sub, 0.0, true);
            }
    }

    // A page that holds nothing but its header is kept.
    void breakPageUnlessFresh()
    {
        if (pageOpen_ && (y_ > contentTop_ + kGeneratorEps || bandsOnPage_ > 0))
            closePage();
    }

    // After columns, what follows prints below the longest of them.
    void flushColumns(Region* region)
    {
        if (!region || region->columns() < 2)
            return;
        y_ = std::max(y_, region->bottom);
        region->column = 0;
        region->top = region->bottom = y_;
    }

    bool multiColumn(const Region* region) const { return region && region->columns() > 1; }

    double columnX(const Region* region, double x) const
    {
        return multiColumn(region) ? x + columnOffset(*region->report, region->column) : x;
    }

    // Whether moving on (to the next column or page) gives a band more room.
    bool canMoveOn(const Region* region) const
    {
        if (multiColumn(region) && region->column + 1 < region->columns())
            return true;
        return y_ > contentTop_ + kGeneratorEps;
    }

    void nextSlot(Region* region)
    {
        if (multiColumn(region) && region->column + 1 < region->columns()) {
            region->bottom = std::max(region->bottom, y_);
            ++region->column;
            y_ = region->top;
            return;
        }
        closePage();
        ensurePage();
    }

    void printBand(ReportBand* band, Report& r, double x, Region* region = nullptr)
    {
        if (!band || (!band->visible && band->bindings.empty() && band->calls.empty() && !band->beforePrint))
            return;
        checkCancel();
        PreparedBand prepared = PrepareBand(*band, *this);
        if (!prepared.visible)
            return;
        if (band->newPage)
            breakPageUnlessFresh();
        ensurePage();
        if (band->keepWithPrevious && !multiColumn(region))
            takePreviousAlongIfAlone(prepared);
        double bandTop = y_;
        double bx = x;
        const size_t firstItem = page_.items.size();
        const int page = absolutePage_;
        if (region && region->across())
            placeAcross(prepared, region, x, bandTop, bx);
        else
            placeDown(prepared, region, x, bandTop, bx);
        ++bandsOnPage_;
        // The band printed last, whole on one page, can move on with one that needs it.
        // (A band of no height, such as an empty row, leaves the one before as the last.)
        const bool whole = absolutePage_ == page && prepared.children.empty() && !multiColumn(region) && !(region && region->across());
        if (!whole)
            previous_.page = 0;
        else if (prepared.height > kGeneratorEps)
            previous_ = {prepared, bx, bandTop, firstItem, absolutePage_};
        if (!prepared.children.empty()) {
            printChildren(prepared, region, x, bandTop, bx);
            previous_.page = 0; // what follows its children printed after them
        }
        if (band->afterPrint)
            band->afterPrint(*band);
    }

    // A band that does not fit where it is, and fits on a page with the band before it, moves
    // to the next page with that band (unless that band is the first of its page).
    void takePreviousAlongIfAlone(const PreparedBand& prepared)
    {
        if (prepared.height <= bottom_ - y_ + kGeneratorEps || previous_.page != absolutePage_ ||
            previous_.top <= contentTop_ + kGeneratorEps || previous_.band.height + prepared.height > bottom_ - contentTop_ + kGeneratorEps)
            return;
        const PreparedBand previous = previous_.band;
        const double x = previous_.x;
        if (previous_.firstItem <= page_.items.size())
            page_.items.resize(previous_.firstItem);
        y_ = previous_.top;
        previous_.page = 0;
        closePage();
        ensurePage();
        drawBand(previous, x, y_);
        y_ += previous.height;
        ++bandsOnPage_;
    }

    // Down the page (or column): a band that does not fit splits where it may, or moves on.
    // bandTop is where its last part printed.
    void placeDown(PreparedBand& prepared, Region* region, double x, double& bandTop, double& bx)
    {
        for (;;) {
            bx = columnX(region, x);
            const double space = bottom_ - y_;
            if (prepared.height <= space + kGeneratorEps) {
                drawBand(prepared, bx, y_);
                bandTop = y_;
                y_ += prepared.height;
                break;
            }
            const bool fresh = !canMoveOn(region);
            PreparedBand rest;
            if ((!prepared.splittable && !fresh) || !SplitBand(prepared, space, fresh, rest)) {
                nextSlot(region);
                continue;
            }
            drawBand(prepared, bx, y_);
            // Only blank band is left below what printed: it ends at the page end instead of
            // filling a page of its own (a band that is blank throughout keeps its room).
            if (rest.objects.empty() && rest.children.empty() && !prepared.objects.empty()) {
                bandTop = y_;
                y_ = bottom_;
                break;
            }
            nextSlot(region);
            prepared = std::move(rest);
        }
        if (multiColumn(region))
            region->bottom = std::max(region->bottom, y_);
    }

    // Child sub-reports start at their place in the band (the band's own objects beside and
    // above them are drawn); what lies below a child prints after it, moved by its growth.
    void printChildren(PreparedBand& prepared, Region* region, double x, double bandTop, double bx)
    {
        // Where the band's top would be for what follows, given what has printed so far.
        double base = bandTop;
        int basePage = absolutePage_;
        double end = -1; // where the last child (and what follows it) ended; none yet
        for (PreparedChild& child : prepared.children) {
            ReportComponent& c = *child.component;
            const double designedBottom = child.top + c.height;
            y_ = std::max(base + child.top, end);
            if (c.newPage)
                breakPageUnlessFresh();
            ensurePage();
            if (Report* sub = c.subReport())
                runReport(*sub, bx + c.left, false);
            // A child that grew pushes what follows down; one that spilled onto later pages
            // leaves what follows below its end there.
            const bool samePage = absolutePage_ == basePage;
            base = samePage ? std::max(base, y_ - designedBottom) : y_ - designedBottom;
            basePage = absolutePage_;
            y_ = base + designedBottom;
            if (!child.following.empty()) {
                PreparedBand after;
                after.objects = std::move(child.following);
                after.height = child.followingHeight;
                after.splittable = child.followingSplittable;
                double top = y_, ax = bx;
                placeDown(after, region, x, top, ax);
                base = y_ - designedBottom - child.followingHeight;
                basePage = absolutePage_;
            }
            end = y_;
        }
        y_ = std::max(y_, base + prepared.height);
    }

    // Across then down: records fill a row of cells from the left, a new row starts below the
    // tallest cell, and a row that does not fit starts the next page in the same column.
    void placeAcross(PreparedBand& prepared, Region* region, double x, double& bandTop, double& bx)
    {
        if (region->column == 0)
            region->top = y_;
        if (region->top + prepared.height > bottom_ + kGeneratorEps && region->top > contentTop_ + kGeneratorEps) {
            const int column = region->column;
            closePage();
            ensurePage();
            region->column = column;
        }
        bandTop = region->top;
        bx = columnX(region, x);
        drawBand(prepared, bx, bandTop);
        region->bottom = std::max(region->bottom, bandTop + prepared.height);
        if (++region->column >= region->columns()) {
            region->column = 0;
            y_ = region->bottom;
            region->top = y_;
        } else {
            y_ = region->top;
        }
    }

    void drawBand(const PreparedBand& prepared, double x, double y)
    {
        if (passNo_ == passes_)
            EmitBand(prepared, x, y, *this, page_.items);
    }

    static double columnOffset(const Report& r, int column)
    {
        if (column < r.columnPositions.size()) {
            bool ok = false;
            const double pos = r.columnPositions[column].toDouble(&ok);
            if (ok)
                return r.fromUnits(pos);
        }
        return column * r.fromUnits(r.columnWidth);
    }

    void ensurePage()
    {
        if (pageOpen_)
            return;
        checkCancel();
        if (absolutePage_ >= g_.maxPages)
            throw EReportError(QStringLiteral("The report has more than %1 pages.").arg(g_.maxPages));
        ++absolutePage_;
        ++pageNo_;
        if (counts_.empty())
            counts_.push_back(0);
        ++counts_[static_cast<size_t>(group_)];
        ++segmentPage_;
        ++segments_[static_cast<size_t>(segment_)];
        pageOpen_ = true;
        bandsOnPage_ = 0;
        page_ = ArchivePage{};
        page_.page = owner_->page;
        page_.pageNo = pageNo_;
        for (OutlineEntry e : pending_) {
            e.pageIndex = absolutePage_ - 1;
            outline_.push_back(e);
        }
        pending_.clear();
        reportPage(false);
        y_ = owner_->page.marginTop;
        bottom_ = owner_->pageBottom();
        if (ReportBand* style = owner_->band(BandKind::PageStyle)) {
            PreparedBand prepared = PrepareBand(*style, *this);
            if (prepared.visible)
                drawBand(prepared, 0.0, 0.0);
        }
        auto top = [&](ReportBand* band, double x) {
            if (!band)
                return;
            PreparedBand prepared = PrepareBand(*band, *this);
            if (!prepared.visible)
                return;
            if (recordsDone_ && band == owner_->band(BandKind::Header))
                std::erase_if(prepared.objects, [](const PreparedObject& o) { return o.component->headsDetailRows; });
            drawBand(prepared, x, y_);
            const double bandTop = y_;
            y_ += prepared.height;
            // A reprinted header's child reports (a grid's column headings) print with it.
            if (!prepared.children.empty())
                printChildren(prepared, nullptr, x, bandTop, x);
        };
        top(owner_->band(BandKind::Header), owner_->page.marginLeft);
        // Child reports printed here add and drop reprints of their own.
        const std::vector<Reprint> reprints = reprints_;
        for (const Reprint& r : reprints)
            top(r.band, r.x);
        contentTop_ = y_;
        for (Region* region : regions_) {
            region->column = 0;
            region->top = region->bottom = y_;
        }
    }

    void closePage()
    {
        if (!pageOpen_)
            return;
        if (ReportBand* footer = owner_->band(BandKind::Footer)) {
            PreparedBand prepared = PrepareBand(*footer, *this);
            if (prepared.visible)
                drawBand(prepared, owner_->page.marginLeft, owner_->pageBottom());
        }
        if (passNo_ == passes_ && out_)
            out_->appendPage(page_);
        pageOpen_ = false;
        reportPage(true);
    }

    void reportPage(bool complete)
    {
        if (!g_.onPage)
            return;
        PageProgress progress{
            passNo_, passes_, pageNo_, absolutePage_, passNo_ == passes_ ? totalPages_ : 0, QStringLiteral("Page %1").arg(pageNo_),
            complete};
        g_.onPage(progress);
    }

    ReportGenerator& g_;
    int passNo_, passes_;
    const PassCounts& known_;
    int totalPages_;
    PageArchive* out_;
    Report* owner_ = nullptr;
    bool pageOpen_ = false;
    int bandsOnPage_ = 0; // bands of the report's body on the open page
    ArchivePage page_;
    double y_ = 0, bottom_ = 0, contentTop_ = 0;
    int absolutePage_ = 0, pageNo_ = 0, group_ = 0;
    std::vector<int> counts_;
    std::vector<int> segments_;
    int segment_ = -1, segmentPage_ = 0;
    std::vector<Reprint> reprints_;
    std::vector<Region*> regions_;
    bool recordsDone_ = false; // the page owner's detail records have all printed
    // The band printed last and where: page 0 when it cannot move (none yet, split, columns).
    struct PrintedBand {
        PreparedBand band;
        double x = 0, top = 0;
        size_t firstItem = 0;
        int page = 0;
    } previous_;
    bool rootOutlined_ = false;
    int sectionDepth_ = 0; // sections inside sections, for outline levels
    std::vector<OutlineEntry> pending_;
    std::vector<OutlineEntry> outline_;
};

} // namespace

bool ReportGenerator::generate(Report& report, PageArchive& archive)
{
    const int passes = twoPass ? 2 : 1;
    PassCounts counts;
    int total = 0;
    PageArchive run;
    if (onStartJob)
        onStartJob();
    try {
        if (passes == 2) {
            Pass first(*this, 1, 2, counts, 0, nullptr);
            first.run(report);
            counts = first.counts();
            total = first.pages();
        }
        Pass last(*this, passes, passes, counts, total, &run);
        last.run(report);
        for (const OutlineEntry& e : last.outline())
            run.addOutlineEntry(e);
        lastPageCount_ = last.pages();
    } catch (const Cancelled&) {
        return false;
    }
    archive.append(run);
    if (onEndJob)
        onEndJob();
    return true;
}

} // namespace qarn::report
