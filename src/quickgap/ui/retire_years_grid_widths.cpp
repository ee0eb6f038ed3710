#include "quickgap/ui/retire_years_grid_widths.h"

#include "platform/report/report_font.h"
#include "platform/report/report_units.h"
#include "platform/report/text_measurer.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qarn::quickgap {

namespace {

// The grid's heading and figure styles (Arial 8, the headings bold).
report::ReportFont gridFont(bool aBold)
{
    report::ReportFont f;
    f.name = QStringLiteral("Arial");
    f.size = 8;
    f.bold = aBold;
    return f;
}

// A cell's text stands 0.03 inch inside each edge; a little more keeps it clear of rounding.
constexpr double kCellPadding = 0.1;

double inches(double aMicrons) { return aMicrons / report::kMicronsPerInch; }

// The narrowest width that shows the heading whole on at most two lines (a heading's cell wraps it
// at a blank or after a hyphen), padding included.
double headingWidth(const QString& aText)
{
    if (aText.isEmpty())
        return 0;
    const report::TextMeasurer& m = report::QtTextMeasurer::shared();
    const report::ReportFont font = gridFont(true);
    double best = m.textWidth(font, aText);
    for (qsizetype i = 1; i + 1 < aText.size(); ++i)
        if (aText[i] == QLatin1Char(' '))
            best = std::min(best, std::max(m.textWidth(font, aText.left(i)), m.textWidth(font, aText.mid(i + 1))));
        else if (aText[i] == QLatin1Char('-'))
            best = std::min(best, std::max(m.textWidth(font, aText.left(i + 1)), m.textWidth(font, aText.mid(i + 1))));
    return inches(best) + kCellPadding;
}

double figuresWidth(const TRetireRecordBaseActColumn& aColumn, int aRecordCount)
{
    const report::TextMeasurer& m = report::QtTextMeasurer::shared();
    const report::ReportFont font = gridFont(false);
    double widest = 0;
    for (int r = 0; r < aRecordCount; ++r)
        widest = std::max(widest, m.textWidth(font, aColumn.GetValue(r)));
    return widest > 0 ? inches(widest) + kCellPadding : 0;
}

} // namespace

bool WidenAccountColumns(const TRetireRecordBaseActColumns& aColumns, int aRecordCount, double aRoom)
{
    const int count = aColumns.Count();
    for (int c = 0; c < count; ++c)
        aColumns.Items(c).SetWidth(0);
    // What each column asks beyond its own width: its heading and figures, then a share of what
    // its account's name needs beyond the columns under it.
    std::vector<double> extra(static_cast<std::size_t>(count), 0.0);
    for (int c = 0; c < count;) {
        int last = c;
        while (last + 1 < count && aColumns.Items(last).HasSameClmGroup(false, aColumns.Items(last + 1)) &&
               aColumns.Items(last + 1).GroupIdx == aColumns.Items(c).GroupIdx)
            ++last;
        double run = 0;
        for (int k = c; k <= last; ++k) {
            const TRetireRecordBaseActColumn& col = aColumns.Items(k);
            const double own = col.DefaultWidth();
            const double asked = std::max({own, headingWidth(col.Header3), figuresWidth(col, aRecordCount)});
            extra[static_cast<std::size_t>(k)] = asked - own;
            run += asked;
        }
        const double name = headingWidth(aColumns.Items(last).ActName());
        if (name > run)
            for (int k = c; k <= last; ++k)
                extra[static_cast<std::size_t>(k)] += (name - run) / (last - c + 1);
        c = last + 1;
    }
    // Each printed block shares out the room it has left.
    std::map<int, double> used, asked;
    for (int c = 0; c < count; ++c) {
        used[aColumns.Items(c).GroupIdx] += aColumns.Items(c).DefaultWidth();
        asked[aColumns.Items(c).GroupIdx] += extra[static_cast<std::size_t>(c)];
    }
    bool widened = false;
    for (int c = 0; c < count; ++c) {
        TRetireRecordBaseActColumn& col = aColumns.Items(c);
        const double spare = aRoom - used[col.GroupIdx] - 0.001;
        const double wanted = asked[col.GroupIdx];
        const double e = extra[static_cast<std::size_t>(c)];
        if (spare <= 0 || wanted <= 0 || e <= 0)
            continue;
        col.SetWidth(col.DefaultWidth() + e * std::min(1.0, spare / wanted));
        widened = true;
    }
    return widened;
}

bool WidenRowDescripColumns(const TRetireRecordReportBaseColumnList& aColumns, double aSpare)
{
    const int count = aColumns.Count();
    std::vector<double> extra(static_cast<std::size_t>(count), 0.0);
    double wanted = 0;
    for (int c = 0; c < count; ++c) {
        aColumns.Items(c).SetWidth(0);
        // The age columns carry the person's name in the heading's second line.
        const TRetireRecordReportBaseColumn& col = aColumns.Items(c);
        const double e = std::max({headingWidth(col.Header1), headingWidth(col.Header2), headingWidth(col.Header3)}) - col.DefaultWidth();
        extra[static_cast<std::size_t>(c)] = std::max(0.0, e);
        wanted += extra[static_cast<std::size_t>(c)];
    }
    const double spare = aSpare - 0.001;
    if (spare <= 0 || wanted <= 0)
        return false;
    for (int c = 0; c < count; ++c)
        if (const double e = extra[static_cast<std::size_t>(c)]; e > 0)
            aColumns.Items(c).SetWidth(aColumns.Items(c).DefaultWidth() + e * std::min(1.0, spare / wanted));
    return true;
}

} // namespace qarn::quickgap
