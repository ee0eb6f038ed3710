// Which kinds of Section 125 salary reduction each state's withholding takes off the wages it
// taxes (data/state_sec125_kinds.txt).
#pragma once

#include "tax/paycheck_types.h"

namespace qarn::tax {

// Whether the withholding of a state tax table (after its redirection) takes aKind off the wages
// along with the rest of the Section 125 reduction; every kind comes off in a state not listed.
bool StateTakesOffSec125Kind(int aTaxTableID, TSec125Kind aKind);

} // namespace qarn::tax
