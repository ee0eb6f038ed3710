// A button's drop-down menu opened right-aligned under it, as the program's configuration menus
// open (Qt opens a button's menu left-aligned).
#pragma once

class QMenu;
class QWidget;

namespace qarn::core {

// Every time it opens, the menu's right edge stands under the button's; it stays on the screen.
void AlignMenuRightUnder(QWidget* button, QMenu* menu);

} // namespace qarn::core
