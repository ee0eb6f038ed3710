#include "calculators/tax_deferral/ui/tax_deferral_3d_chart.h"

#include "core/format.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qarn::calculators::tax_deferral {

using roth_conversion::TFloatColor;
using roth_conversion::TGLFont;
using roth_conversion::TGLTextAlign;

namespace {
constexpr int kChart3DMargin = 8;
constexpr double kChart3DDepthShare = 0.10;

// A value axis top of 1, 2, 2.5 or 5 times a power of ten steps, at most six steps high.
double chart3DStep(double aTop)
{
    if (aTop <= 0)
        return 200;
    const double raw = aTop / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

double chart3DMax(const std::vector<TTaxDeferral3DChart::TSeries>& aSeries)
{
    double top = 0;
    for (const auto& s : aSeries)
        for (const double v : s.Values)
            top = std::max(top, v);
    return top;
}
} // namespace

QString TaxDeferral3DAmount(double aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

struct TTaxDeferral3DChart::TFrame {
    QRect Title, Legend, BottomTitle, Labels;
    QRectF Plot; // the front face of the plot box
    double Depth = 0;
    double Top = 1, Step = 1;
    QPointF At(double aX, double aY, double aZ) const { return {aX + aZ, aY - aZ}; }
    double YOf(double aValue) const { return Plot.bottom() - aValue / Top * Plot.height(); }
};

TTaxDeferral3DChart::TTaxDeferral3DChart(TKind aKind, QWidget* aOwner) : TGL2DTarget(aOwner), kind_(aKind)
{
    SetColor(Qt::white);
    setMinimumSize(200, 160);
}

void TTaxDeferral3DChart::SetAxisTitles(const QString& aBottom, const QString& aLeft)
{
    bottomTitle_ = aBottom;
    leftTitle_ = aLeft;
    update();
}

void TTaxDeferral3DChart::SetSeries(std::vector<TSeries> aSeries, const QStringList& aBoxLabels)
{
    series_ = std::move(aSeries);
    boxLabels_ = aBoxLabels;
    update();
}

double TTaxDeferral3DChart::AxisStep() const { return chart3DStep(chart3DMax(series_) * 1.05); }

double TTaxDeferral3DChart::AxisTop() const
{
    const double top = chart3DMax(series_) * 1.05;
    const double step = AxisStep();
    return top <= 0 ? 1000 : step * std::ceil(top / step);
}

TTaxDeferral3DChart::TFrame TTaxDeferral3DChart::layout(int aWidth, int aHeight)
{
    TFrame f;
    f.Top = AxisTop();
    f.Step = AxisStep();
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(font().pointSizeF() + 2);
    const int line = fm.height();
    f.Title = QRect(kChart3DMargin, kChart3DMargin, aWidth - 2 * kChart3DMargin, QFontMetrics(bold).height() + 4);
    f.Legend = QRect(kChart3DMargin, aHeight - kChart3DMargin - 2 * line - 4, aWidth - 2 * kChart3DMargin, 2 * line + 4);
    int bottom = f.Legend.top() - 4;
    if (!bottomTitle_.isEmpty()) {
        f.BottomTitle = QRect(kChart3DMargin, bottom - line, aWidth - 2 * kChart3DMargin, line);
        bottom = f.BottomTitle.top() - 2;
    }
    f.Labels = QRect(kChart3DMargin, bottom - line - 2, aWidth - 2 * kChart3DMargin, line + 2);
    int labelWidth = 0;
    for (double v = 0; v <= f.Top + f.Step / 2; v += f.Step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(TaxDeferral3DAmount(v)));
    const int left = kChart3DMargin + (leftTitle_.isEmpty() ? 0 : line + 6) + labelWidth + 8;
    const int top = f.Title.bottom() + 6;
    f.Depth = std::clamp(std::min(aWidth - left, f.Labels.top() - top) * kChart3DDepthShare, 6.0, 36.0);
    f.Plot = QRectF(left, top + f.Depth, std::max(10.0, aWidth - kChart3DMargin - f.Depth - left),
                    std::max(10.0, f.Labels.top() - 2 - top - f.Depth));
    return f;
}

void TTaxDeferral3DChart::fillPolygon(const QPolygonF& aPolygon, const QColor& aFill, const QColor& aEdge)
{
    QPainter* p = Canvas().Painter();
    p->setPen(QPen(aEdge, 1));
    p->setBrush(aFill);
    p->drawPolygon(aPolygon);
}

void TTaxDeferral3DChart::drawWalls(const TFrame& f)
{
    const QRectF& r = f.Plot;
    const double d = f.Depth;
    const QColor back = Color().darker(104), side = Color().darker(110), edge = Color().darker(150);
    fillPolygon(
        QPolygonF{f.At(r.left(), r.top(), d), f.At(r.right(), r.top(), d), f.At(r.right(), r.bottom(), d), f.At(r.left(), r.bottom(), d)},
        back, edge);
    fillPolygon(
        QPolygonF{QPointF(r.left(), r.top()), f.At(r.left(), r.top(), d), f.At(r.left(), r.bottom(), d), QPointF(r.left(), r.bottom())},
        side, edge);
    fillPolygon(QPolygonF{QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()), f.At(r.right(), r.bottom(), d),
                          f.At(r.left(), r.bottom(), d)},
                side, edge);
    // Grid lines on the back and left walls, their amounts at the front edge.
    const TGLFont labels{font(), textColor_};
    Canvas().PenColor = TFloatColor::From(edge);
    for (double v = 0; v <= f.Top + f.Step / 2; v += f.Step) {
        const double y = f.YOf(v);
        const QPointF a(r.left(), y), b = f.At(r.left(), y, d), c = f.At(r.right(), y, d);
        Canvas().Line(int(a.x()), int(a.y()), int(b.x()), int(b.y()), 1);
        Canvas().Line(int(b.x()), int(b.y()), int(c.x()), int(c.y()), 1);
        const int h = QFontMetrics(font()).height();
        TextRenderer().DrawText(QRect(kChart3DMargin, int(y) - h / 2, int(r.left()) - 6 - kChart3DMargin, h), TaxDeferral3DAmount(v),
                                labels, false, TGLTextAlign::taRight);
    }
}

void TTaxDeferral3DChart::drawRibbons(const TFrame& f)
{
    const QRectF& r = f.Plot;
    std::size_t years = 0;
    for (const auto& s : series_)
        years = std::max(years, s.Values.size());
    if (years == 0)
        return;
    auto xOf = [&](std::size_t i) { return years < 2 ? r.center().x() : r.left() + r.width() * double(i) / double(years - 1); };
    const double slot = f.Depth / double(std::max<std::size_t>(1, series_.size()));
    const double base = f.YOf(0);
    for (std::size_t k = 0; k < series_.size(); ++k) {
        const TSeries& s = series_[k];
        if (s.Values.empty())
            continue;
        const double zBack = f.Depth - double(k) * slot, zFront = zBack - slot * 0.85;
        const QColor edge = s.Color.darker(150);
        for (std::size_t i = 0; i + 1 < s.Values.size(); ++i) {
            const double y0 = f.YOf(s.Values[i]), y1 = f.YOf(s.Values[i + 1]);
            fillPolygon(
                QPolygonF{f.At(xOf(i), y0, zFront), f.At(xOf(i + 1), y1, zFront), f.At(xOf(i + 1), y1, zBack), f.At(xOf(i), y0, zBack)},
                s.Color.lighter(130), edge);
        }
        const std::size_t last = s.Values.size() - 1;
        const double yLast = f.YOf(s.Values[last]);
        fillPolygon(QPolygonF{f.At(xOf(last), yLast, zFront), f.At(xOf(last), base, zFront), f.At(xOf(last), base, zBack),
                              f.At(xOf(last), yLast, zBack)},
                    s.Color.darker(125), edge);
        QPolygonF front;
        for (std::size_t i = 0; i <= last; ++i)
            front << f.At(xOf(i), f.YOf(s.Values[i]), zFront);
        front << f.At(xOf(last), base, zFront) << f.At(xOf(0), base, zFront);
        fillPolygon(front, s.Color, edge);
    }
    // Year labels along the front edge, thinned out to what fits.
    const TGLFont labels{font(), textColor_};
    const QFontMetrics fm(font());
    const int every = std::max<int>(1, int(std::ceil(double(fm.horizontalAdvance(QStringLiteral("0000"))) * years / r.width())));
    for (std::size_t i = 0; i < years; i += every) {
        const int x = int(xOf(i));
        TextRenderer().DrawText(QRect(x - 30, f.Labels.top(), 60, f.Labels.height()), QString::number(i + 1), labels, false,
                                TGLTextAlign::taCenter);
    }
}

void TTaxDeferral3DChart::drawBoxes(const TFrame& f)
{
    const QRectF& r = f.Plot;
    const std::size_t n = series_.size();
    if (n == 0)
        return;
    const double slot = r.width() / double(n), base = f.YOf(0);
    const double z1 = f.Depth * 0.15, z2 = f.Depth * 0.85;
    const TGLFont labels{font(), textColor_};
    for (std::size_t k = 0; k < n; ++k) {
        const TSeries& s = series_[k];
        const double v = s.Values.empty() ? 0 : s.Values.front();
        const double x0 = r.left() + slot * double(k) + slot * 0.2, x1 = x0 + slot * 0.6, y = f.YOf(v);
        const QColor edge = s.Color.darker(150);
        fillPolygon(QPolygonF{f.At(x0, y, z1), f.At(x1, y, z1), f.At(x1, y, z2), f.At(x0, y, z2)}, s.Color.lighter(130), edge);
        fillPolygon(QPolygonF{f.At(x1, y, z1), f.At(x1, base, z1), f.At(x1, base, z2), f.At(x1, y, z2)}, s.Color.darker(125), edge);
        fillPolygon(QPolygonF{f.At(x0, y, z1), f.At(x1, y, z1), f.At(x1, base, z1), f.At(x0, base, z1)}, s.Color, edge);
        const QString label = k < std::size_t(boxLabels_.size()) ? boxLabels_[int(k)] : TaxDeferral3DAmount(v);
        TextRenderer().DrawText(QRect(int(r.left() + slot * double(k)), f.Labels.top(), int(slot), f.Labels.height()), label, labels, false,
                                TGLTextAlign::taCenter);
    }
}

void TTaxDeferral3DChart::drawLegend(const QRect& aRect)
{
    const QFontMetrics fm(font());
    const int box = fm.height() - 4, gap = 14;
    std::vector<int> widths;
    int total = 0;
    for (const auto& s : series_) {
        widths.push_back(box + 4 + fm.horizontalAdvance(s.Name));
        total += widths.back() + gap;
    }
    // One line when the names fit, else two.
    const int rows = total - gap > aRect.width() && series_.size() > 1 ? 2 : 1;
    const std::size_t perRow = (series_.size() + rows - 1) / std::size_t(rows);
    const TGLFont text{font(), textColor_};
    for (int row = 0; row < rows; ++row) {
        const std::size_t from = std::size_t(row) * perRow, to = std::min(series_.size(), from + perRow);
        int width = 0;
        for (std::size_t i = from; i < to; ++i)
            width += widths[i] + (i + 1 < to ? gap : 0);
        int x = aRect.left() + std::max(0, (aRect.width() - width) / 2);
        const int y = aRect.top() + row * (fm.height() + 2);
        for (std::size_t i = from; i < to; ++i) {
            Canvas().FillColor = TFloatColor::From(series_[i].Color);
            Canvas().FillRect(x, y + 2, box, box);
            TextRenderer().DrawText(QRect(x + box + 4, y, widths[i] - box - 4, fm.height()), series_[i].Name, text, false,
                                    TGLTextAlign::taLeft);
            x += widths[i] + gap;
        }
    }
}

void TTaxDeferral3DChart::DoGLRender()
{
    const int w = Canvas().ViewWidth(), h = Canvas().ViewHeight();
    if (w < 40 || h < 40)
        return;
    const TFrame f = layout(w, h);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(font().pointSizeF() + 2);
    TextRenderer().DrawText(f.Title, title_, TGLFont{bold, textColor_}, false, TGLTextAlign::taCenter);
    drawWalls(f);
    if (kind_ == TKind::Ribbons)
        drawRibbons(f);
    else
        drawBoxes(f);
    if (!bottomTitle_.isEmpty())
        TextRenderer().DrawText(f.BottomTitle, bottomTitle_, TGLFont{font(), textColor_}, false, TGLTextAlign::taCenter);
    if (!leftTitle_.isEmpty()) {
        QPainter* p = Canvas().Painter();
        p->save();
        p->translate(kChart3DMargin, f.Plot.center().y());
        p->rotate(-90);
        p->setPen(textColor_);
        p->setFont(font());
        const int line = QFontMetrics(font()).height();
        p->drawText(QRectF(-f.Plot.height() / 2, 0, f.Plot.height(), line), Qt::AlignCenter, leftTitle_);
        p->restore();
    }
    drawLegend(f.Legend);
}

} // namespace qarn::calculators::tax_deferral
