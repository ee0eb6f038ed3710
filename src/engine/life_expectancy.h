// Life expectancy of a projection person: the IRS single-life table by age method, an entered
// age, table plus years, or the age by which a percentile of people have died.
#pragma once

#include "plans/vocabulary/vocabulary_enums.h"

namespace qarn::engine {

// How a person's life expectancy is chosen, and how a fractional age picks the table row.
using plans::TAgeMethod;
using plans::TLifeExpectMethod;
enum class TGenderTable { gtNeutral, gtFemale, gtMale };

const char* GenderTableName(TGenderTable aTable);

class TLifeExpectancyValues {
public:
    TLifeExpectancyValues() = default;

    TAgeMethod AgeMethod() const { return ageMethod_; }
    void SetAgeMethod(TAgeMethod aMethod) { ageMethod_ = aMethod; }

    // The single-life table value at the age by AgeMethod, truncated to two decimals. All
    // gender tables read the one gender-neutral table.
    float GetLifeExpectancy(float aAge, TGenderTable aGenderTable = TGenderTable::gtNeutral) const;

    // Years of life left at aAge by a method; throws EQARNError for an unknown method.
    static double CalcLifeExpectYears(TLifeExpectMethod aMethod, double aAge, double aLifeExpectAge, double aAddYears,
                                      double aLifeExpectProb);
    static double CalcLifeExpectAge(TLifeExpectMethod aMethod, double aAge, double aLifeExpectAge, double aAddYears,
                                    double aLifeExpectProb);
    // The age by which the fraction aPercentile (0-1) of people now aged aCurrentAge has died.
    static double GetLifeExpectAgeOnProbability(double aCurrentAge, double aPercentile);
    static double GetLifeExpectYearsOnProbability(double aCurrentAge, double aPercentile);
    // The fraction (0-1) of people now aged aCurrentAge who die before aLifeExpectAge.
    static double GetProbabilityOfLifeExpect(double aCurrentAge, double aLifeExpectAge);

    // The shared default instance (truncating ages).
    static const TLifeExpectancyValues& Default();

private:
    TAgeMethod ageMethod_ = TAgeMethod::amTruncateAge;
};

} // namespace qarn::engine
