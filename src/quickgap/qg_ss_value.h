// A Social Security benefit entered under the former calculation method is held aside when a
// person's inputs are read; it can be taken over as the value at Full Retirement Age that the
// current method asks for, or cleared, for one person or in every client's rows at once.
#pragma once

#include "quickgap/qg_person_inputs.h"

#include <QList>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::quickgap {

// A held value above 0, a value method that asks for the value at Full Retirement Age (today's or
// future dollars), and no such value entered yet.
bool CanSSValueBeUpdated(const TQGPersonInputs& aInputs);
// The held value, in dollars, into the value the method asks for (other methods keep their
// values); the held value is cleared either way.
void UpdateSSValue(TQGPersonInputs& aInputs);
void ClearOldSSValue(TQGPersonInputs& aInputs);

// The same for every person of every client in the database but the listed ones (the open
// client's, whose rows its window writes): with aUpdateCurrent the held value is taken over
// wherever the person qualifies, with aClearPrevious every held value is cleared.
void UpdateEveryonesSSValues(db::TDBAccess& aAccess, bool aClearPrevious, bool aUpdateCurrent, const QList<int>& aExceptPersons = {});

} // namespace qarn::quickgap
