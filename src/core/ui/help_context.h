// The help topic number a window or control carries; F1 opens the topic of the nearest one.
#pragma once

class QWidget;

namespace qarn::core {

void SetHelpContext(QWidget* widget, int context);
// The widget's own topic or, when it has none, that of its nearest parent with one; 0 for none.
int HelpContextOf(const QWidget* widget);

} // namespace qarn::core
