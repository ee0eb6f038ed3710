// Social Security constants by year (earnings-test amounts, bend points, wage base, average wage
// index, COLA, years-of-coverage amount) with the growth rules for years after the table.
#pragma once

#include "core/money.h"

#include <cstdint>

namespace qarn::core {

constexpr int SSConstsFirstYear = 1937;
constexpr int SSConstsLastYear = 2026;
// A value the table does not know for its year.
constexpr std::int64_t SSMissingValueUnits = -9999;

struct TSSYearConsts {
    Money LoEarningsTest; // exempt amount in years before full retirement age
    Money HiEarningsTest; // exempt amount in the year full retirement age is reached
    Money BendPoint1;
    Money BendPoint2;
    Money SSIL;           // contribution and benefit base (wage base)
    Money AvgWageIndex;   // national average wage index
    double AvgWageGrowth; // growth of the wage index over the prior year, fraction
    double COLA;          // cost-of-living adjustment, percent
    std::int64_t NextYear;
    Money YearsOfCoverage; // substantial-earnings amount
};

bool IsSSMissingValue(Money value);
bool IsSSMissingValue(double value);
// The row of a year from SSConstsFirstYear to SSConstsLastYear; throws EQARNError outside.
const TSSYearConsts& SSYearConsts(int year);

class TSSEarningsTest {
public:
    static Money LoEarningsTest(std::uint16_t aYear);
    static Money HiEarningsTest(std::uint16_t aYear);
};

Money GetSSILForYear(std::uint16_t aYear);
Money GetAvgSSIL(std::uint16_t aNumYears, std::uint16_t aEndYear);
double GetSSILInlfation();
int GetSSILHighYear();

// Average COLA (percent, two decimals) over the last aYears years whose COLA the table knows.
double SSAverageCOLA(int aYears);

} // namespace qarn::core
