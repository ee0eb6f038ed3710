// The taxable pay per paycheck that withholds a wanted amount: the range of pay, to the cent, for
// which the federal (or state) withholding of a paycheck equals it, or the reason none was found.
#pragma once

#include "core/money.h"

#include <QString>

namespace qarn::paycheck {

class TPaycheck;

struct TNetTaxableRange {
    bool Found = false;
    core::Money Low, High;
    QString Error;
};

// Varies the paycheck's income (its primary plan contribution set to 0; additional pay, Section 125,
// summer pay, the 457 plan and the pension left out, so the income is the taxable pay) and reads its
// state withholding when aState, else its federal withholding. The paycheck is the caller's copy: it
// is left with the last income tried, on its own employer file again.
TNetTaxableRange SolveNetTaxableRange(TPaycheck& aPaycheck, bool aState, core::Money aWithholding);

} // namespace qarn::paycheck
