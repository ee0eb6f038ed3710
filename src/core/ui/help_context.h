// The help topic number a window or control carries; F1 opens the topic of the nearest one.
#pragma once

#include <functional>

class QWidget;

namespace qarn::core {

void SetHelpContext(QWidget* widget, int context);
// The widget's own topic or, when it has none, that of its nearest parent with one; 0 for none.
int HelpContextOf(const QWidget* widget);
// Opens a help topic (links inside windows); the program installs the help viewer as the
// opener, without one nothing happens.
void SetHelpTopicOpener(std::function<void(int context)> opener);
void ShowHelpTopic(int context);

} // namespace qarn::core
