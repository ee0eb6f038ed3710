// The check a date editor's entered value gets against the editor's earliest and latest dates,
// with the message the adviser is shown and the value the editor is reset to.
#pragma once

#include "core/date_time.h"
#include "core/variant.h"

#include <QString>

namespace qarn::core {

// What the check needs of a date editor: its limits (set by the calling window) and the value it
// held before the entry, to which an invalid entry is reset.
struct TDateEditLimits {
    DateTime MinDate;
    DateTime MaxDate; // not a limit unless above MinDate
    Variant CurrentValue = Variant(Variant::Null);
};

// An unconvertible value counts as this date.
inline constexpr double kInvalidDateValue = -9999;

// A null value or an empty text is accepted. Otherwise an invalid, too early or too late date
// gives the message and replaces value; changed is true exactly when a message was produced.
void ValidateDateEdit(const QString& fieldCaption, const TDateEditLimits& editor, Variant& value, bool& changed, QString& message);

} // namespace qarn::core
