// Life expectancy of a projection person.
#include "engine/life_expectancy.h"

#include "core/errors.h"
#include "engine/irs_life_tables.h"
#include "engine/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qarn::engine {

const char* GenderTableName(TGenderTable aTable)
{
    static const char* const names[] = {"Gender Neutral", "Female", "Male"};
    return names[static_cast<int>(aTable)];
}

namespace {

// A single-precision age as the decimal it was entered as (72.9f reads 72.9, not 72.9000015).
double decimalAge(float aAge)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(aAge));
    return std::strtod(buf, nullptr);
}

double q(int age) { return IRSLifeTables::MortalityMean(age); }

} // namespace

float TLifeExpectancyValues::GetLifeExpectancy(float aAge, TGenderTable) const
{
    const double age = decimalAge(aAge);
    int i;
    if (ageMethod_ == TAgeMethod::amRoundAge)
        i = static_cast<int>(std::nearbyint(age));
    else
        i = static_cast<int>(std::floor(age));
    double value = IRSLifeTables::SingleLife(i);
    if (ageMethod_ == TAgeMethod::amInterpolateAge)
        value += (age - i) * (IRSLifeTables::SingleLife(i + 1) - value);
    return static_cast<float>(TruncTo(value, 2));
}

const TLifeExpectancyValues& TLifeExpectancyValues::Default()
{
    static const TLifeExpectancyValues instance;
    return instance;
}

double TLifeExpectancyValues::CalcLifeExpectYears(TLifeExpectMethod aMethod, double aAge, double aLifeExpectAge, double aAddYears,
                                                  double aLifeExpectProb)
{
    switch (aMethod) {
    case TLifeExpectMethod::lemIRSTables: return Default().GetLifeExpectancy(static_cast<float>(aAge), TGenderTable::gtNeutral);
    case TLifeExpectMethod::lemIRSTablesPlusYears:
        return Default().GetLifeExpectancy(static_cast<float>(aAge), TGenderTable::gtNeutral) + aAddYears;
    case TLifeExpectMethod::lemAge: return std::max(aLifeExpectAge - aAge, 0.0);
    case TLifeExpectMethod::lemPercentile: return std::max(GetLifeExpectYearsOnProbability(aAge, aLifeExpectProb / 100.0), 0.0);
    }
    throw core::EQARNError(QStringLiteral("undefined life expectancy method: %1").arg(static_cast<int>(aMethod)));
}

double TLifeExpectancyValues::CalcLifeExpectAge(TLifeExpectMethod aMethod, double aAge, double aLifeExpectAge, double aAddYears,
                                                double aLifeExpectProb)
{
    return aAge + CalcLifeExpectYears(aMethod, aAge, aLifeExpectAge, aAddYears, aLifeExpectProb);
}

double TLifeExpectancyValues::GetLifeExpectAgeOnProbability(double aCurrentAge, double aPercentile)
{
    const double c = aCurrentAge;
    if (c > 119)
        return c;
    const double target = 1.0 - aPercentile;
    int n = static_cast<int>(std::ceil(c));
    const int k = static_cast<int>(std::floor(c));
    double a = c;
    double sA = 1.0;
    double s = 1.0 - (n - c) * q(k);
    while (s > target && n <= 119) {
        a = n;
        sA = s;
        s *= 1.0 - q(n);
        ++n;
    }
    if (sA - s > 0)
        return RoundTo(n - (n - a) * (target - s) / (sA - s), 4);
    return a;
}

double TLifeExpectancyValues::GetLifeExpectYearsOnProbability(double aCurrentAge, double aPercentile)
{
    return GetLifeExpectAgeOnProbability(aCurrentAge, aPercentile) - aCurrentAge;
}

double TLifeExpectancyValues::GetProbabilityOfLifeExpect(double aCurrentAge, double aLifeExpectAge)
{
    const double c = aCurrentAge;
    const double L = aLifeExpectAge;
    if (c >= L)
        return 1.0;
    const int n = static_cast<int>(std::ceil(c));
    const int k = static_cast<int>(std::floor(c));
    if (L < n)
        return (L - c) * q(k);
    double s = 1.0 - (n - c) * q(k);
    const int m = std::min(static_cast<int>(std::floor(L)), 120);
    for (int j = n; j < m && j <= 119; ++j)
        s *= 1.0 - q(j);
    if (L > m)
        s *= 1.0 - (L - m) * q(m);
    return 1.0 - s;
}

} // namespace qarn::engine
