// Check lists and check combos filled from a word list: one checkable item per word, with the
// word's ID as the item's tag (Qt::UserRole).
#pragma once

class QComboBox;
class QListWidget;

namespace qarn::db::stored {

class TBaseWords;

// Clears the items and adds one unchecked item per word; no list leaves them empty.
void FillCheckListFromWords(QListWidget* items, const TBaseWords* words);
// The same for a combo box whose items are checkable; it must use the standard item model.
void FillCheckComboFromWords(QComboBox* items, const TBaseWords* words);

} // namespace qarn::db::stored
