// Walking a window by keyboard as an adviser does: Tab from field to field and Shift+Tab back,
// checked against what the window shows.
#pragma once

#include <QList>
#include <QStringList>

#include <string>

class QWidget;

namespace qarn::testsupport {

// The fields Tab should reach in the window: its visible, enabled widgets that take the focus by
// Tab themselves (the editor inside a spin box hands it to the box); a group of choices (radio
// buttons) is one stop, at one of them, and is left out here.
QList<QWidget*> TabFields(const QWidget* window);
// The field that holds the focus.
QWidget* FocusedField();
// A field's name for a message: its object name, else its class and text.
QString FieldName(const QWidget* field);

// What is wrong with the window's Tab order, one line each, empty when nothing: a field Tab never
// reaches, one it stays in or visits twice, a Shift+Tab that is not Tab backwards, and a Tab that
// goes up or to the left against the window's visual order (fields side by side in one row, then
// the next row; a group of fields counts as one block of its container). The walk starts at the
// focused field (the window's first when none has the focus) and leaves the focus there.
QStringList TabOrderFaults(QWidget* window);
// The same faults as one text for a test's message, empty when there are none.
std::string TabOrderReport(QWidget* window);

} // namespace qarn::testsupport
