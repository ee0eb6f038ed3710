// A window wholly on its screen: moved inside the screen's free area (the part no panel takes),
// and made smaller, down to its minimum size, when it is larger than that area.
#pragma once

class QWidget;

namespace qarn::core {

// Nothing for a child widget, a maximized, full-screen or minimized window. The frame is counted
// as the window manager draws it; before it is known, as the frame of the window's owner.
void KeepWindowOnScreen(QWidget* window);

} // namespace qarn::core
