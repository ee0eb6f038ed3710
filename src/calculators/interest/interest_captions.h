// The interest calculator's wording by illustration type: input captions, the values that can
// be calculated, and the report's titles and column captions.
#pragma once

#include "calculators/interest/int_calc_class.h"

#include <QString>

#include <utility>
#include <vector>

namespace qarn::calculators::interest {

struct TIntCalcCaptions {
    QString InputGroup, PresentValue, DepositType, LevelItem, DepositGroup, Timing, FutureValue, PerYear, Amount, Noun;
};
// Captions of the window's inputs for the type and deposit method (paycheck and increase wording).
TIntCalcCaptions InputCaptions(TIntCalcTypeOfFund aType);
QString IncreaseCaption(TIntCalcTypeOfFund aType, TIntCalcDepIncMethod aMethod);
// The value-to-calculate list in its order; the increase only for the percent and dollar methods.
std::vector<std::pair<TIntCalcCalculateInterestField, QString>> CalculateFieldItems(TIntCalcTypeOfFund aType, TIntCalcDepIncMethod aMethod);
QString CalculateFieldCaption(TIntCalcTypeOfFund aType, TIntCalcCalculateInterestField aField);

// Report wording (accumulation, distributions, loan, accumulation & distribution).
QString ReportTitle(TIntCalcTypeOfFund aType);
QString AnnualColumnCaption(TIntCalcTypeOfFund aType);
QString AmountColumnCaption(TIntCalcTypeOfFund aType);
QString AccumulatedColumnCaption(TIntCalcTypeOfFund aType);
QString CoverTitleOf(TIntCalcTypeOfFund aType);
// What the illustration reports are called for the type ("Distribution Illustration"); empty
// where the stored names stand (accumulation, accumulation & distribution).
QString IllustrationName(TIntCalcTypeOfFund aType);

} // namespace qarn::calculators::interest
