// Measuring and shortening texts of report objects.
#include "reports/report_text_fitting.h"

#include "platform/report/band_layout.h"
#include "platform/report/report.h"
#include "platform/report/report_units.h"
#include "platform/report/text_measurer.h"
#include "reports/truncated_names.h"

#include <algorithm>
#include <cmath>

namespace qarn::reports {

using namespace qarn::report;

namespace {

const TextMeasurer& measurerOf(const ReportComponent& c)
{
    if (c.band() && c.band()->report())
        return c.band()->report()->textMeasurer();
    return QtTextMeasurer::shared();
}

const Report* reportOf(const ReportComponent& c) { return c.band() ? c.band()->report() : nullptr; }

double unitsOf(const ReportComponent& c, double microns)
{
    const Report* r = reportOf(c);
    return r ? r->toUnits(microns) : FromMicrons(microns, ReportUnits::Inches);
}

// A word-wrapping label that grows with its text takes a name on this many lines before the name
// is shortened; one of fixed height, the lines its box holds.
constexpr int kGrowingLabelNameLines = 2;

int wrappedLinesAllowed(const TextMeasurer& measurer, const ReportComponent& label)
{
    if (label.stretch || label.autoSize)
        return kGrowingLabelNameLines;
    const double line = measurer.lineHeight(label.font);
    return line > 0 ? std::max(1, static_cast<int>(std::floor(label.height / line + 1e-6))) : 1;
}

// Shortens text with "..." until it fits the label: narrower than it, for a word-wrapping label
// on the lines it may take, or for a label that shrinks its text to fit, printable whole in some
// font it may take; "..." alone when nothing fits.
QString shorten(const TextMeasurer& measurer, const ReportComponent& label, const QString& text)
{
    const int lines = label.wordWrap ? wrappedLinesAllowed(measurer, label) : 1;
    auto fits = [&](const QString& t, bool whole) {
        if (label.shrinkToFit)
            return ShrinkText(label, t, label.width, label.height, measurer).fits;
        if (label.wordWrap)
            return static_cast<int>(measurer.wrapText(label.font, t, label.width).size()) <= lines;
        return whole ? label.width >= measurer.textWidth(label.font, t) : label.width > measurer.textWidth(label.font, t);
    };
    QString result = text;
    if (fits(result, true))
        return result;
    QString working = text;
    do {
        if (working.isEmpty())
            return QStringLiteral("...");
        working.chop(1);
        result = working + QStringLiteral("...");
    } while (!fits(result, false));
    return result;
}

} // namespace

QString CurrentLabelText(const ReportComponent& aLabel)
{
    if (aLabel.componentClass() == ComponentClass::DBText)
        if (const Report* r = reportOf(aLabel); r && r->pipeline)
            return DataFieldText(aLabel, r->pipeline);
    return aLabel.text();
}

int ppGetSpTextWidth(const ReportFont& aFont, const QString& aCaption)
{
    return static_cast<int>(std::lround(MicronsToPixels(QtTextMeasurer::shared().textWidth(aFont, aCaption), kScreenDpi)));
}

double ppGetLabelWidth(const ReportComponent& aLabel)
{
    return unitsOf(aLabel, measurerOf(aLabel).textWidth(aLabel.font, CurrentLabelText(aLabel)));
}

double ppGetLabelHeight(const ReportComponent& aLabel)
{
    const TextMeasurer& m = measurerOf(aLabel);
    const QString text = CurrentLabelText(aLabel);
    const int lines = aLabel.wordWrap ? static_cast<int>(m.wrapText(aLabel.font, text, aLabel.width).size()) : 1;
    return unitsOf(aLabel, lines * m.lineHeight(aLabel.font));
}

int GetMemoLineCount(const ReportComponent& aMemo)
{
    if (aMemo.width <= 0)
        return 0;
    return static_cast<int>(measurerOf(aMemo).wrapText(aMemo.font, aMemo.text(), aMemo.width).size());
}

void AdjustFooterMemo(ReportComponent& aMemo)
{
    const double lineHeight = measurerOf(aMemo).lineHeight(aMemo.font);
    const double needed = GetMemoLineCount(aMemo) * lineHeight;
    if (std::abs(needed - aMemo.height) < 1e-9)
        return;
    const double height = needed + 1.0;
    aMemo.top -= height - aMemo.height;
    aMemo.height = height;
}

QString FormatTextWithEllipse(const Report& aReport, const ReportComponent& aLabel, const QString& aText)
{
    if (aText.isEmpty())
        return aText;
    const QString result = shorten(aReport.textMeasurer(), aLabel, aText);
    TTruncatedNames& names = TruncatedNames();
    TTruncatedName* entry = names.FindByOriginalName(aText);
    if (result.compare(aText, Qt::CaseInsensitive) != 0) {
        if (entry)
            entry->NewName = result;
        else
            names.Add(aText, result);
    } else if (entry) {
        names.Delete(entry);
    }
    return result;
}

QString FormatNamedTextWithEllipse(const Report& aReport, const ReportComponent& aLabel, const QString& aName, const QString& aText)
{
    if (aText.isEmpty())
        return aText;
    QString result = shorten(aReport.textMeasurer(), aLabel, aText);
    if (aName.isEmpty() || result.isEmpty())
        return result;
    // A text already in the set keeps the short form its legend lists (a second pass of the
    // report, or the same name in another column), marked or not.
    if (const TNamedTruncatedNames* existing = NamedTruncatedNames().GetByName(aName))
        if (const TTruncatedName* known = existing->TruncatedNames().FindByOriginalName(aText))
            return known->NewName;
    if (result.compare(aText, Qt::CaseInsensitive) == 0)
        return result;
    TTruncatedNames& set = NamedTruncatedNames().Add(aName)->TruncatedNames();
    static const QString marks = QStringLiteral("23456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int tried = 0; set.AltTextExists(result) && tried < marks.size(); ++tried) {
        result.chop(std::min<qsizetype>(4, result.size()));
        result += marks[tried] + QStringLiteral("...");
    }
    set.Add(aText, result);
    return result;
}

void ResetTruncatedLabels() { TruncatedNames().Clear(); }

} // namespace qarn::reports
