// The depth of a stacked bar chart drawn "3-D": each bar segment gets a darker side face and each
// stack a lighter top face, offset up and to the right. Drawn over the chart from the series'
// values at paint time, so it follows every layout of the chart (screen and printed pictures).
#pragma once

#include <QColor>
#include <QGraphicsItem>

#include <vector>

class QChart;
class QAbstractBarSeries;

namespace qarn::paycheck::ui {

class TBarDepthItem : public QGraphicsItem {
public:
    struct TSegmentSet {
        QColor Colour;
        std::vector<double> Values; // per category
    };
    // aVertical: categories along the bottom axis.
    TBarDepthItem(QChart* aChart, QAbstractBarSeries* aSeries, bool aVertical, std::vector<TSegmentSet> aSets, qreal aDepth = 8);

    // The chart's plot area moved: the faces move with it.
    void Relayout()
    {
        prepareGeometryChange();
        update();
    }
    QRectF boundingRect() const override;
    void paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) override;
    // The faces as drawn for the current layout (side faces, then top faces), for the tests.
    std::vector<QPolygonF> Faces() const;

private:
    struct TFace {
        QPolygonF Polygon;
        QColor Colour;
    };
    std::vector<TFace> faces() const;

    QChart* FChart;
    QAbstractBarSeries* FSeries;
    bool FVertical;
    std::vector<TSegmentSet> FSets;
    qreal FDepth;
};

} // namespace qarn::paycheck::ui
