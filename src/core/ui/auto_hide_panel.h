// A panel at a window's edge that slides back once the adviser works elsewhere in the window, as an
// auto-hide dock panel does.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace qarn::core::ui {

// Hides the panel whenever the focus moves to a widget of the window outside it, then runs afterHide.
// Without a window, the panel's top-level window at the time (a page placed into its window later).
void HideWhenFocusLeaves(QWidget* panel, QWidget* window, std::function<void()> afterHide = {});
// Shows the panel with the focus on the field, so that leaving the panel hides it again.
void ShowWithFocus(QWidget* panel, QWidget* field);
// A panel shown while its check button is down: it opens with the focus on field() and slides back,
// releasing the button, once the focus leaves it (within the panel's own window).
void ShowWhileButtonDown(QAbstractButton* button, QWidget* panel, std::function<QWidget*()> field);

} // namespace qarn::core::ui
