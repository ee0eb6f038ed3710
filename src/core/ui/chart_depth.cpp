#include "core/ui/chart_depth.h"

#include <QPainter>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarn::core {

namespace {

constexpr double kDepthShare = 0.03, kDepthMin = 3, kDepthMax = 12;
constexpr double kPieDepthShare = 0.12;

bool isHorizontal(const QAbstractBarSeries* aBars)
{
    const QAbstractSeries::SeriesType t = aBars->type();
    return t == QAbstractSeries::SeriesTypeHorizontalBar || t == QAbstractSeries::SeriesTypeHorizontalStackedBar ||
           t == QAbstractSeries::SeriesTypeHorizontalPercentBar;
}

bool isPercent(const QAbstractBarSeries* aBars)
{
    return aBars->type() == QAbstractSeries::SeriesTypePercentBar || aBars->type() == QAbstractSeries::SeriesTypeHorizontalPercentBar;
}

bool isStacked(const QAbstractBarSeries* aBars)
{
    return isPercent(aBars) || aBars->type() == QAbstractSeries::SeriesTypeStackedBar ||
           aBars->type() == QAbstractSeries::SeriesTypeHorizontalStackedBar;
}

int categoryCount(const QAbstractBarSeries* aBars)
{
    int n = 0;
    for (QBarSet* set : aBars->barSets())
        n = std::max(n, int(set->count()));
    return n;
}

QPolygonF band(const QPointF& aFrom, const QPointF& aTo, const QPointF& aOff) { return QPolygonF({aFrom, aTo, aTo + aOff, aFrom + aOff}); }

void addBarFaces(QChart* aChart, QAbstractBarSeries* aBars, const QPointF& aOff, std::vector<TChartDepth::TFace>& aSides,
                 std::vector<TChartDepth::TFace>& aEnds)
{
    const bool horizontal = isHorizontal(aBars), stacked = isStacked(aBars), percent = isPercent(aBars);
    const QList<QBarSet*> sets = aBars->barSets();
    const double width = aBars->barWidth(), sets_ = double(std::max<qsizetype>(1, sets.size()));
    auto at = [&](double aCategory, double aValue) {
        return horizontal ? aChart->mapToPosition(QPointF(aValue, aCategory), aBars)
                          : aChart->mapToPosition(QPointF(aCategory, aValue), aBars);
    };
    // The far side lies on the right of upright bars and on top of lying ones; the end on top of
    // upright bars and on the right of lying ones.
    const int sideShade = 140, endShade = 120;
    auto endColour = [&](const QColor& c) { return horizontal ? c.darker(endShade) : c.lighter(endShade); };
    const int categories = categoryCount(aBars);
    for (int c = 0; c < categories; ++c) {
        double scale = 1;
        if (percent) {
            double sum = 0;
            for (QBarSet* set : sets)
                sum += c < set->count() ? std::abs(set->at(c)) : 0.0;
            scale = sum > 0 ? 100 / sum : 0;
        }
        const double cat = double(c);
        // A value past the category axis' last category draws no bar: it gets no faces either.
        const QPointF centre = at(cat, 0);
        const QRectF plot = aChart->plotArea();
        if (horizontal ? centre.y() < plot.top() - 1 || centre.y() > plot.bottom() + 1
                       : centre.x() < plot.left() - 1 || centre.x() > plot.right() + 1)
            continue;
        double up = 0, down = 0;
        QBarSet* top = nullptr;
        for (int k = 0; k < sets.size(); ++k) {
            QBarSet* set = sets[k];
            const double v = c < set->count() ? set->at(c) * scale : 0.0;
            if (v == 0)
                continue;
            double lo = 0, hi = 0, c0 = cat - width / 2, c1 = cat + width / 2;
            if (stacked) {
                if (v > 0) {
                    lo = up;
                    hi = up += v;
                    top = set;
                } else {
                    hi = down;
                    lo = down += v;
                }
            } else {
                c0 = cat - width / 2 + double(k) * width / sets_;
                c1 = c0 + width / sets_;
                lo = std::min(0.0, v);
                hi = std::max(0.0, v);
            }
            aSides.push_back({band(at(c1, lo), at(c1, hi), aOff), set->color().darker(sideShade)});
            if (!stacked && v > 0)
                aEnds.push_back({band(at(c0, hi), at(c1, hi), aOff), endColour(set->color())});
        }
        if (top)
            aEnds.push_back({band(at(cat - width / 2, up), at(cat + width / 2, up), aOff), endColour(top->color())});
    }
}

QList<QPointF> lowerPoints(const QAreaSeries* aArea)
{
    QList<QPointF> out;
    const QList<QPointF> upper = aArea->upperSeries()->points();
    const QList<QPointF> lower = aArea->lowerSeries() ? aArea->lowerSeries()->points() : QList<QPointF>();
    for (qsizetype i = 0; i < upper.size(); ++i)
        out << (i < lower.size() ? lower[i] : QPointF(upper[i].x(), 0));
    return out;
}

void addAreaFaces(QChart* aChart, QAreaSeries* aArea, const QList<QAreaSeries*>& aAll, const QPointF& aOff,
                  std::vector<TChartDepth::TFace>& aFaces)
{
    const QList<QPointF> upper = aArea->upperSeries()->points(), lower = lowerPoints(aArea);
    if (upper.isEmpty())
        return;
    auto at = [&](const QPointF& p) { return aChart->mapToPosition(p, aArea); };
    // Only the top of a stack shows its top: an area stacked on this one covers it.
    const bool covered = std::any_of(aAll.begin(), aAll.end(), [&](QAreaSeries* other) {
        return other != aArea && other->isVisible() && other->lowerSeries() && lowerPoints(other) == upper;
    });
    const QColor colour = aArea->color();
    if (!covered)
        for (qsizetype i = 0; i + 1 < upper.size(); ++i)
            aFaces.push_back({band(at(upper[i]), at(upper[i + 1]), aOff), colour.lighter(115)});
    aFaces.push_back({band(at(upper.back()), at(lower.back()), aOff), colour.darker(140)});
}

void addPieFaces(QChart* aChart, const QPieSeries* aPie, std::vector<TChartDepth::TFace>& aFaces)
{
    const QRectF r = aChart->plotArea();
    const double radius = aPie->pieSize() * std::min(r.width(), r.height()) / 2;
    if (radius <= 0)
        return;
    const QPointF centre(r.left() + r.width() * aPie->horizontalPosition(), r.top() + r.height() * aPie->verticalPosition());
    const QPointF off(0, std::clamp(radius * kPieDepthShare, kDepthMin, 2 * kDepthMax));
    // Angles clockwise from 12 o'clock, as the slices count them.
    auto at = [&](double aDegrees) {
        const double a = aDegrees * std::numbers::pi / 180;
        return QPointF(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
    };
    for (QPieSlice* slice : aPie->slices()) {
        const double start = std::fmod(std::fmod(slice->startAngle(), 360) + 360, 360), end = start + slice->angleSpan();
        // The rim shows below the pie: from 3 to 9 o'clock, once round or twice.
        for (const double from : {90.0, 450.0}) {
            const double a0 = std::max(start, from), a1 = std::min(end, from + 180);
            if (a1 <= a0)
                continue;
            QPolygonF rim;
            const int steps = std::max(2, int(std::ceil((a1 - a0) / 3)));
            for (int i = 0; i <= steps; ++i)
                rim << at(a0 + (a1 - a0) * i / steps);
            for (int i = steps; i >= 0; --i)
                rim << at(a0 + (a1 - a0) * i / steps) + off;
            aFaces.push_back({rim, slice->color().darker(140)});
        }
    }
}

} // namespace

TChartDepth::TChartDepth(QChart* aChart) : QGraphicsItem(aChart), FChart(aChart)
{
    setZValue(10); // over the series: the faces lie beside them
    FPlotArea = QObject::connect(aChart, &QChart::plotAreaChanged, aChart, [this] { relayout(); });
}

TChartDepth::~TChartDepth() { QObject::disconnect(FPlotArea); }

TChartDepth* TChartDepth::Of(const QChart* aChart)
{
    if (!aChart)
        return nullptr;
    for (QGraphicsItem* item : aChart->childItems())
        if (auto* depth = dynamic_cast<TChartDepth*>(item))
            return depth;
    return nullptr;
}

TChartDepth* TChartDepth::Set(QChart* aChart, bool aOn)
{
    TChartDepth* depth = Of(aChart);
    if (!aOn) {
        delete depth;
        return nullptr;
    }
    if (!aChart)
        return nullptr;
    if (!depth)
        depth = new TChartDepth(aChart);
    depth->relayout();
    return depth;
}

void TChartDepth::relayout()
{
    prepareGeometryChange();
    update();
}

double TChartDepth::Depth() const
{
    const QRectF r = FChart->plotArea();
    double d = std::clamp(std::min(r.width(), r.height()) * kDepthShare, kDepthMin, kDepthMax);
    // Bars keep their faces within the gap to their neighbours.
    for (QAbstractSeries* s : FChart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s); bars && s->isVisible() && categoryCount(bars) > 1) {
            const bool horizontal = isHorizontal(bars);
            const QPointF a = horizontal ? FChart->mapToPosition(QPointF(0, 0), bars) : FChart->mapToPosition(QPointF(0, 0), bars);
            const QPointF b = horizontal ? FChart->mapToPosition(QPointF(0, 1), bars) : FChart->mapToPosition(QPointF(1, 0), bars);
            const double pitch = horizontal ? std::abs(b.y() - a.y()) : std::abs(b.x() - a.x());
            d = std::min(d, std::max(kDepthMin, pitch * (1 - bars->barWidth()) * 0.8));
        }
    return d;
}

