// A panel at a window's edge that slides back once the adviser works elsewhere in the window, as an
// auto-hide dock panel does.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace qarn::core::ui {

// Hides the panel whenever the focus moves to a widget of the window outside it, then runs afterHide.
void HideWhenFocusLeaves(QWidget* panel, QWidget* window, std::function<void()> afterHide = {});
// Shows the panel with the focus on the field, so that leaving the panel hides it again.
void ShowWithFocus(QWidget* panel, QWidget* field);
// For a panel shown while its check button is down: checking the button puts the focus on the
// panel's first field, and once the focus moves elsewhere in the panel's window (the button
// aside) the button comes up again. Connect the button's showing of the panel first.
void AutoHideWithButton(QWidget* panel, QAbstractButton* button);

} // namespace qarn::core::ui
