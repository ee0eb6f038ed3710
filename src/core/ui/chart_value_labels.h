// Value labels over the bars of a chart, in the program's own number format: Qt Charts prints a
// bar's value with a plain number format (no thousands separators, "$40167"), so the labels are
// text items of the chart, laid above each bar (below a negative one) whenever the plot area moves.
// A stacked series gets one label per stack, its total; horizontal bars have theirs at the bar's
// end (before a negative one).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtCharts/QAbstractBarSeries>

#include <functional>
#include <vector>

class QGraphicsSimpleTextItem;
class QChart;

namespace qarn::core {

// Made as a child of its chart, and gone with it.
class TChartValueLabels : public QObject {
public:
    using TFormat = std::function<QString(double)>;
    explicit TChartValueLabels(QChart* aChart);
    ~TChartValueLabels() override;

    // Labels for every bar of the series (replacing earlier ones), each value through aFormat.
    void Show(QAbstractBarSeries* aSeries, TFormat aFormat);
    void Clear();
    // Puts the labels over their bars at the chart's current layout.
    void Reposition();
    // Shows or hides every label (they stay laid out over their bars).
    void SetVisible(bool aVisible);
    QStringList Texts() const;
    const std::vector<QGraphicsSimpleTextItem*>& Items() const { return FItems; }

private:
    struct TBar {
        double X = 0;
        double Value = 0;
    };
    QChart* FChart;
    QPointer<QAbstractBarSeries> FSeries; // the chart deletes a removed series
    bool FHorizontal = false;
    int FCategories = 0;
    std::vector<TBar> FBars;
    std::vector<QGraphicsSimpleTextItem*> FItems;
};

} // namespace qarn::core
