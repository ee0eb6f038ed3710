#include "core/ui/depth_chart.h"

#include "core/format.h"
#include "core/ui/chart_category_labels.h"
#include "core/ui/report_graphics.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qarn::core {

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

double chart3DMax(const std::vector<TDepthChart::TSeries>& aSeries)
{
    double top = 0;
    for (const auto& s : aSeries)
        for (const double v : s.Values)
            top = std::max(top, v);
    return top;
}
} // namespace

QString DepthChartAmount(double aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

struct TDepthChart::TFrame {
    QRect Title, Legend, BottomTitle, Labels;
    QRectF Plot; // the front face of the plot box
    double Depth = 0;
    double Top = 1, Step = 1;
    QPointF At(double aX, double aY, double aZ) const { return {aX + aZ, aY - aZ}; }
    double YOf(double aValue) const { return Plot.bottom() - aValue / Top * Plot.height(); }
};

TDepthChart::TDepthChart(TKind aKind, QWidget* aOwner) : TGL2DTarget(aOwner), kind_(aKind)
{
    SetColor(Qt::white);
    setMinimumSize(200, 160);
}

void TDepthChart::SetAxisTitles(const QString& aBottom, const QString& aLeft)
{
    bottomTitle_ = aBottom;
    leftTitle_ = aLeft;
    update();
}

void TDepthChart::SetSeries(std::vector<TSeries> aSeries, const QStringList& aBoxLabels, const QStringList& aYearLabels)
{
    series_ = std::move(aSeries);
    boxLabels_ = aBoxLabels;
    yearLabels_ = aYearLabels;
    update();
}

namespace {
QString depthChartText(QString aText)
{
    aText.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption), QStringLiteral(" "));
    aText.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return QTextDocumentFragment::fromHtml(aText).toPlainText().simplified();
}

QStringList depthChartCategories(const QChart* aChart)
{
    for (QAbstractAxis* ax : aChart->axes())
        if (auto* cats = qobject_cast<QBarCategoryAxis*>(ax)) {
            // Labels fitted under the bars stand in for the axis' own (kept blank).
            const TChartCategoryLabels* fitted = TChartCategoryLabels::Of(cats);
            QStringList out;
            for (const QString& c : fitted ? fitted->Labels() : cats->categories())
                out << depthChartText(c);
            return out;
        }
    return {};
}

QString depthChartAxisTitle(const QChart* aChart, Qt::Orientation aOrientation)
{
    for (QAbstractAxis* ax : aChart->axes(aOrientation))
        if (!ax->titleText().isEmpty())
            return depthChartText(ax->titleText());
    return {};
}
} // namespace

void TDepthChart::FillFrom(const QChart* aChart)
{
    std::vector<TSeries> out;
    QStringList boxLabels, yearLabels;
    const QStringList categories = depthChartCategories(aChart);
    bool boxes = false, hasBars = false;
    const QList<QAbstractAxis*> across = aChart->axes(Qt::Horizontal);
    const bool dates = std::any_of(across.begin(), across.end(), [](QAbstractAxis* a) { return qobject_cast<QDateTimeAxis*>(a); });
    for (QAbstractSeries* s : aChart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s); bars && bars->isVisible()) {
            hasBars = true;
            // Bars that do not stack (at most one value in each category) stand as boxes, one a bar;
            // stacked bars become one ribbon a set.
            int count = 0;
            for (QBarSet* set : bars->barSets())
                count = std::max(count, int(set->count()));
            bool stacked = false;
            for (int i = 0; i < count && !stacked; ++i) {
                int filled = 0;
                for (QBarSet* set : bars->barSets())
                    filled += i < set->count() && set->at(i) != 0 ? 1 : 0;
                stacked = filled > 1;
            }
            boxes = !stacked;
            for (int i = 0; boxes && i < count; ++i)
                for (QBarSet* set : bars->barSets())
                    if (i < set->count() && (set->at(i) != 0 || bars->barSets().size() == 1)) {
                        const QString label = categories.value(i, set->label());
                        out.push_back({bars->barSets().size() == 1 ? label : set->label(), set->color(), {set->at(i)}});
                        boxLabels << label;
                    }
            for (QBarSet* set : stacked ? bars->barSets() : QList<QBarSet*>{}) {
                TSeries r{set->label(), set->color(), {}};
                for (int i = 0; i < set->count(); ++i)
                    r.Values.push_back(set->at(i));
                out.push_back(std::move(r));
            }
            if (stacked)
                yearLabels = categories;
        }
    for (QAbstractSeries* s : aChart->series()) {
        if (!s->isVisible() || boxes)
            continue;
        // A series kept out of the legend marks something on the chart (a date, a band).
        const QList<QLegendMarker*> markers = aChart->legend()->markers(s);
        if (!markers.isEmpty() && std::none_of(markers.begin(), markers.end(), [](QLegendMarker* m) { return m->isVisible(); }))
            continue;
        QList<QPointF> upper, lower;
        QColor colour;
        if (auto* area = qobject_cast<QAreaSeries*>(s); area && !hasBars) {
            upper = area->upperSeries()->points();
            if (area->lowerSeries())
                lower = area->lowerSeries()->points();
            colour = area->color();
        } else if (auto* line = qobject_cast<QLineSeries*>(s)) {
            upper = line->points();
            colour = line->color();
        } else
            continue;
        // A stacked area stands for what lies between its edges.
        TSeries r{s->name(), colour, {}};
        for (int i = 0; i < upper.size(); ++i)
            r.Values.push_back(upper[i].y() - (i < lower.size() ? lower[i].y() : 0.0));
        if (yearLabels.isEmpty() && !hasBars)
            for (const QPointF& p : upper)
                yearLabels << (dates ? QString::number(QDateTime::fromMSecsSinceEpoch(qint64(p.x())).date().year())
                                     : QString::number(p.x(), 'f', 0));
        out.push_back(std::move(r));
    }
    kind_ = boxes ? TKind::Boxes : TKind::Ribbons;
    // The title's first line: the drawing has room for one.
    title_ = depthChartText(
        aChart->title().split(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption)).value(0));
    bottomTitle_ = depthChartAxisTitle(aChart, Qt::Horizontal);
    leftTitle_ = depthChartAxisTitle(aChart, Qt::Vertical);
    SetSeries(std::move(out), boxLabels, yearLabels);
}

