#include "core/ui/chart_value_labels.h"

#include "core/ui/chart_depth.h"

#include <QBarSet>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QChart>

#include <algorithm>

namespace qarn::core {

TChartValueLabels::TChartValueLabels(QChart* aChart) : QObject(aChart), FChart(aChart)
{
    connect(FChart, &QChart::plotAreaChanged, this, [this] { Reposition(); });
}

// The labels are items of the chart, which deletes them itself (before its own children).
TChartValueLabels::~TChartValueLabels() = default;

void TChartValueLabels::Clear()
{
    for (QGraphicsSimpleTextItem* item : FItems)
        delete item;
    FItems.clear();
    FBars.clear();
    FSeries = nullptr;
}

void TChartValueLabels::Show(QAbstractBarSeries* aSeries, TFormat aFormat)
{
    Clear();
    FSeries = aSeries;
    const QAbstractSeries::SeriesType type = aSeries->type();
    FHorizontal = type == QAbstractSeries::SeriesTypeHorizontalBar || type == QAbstractSeries::SeriesTypeHorizontalStackedBar ||
                  type == QAbstractSeries::SeriesTypeHorizontalPercentBar;
    const bool stacked = type == QAbstractSeries::SeriesTypeStackedBar || type == QAbstractSeries::SeriesTypeHorizontalStackedBar;
    const QList<QBarSet*> sets = aSeries->barSets();
    const int n = static_cast<int>(sets.size());
    auto add = [&](double aX, double aValue) {
        FBars.push_back({aX, aValue});
        auto* item = new QGraphicsSimpleTextItem(aFormat(aValue), FChart);
        item->setZValue(100);
        FItems.push_back(item);
    };
    FCategories = 0;
    for (QBarSet* set : sets)
        FCategories = std::max(FCategories, static_cast<int>(set->count()));
    if (stacked) {
        // One label per stack: its total, at its top (categories without a value get none).
        for (int i = 0; i < FCategories; ++i) {
            double total = 0;
            for (QBarSet* set : sets)
                total += i < set->count() ? set->at(i) : 0.0;
            if (total != 0)
                add(i, total);
        }
    } else {
        // Side-by-side bars of one category share its width evenly.
        const double width = aSeries->barWidth();
        for (int s = 0; s < n; ++s)
            for (int i = 0; i < sets[s]->count(); ++i)
                add(i + (n > 1 ? (s - (n - 1) / 2.0) * width / n : 0.0), sets[s]->at(i));
    }
    Reposition();
}

void TChartValueLabels::Reposition()
{
    if (!FSeries)
        return;
    // In the look of the axis labels, which follows the chart's colours.
    const QList<QAbstractAxis*> axes = FChart->axes(Qt::Vertical);
    QFont font = axes.isEmpty() ? FChart->font() : axes.first()->labelsFont();
    const QBrush brush = axes.isEmpty() ? QBrush(Qt::black) : axes.first()->labelsBrush();
    // Labels wider than a bar's share of the axis are set smaller, and stand upright when even
    // that leaves them overlapping.
    const double room = FCategories > 0 && !FHorizontal ? FChart->plotArea().width() / FCategories * 0.95 : 0;
    double widest = 0;
    for (QGraphicsSimpleTextItem* item : FItems)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(item->text()));
    bool upright = false;
    if (room > 0 && widest > room) {
        const double scale = std::max(0.65, room / widest);
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
        upright = widest * scale > room;
    }
    // Drawn with depth, the bars' ends stand off by the depth: the labels keep clear of them.
    const TChartDepth* depth = TChartDepth::Of(FChart);
    const double d = depth ? depth->Depth() : 0.0;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        QGraphicsSimpleTextItem* item = FItems[i];
        item->setFont(font);
        item->setBrush(brush);
        item->setRotation(upright ? -90 : 0);
        const QRectF box = item->boundingRect();
        const bool below = FBars[i].Value < 0;
        if (FHorizontal) { // beside the bar's end
            const QPointF end = FChart->mapToPosition(QPointF(FBars[i].Value, FBars[i].X), FSeries);
            item->setPos(below ? end.x() - 4 - box.width() : end.x() + 4 + d, end.y() - box.height() / 2 - d / 2);
            continue;
        }
        QPointF top = FChart->mapToPosition(QPointF(FBars[i].X, FBars[i].Value), FSeries);
        if (!below)
            top += QPointF(d / 2, -d);
        if (upright) // turned about its top left corner: the text runs upwards from the bar
            item->setPos(top.x() - box.height() / 2, below ? top.y() + 2 + box.width() : top.y() - 2);
        else
            item->setPos(top.x() - box.width() / 2, below ? top.y() + 2 : top.y() - box.height() - 2);
    }
}

void TChartValueLabels::SetVisible(bool aVisible)
{
    for (QGraphicsSimpleTextItem* item : FItems)
        item->setVisible(aVisible);
}

QStringList TChartValueLabels::Texts() const
{
    QStringList texts;
    for (const QGraphicsSimpleTextItem* item : FItems)
        texts << item->text();
    return texts;
}

} // namespace qarn::core
