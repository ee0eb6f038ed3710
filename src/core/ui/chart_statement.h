// A sentence standing in a chart's plot area where the chart has nothing to draw, so that the
// adviser reads why instead of an empty frame.
#pragma once

#include <QString>

class QChart;

namespace qarn::core {

// Centres aText (wrapped to the plot area's width) in the chart's plot area, and keeps it there
// when the chart is laid out anew; an empty text removes the statement. The text is an item of the
// chart, so the chart's capture for a report carries it too.
void SetChartStatement(QChart* aChart, const QString& aText);

// The statement the chart shows, empty when it shows none.
QString ChartStatement(const QChart* aChart);

} // namespace qarn::core
