// Ctrl+A in a grid of a floating editor selects the text of the focused cell, opening its editor,
// as it does in any text field; without this the key passes the grid by and reaches the command
// of the window behind the editor that has Ctrl+A for its shortcut.
#pragma once

class QAbstractItemView;

namespace qarn::core::ui {

void SelectAllEditsTheCell(QAbstractItemView* aGrid);

} // namespace qarn::core::ui
