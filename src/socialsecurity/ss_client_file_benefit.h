// A person's Social Security as the client file holds it for the projection, and what the
// analysis starts from for a person it has nothing for yet.
#pragma once

#include "core/money.h"
#include "socialsecurity/ss_calc_types.h"

namespace qarn::socialsecurity {

// The person's own Social Security inputs of the client file (as Quick Gap edits them).
struct TSSClientFileBenefit {
    TSocialSecurityStartMethod StartMethod = TSocialSecurityStartMethod::sssmNone;
    TSocialSecurityValueMethod ValueMethod = TSocialSecurityValueMethod::ssvmCalculate;
    double StartAge = 0;
    double FRAValueFRA = 0, FRAValuePresent = 0, SpecificValue = 0;
    int RetireAge = 0, RetireMonth = 0;
    // The pay of a year, for a calculated benefit.
    double AnnualIncome = 0;
};

// A benefit method of the analysis and its amount: the current monthly benefit for
// ssbmMonthlyIncome, the PIA at full retirement age for ssbmProjectedValue (0: nothing known).
struct TSSHeldBenefit {
    TSSBenefitMethod Method = TSSBenefitMethod::ssbmProjectedValue;
    core::Money Amount;
};

// A benefit at full retirement age gives the PIA; a specific benefit already started (its start
// date on or before today) is the benefit being received, and one still to come claimed at or
// before full retirement age gives the PIA it was reduced from. A calculated benefit gives the PIA
// of the pay, in today's dollars, as Social Security's own statements estimate it: the pay kept at
// its present level to the retirement, on this year's bend points. A claiming model, a benefit
// claimed after full retirement age or no benefit give nothing.
TSSHeldBenefit SSBenefitOfClientFile(core::DateTime aDOB, const TSSClientFileBenefit& aFile);

} // namespace qarn::socialsecurity
