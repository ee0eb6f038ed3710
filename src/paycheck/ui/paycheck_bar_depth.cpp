#include "paycheck/ui/paycheck_bar_depth.h"

#include <QPainter>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QChart>

namespace qarn::paycheck::ui {

TBarDepthItem::TBarDepthItem(QChart* aChart, QAbstractBarSeries* aSeries, bool aVertical, std::vector<TSegmentSet> aSets, qreal aDepth)
    : QGraphicsItem(aChart), FChart(aChart), FSeries(aSeries), FVertical(aVertical), FSets(std::move(aSets)), FDepth(aDepth)
{
    setZValue(10); // over the bars: the faces lie beside them
}

QRectF TBarDepthItem::boundingRect() const { return FChart->plotArea().adjusted(-FDepth, -2 * FDepth, 2 * FDepth, FDepth); }

std::vector<TBarDepthItem::TFace> TBarDepthItem::faces() const
{
    std::vector<TFace> out, tops;
    if (FSets.empty())
        return out;
    const std::size_t categories = FSets.front().Values.size();
    const double half = FSeries->barWidth() / 2;
    const QPointF off(FDepth, -FDepth);
    // Chart coordinates to the item's (the chart's) coordinates.
    auto at = [this](double aCategory, double aValue) {
        return FVertical ? FChart->mapToPosition(QPointF(aCategory, aValue), FSeries)
                         : FChart->mapToPosition(QPointF(aValue, aCategory), FSeries);
    };
    for (std::size_t c = 0; c < categories; ++c) {
        double base = 0;
        const TSegmentSet* last = nullptr;
        for (const TSegmentSet& s : FSets) {
            const double v = c < s.Values.size() ? s.Values[c] : 0;
            if (v <= 0)
                continue;
            const double cat = static_cast<double>(c);
            // The face on the far side of the bar: right for vertical bars, top for horizontal.
            const QPointF a = FVertical ? at(cat + half, base) : at(base, cat + half);
            const QPointF b = FVertical ? at(cat + half, base + v) : at(base + v, cat + half);
            out.push_back({QPolygonF({a, b, b + off, a + off}), s.Colour.darker(140)});
            base += v;
            last = &s;
        }
        if (!last)
            continue;
        // The end face of the whole stack.
        const double cat = static_cast<double>(c);
        const QPointF a = FVertical ? at(cat - half, base) : at(base, cat - half);
        const QPointF b = FVertical ? at(cat + half, base) : at(base, cat + half);
        tops.push_back({QPolygonF({a, b, b + off, a + off}), FVertical ? last->Colour.lighter(120) : last->Colour.darker(120)});
    }
    out.insert(out.end(), tops.begin(), tops.end());
    return out;
}

std::vector<QPolygonF> TBarDepthItem::Faces() const
{
    std::vector<QPolygonF> out;
    for (const TFace& f : faces())
        out.push_back(f.Polygon);
    return out;
}

void TBarDepthItem::paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    aPainter->setRenderHint(QPainter::Antialiasing);
    for (const TFace& f : faces()) {
        aPainter->setPen(QPen(f.Colour.darker(115), 0.5));
        aPainter->setBrush(f.Colour);
        aPainter->drawPolygon(f.Polygon);
    }
}

} // namespace qarn::paycheck::ui
