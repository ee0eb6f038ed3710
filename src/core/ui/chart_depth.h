// A flat chart drawn with depth: each bar and stack gets its far side and its end face, each area
// the top of its stack and its end, each pie the rim of its near half. The faces are drawn over
// the chart from its series at paint time, so the chart keeps its stacking, axes, totals, marks
// and titles, and the faces follow every layout of it (on screen and in printed pictures).
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QMetaObject>
#include <QPolygonF>

#include <vector>

class QChart;

namespace qarn::core {

class TChartDepth : public QGraphicsItem {
public:
    struct TFace {
        QPolygonF Polygon;
        QColor Colour;
    };

    ~TChartDepth() override;

    // Depth on or off for aChart; answers the depth while it is on. Turning it on again redraws it
    // (call it after the chart's series were replaced).
    static TChartDepth* Set(QChart* aChart, bool aOn);
    static TChartDepth* Of(const QChart* aChart);

    // The faces for the chart's present layout and series, in drawing order: the bars' sides,
    // then their ends; areas; pies.
    std::vector<TFace> Faces() const;
    // How far the faces stand off the chart's flat shapes.
    double Depth() const;

    QRectF boundingRect() const override;
    void paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    explicit TChartDepth(QChart* aChart);
    void relayout();

    QChart* FChart;
    QMetaObject::Connection FPlotArea;
};

} // namespace qarn::core
