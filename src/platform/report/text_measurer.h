// Text measurement as the report's printer sees it, behind an interface so that layout code and
// report-language functions can be tested with a fixed-pitch measurer and no display.
#pragma once

#include "platform/report/report_font.h"

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace qarn::report {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of a single line of text, microns.
    virtual double textWidth(const ReportFont& font, const QString& text) const = 0;
    // Height of one line of the font, microns.
    virtual double lineHeight(const ReportFont& font) const = 0;

    // Word-wraps text into lines no wider than width; line breaks in the text end lines, a word
    // wider than the line is broken between characters. An empty text is one empty line.
    // paragraphEnds, when given, gets one entry per line: true for the last line of a paragraph.
    QStringList wrapText(const ReportFont& font, const QString& text, double width, std::vector<bool>* paragraphEnds = nullptr) const;
    // The text when it fits the width; else as much of its start as fits followed by "...", so
    // that a cut text says so at its right end (empty when not even "..." fits).
    QString elideText(const ReportFont& font, const QString& text, double width) const;
};

// Measures with the Qt font engine at printer resolution. Needs a QGuiApplication.
class QtTextMeasurer : public TextMeasurer {
public:
    QtTextMeasurer();
    ~QtTextMeasurer() override;
    double textWidth(const ReportFont& font, const QString& text) const override;
    double lineHeight(const ReportFont& font) const override;
    static QtTextMeasurer& shared();

private:
    struct MeasuredFont {
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QString, double> widths; // of texts measured before, microns
    };
    MeasuredFont& measured(const ReportFont& font) const;
    // By name, size, bold and italic: what the metrics depend on.
    using FontKey = std::tuple<QString, double, bool, bool>;
    mutable std::map<FontKey, MeasuredFont> cache_;
};

// Every character is 0.6 of the point size wide and a line is 1.2 times the point size high.
class FixedPitchTextMeasurer : public TextMeasurer {
public:
    double textWidth(const ReportFont& font, const QString& text) const override;
    double lineHeight(const ReportFont& font) const override;
};

} // namespace qarn::report
