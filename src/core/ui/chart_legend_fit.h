// A legend above or below a chart that names every series whole. Qt Charts lays such a legend out
// in one row and cuts each name to an equal share of the chart's width ("Social Sec..."); while
// the names would not fit, the legend's type gets smaller, down to a least size. Fitted anew
// whenever the chart's size changes.
#pragma once

class QChart;

namespace qarn::core {

// The least point size a fitted legend's names get.
inline constexpr double kLegendLeastPointSize = 6.5;

// Fits the chart's legend now and after each change of the chart's size; call again once the
// series (their names) changed.
void KeepLegendNamesWhole(QChart* aChart);

} // namespace qarn::core
