// One run of the interest calculator over the stored row: the inputs into the accounts, the
// value solved and written back, the distribution phase, and the hypothetical-return inputs.
#pragma once

#include "calculators/interest/int_calc_class.h"

#include <QString>

namespace qarn::db {
class TDBDataset;
}
namespace qarn::calculators::hypothetical_return {
class THypotheticalReturnClass;
}

namespace qarn::calculators::interest {

TIntCalcTypeOfFund TypeOfFund(db::TDBDataset& aRow);
TIntCalcDepIncMethod DepositMethod(db::TDBDataset& aRow);
TIntCalcDepIncMethod DistributionMethod(db::TDBDataset& aRow);
// The chosen value, or the future value for accumulation & distribution.
TIntCalcCalculateInterestField CalcFieldOf(db::TDBDataset& aRow);
TIntCalcDistCalcOption DistCalcFieldOf(db::TDBDataset& aRow);

// The row's inputs into account 1 (the tax rate only when it is included).
void AssignAccountInputs(db::TDBDataset& aRow, bool aUseTaxRate, TIntCalcClass& aCalc);

struct TIntCalcOutcome {
    bool Ok = false;
    QString Label;   // "Calculated ..." caption
    QString Value;   // the result as shown, "N/A" on failure
    QString Heading; // of the error panel
    QString Error;
};
// Solves account 1 and writes the result (and, unless it was the future value, the achieved
// future value) back into the row.
TIntCalcOutcome CalculateValues(db::TDBDataset& aRow, bool aUseTaxRate, TIntCalcClass& aCalc);
// The distribution phase from account 1's future value.
TIntCalcOutcome CalculateValuesDist(db::TDBDataset& aRow, bool aUseTaxRate, const TIntCalcClass& aCalc1, TIntCalcClass& aDist);
// The hypothetical-return instances from the row and account 1 (the second only for
// accumulation & distribution).
void AssignHypotheticalInputs(db::TDBDataset& aRow, const TIntCalcClass& aCalc1, hypothetical_return::THypotheticalReturnClass& aFirst,
                              hypothetical_return::THypotheticalReturnClass& aSecond);

} // namespace qarn::calculators::interest