std::vector<TChartDepth::TFace> TChartDepth::Faces() const
{
    std::vector<TFace> sides, ends, areas, pies;
    const double d = Depth();
    const QPointF off(d, -d);
    QList<QAreaSeries*> all;
    for (QAbstractSeries* s : FChart->series())
        if (auto* area = qobject_cast<QAreaSeries*>(s))
            all << area;
    for (QAbstractSeries* s : FChart->series()) {
        if (!s->isVisible())
            continue;
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            addBarFaces(FChart, bars, off, sides, ends);
        else if (auto* area = qobject_cast<QAreaSeries*>(s))
            addAreaFaces(FChart, area, all, off, areas);
        else if (auto* pie = qobject_cast<QPieSeries*>(s))
            addPieFaces(FChart, pie, pies);
    }
    for (auto* part : {&ends, &areas, &pies})
        sides.insert(sides.end(), part->begin(), part->end());
    return sides;
}

QRectF TChartDepth::boundingRect() const { return FChart->rect(); }

void TChartDepth::paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    aPainter->setRenderHint(QPainter::Antialiasing);
    for (const TFace& f : Faces()) {
        aPainter->setPen(QPen(f.Colour.darker(115), 0.5));
        aPainter->setBrush(f.Colour);
        aPainter->drawPolygon(f.Polygon);
    }
}

} // namespace qarn::core
