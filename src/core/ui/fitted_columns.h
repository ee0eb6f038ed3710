// Grid columns that are never narrower than their caption and their cells: any room left over is
// spread across the columns in proportion to what they hold, and with too little room the grid
// scrolls sideways instead of cutting its captions.
#pragma once

class QTableView;
class QWidget;

namespace qarn::core::ui {

// Sizes the columns once.
void SpreadColumnsToFit(QTableView* aGrid);
// Sizes them now and again whenever the grid is resized or its rows or captions change.
void KeepColumnsFitted(QTableView* aGrid);
// Widens the window by what its grid lacks to show every column whole, as far as its screen has
// room (the grid scrolls sideways for the rest).
void WidenToShowColumns(QWidget* aWindow, QTableView* aGrid);

} // namespace qarn::core::ui
