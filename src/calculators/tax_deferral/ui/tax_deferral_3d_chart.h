// The tax-deferral charts drawn with depth through the drawing kit: the accounts' growth as
// ribbons standing one behind the other, or the after-tax values as boxes; each with its title,
// a value axis with grid lines on the walls, the year or amount labels and a legend. The window
// shows it while "View Charts in 3D" is on, and the reports print the same drawing.
#pragma once

#include "calculators/roth_conversion/ui/gl2d_target.h"

#include <QStringList>

#include <vector>

namespace qarn::calculators::tax_deferral {

class TTaxDeferral3DChart : public roth_conversion::TGL2DTarget {
    Q_OBJECT
public:
    enum class TKind { Ribbons, Boxes };
    struct TSeries {
        QString Name;
        QColor Color;
        // Ribbons: one value a year from year 1 on. Boxes: the box's one value.
        std::vector<double> Values;
    };

    explicit TTaxDeferral3DChart(TKind aKind, QWidget* aOwner = nullptr);

    TKind Kind() const { return kind_; }
    void SetTitle(const QString& aTitle)
    {
        title_ = aTitle;
        update();
    }
    void SetAxisTitles(const QString& aBottom, const QString& aLeft);
    // Back to front for ribbons, left to right for boxes.
    void SetSeries(std::vector<TSeries> aSeries, const QStringList& aBoxLabels = {});
    // The text colour (the background is the target's colour).
    void SetTextColor(const QColor& aColor)
    {
        textColor_ = aColor;
        update();
    }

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
    void fillPolygon(const QPolygonF& aPolygon, const QColor& aFill, const QColor& aEdge);

    TKind kind_;
    QString title_, bottomTitle_, leftTitle_;
    std::vector<TSeries> series_;
    QStringList boxLabels_;
    QColor textColor_ = Qt::black;
};

// "$1,234,567" for the axis and the box labels.
QString TaxDeferral3DAmount(double aValue);

} // namespace qarn::calculators::tax_deferral
