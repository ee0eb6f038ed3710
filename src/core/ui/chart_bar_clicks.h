// A chart bar's click taken once its mouse event is over: what the click does may rebuild the
// chart, and the release still goes to the bar that was pressed.
#pragma once

#include <functional>

class QAbstractSeries;
class QBarSet;
class QObject;

namespace qarn::core {

// aOnClick runs with the clicked bar's index after the event that clicked it, unless aSeries (the
// chart the bar belongs to) was freed meanwhile: a click on a chart replaced counts for nothing.
void OnBarClickedAfterEvent(QBarSet* aSet, QAbstractSeries* aSeries, QObject* aReceiver, std::function<void(int aIndex)> aOnClick);

} // namespace qarn::core
