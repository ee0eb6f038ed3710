// The chart colour of each account of a projection, as the result pages' charts draw them: the
// palette handed out over the projection's accounts, or the per-source colours of the settings.
#pragma once

#include <QColor>

namespace qarn::engine {
class TRetireAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

// Spreads the palette over the projection's accounts (the side fund has a colour of its own).
void InitActChartColors(engine::TRetireCalcs& aCalcs);
QColor ActChartColor(engine::TRetireCalcs& aCalcs, engine::TRetireAccount* aAct);

} // namespace qarn::quickgap
