// Tolerant comparisons and small arithmetic helpers.
#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace qarn::core {

bool FloatsDiffer(double a, double b) { return std::fabs(a - b) > FloatTolerance; }

bool FloatsEqual(double a, double b) { return !FloatsDiffer(a, b); }

double MinFloat(double aValue1, double aValue2) { return aValue2 < aValue1 ? aValue2 : aValue1; }

double MaxFloat(double aValue1, double aValue2) { return aValue2 > aValue1 ? aValue2 : aValue1; }

int MinInteger(int aValue1, int aValue2) { return std::min(aValue1, aValue2); }

int MaxInteger(int aValue1, int aValue2) { return std::max(aValue1, aValue2); }

double DeAnnualizeReturn(double aAnnualRate, int aPayPerYear)
{
    if (aPayPerYear < 1)
        return aAnnualRate / 100.0;
    return std::pow(1.0 + aAnnualRate / 100.0, 1.0 / aPayPerYear) - 1.0;
}

double ProrateByMonths(int aNumerator, int aDenominator, int aMonths, double aValue)
{
    const double d = static_cast<double>(aNumerator) / aDenominator;
    const double m = aMonths / 12.0;
    return d <= m ? aValue * (m - d) : aValue * (m + 1.0 - d);
}

double BilinearInterpolate(double fx, double fy, double base, double upY, double upX, double upXY)
{
    if (fx <= 0 && fy <= 0)
        return base;
    const double r0 = base + fx * (upX - base);
    if (fy <= 0)
        return r0;
    if (fx <= 0)
        return base + fy * (upY - base);
    const double r1 = upY + fx * (upXY - upY);
    return r0 + fy * (r1 - r0);
}

bool IntegerInArray(int value, std::span<const int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

bool IntegerInArray(int value, std::initializer_list<int> values)
{
    return IntegerInArray(value, std::span<const int>(values.begin(), values.size()));
}

bool NotOne(unsigned char value) { return value != 1; }

} // namespace qarn::core
