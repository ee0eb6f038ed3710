// Text measurement for layout: Qt's font metrics at printer resolution, or a fixed pitch.
#include "platform/report/text_measurer.h"

#include "platform/report/report_units.h"

#include <QFontMetricsF>
#include <QImage>

#include <utility>

namespace qarn::report {

namespace {
constexpr double kMicronsPerPoint = kMicronsPerInch / 72.0;

const QImage& printerResolutionDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kPrinterDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}
} // namespace

QString TextMeasurer::elideText(const ReportFont& font, const QString& text, double width) const
{
    if (textWidth(font, text) <= width)
        return text;
    static const QString dots = QStringLiteral("...");
    // The longest start that fits with the dots (widths grow with the length).
    qsizetype fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (textWidth(font, text.left(mid).trimmed() + dots) <= width)
            fits = mid;
        else
            tooLong = mid;
    }
    if (fits == 0)
        return textWidth(font, dots) <= width ? dots : QString();
    return text.left(fits).trimmed() + dots;
}

QStringList TextMeasurer::wrapText(const ReportFont& font, const QString& text, double width, std::vector<bool>* paragraphEnds) const
{
    QStringList result;
    const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QString line;
        // A line breaks at a blank, or after a hyphen within a word (a hyphenated name).
        QStringList words;
        std::vector<bool> joined; // the piece continues the word before it, without a blank
        for (const QString& whole : paragraph.split(QLatin1Char(' '))) {
            qsizetype from = 0;
            for (qsizetype h = whole.indexOf(QLatin1Char('-'), 1); h > 0 && h + 1 < whole.size();
                 h = whole.indexOf(QLatin1Char('-'), h + 1)) {
                words << whole.mid(from, h + 1 - from);
                joined.push_back(from > 0);
                from = h + 1;
            }
            words << whole.mid(from);
            joined.push_back(from > 0);
        }
        for (int w = 0; w < words.size(); ++w) {
            QString word = words[w];
            const QString candidate = line.isEmpty() ? word : joined[static_cast<size_t>(w)] ? line + word : line + QLatin1Char(' ') + word;
            if (textWidth(font, candidate) <= width || (line.isEmpty() && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                result << line;
                line.clear();
            }
            // A word too wide for a line of its own is broken between characters.
            while (!word.isEmpty() && textWidth(font, word) > width) {
                int fit = 1;
                while (fit < word.size() && textWidth(font, word.left(fit + 1)) <= width)
                    ++fit;
                result << word.left(fit);
                word = word.mid(fit);
            }
            line = word;
        }
        result << line;
        if (paragraphEnds) {
            paragraphEnds->resize(static_cast<size_t>(result.size()), false);
            paragraphEnds->back() = true;
        }
    }
    return result;
}

QtTextMeasurer::QtTextMeasurer() = default;
QtTextMeasurer::~QtTextMeasurer() = default;

QtTextMeasurer::MeasuredFont& QtTextMeasurer::measured(const ReportFont& font) const
{
    // Metrics per font are kept: building them is far dearer than measuring.
    // The key is no formatted text: layout asks for the metrics of every line it measures.
    FontKey key{font.name, font.size, font.bold, font.italic};
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.emplace(std::move(key), MeasuredFont{std::make_unique<QFontMetricsF>(font.toQFont(), &printerResolutionDevice()), {}})
                 .first;
    return it->second;
}

double QtTextMeasurer::textWidth(const ReportFont& font, const QString& text) const
{
    // A text's width in a font never changes, and shaping the text is nearly all that measuring
    // costs; headings, labels and many values recur on every page.
    constexpr qsizetype kWidthsKept = 4096; // per font, far more than a page holds: a bound on the memory
    MeasuredFont& f = measured(font);
    if (const auto found = f.widths.constFind(text); found != f.widths.cend())
        return *found;
    if (f.widths.size() >= kWidthsKept)
        f.widths.clear();
    const double width = PixelsToMicrons(f.metrics->horizontalAdvance(text), kPrinterDpi);
    f.widths.insert(text, width);
    return width;
}

double QtTextMeasurer::lineHeight(const ReportFont& font) const { return PixelsToMicrons(measured(font).metrics->height(), kPrinterDpi); }

QtTextMeasurer& QtTextMeasurer::shared()
{
    static QtTextMeasurer measurer;
    return measurer;
}

double FixedPitchTextMeasurer::textWidth(const ReportFont& font, const QString& text) const
{
    return text.size() * font.size * 0.6 * kMicronsPerPoint;
}

double FixedPitchTextMeasurer::lineHeight(const ReportFont& font) const { return font.size * 1.2 * kMicronsPerPoint; }

} // namespace qarn::report
