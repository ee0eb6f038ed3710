// Circle text layout in paint-box pixels (screen resolution).
#include "reports/circle_text.h"

#include "platform/report/report.h"
#include "platform/report/report_units.h"
#include "platform/report/text_measurer.h"

#include <cmath>
#include <cstdlib>

namespace qarn::reports {

using namespace qarn::report;

namespace {

class CircleLayout {
public:
    CircleLayout(const TextMeasurer& measurer, ReportComponent& box, double marginFactor) : measurer_(measurer), box_(box)
    {
        const int w = static_cast<int>(MicronsToPixels(box.width, kScreenDpi));
        const int h = static_cast<int>(MicronsToPixels(box.height, kScreenDpi));
        d_ = std::min(w, h);
        margin_ = static_cast<int>(d_ * marginFactor);
        diameter_ = d_ - 2 * margin_;
        radius_ = d_ / 2 - margin_;
    }

    int diameter() const { return diameter_; }
    int radius() const { return radius_; }

    void drawCircle(double penWidth)
    {
        CanvasOp op;
        op.kind = CanvasOp::Kind::Ellipse;
        op.x = 1;
        op.y = 1;
        op.w = d_ - 1;
        op.h = d_ - 1;
        op.penWidth = penWidth;
        op.penColor = box_.penColor;
        op.brushColor = box_.brushColor;
        box_.canvas.push_back(op);
    }

    int lineHeight(const ReportFont& font) const { return static_cast<int>(MicronsToPixels(measurer_.lineHeight(font), kScreenDpi)); }

    // Fits text from y; returns the rest (diameter - final y) and leaves y after the last line.
    int fit(QString text, const ReportFont& font, int& y, bool draw)
    {
        const int lh = lineHeight(font);
        if (lh < 1)
            return diameter_ - y;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        while (!text.isEmpty() && y < diameter_) {
            const double chord = y <= radius_ ? radius_ * 1.0 * radius_ - std::pow(y - radius_, 2)
                                              : radius_ * 1.0 * radius_ - std::pow(y + lh - radius_, 2);
            const int h = static_cast<int>(std::lround(chord > 0 ? std::sqrt(chord) : 0.0));
            const QString line = takeLine(text, font, 2 * h);
            if (draw && !line.isEmpty()) {
                const int width = textWidth(font, line);
                CanvasOp op;
                op.kind = CanvasOp::Kind::Text;
                op.x = (2 * h - width) / 2 + radius_ + margin_ - h;
                op.y = y + margin_;
                op.w = width;
                op.h = lh;
                op.text = line;
                op.font = font;
                box_.canvas.push_back(op);
            }
            y += lh;
        }
        fullyPlaced_ = text.isEmpty();
        return diameter_ - y;
    }

    bool fullyPlaced() const { return fullyPlaced_; }

    // Start of the text: the trial start whose rest is closest to it.
    template <typename Fit> void placeBest(int step, int count, Fit fitFrom)
    {
        if (step < 1)
            return;
        int best = 1;
        int bestDiff = -1;
        for (int i = 1; i <= count; ++i) {
            const int rest = fitFrom(i * step, false);
            if (i == 1 && rest < 0)
                break;
            const int diff = std::abs(i * step - rest);
            if (bestDiff < 0 || diff < bestDiff) {
                bestDiff = diff;
                best = i;
            }
        }
        fitFrom(best * step, true);
    }

private:
    int textWidth(const ReportFont& font, const QString& text) const
    {
        return static_cast<int>(MicronsToPixels(measurer_.textWidth(font, text), kScreenDpi));
    }

    QString takeLine(QString& text, const ReportFont& font, int w) const
    {
        text = text.trimmed();
        QString line;
        int used = 0;
        while (!text.isEmpty()) {
            const qsizetype blank = text.indexOf(QLatin1Char(' '));
            const qsizetype brk = text.indexOf(QLatin1Char('\n'));
            if (brk >= 0 && (blank < 0 || brk < blank)) {
                const QString word = QLatin1Char(' ') + text.left(brk);
                if (used + textWidth(font, word) < w) {
                    line += word;
                    text = text.mid(brk + 1);
                }
                break;
            }
            if (blank >= 0) {
                const QString word = QLatin1Char(' ') + text.left(blank);
                const int width = textWidth(font, word);
                if (used + width >= w)
                    break;
                line += word;
                used += width;
                text = text.mid(blank + 1);
                continue;
            }
            const QString word = QLatin1Char(' ') + text;
            const int width = textWidth(font, word);
            if (used + width < w) {
                line += word;
                text.clear();
            } else if (line.isEmpty()) {
                while (!text.isEmpty()) {
                    const int cw = textWidth(font, text.left(1));
                    if (used + cw >= w)
                        break;
                    line += text[0];
                    used += cw;
                    text.remove(0, 1);
                }
            }
            break;
        }
        return line.trimmed();
    }

    const TextMeasurer& measurer_;
    ReportComponent& box_;
    int d_ = 0, margin_ = 0, diameter_ = 0, radius_ = 0;
    bool fullyPlaced_ = false;
};

} // namespace

void PMaxDrawMainCircle(const Report& aReport, ReportComponent& aPB, int aHeaderFontSize, int aBodyFontSize, const QString& aHeader,
                        const QString& aBody)
{
    CircleLayout layout(aReport.textMeasurer(), aPB, 0.05);
    layout.drawCircle(2);
    ReportFont header = aPB.font;
    header.size = aHeaderFontSize;
    ReportFont body = aPB.font;
    body.size = aBodyFontSize;
    ReportFont smaller = aPB.font;
    smaller.size = std::min(aHeaderFontSize, aBodyFontSize);
    const int step = layout.lineHeight(smaller) / 2;
    auto fitFrom = [&](int start, bool draw) {
        int y = start;
        int rest = layout.fit(aHeader, header, y, draw);
        if (layout.fullyPlaced()) {
            y += layout.lineHeight(body) / 2;
            rest = layout.fit(aBody, body, y, draw);
        }
        return rest;
    };
    layout.placeBest(step, step > 0 ? layout.radius() / step + 1 : 0, fitFrom);
}

void PMaxCircleVCenterText(const Report& aReport, ReportComponent& aPB, const QString& aBody)
{
    CircleLayout layout(aReport.textMeasurer(), aPB, 0.04);
    layout.drawCircle(1);
    const int step = layout.lineHeight(aPB.font) / 3;
    auto fitFrom = [&](int start, bool draw) {
        int y = start;
        return layout.fit(aBody, aPB.font, y, draw);
    };
    layout.placeBest(step, step > 0 ? layout.diameter() / step + 1 : 0, fitFrom);
}

} // namespace qarn::reports
