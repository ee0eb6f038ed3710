// A combo box whose drop-down list is as wide as its widest item, whatever the style: some
// styles open the list only as wide as the closed box and elide longer items.
#pragma once

class QComboBox;

namespace qarn::core::ui {

// Keeps the list's minimum width at what its widest item needs, as items come and go (measured
// again once the event loop runs after a change).
void FitComboPopupToItems(QComboBox* aCombo);

// The width the combo's list needs to show every item whole (frame and scroll bar included).
int ComboPopupWidthForItems(const QComboBox* aCombo);

} // namespace qarn::core::ui
