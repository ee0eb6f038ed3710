// Captions that show an "&" meant as text as an underlined blank: buttons, check boxes, group
// boxes and tabs read a single "&" as the key of the next character.
#pragma once

#include <QStringList>

class QWidget;

namespace qarn::testsupport {

// The captions of the window's buttons, group boxes, tabs, menu items and labels with a buddy
// (shown or not)
// whose single "&" stands before a blank or at the end; empty when there are none.
QStringList AmpersandsMeantAsText(const QWidget* window);

} // namespace qarn::testsupport