void TDepthChart::withColoursOf(const QChart* aLike, bool aAllowTransparent, const std::function<void()>& aDraw)
{
    // The colours the flat chart has at this moment (its printing colours while it prints).
    const QColor background = aAllowTransparent ? QColor(Qt::white) : aLike->backgroundBrush().color();
    const QColor saved = Color(), savedText = textColor_;
    SetColor(background.alpha() == 0 ? QColor(Qt::white) : background);
    SetTextColor(aLike->titleBrush().color());
    try {
        aDraw();
    } catch (...) {
        SetColor(saved);
        SetTextColor(savedText);
        throw;
    }
    SetColor(saved);
    SetTextColor(savedText);
}

void TDepthChart::DrawToGraphic(const QChart* aLike, TQARNReportGraphic* aGraphic)
{
    const QSize size = aGraphic->Rect().size();
    withColoursOf(aLike, aGraphic->AllowTransparent(), [&] {
        if (auto* metafile = dynamic_cast<QPicture*>(aGraphic->Graphic())) {
            if (std::optional<QPicture> picture = CaptureToMetafile(size.width(), size.height()))
                *metafile = *picture;
        } else if (auto* bitmap = dynamic_cast<QImage*>(aGraphic->Graphic())) {
            if (std::optional<QImage> image = CaptureToBitmap(size.width(), size.height()))
                *bitmap = *image;
        }
    });
}

void TDepthChart::DrawLike(const QChart* aLike, QPainter& aPainter, const QRect& aRect)
{
    withColoursOf(aLike, true, [&] {
        if (std::optional<QPicture> picture = CaptureToMetafile(aRect.width(), aRect.height()))
            aPainter.drawPicture(aRect.topLeft(), *picture);
    });
}

double TDepthChart::AxisStep() const { return chart3DStep(chart3DMax(series_) * 1.05); }

double TDepthChart::AxisTop() const
{
    const double top = chart3DMax(series_) * 1.05;
    const double step = AxisStep();
    return top <= 0 ? 1000 : step * std::ceil(top / step);
}

TDepthChart::TFrame TDepthChart::layout(int aWidth, int aHeight)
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
    f.Legend = legendShown_ ? QRect(kChart3DMargin, aHeight - kChart3DMargin - 2 * line - 4, aWidth - 2 * kChart3DMargin, 2 * line + 4)
                            : QRect(kChart3DMargin, aHeight - kChart3DMargin, aWidth - 2 * kChart3DMargin, 0);
    int bottom = f.Legend.top() - 4;
    if (!bottomTitle_.isEmpty()) {
        f.BottomTitle = QRect(kChart3DMargin, bottom - line, aWidth - 2 * kChart3DMargin, line);
        bottom = f.BottomTitle.top() - 2;
    }
    f.Labels = QRect(kChart3DMargin, bottom - line - 2, aWidth - 2 * kChart3DMargin, line + 2);
    int labelWidth = 0;
    for (double v = 0; v <= f.Top + f.Step / 2; v += f.Step)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(DepthChartAmount(v)));
    const int left = kChart3DMargin + (leftTitle_.isEmpty() ? 0 : line + 6) + labelWidth + 8;
    const int top = f.Title.bottom() + 6;
    f.Depth = std::clamp(std::min(aWidth - left, f.Labels.top() - top) * kChart3DDepthShare, 6.0, 36.0);
    f.Plot = QRectF(left, top + f.Depth, std::max(10.0, aWidth - kChart3DMargin - f.Depth - left),
                    std::max(10.0, f.Labels.top() - 2 - top - f.Depth));
    return f;
}

void TDepthChart::fillPolygon(const QPolygonF& aPolygon, const QColor& aFill, const QColor& aEdge)
{
    QPainter* p = Canvas().Painter();
    p->setPen(QPen(aEdge, 1));
    p->setBrush(aFill);
    p->drawPolygon(aPolygon);
}

void TDepthChart::drawWalls(const TFrame& f)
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
        TextRenderer().DrawText(QRect(kChart3DMargin, int(y) - h / 2, int(r.left()) - 6 - kChart3DMargin, h), DepthChartAmount(v), labels,
                                false, TGLTextAlign::taRight);
    }
}

void TDepthChart::drawRibbons(const TFrame& f)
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
        const QString label = i < std::size_t(yearLabels_.size()) ? yearLabels_[int(i)] : QString::number(i + 1);
        TextRenderer().DrawText(QRect(x - 30, f.Labels.top(), 60, f.Labels.height()), label, labels, false, TGLTextAlign::taCenter);
    }
}

void TDepthChart::drawBoxes(const TFrame& f)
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
        const QString label = k < std::size_t(boxLabels_.size()) ? boxLabels_[int(k)] : DepthChartAmount(v);
        TextRenderer().DrawText(QRect(int(r.left() + slot * double(k)), f.Labels.top(), int(slot), f.Labels.height()), label, labels, false,
                                TGLTextAlign::taCenter);
    }
}

void TDepthChart::drawLegend(const QRect& aRect)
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

void TDepthChart::DoGLRender()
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
    if (legendShown_)
        drawLegend(f.Legend);
}

} // namespace qarn::core
