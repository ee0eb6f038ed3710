// A chart drawn with depth through the drawing kit: series growing over the years as ribbons
// standing one behind the other, or one value per series as boxes; with its title, a value axis
// with grid lines on the walls, the year or amount labels and a legend. Windows show it in place
// of their flat chart while their 3-D view is on, fed from the flat chart's series, and print the
// same drawing.
#pragma once

#include "core/ui/gl2d_target.h"

class QChart;

#include <QStringList>

#include <functional>
#include <vector>

namespace qarn::core {

class TQARNReportGraphic;

class TDepthChart : public TGL2DTarget {
    Q_OBJECT
public:
    enum class TKind { Ribbons, Boxes };
    struct TSeries {
        QString Name;
        QColor Color;
        // Ribbons: one value a year from year 1 on. Boxes: the box's one value.
        std::vector<double> Values;
    };

    explicit TDepthChart(TKind aKind, QWidget* aOwner = nullptr);

    TKind Kind() const { return kind_; }
    void SetTitle(const QString& aTitle)
    {
        title_ = aTitle;
        update();
    }
    void SetAxisTitles(const QString& aBottom, const QString& aLeft);
    // Back to front for ribbons, left to right for boxes.
    // Ribbons are labelled 1, 2, ... along the front unless aYearLabels are given.
    void SetSeries(std::vector<TSeries> aSeries, const QStringList& aBoxLabels = {}, const QStringList& aYearLabels = {});
    // Without a legend the drawing gives its room to the chart (a chart whose bars name themselves).
    void SetLegendShown(bool aShown)
    {
        legendShown_ = aShown;
        update();
    }
    // The text colour (the background is the target's colour).
    void SetTextColor(const QColor& aColor)
    {
        textColor_ = aColor;
        update();
    }

    // The visible series of a flat chart: areas and lines become ribbons (their points' values);
    // bars become boxes, one per bar of each set and category, labelled with the category (a set's
    // name where there is one category). Title and axis titles are taken over too.
    void FillFrom(const QChart* aChart);
    // This drawing in a report picture, in the colours the flat chart prints with at this moment.
    void DrawToGraphic(const QChart* aLike, TQARNReportGraphic* aGraphic);
    // The same into a painter's rectangle, on the page's own background.
    void DrawLike(const QChart* aLike, QPainter& aPainter, const QRect& aRect);

    const std::vector<TSeries>& Series() const { return series_; }
    // The value axis: its top and the step between grid lines.
    double AxisTop() const;
    double AxisStep() const;

protected:
    void DoGLRender() override;

private:
    struct TFrame;
    TFrame layout(int aWidth, int aHeight);
    void drawWalls(const TFrame& aFrame);
    void drawRibbons(const TFrame& aFrame);
    void drawBoxes(const TFrame& aFrame);
    void drawLegend(const QRect& aRect);
    void withColoursOf(const QChart* aLike, bool aAllowTransparent, const std::function<void()>& aDraw);
    void fillPolygon(const QPolygonF& aPolygon, const QColor& aFill, const QColor& aEdge);

    TKind kind_;
    QString title_, bottomTitle_, leftTitle_;
    std::vector<TSeries> series_;
    QStringList boxLabels_, yearLabels_;
    QColor textColor_ = Qt::black;
    bool legendShown_ = true;
};

// "$1,234,567" for the axis and the box labels.
QString DepthChartAmount(double aValue);

} // namespace qarn::core
