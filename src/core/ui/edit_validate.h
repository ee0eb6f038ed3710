// The editor treatment every window gets: money, number and date editors refuse a typed value
// outside their limits (or a bad date) with a message, put the previous value back and keep the
// focus, instead of letting the spin box clamp or revert without a word.
#pragma once

#include <QString>

class QAbstractSpinBox;
class QDateEdit;
class QObject;
class QWidget;

namespace qarn::core {

// Treats every double spin box (money, percent), spin box (ages, years) and date editor below
// container, at any depth. Editors already treated or marked SetOwnValidate are left alone, so
// calling it again after adding frames or editors at run time is safe.
void ConfigEditors(QObject* container);
// Treats one editor; false when it is not of a treated kind or keeps its own validation.
bool ConfigEditor(QAbstractSpinBox* editor);

// The editor validates its input itself: ConfigEditors never gives it the shared treatment.
void SetOwnValidate(QWidget* editor);

// A number editor whose minimum is its blank (shown as its special text): a typed number is held
// to lowestEntry and the maximum, and only an emptied text leaves the editor blank.
void SetBlankMinimum(QAbstractSpinBox* editor, double lowestEntry);

// Replaces the shared date treatment of a date editor by the field check that names the field in
// its message (ValidateDateEdit): a bad date is reset, one before the editor's earliest date set
// to that date, one after its latest date set to that date.
void ConfigDateEditCheck(QDateEdit* editor, const QString& fieldCaption);

// The shared check of a treated editor's current text, as run when the editor is left or Enter
// is pressed: answers the message for a refused entry (empty when the entry stands), after the
// editor has been set back. The message is also reported and focus returned to the editor when
// report is set.
QString EditValidate(QAbstractSpinBox* editor, bool report = true);

} // namespace qarn::core
