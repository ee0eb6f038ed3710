#include "core/ui/chart_legend_fit.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QTimer>

namespace qarn::core {

namespace {

constexpr char kFitted[] = "qarnLegendFitted";
constexpr char kFullSize[] = "qarnLegendFullPointSize";

// What one row of the names takes at the point size: each name with its marker and the spaces
// the legend puts around them.
double rowWidth(const QLegend& aLegend, double aPointSize)
{
    QFont font = aLegend.font();
    font.setPointSizeF(aPointSize);
    const QFontMetricsF metrics(font);
    double width = 0;
    for (QLegendMarker* marker : aLegend.markers())
        if (marker->isVisible())
            width += metrics.horizontalAdvance(marker->label()) + metrics.height() + 20;
    return width;
}

void fit(QChart* aChart)
{
    QLegend* legend = aChart->legend();
    QFont font = legend->font();
    // The size the chart's settings gave the legend, before any fitting made it smaller.
    double full = legend->property(kFullSize).toDouble();
    if (!(full > 0) || font.pointSizeF() > full) {
        full = font.pointSizeF();
        legend->setProperty(kFullSize, full);
    }
    double size = full;
    if (legend->isVisible() && (legend->alignment() & (Qt::AlignTop | Qt::AlignBottom))) {
        const QMarginsF margins = aChart->margins();
        const double room = aChart->size().width() - margins.left() - margins.right() - 20;
        while (size > kLegendLeastPointSize && rowWidth(*legend, size) > room)
            size -= 0.5;
    }
    if (font.pointSizeF() != size) {
        font.setPointSizeF(size);
        legend->setFont(font);
    }
}

} // namespace

void KeepLegendNamesWhole(QChart* aChart)
{
    if (!aChart)
        return;
    if (!aChart->property(kFitted).toBool()) {
        aChart->setProperty(kFitted, true);
        QObject::connect(aChart, &QGraphicsWidget::geometryChanged, aChart, [aChart] { fit(aChart); });
    }
    fit(aChart);
    // Markers of series just added show once the legend is laid out.
    QTimer::singleShot(0, aChart, [aChart] { fit(aChart); });
}

} // namespace qarn::core
