// Chart colours of a projection's accounts on the result pages: the accounts (side fund aside)
// take their palette places before a chart is drawn, and each account's colour is then asked
// by kind, owner and position.
#pragma once

#include <QColor>

namespace qarn::engine {
class TRetireAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

void InitResultActColors(engine::TRetireCalcs& aCalcs);
QColor ResultActChartColor(engine::TRetireCalcs& aCalcs, engine::TRetireAccount& aAct);
// A stored 0x00BBGGRR colour of the gap-chart settings.
QColor GapChartColor(unsigned aColor);

} // namespace qarn::quickgap
