// Column layouts, header placement and rich-text balancing.
#include "reports/report_layout_functions.h"

#include "core/format.h"
#include "core/string_list.h"
#include "platform/report/report.h"
#include "platform/report/report_generator.h"
#include "platform/report/report_units.h"
#include "platform/report/rtf_reader.h"
#include "reports/report_text_fitting.h"

#include <cmath>

namespace qarn::reports {

using namespace qarn::report;

namespace {

double cut4(double value) { return std::trunc(value * 10000.0) / 10000.0; }
QString position(double value) { return core::FloatToStr(value); }

ReportComponent* findSubReport(const Report& report, const QString& name)
{
    for (const ReportBand* band : report.bands())
        for (const auto& c : band->objects()) {
            if (c->componentClass() == ComponentClass::SubReport && c->userName.compare(name, Qt::CaseInsensitive) == 0)
                return c.get();
            if (c->subReport())
                if (ReportComponent* found = findSubReport(*c->subReport(), name))
                    return found;
        }
    return nullptr;
}

void bandColumns(Report& r, double width, int b2, int b3, int b4)
{
    const double w = cut4(width);
    r.page.marginLeft = 0;
    r.page.marginRight = 0;
    r.columns = std::max(1, b2 + b3 + b4 + 1);
    r.columnWidth = w;
    r.columnPositions = {QStringLiteral("0"), position(w), position((b2 + 1) * w), position((b2 + b3 + 1) * w)};
}

double screenPixels(double microns) { return MicronsToPixels(microns, kScreenDpi); }

int textLength(const ReportComponent* c)
{
    if (!c)
        return 0;
    return static_cast<int>(RtfPlainText(c->richText).size());
}

} // namespace

void ConfigBPReportColumns(Report& aReport, const QString& aSubReportName, int aColumnCount, double aWidth)
{
    ReportComponent* sub = findSubReport(aReport, aSubReportName);
    if (!sub || !sub->subReport())
        return;
    const double w = cut4(aWidth);
    Report& r = *sub->subReport();
    r.columnPositions.clear();
    r.page.marginLeft = 0;
    r.page.marginRight = 0;
    r.columns = std::max(1, aColumnCount);
    if (aColumnCount > 1) {
        r.columnWidth = w;
        for (int i = 0; i < aColumnCount; ++i)
            r.columnPositions << position(i * w);
    }
}

void ConfigRetireAccumBandClmHeader(ReportComponent& aReport, double aWidth, int b2, int b3, int b4)
{
    if (aReport.subReport())
        bandColumns(*aReport.subReport(), aWidth, b2, b3, b4);
}

void ConfigContribAnalysisBandClmHeader(ReportComponent& aReport, ReportComponent& aReportDescrip, double aWidth, int b2, int b3, int b4)
{
    ConfigRetireAccumBandClmHeader(aReport, aWidth, b2, b3, b4);
    ConfigRetireAccumBandClmHeader(aReportDescrip, aWidth, b2, b3, b4);
}

void AssignReportColumns(Report& aReport, double aColumnWith, const QString& aColumnWidthCommaText)
{
    core::StringList current{aReport.columnPositions};
    const bool sameWidth = std::abs(aReport.columnWidth - aColumnWith) <=
                           std::max(std::abs(aReport.columnWidth), std::abs(aColumnWith)) * 1e-12;
    if (sameWidth && current.CommaText().compare(aColumnWidthCommaText, Qt::CaseInsensitive) == 0)
        return;
    core::StringList positions;
    positions.SetCommaText(aColumnWidthCommaText);
    QStringList list;
    for (int i = 0; i < positions.Count(); ++i)
        list << positions[i];
    if (list.size() == 1)
        list << position(aColumnWith);
    aReport.columns = std::max(1, static_cast<int>(list.size()));
    aReport.columnWidth = aColumnWith;
    aReport.columnPositions = list;
}

double GetContribAnalysisColumnWidth(int aColumns)
{
    if (aColumns == 0)
        throw EReportError(QStringLiteral("GetContribAnalysisColumnWidth: the number of columns is 0."));
    return 7.5 / aColumns;
}

void ConfigReportHeader(const ReportComponent& aHeader, ReportComponent& aLine, ReportComponent* aCustomer, ReportComponent& aDate)
{
    const int x = ppGetSpTextWidth(aHeader.font, CurrentLabelText(aHeader)) + static_cast<int>(std::lround(screenPixels(aHeader.left))) +
                  10;
    aLine.left = PixelsToMicrons(x, kScreenDpi);
    if (aCustomer)
        aCustomer->left = PixelsToMicrons(x + 10, kScreenDpi);
    aDate.left = PixelsToMicrons(x + 10, kScreenDpi);
}

void BGBalanceRichTexts(ReportComponent* const r[4], ReportComponent* const d[3], double aHMargin)
{
    if (!r[0] || !r[3])
        return;
    const Report* report = r[0]->band() ? r[0]->band()->report() : nullptr;
    auto units = [&](double microns) { return report ? report->toUnits(microns) : FromMicrons(microns, ReportUnits::Inches); };
    auto microns = [&](double value) { return report ? report->fromUnits(value) : ToMicrons(value, ReportUnits::Inches); };
    const double m = aHMargin;
    const double available = units(r[3]->left + r[3]->width - r[0]->left) - 6 * m;
    if (available < 5)
        return;
    int lengths[4];
    int last = 0, total = 0;
    for (int i = 0; i < 4; ++i) {
        lengths[i] = textLength(r[i]);
        if (lengths[i] <= 1)
            lengths[i] = 0;
        else {
            last = i + 1;
            total += lengths[i];
        }
    }
    if (total < 1)
        return;
    for (int i = last; i < 4; ++i) {
        if (r[i])
            r[i]->visible = false;
        if (d[i - 1])
            d[i - 1]->visible = false;
    }
    if (last > 1) {
        const double avg = static_cast<double>(total) / last;
        const int low = static_cast<int>(avg * 0.5);
        const int high = static_cast<int>(avg * 0.75);
        total = 0;
        for (int i = 0; i < last; ++i) {
            if (lengths[i] == 0)
                continue;
            if (lengths[i] < low)
                lengths[i] = static_cast<int>(lengths[i] * 1.2);
            else if (lengths[i] < high)
                lengths[i] = static_cast<int>(lengths[i] * 1.1);
            total += lengths[i];
        }
    }
    double x = units(r[0]->left);
    for (int i = 0; i < last; ++i) {
        if (!r[i])
            continue;
        r[i]->left = microns(x);
        const double width = static_cast<double>(lengths[i]) / total * available;
        r[i]->width = microns(width);
        if (i < 3) {
            x += width + m;
            if (d[i])
                d[i]->left = microns(x);
            x += m;
        }
    }
}

int GetPageBottom(const Report& aReport) { return static_cast<int>(std::lround(aReport.pageBottom())); }

int ppMMToScrrenPixels(int aMMValue, const Report& aReport)
{
    return static_cast<int>(std::lround(aMMValue / 1000.0 * 0.03937 * kScreenDpi));
}

} // namespace qarn::reports
