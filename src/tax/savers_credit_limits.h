// The AGI limits of the retirement savers credit by tax year, read from the shipped IRS figures
// (data/savers_credit_limits.txt).
#pragma once

#include <QString>

namespace qarn::tax {

// The adjusted gross income up to which (inclusive) each credit rate applies.
struct TSaversCreditLimits {
    double Fifty = 0;
    double Twenty = 0;
    double Ten = 0;
    // The tax year whose figures these are (the nearest year the table holds).
    int Year = 0;
};

// The limits of aYear for a filing status of the 1040 table ("M" joint, "H" head of household,
// anything else single): years outside the table take its nearest year.
TSaversCreditLimits SaversCreditLimits(int aYear, const QString& aStatusAbbr);
// Whether a tax year has the credit: it ends with 2026, replaced from 2027 by the Saver's Match,
// which is paid into the retirement account and not taken off the tax (IRC 6433, SECURE 2.0 s.103).
bool SaversCreditAllowed(int aTaxYear);
// The rate (0.5, 0.2, 0.1 or 0) for an adjusted gross income.
double SaversCreditRate(const TSaversCreditLimits& aLimits, long double aAGI);

} // namespace qarn::tax
